/*
 * Turns successive engine answers into a tree of text lines and keeps the nodes whose line did not
 * change. Rebuild and Merge both go through WalkChildren, which matches one page of children
 * against an answer, adds and deletes nodes, and descends through WalkNode. Pages to be fetched
 * again collect in FFetches on the way and are returned to the caller, who sends the command from
 * FetchCommand and passes the answer to Merge. FNodes finds a node by id, so an answer whose node
 * has gone is dropped. Rows are renumbered before the observer hears that a change has ended.
 */
#include "core/debugger/DBGpContextTree.h"

#include <QCollator>

#include <algorithm>

namespace quillet {

// An array of 40 elements of which 15 came shows "{array} [40]". Anything else with children is
// shown like an object, with its type in the braces when it has no class name. Only a plain value
// can get the "…" mark.
QString PropertyValueText(const TDBGpProperty& p) {
    // Arrays and objects count what the engine holds, not the page it sent.
    const int count = p.NumChildren >= 0 ? p.NumChildren : int(p.Properties.size());
    if (p.Type == u"array")
        return QStringLiteral("{array} [%1]").arg(count);
    if (p.Type == u"object" || p.Children || !p.Properties.empty())
        return QStringLiteral("{%1} [%2]")
            .arg(p.ClassName.isEmpty() ? p.Type : p.ClassName)
            .arg(count);
    return p.Cut ? p.Value + QChar(0x2026) : p.Value;
}

QString PropertyLineText(const TDBGpProperty& p) {
    return p.Name + QStringLiteral(" = ") + PropertyValueText(p);
}

namespace {

// The engine's counts are outside input: no product of them may overflow.
qint64 RestOf(const TContextNode& node) {
    const qint64 held = qint64(node.Pages) * node.PageSize;
    // With 40 children, a page size of 15 and one page held, 25 remain. No page held or no page
    // size known gives 0, so there is no "more" node then.
    if (node.Pages <= 0 || node.PageSize <= 0 || node.NumChildren <= held)
        return 0;
    return node.NumChildren - held;
}

QString MoreText(qint64 rest) {
    return QStringLiteral("\u2026 %1 more").arg(rest);
}

bool HasMore(const TContextNode& node) {
    return !node.Children.empty() && node.Children.back()->IsMore;
}

} // namespace

// The nodes of one parent and page that the walk may reuse: the first
// unmarked one with the same line. Variables mostly come in the order of the
// last answer, so the next node in order is tried first and an index by text
// is built only when that fails.
class TContextTree::TSiblings {
public:
    TSiblings(TContextNode& parent, int page) : P(parent), FPage(page) {}

    // The caller must set Marker on the node it gets before the next call: that keeps the index
    // from handing out a node the cursor already gave, and the reverse. The parent's children must
    // not be inserted or removed meanwhile, as FCursor and the stored pointers refer to them.
    TContextNode* Take(const QString& text) {
        while (FCursor < P.Children.size() && !Candidate(*P.Children[FCursor]))
            ++FCursor;
        if (FCursor < P.Children.size() && P.Children[FCursor]->Text == text)
            return P.Children[FCursor++].get();
        if (!FIndexed)
            Index();
        const auto it = FByText.find(text);
        if (it == FByText.end())
            return nullptr;
        auto& [next, nodes] = it.value();
        while (next < nodes.size() && !Candidate(*nodes[next]))
            ++next;
        return next < nodes.size() ? nodes[next++] : nullptr;
    }

private:
    bool Candidate(const TContextNode& n) const {
        return n.Page == FPage && !n.IsMore && !n.Marker;
    }
    void Index() {
        FIndexed = true;
        // Starts at the cursor, since whatever lies before it is taken or no candidate.
        for (size_t i = FCursor; i < P.Children.size(); ++i)
            if (Candidate(*P.Children[i]))
                FByText[P.Children[i]->Text].second.push_back(P.Children[i].get());
    }

