#include "ui/app/FileExplorer.h"

#include <QFileSystemModel>
#include <QScrollBar>

namespace quillet {

TFileExplorer::TFileExplorer(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("ShellTree"));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { FRevealPath.clear(); });
}

void TFileExplorer::Start(const QString& folder) {
    if (FModel)
        return;
    FModel = new QFileSystemModel(this);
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
    Reveal(folder);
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
    const QModelIndex target = FModel ? FModel->index(path) : QModelIndex();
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
