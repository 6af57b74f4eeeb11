// A context tree on the screen: an item model over the core's tree (it
// forwards the tree's changes as row insertions, removals and layout
// changes, so the view keeps what is expanded and selected) and the tree
// view, which hands expansions and double clicks back to the tree and asks
// for what they need through FOnFetch.
#pragma once

#include "core/debugger/DBGpContextTree.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <functional>

namespace quillet {

class TContextTreeModel : public QAbstractItemModel, public TContextTreeObserver {
    Q_OBJECT
public:
    TContextTreeModel(TContextTree& tree, QObject* parent = nullptr);
    ~TContextTreeModel() override;

    TContextTree& Tree() const { return FTree; }
    TContextNode* Node(const QModelIndex& index) const;
    QModelIndex IndexOf(const TContextNode& node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    void BeginInsert(const TContextNode& parent, int first, int last) override;
    void EndInsert() override;
    void BeginRemove(const TContextNode& parent, int first, int last) override;
    void EndRemove() override;
    void NodeChanged(const TContextNode& node) override;
    void BeginLayout() override;
    void EndLayout() override;

private:
    TContextTree& FTree;
    QModelIndexList FLayoutFrom;
    std::vector<const TContextNode*> FLayoutNodes;
};

class TContextTreeView : public QTreeView {
    Q_OBJECT
public:
    // context: 0 local, 1 global. The view owns its tree.
    TContextTreeView(int context, QWidget* parent = nullptr);
    ~TContextTreeView() override;

    TContextTree& Tree() { return FTree; }
    TContextTreeModel* Model() const { return FModel; }
    // A fetch the user's action needs (expanding, a double click).
    std::function<void(const TContextFetch&)> FOnFetch;
    // Rebuilds the tree from an answer with the view's updates held, and
    // returns the fetches it asks for.
    std::vector<TContextFetch> Rebuild(const std::vector<TDBGpProperty>& properties);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Expanded(const QModelIndex& index);
    void Activated(const QModelIndex& index);

    TContextTree FTree;
    TContextTreeModel* FModel;
};

} // namespace quillet