    TContextNode& P;
    const int FPage;
    size_t FCursor = 0;
    bool FIndexed = false;
    QHash<QString, std::pair<size_t, std::vector<TContextNode*>>> FByText;
};

TContextTree::TContextTree(int context) : FContext(context) {}

TContextTree::~TContextTree() = default;

void TContextTree::SetObserver(TContextTreeObserver* observer) {
    // FObserver is never null, so the other methods call it unchecked. The observer is not owned
    // and must stay alive while it is set.
    FObserver = observer ? observer : &FNoObserver;
}

std::vector<TContextFetch> TContextTree::Rebuild(const std::vector<TDBGpProperty>& properties) {
    FFetches.clear();
    WalkChildren(FRoot, properties, 0);
    SortTop();
    // Clear does not reset this flag, so the lower levels are sorted in the first rebuild only.
    if (!FSortedOnce) {
        FSortedOnce = true;
        FObserver->BeginLayout();
        for (auto& top : FRoot.Children)
            SortLevels(*top);
        FObserver->EndLayout();
    }
    return std::move(FFetches);
}

// FNextId runs on, so the answer to a fetch made before finds no node afterwards.
void TContextTree::Clear() {
    RemoveChildren(FRoot, [](const TContextNode&) { return true; });
}

void TContextTree::WalkChildren(TContextNode& parent, const std::vector<TDBGpProperty>& props,
                                int page) {
    // Only this page's marks are reset; nodes of other pages and the "more" node are not part of
    // this answer and must survive the removal at the end.
    for (auto& c : parent.Children)
        if (c->Page == page && !c->IsMore)
            c->Marker = false;
    TSiblings siblings(parent, page);
    std::vector<std::unique_ptr<TContextNode>> added;
    for (const TDBGpProperty& prop : props) {
        if (prop.Type.isEmpty())
            continue; // not a variable: skipped with everything below it
        const QString text = PropertyLineText(prop);
        if (TContextNode* node = siblings.Take(text)) {
            node->Marker = true;
            Fill(*node, prop);
            WalkNode(*node, prop);
        } else {
            // Held back until the loop ends: siblings walks parent.Children, which an insertion
            // would shift.
            added.push_back(NewNode(&parent, prop, page));
        }
    }
    InsertBatch(parent, added);
    // New nodes carry the mark already, so only lines that this answer no longer has are deleted.
    RemoveChildren(
        parent, [page](const TContextNode& c) { return c.Page == page && !c.IsMore && !c.Marker; });
}

void TContextTree::WalkNode(TContextNode& node, const TDBGpProperty& prop) {
    // Children nested in an answer are their parent's first page, whatever
    // page number the engine gives them: pages come only when asked for.
    const int page = 0;
    if (!prop.Properties.empty()) {
        WalkChildren(node, prop.Properties, page);
        // With three pages held, page 0 came nested in the answer and pages 1 and 2 are requested;
        // their nodes stay until Merge compares them with the new ones.
        if (node.Expanded) {
            // Further pages the user opened stay and are fetched anew.
            RequestPages(node, 0, node.Pages, page);
            node.Pages = std::max(node.Pages, page + 1);
        } else {
            RemoveChildren(node,
                           [page](const TContextNode& c) { return !c.IsMore && c.Page != page; });
            node.Pages = page + 1;
        }
    } else if (node.HasChildren && node.NumChildren != 0 && node.Expanded && node.Pages > 0) {
        // Below the depth limit: what the user opened is fetched anew.
        RequestPages(node, 0, node.Pages, -1);
    } else {
        // With Pages at 0 RestOf gives 0, so UpdateMore below removes the "more" node that is
        // spared here.
        RemoveChildren(node, [](const TContextNode& c) { return !c.IsMore; });
        node.Pages = 0;
    }
    UpdateMore(node);
}

std::unique_ptr<TContextNode> TContextTree::NewNode(TContextNode* parent, const TDBGpProperty& prop,
                                                    int page) {
    // Built whole before it joins the tree, so the observer hears of it once.
    auto node = std::make_unique<TContextNode>();
    node->Id = FNextId++;
    node->Parent = parent;
    node->Page = page;
    node->Text = PropertyLineText(prop);
    node->Marker = true;
    Fill(*node, prop);
    FNodes.insert(node->Id, node.get());
    // No fetches arise here: a new node starts collapsed, so what lies beyond the answer waits for
    // Expand or Activate.
    if (!prop.Properties.empty()) {
        for (const TDBGpProperty& c : prop.Properties)
            if (!c.Type.isEmpty())
                node->Children.push_back(NewNode(node.get(), c, 0));
        node->Pages = 1;
    }
    if (const qint64 rest = RestOf(*node); rest > 0) {
        auto more = std::make_unique<TContextNode>();
        more->Id = FNextId++;
        more->Parent = node.get();
        more->Page = -1;
        more->IsMore = true;
        more->Text = MoreText(rest);
        FNodes.insert(more->Id, more.get());
        node->Children.push_back(std::move(more));
    }
    Renumber(*node);
    return node;
}

// Runs for reused nodes too, because an equal line says nothing about the full name or the page
// size. A page size that was not sent leaves the last known one.
void TContextTree::Fill(TContextNode& node, const TDBGpProperty& prop) {
    node.Name = prop.Name;
    node.FullName = prop.FullName;
    node.NumChildren = prop.NumChildren >= 0 ? prop.NumChildren : int(prop.Properties.size());
    node.HasChildren = prop.Children || !prop.Properties.empty();
    if (prop.PageSize > 0)
        node.PageSize = prop.PageSize;
    node.Cut = prop.Cut;
}

void TContextTree::SetText(TContextNode& node, const QString& text) {
    if (node.Text == text)
        return;
    node.Text = text;
    FObserver->NodeChanged(node);
}

void TContextTree::InsertBatch(TContextNode& parent,
                               std::vector<std::unique_ptr<TContextNode>>& nodes) {
    if (nodes.empty())
        return;
    // The "more" node stays last, so new nodes go before it. The observer's range includes its
    // last row: three nodes at 5 are announced as 5 to 7.
    const size_t at = parent.Children.size() - (HasMore(parent) ? 1 : 0);
    FObserver->BeginInsert(parent, int(at), int(at + nodes.size()) - 1);
    parent.Children.insert(parent.Children.begin() + qsizetype(at),
                           std::make_move_iterator(nodes.begin()),
                           std::make_move_iterator(nodes.end()));
    nodes.clear();
    Renumber(parent, at);
    FObserver->EndInsert();
}

// Deletes the children that match, from the last to the first, a run of
// neighbours at a time.
template <class Pred> void TContextTree::RemoveChildren(TContextNode& parent, Pred remove) {
    auto& c = parent.Children;
    // Going backwards keeps the lower indices valid after each erase. Of five children with 1, 2
    // and 4 to remove, row 4 goes first, then rows 1 to 2 in one call.
    for (qsizetype i = qsizetype(c.size()) - 1; i >= 0; --i) {
        if (!remove(*c[size_t(i)]))
            continue;
        const qsizetype last = i;
        while (i > 0 && remove(*c[size_t(i - 1)]))
            --i;
        FObserver->BeginRemove(parent, int(i), int(last));
        // The ids must go before the erase destroys the nodes, or FNodes would keep dangling
        // pointers to them and their subtrees.
        for (qsizetype k = i; k <= last; ++k)
            Forget(*c[size_t(k)]);
        c.erase(c.begin() + i, c.begin() + last + 1);
        Renumber(parent, size_t(i));
        FObserver->EndRemove();
    }
}

void TContextTree::Forget(const TContextNode& node) {
    FNodes.remove(node.Id);
    for (const auto& c : node.Children)
        Forget(*c);
}

// Relies on Pages, PageSize and NumChildren being up to date, so callers set these first.
void TContextTree::UpdateMore(TContextNode& node) {
    const qint64 rest = RestOf(node);
    if (rest > 0 && HasMore(node)) {
        SetText(*node.Children.back(), MoreText(rest));
    } else if (rest > 0) {
        std::vector<std::unique_ptr<TContextNode>> more;
        more.push_back(std::make_unique<TContextNode>());
        TContextNode& m = *more.back();
        m.Id = FNextId++;
        m.Parent = &node;
        m.Page = -1;
        m.IsMore = true;
        m.Text = MoreText(rest);
        FNodes.insert(m.Id, &m);
        InsertBatch(node, more);
    } else if (HasMore(node)) {
        RemoveChildren(node, [](const TContextNode& c) { return c.IsMore; });
    }
}

void TContextTree::RequestPages(TContextNode& node, int from, int to, int except) {
    // Without a full name the engine cannot be asked, so the held children stay as they are.
    if (node.FullName.isEmpty())
        return;
    for (int p = from; p < to; ++p)
        if (p != except)
            FFetches.push_back({node.Id, node.FullName, p, false});
}

void TContextTree::SortTop() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    auto less = [&](const std::unique_ptr<TContextNode>& a,
                    const std::unique_ptr<TContextNode>& b) {
        return collator.compare(a->Text, b->Text) < 0;
    };
    auto& c = FRoot.Children;
    if (std::is_sorted(c.begin(), c.end(), less))
        return;
    FObserver->BeginLayout();
    std::stable_sort(c.begin(), c.end(), less);
    Renumber(FRoot);
    FObserver->EndLayout();
}

