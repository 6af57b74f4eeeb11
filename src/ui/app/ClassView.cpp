/*
 * Serves a structure tree to Qt as a one-column model and shows it in a tree view. An index
 * carries its node's number as internal id, so NodeOf() and IndexOf() convert between the two
 * without a table. A publish takes the old rows below the groups out, swaps the trees, seals the
 * new one and announces its rows; in between, FEmptied makes rowCount() give 0 for a group whose
 * rows were removed. The view reads its selection back through the same node numbers.
 */
#include "ui/app/ClassView.h"

namespace quillet {

namespace {

using TT = TStructureTree;

// The position in this array is the root's row in the view, whatever its node number is.
constexpr int RootNodes[4] = {TT::snPHP, TT::snHTML, TT::snJavaScript, TT::snCSS};

int RootRow(int node) {
    for (int r = 0; r < 4; ++r)
        if (RootNodes[r] == node)
            return r;
    return -1;
}

bool IsGroup(int node) {
    return node >= 0 && node < TT::SkeletonCount && RootRow(node) < 0;
}

} // namespace

TClassViewModel::TClassViewModel(QObject* parent) : QAbstractItemModel(parent) {}

const std::array<QIcon, 16>& TClassViewModel::Images() const {
    if (!FImages)
        FImages = MakeClassViewImages();
    return *FImages;
}

int TClassViewModel::NodeOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return -1;
    return int(index.internalId());
}

QModelIndex TClassViewModel::IndexOf(int node) const {
    if (node < 0 || node >= FTree.Count())
        return {};
    const int root = RootRow(node);
    if (root >= 0)
        return createIndex(root, 0, quintptr(node));
    return createIndex(FTree.Row(node), 0, quintptr(node));
}

QModelIndex TClassViewModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < 4 ? createIndex(row, 0, quintptr(RootNodes[row])) : QModelIndex();
    const int p = NodeOf(parent);
    // Asks rowCount() rather than the tree's child count, so that an emptied group yields no child
    // indexes either.
    if (p < 0 || row >= rowCount(parent))
        return {};
    const int child = FTree.Child(p, row);
    return child < 0 ? QModelIndex() : createIndex(row, 0, quintptr(child));
}

QModelIndex TClassViewModel::parent(const QModelIndex& child) const {
    const int n = NodeOf(child);
    if (n < 0 || RootRow(n) >= 0)
        return {};
    return IndexOf(FTree.Parent(n));
}

int TClassViewModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return 4;
    if (parent.column() != 0)
        return 0;
    const int n = NodeOf(parent);
    if (n < 0 || (IsGroup(n) && FEmptied[size_t(n)]))
        return 0;
    return FTree.ChildCount(n);
}

int TClassViewModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TClassViewModel::data(const QModelIndex& index, int role) const {
    const int n = NodeOf(index);
    if (n < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return FTree.Caption(n).toString();
    case Qt::DecorationRole: {
        const int image = FTree.Image(n);
        // An image number outside 0 to 15 gives an empty icon.
        return image >= 0 && image < 16 ? Images()[size_t(image)] : QIcon();
    }
    default:
        return {};
    }
}

Qt::ItemFlags TClassViewModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TClassViewModel::RemoveGroupRows() {
    for (int g = 0; g < TT::SkeletonCount; ++g) {
        if (!IsGroup(g) || FTree.ChildCount(g) == 0)
            continue;
        beginRemoveRows(IndexOf(g), 0, FTree.ChildCount(g) - 1);
        // The flag turns between begin and end because Qt expects the old row count before and the
        // new one after. A group with 3 items announces rows 0 to 2, then counts 0 rows while
        // FTree still holds all 3.
        FEmptied[size_t(g)] = true;
        endRemoveRows();
    }
}

void TClassViewModel::InsertGroupRows() {
    for (int g = 0; g < TT::SkeletonCount; ++g) {
        if (!IsGroup(g))
            continue;
        // Nothing to announce here: the range would run from 0 to -1.
        if (FTree.ChildCount(g) == 0) {
            FEmptied[size_t(g)] = false;
            continue;
        }
        beginInsertRows(IndexOf(g), 0, FTree.ChildCount(g) - 1);
        FEmptied[size_t(g)] = false;
        endInsertRows();
    }
}

void TClassViewModel::Publish(TStructureTree& tree) {
    // The skeleton's ids are the same in every tree: only the rows below the
    // groups change, and the views keep the groups' state.
    RemoveGroupRows();
    std::swap(FTree, tree);
    // Sealed before InsertGroupRows() asks the tree for its child counts.
    FTree.Seal();
    InsertGroupRows();
}

void TClassViewModel::ClearItems() {
    // After the swap this local holds the previous nodes, and they go with it on return.
    TStructureTree empty;
    Publish(empty);
}

TClassView::TClassView(QWidget* parent) : QTreeView(parent), FModel(new TClassViewModel(this)) {
    setObjectName(QStringLiteral("ClassTreeView"));
    setModel(FModel);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    // Every root and group, also those without items yet: their items are
    // in sight as soon as a run brings them.
    for (int n = 0; n < TT::SkeletonCount; ++n)
        expand(FModel->IndexOf(n));
}

int TClassView::SelectedNode() const {
    return FModel->NodeOf(currentIndex());
}

// No selection gives -1, so a command that tests for a level of 1 or less turns away roots, groups
// and an empty selection at once.
int TClassView::SelectedLevel() const {
    const int n = SelectedNode();
    return n < 0 ? -1 : FModel->Tree().Level(n);
}

QString TClassView::SelectedCaption() const {
    const int n = SelectedNode();
    return n < 0 ? QString() : FModel->Tree().Caption(n).toString();
}

TState TClassView::SelectedState() const {
    const int n = SelectedNode();
    return n < 0 ? ScanNull : FModel->Tree().State(n);
}

} // namespace quillet
