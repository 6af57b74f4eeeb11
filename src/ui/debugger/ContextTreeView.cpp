/*
 * Presents a context tree to Qt and turns the user's actions into requests for more data. An index
 * carries its node's pointer, so the model keeps no structure of its own and reads rows and
 * parents from the nodes. Changes come from the tree through the observer calls, in begin and end
 * pairs around the change. Expanding or activating an item goes to the tree first, and a fetch it
 * answers with is handed to FOnFetch.
 */
#include "ui/debugger/ContextTreeView.h"

#include "ui/debugger/DebugPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace quillet {

namespace {
// A whole value may be a megabyte; a line shows its start, Ctrl+C copies
// all of it.
constexpr qsizetype MaxShown = 2000;
} // namespace

TContextTreeModel::TContextTreeModel(TContextTree& tree, QObject* parent)
    : QAbstractItemModel(parent), FTree(tree) {
    FTree.SetObserver(this);
}

TContextTreeModel::~TContextTreeModel() {
    FTree.SetObserver(nullptr);
}

TContextNode* TContextTreeModel::Node(const QModelIndex& index) const {
    return index.isValid() ? static_cast<TContextNode*>(index.internalPointer()) : nullptr;
}

// The root node has no parent and becomes the invalid index, which is how Qt names the top level.
// For others the result is right only while Row matches the node's place in its parent's Children.
QModelIndex TContextTreeModel::IndexOf(const TContextNode& node) const {
    if (!node.Parent)
        return {};
    return createIndex(node.Row, 0, const_cast<TContextNode*>(&node));
}

QModelIndex TContextTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const TContextNode* p = parent.isValid() ? Node(parent) : &FTree.Root();
    if (column != 0 || row < 0 || row >= int(p->Children.size()))
        return {};
    return createIndex(row, 0, p->Children[size_t(row)].get());
}

QModelIndex TContextTreeModel::parent(const QModelIndex& child) const {
    const TContextNode* n = Node(child);
    // Top-level nodes must report no parent, since the root node is never an item in the view.
    if (!n || !n->Parent || n->Parent == &FTree.Root())
        return {};
    return IndexOf(*n->Parent);
}

int TContextTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0)
        return 0;
    const TContextNode* p = parent.isValid() ? Node(parent) : &FTree.Root();
    return int(p->Children.size());
}

int TContextTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

// A node whose children are still to be fetched counts as having some; otherwise the view would
// offer no way to expand it, and the fetch would never be asked for.
bool TContextTreeModel::hasChildren(const QModelIndex& parent) const {
    const TContextNode* p = parent.isValid() ? Node(parent) : &FTree.Root();
    return !p->Children.empty() || p->CanFetchChildren();
}

QVariant TContextTreeModel::data(const QModelIndex& index, int role) const {
    const TContextNode* n = Node(index);
    if (!n || role != Qt::DisplayRole)
        return {};
    return n->Text.size() > MaxShown ? n->Text.left(MaxShown) + QChar(0x2026) : n->Text;
}

Qt::ItemFlags TContextTreeModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Qt needs this before the children change, with both ends included: adding three nodes after two
// existing ones is first 2, last 4.
void TContextTreeModel::BeginInsert(const TContextNode& parent, int first, int last) {
    beginInsertRows(IndexOf(parent), first, last);
}

void TContextTreeModel::EndInsert() {
    endInsertRows();
}

void TContextTreeModel::BeginRemove(const TContextNode& parent, int first, int last) {
    beginRemoveRows(IndexOf(parent), first, last);
}

void TContextTreeModel::EndRemove() {
    endRemoveRows();
}

void TContextTreeModel::NodeChanged(const TContextNode& node) {
    const QModelIndex i = IndexOf(node);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void TContextTreeModel::BeginLayout() {
    // The signal comes before the list is taken, because a view may save its state as persistent
    // indexes in answer to it, and those must be moved too.
    emit layoutAboutToBeChanged();
    // The nodes stay; only their rows change. Persistent indexes (expanded
    // and selected items) follow their nodes.
    FLayoutFrom = persistentIndexList();
    FLayoutNodes.clear();
    for (const QModelIndex& i : FLayoutFrom)
        FLayoutNodes.push_back(Node(i));
}

// The nodes' Row values must be the new ones by now, and the remembered nodes must still exist.
// Old and new indexes pair up by position, so an index without a node keeps its place as an
// invalid one.
void TContextTreeModel::EndLayout() {
    QModelIndexList to;
    for (const TContextNode* n : FLayoutNodes)
        to << (n ? IndexOf(*n) : QModelIndex());
    changePersistentIndexList(FLayoutFrom, to);
    FLayoutFrom.clear();
    FLayoutNodes.clear();
    emit layoutChanged();
}

TContextTreeView::TContextTreeView(int context, QWidget* parent)
    : QTreeView(parent), FTree(context), FModel(new TContextTreeModel(FTree, this)) {
    setModel(FModel);
    setHeaderHidden(true);
    setIndentation(19);
    setFont(DebugPanelFont());
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Activated does the toggling; with Qt's own expansion on as well, a double click could toggle
    // the item twice.
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeView::expanded, this, &TContextTreeView::Expanded);
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (TContextNode* n = FModel->Node(i))
            FModel->Tree().Collapse(*n);
    });
    connect(this, &QAbstractItemView::activated, this, &TContextTreeView::Activated);
}

// The model goes before the tree it observes.
TContextTreeView::~TContextTreeView() {
    // Left to its QObject parent, the model would be destroyed after FTree, and its destructor
    // would call into a tree that is gone.
    setModel(nullptr);
    delete FModel;
}

std::vector<TContextFetch> TContextTreeView::Rebuild(const std::vector<TDBGpProperty>& properties) {
    setUpdatesEnabled(false);
    std::vector<TContextFetch> fetches = FModel->Tree().Rebuild(properties);
    setUpdatesEnabled(true);
    return fetches;
}

void TContextTreeView::Expanded(const QModelIndex& index) {
    TContextNode* n = FModel->Node(index);
    if (!n)
        return;
    if (const auto fetch = FModel->Tree().Expand(*n); fetch && FOnFetch)
        FOnFetch(*fetch);
}

void TContextTreeView::Activated(const QModelIndex& index) {
    const TContextNode* n = FModel->Node(index);
    if (!n)
        return;
    // A fetch takes precedence over toggling. Where the item is toggled open instead, the expanded
    // signal leads to Expanded, which may ask for a fetch of its own.
    if (const auto fetch = FModel->Tree().Activate(*n); fetch && FOnFetch)
        FOnFetch(*fetch);
    else if (FModel->hasChildren(index))
        setExpanded(index, !isExpanded(index));
}

void TContextTreeView::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
        // The text comes from the node, not from data(), which shortens it. With no current item
        // the clipboard stays as it is.
        if (const TContextNode* n = FModel->Node(currentIndex()))
            QGuiApplication::clipboard()->setText(n->Text);
        return;
    }
    QTreeView::keyPressEvent(e);
}

} // namespace quillet