// Plain text order puts "10 = a" before "2 = b". The "more" node is left out of the range so that
// it stays last. The caller must hold a layout change open around the call, as none is announced
// here.
void TContextTree::SortLevels(TContextNode& node) {
    auto end = node.Children.end() - (HasMore(node) ? 1 : 0);
    std::stable_sort(node.Children.begin(), end,
                     [](const std::unique_ptr<TContextNode>& a,
                        const std::unique_ptr<TContextNode>& b) { return a->Text < b->Text; });
    Renumber(node);
    for (auto& c : node.Children)
        SortLevels(*c);
}

void TContextTree::Renumber(TContextNode& parent, size_t from) {
    for (size_t i = from; i < parent.Children.size(); ++i)
        parent.Children[i]->Row = int(i);
}

std::optional<TContextFetch> TContextTree::Expand(TContextNode& node) {
    node.Expanded = true;
    if (!node.CanFetchChildren())
        return std::nullopt;
    return TContextFetch{node.Id, node.FullName, 0, false};
}

void TContextTree::Collapse(TContextNode& node) {
    node.Expanded = false;
}

std::optional<TContextFetch> TContextTree::Activate(const TContextNode& node) const {
    // Pages are counted from 0, so the number held is also the number of the next one: with two
    // held, page 2 is fetched.
    if (node.IsMore && node.Parent && !node.Parent->FullName.isEmpty())
        return TContextFetch{node.Parent->Id, node.Parent->FullName, node.Parent->Pages, false};
    if (node.Cut && !node.FullName.isEmpty())
        return TContextFetch{node.Id, node.FullName, 0, true};
    return std::nullopt;
}

