// The file explorer: the tree of folders and files from the root "/" down,
// hidden entries left out, in the left panel's "File Explorer" page. A
// double click on a file opens it (the main window's ShellTreeDblClick); on
// a folder it only opens or closes the folder.
#pragma once

#include <QTreeView>

class QFileSystemModel;

namespace quillet {

class TFileExplorer : public QTreeView {
    Q_OBJECT
public:
    explicit TFileExplorer(QWidget* parent);

    // Fills the tree (the file system is read in the background from here
    // on) with the folders down to folder open and folder selected.
    void Start(const QString& folder);
    // Opens the folders down to path and selects it.
    void Reveal(const QString& path);
    // The selected node's full path; empty when nothing is selected.
    QString SelectedPath() const;
    // Whether the selected node is the tree's root.
    bool SelectedIsRoot() const;
    QFileSystemModel* FileModel() const { return FModel; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QFileSystemModel* FModel = nullptr;
    // The node Reveal keeps in view while the folders around it are read
    // and sorted, until the user takes the tree over.
    QString FRevealPath;
    void KeepRevealed();
};

} // namespace quillet
