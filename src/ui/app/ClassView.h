// The Class View: a read-only tree view over the structure tree that an
// editor's last finished run published. The skeleton (four roots, twelve
// groups) is there from the start; a publish replaces the rows below each
// group, so the groups keep their expanded or collapsed state and the new
// items come in collapsed.
#pragma once

#include "core/syntax/StructureTree.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QTreeView>

#include <array>
#include <optional>

namespace quillet {

// The pictures of the tree's image indexes 0 to 15, drawn by the program:
// 16 x 16 pixels, the same picture for a selected node.
std::array<QIcon, 16> MakeClassViewImages();

class TClassViewModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TClassViewModel(QObject* parent = nullptr);

    // Takes over tree's nodes and hands the previous ones back in tree, so
    // that the next run refills storage that is already there.
    void Publish(TStructureTree& tree);
    // Removes every item: the bare skeleton.
    void ClearItems();

    const TStructureTree& Tree() const { return FTree; }
    // The node an index stands for, -1 for none.
    int NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOf(int node) const;
    // The pictures are drawn when first shown, not at the window's start.
    const std::array<QIcon, 16>& Images() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void RemoveGroupRows();
    void InsertGroupRows();

    TStructureTree FTree;
    mutable std::optional<std::array<QIcon, 16>> FImages;
    // Groups whose rows are out of the view between removal and insertion.
    std::array<bool, TStructureTree::SkeletonCount> FEmptied{};
};

class TClassView : public QTreeView {
    Q_OBJECT
public:
    explicit TClassView(QWidget* parent = nullptr);

    TClassViewModel* Model() const { return FModel; }
    void Publish(TStructureTree& tree) { FModel->Publish(tree); }
    void ClearItems() { FModel->ClearItems(); }

    // The selected node, -1 for none; its level (0 root, 1 group, 2 and
    // more for items), caption and the state it was read in.
    int SelectedNode() const;
    int SelectedLevel() const;
    QString SelectedCaption() const;
    TState SelectedState() const;

private:
    TClassViewModel* FModel;
};

} // namespace quillet