std::vector<TContextFetch> TContextTree::Merge(const TContextFetch& fetch,
                                               const TDBGpProperty& property) {
    FFetches.clear();
    TContextNode* node = Find(fetch.Node);
    if (!node)
        return {};
    // Only the text and the cut mark change, and the name comes from the node, not from the
    // answer. The longer line is now the node's identity, so a rebuild that brings the cut value
    // again replaces the node.
    if (fetch.Whole) {
        node->Cut = property.Cut;
        SetText(*node, node->Name + QStringLiteral(" = ") + PropertyValueText(property));
        return {};
    }
    // The page asked for; pages are held from the first on, and an answer
    // beyond them has no place.
    const int page = fetch.Page;
    // With two pages held, pages 0 and 1 are compared anew, page 2 is appended and page 3 is
    // refused, since a gap would make the count in RestOf wrong.
    if (page < 0 || page > node->Pages)
        return {};
    if (property.NumChildren >= 0)
        node->NumChildren = property.NumChildren;
    if (property.PageSize > 0)
        node->PageSize = property.PageSize;
    node->HasChildren = node->HasChildren || !property.Properties.empty();
    WalkChildren(*node, property.Properties, page);
    node->Pages = std::max(node->Pages, page + 1);
    UpdateMore(*node);
    return std::move(FFetches);
}

TDBGpCommand TContextTree::FetchCommand(const TContextFetch& fetch) const {
    return TDBGpCommand::PropertyGet(fetch.FullName, FContext == 1 ? 1 : -1,
                                     fetch.Page > 0 ? fetch.Page : -1, fetch.Whole ? 0 : -1);
}

QStringList TContextTree::Dump() const {
    QStringList out;
    auto dump = [&](auto& self, const TContextNode& n, int depth) -> void {
        for (const auto& c : n.Children) {
            out << QString(depth * 2, u' ') + (c->Expanded ? QStringLiteral("+") : QString()) +
                       c->Text;
            self(self, *c, depth + 1);
        }
    };
    dump(dump, FRoot, 0);
    return out;
}

} // namespace quillet
