#include "ui/app/FileExplorer.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QStyle>

namespace quillet {

TFileExplorer::TFileExplorer(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("ShellTree"));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { FRevealPath.clear(); });
}

namespace {

// Folder and file pictures from the style, without the type database and
// icon themes behind the stock provider: their first use costs tens of
// milliseconds, and the panel shows names only.
class TPlainIcons final : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return type == File ? FFile : FFolder; }
    QIcon icon(const QFileInfo& info) const override { return info.isDir() ? FFolder : FFile; }
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
    }

private:
    QIcon FFolder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    QIcon FFile = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
};

} // namespace

// The model reads through the icon provider in its own thread until it is
// gone, so it goes first.
TFileExplorer::~TFileExplorer() {
    delete FModel;
}

void TFileExplorer::Start(const QString& folder) {
    if (FStarted)
        return;
    FStarted = true;
    FStartFolder = folder;
    if (isVisible())
        Fill();
}

void TFileExplorer::showEvent(QShowEvent* e) {
    QTreeView::showEvent(e);
    if (FStarted && !FModel)
        Fill();
}

QFileSystemModel* TFileExplorer::FileModel() {
    if (FStarted && !FModel)
        Fill();
    return FModel;
}

void TFileExplorer::Fill() {
    FModel = new QFileSystemModel(this);
    FIcons = std::make_unique<TPlainIcons>();
    FModel->setIconProvider(FIcons.get());
    // Folders and files; hidden ones stay out of the way, as in a file manager.
    FModel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
    FModel->setRootPath(QStringLiteral("/"));
    setModel(FModel);
    // The name alone: size, type and date would crowd a narrow panel.
    for (int c = 1; c < FModel->columnCount(); ++c)
        hideColumn(c);
    FModel->sort(0);
    // The folders are read and sorted in the background, and every batch
    // moves the rows: the revealed node is scrolled to again each time.
    connect(FModel, &QFileSystemModel::directoryLoaded, this, &TFileExplorer::KeepRevealed);
    connect(FModel, &QAbstractItemModel::layoutChanged, this, &TFileExplorer::KeepRevealed);
    connect(FModel, &QAbstractItemModel::rowsInserted, this, &TFileExplorer::KeepRevealed);
    Reveal(FStartFolder);
}

void TFileExplorer::KeepRevealed() {
    if (!FRevealPath.isEmpty())
        scrollTo(FModel->index(FRevealPath), QAbstractItemView::PositionAtTop);
}

void TFileExplorer::mousePressEvent(QMouseEvent* e) {
    FRevealPath.clear();
    QTreeView::mousePressEvent(e);
}

void TFileExplorer::wheelEvent(QWheelEvent* e) {
    FRevealPath.clear();
    QTreeView::wheelEvent(e);
}

void TFileExplorer::keyPressEvent(QKeyEvent* e) {
    FRevealPath.clear();
    QTreeView::keyPressEvent(e);
}

void TFileExplorer::Reveal(const QString& path) {
    QFileSystemModel* model = FileModel();
    const QModelIndex target = model ? model->index(path) : QModelIndex();
    if (!target.isValid())
        return;
    for (QModelIndex i = target; i.isValid(); i = i.parent())
        expand(i);
    setCurrentIndex(target);
    scrollTo(target, QAbstractItemView::PositionAtTop);
    FRevealPath = path;
}

QString TFileExplorer::SelectedPath() const {
    const QModelIndex i = currentIndex();
    return FModel && i.isValid() ? FModel->filePath(i) : QString();
}

bool TFileExplorer::SelectedIsRoot() const {
    const QModelIndex i = currentIndex();
    return i.isValid() && !i.parent().isValid();
}

} // namespace quillet
