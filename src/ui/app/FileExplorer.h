// The file explorer: the tree of folders and files from the root "/" down,
// hidden entries left out, in the left panel's "File Explorer" page. A
// double click on a file opens it (the main window's ShellTreeDblClick); on
// a folder it only opens or closes the folder.
#pragma once

#include <QTreeView>

#include <memory>

class QAbstractFileIconProvider;
class QFileSystemModel;

namespace quillet {

class TFileExplorer : public QTreeView {
    Q_OBJECT
public:
    explicit TFileExplorer(QWidget* parent);
    ~TFileExplorer() override;

    // The tree opens at folder, selected, the first time it is shown or
    // asked for: reading the file system and its icons waits until then, so
    // it does not hold up the window's start behind another page.
    void Start(const QString& folder);
    // Opens the folders down to path and selects it.
    void Reveal(const QString& path);
    // The selected node's full path; empty when nothing is selected.
    QString SelectedPath() const;
    // Whether the selected node is the tree's root.
    bool SelectedIsRoot() const;
    // The model, made when first asked for.
    QFileSystemModel* FileModel();

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QFileSystemModel* FModel = nullptr;
    // The model's icons; it outlives the model (see the destructor).
    std::unique_ptr<QAbstractFileIconProvider> FIcons;
    // The folder to open once the model is made.
    QString FStartFolder;
    bool FStarted = false;
    void Fill();
    // The node Reveal keeps in view while the folders around it are read
    // and sorted, until the user takes the tree over.
    QString FRevealPath;
    void KeepRevealed();
};

} // namespace quillet
