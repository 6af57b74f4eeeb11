// The variables of one context (local or global) as a tree of text lines,
// rebuilt from each context_get answer so that what did not change keeps its
// node: a node is reused when a sibling shows exactly the same line, new
// lines are appended, lines no longer sent are deleted. A node's line is its
// identity, so an unchanged variable keeps its expanded state and a changed
// one comes back as a new, collapsed node.
//
// The engine sends at most its limits: children deeper than its depth are
// left out (the node says it has some), an array gives one page of children,
// a string is cut at the data limit. The tree asks for the rest with fetches
// (property_get) that the caller sends and hands back with their answers.
// It owns no view: an observer hears of every insertion, removal, change and
// reordering, in the order a Qt item model needs them.
#pragma once

#include "core/debugger/DBGpCommand.h"
#include "core/debugger/DBGpResponse.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace quillet {

// What a property shows after "name = ": the value, "{array} [n]" for an
// array, "{ClassName} [n]" for an object, with the engine's count of
// children; a value cut by the data limit ends in "…".
QString PropertyValueText(const TDBGpProperty& p);
// The whole line: name + " = " + the value text.
QString PropertyLineText(const TDBGpProperty& p);

struct TContextNode {
    quint64 Id = 0; // never reused while the tree lives
    QString Text;   // the line shown
    QString Name;
    QString FullName;     // what property_get needs to fetch it again
    int NumChildren = -1; // the engine's count, -1 when it sent none
    bool HasChildren = false;
    int PageSize = 0;
    int Pages = 0; // pages of children held, from the first: 0 when none
    int Page = 0;  // the page of the parent's children it came with
    bool Cut = false;
    bool IsMore = false; // the last child "… N more" that fetches a page
    bool Expanded = false;
    bool Marker = false; // seen in the answer being walked
    TContextNode* Parent = nullptr;
    int Row = 0; // position among its siblings
    std::vector<std::unique_ptr<TContextNode>> Children;

    // The engine holds children that no page here shows yet.
    bool CanFetchChildren() const {
        return HasChildren && NumChildren != 0 && Pages == 0 && !FullName.isEmpty();
    }
};

// A request for more of a node: a page of its children or its whole value.
struct TContextFetch {
    quint64 Node = 0;
    QString FullName;
    int Page = 0;
    bool Whole = false; // the value without the data limit (-m 0)
    friend bool operator==(const TContextFetch&, const TContextFetch&) = default;
};

class TContextTreeObserver {
public:
    virtual ~TContextTreeObserver() = default;
    virtual void BeginInsert(const TContextNode& /*parent*/, int /*first*/, int /*last*/) {}
    virtual void EndInsert() {}
    virtual void BeginRemove(const TContextNode& /*parent*/, int /*first*/, int /*last*/) {}
    virtual void EndRemove() {}
    virtual void NodeChanged(const TContextNode& /*node*/) {}
    // Siblings change their order (sorting); rows are valid again at the end.
    virtual void BeginLayout() {}
    virtual void EndLayout() {}
};

class TContextTree {
public:
    // context: 0 local, 1 global; fetches of the global tree name it.
    explicit TContextTree(int context);
    ~TContextTree();
    TContextTree(const TContextTree&) = delete;
    TContextTree& operator=(const TContextTree&) = delete;

    int Context() const { return FContext; }
    void SetObserver(TContextTreeObserver* observer);
    const TContextNode& Root() const { return FRoot; }
    // The node with this id, nullptr once it was deleted.
    TContextNode* Find(quint64 id) const { return FNodes.value(id, nullptr); }

    // Walks a context_get answer's properties into the tree, then sorts the
    // top level (the user's locale, case ignored). The first rebuild also
    // sorts every lower level once, by plain text order; later, new child
    // nodes are appended. Returns the fetches that refresh what expanded
    // nodes held beyond the answer (children below the depth limit, further
    // pages).
    std::vector<TContextFetch> Rebuild(const std::vector<TDBGpProperty>& properties);
    void Clear();

    // The user expands a node: its children are fetched when none are held.
    std::optional<TContextFetch> Expand(TContextNode& node);
    void Collapse(TContextNode& node);
    // A double click: "… N more" fetches the next page, a cut value the
    // whole one.
    std::optional<TContextFetch> Activate(const TContextNode& node) const;
    // The answer to a fetch; the node may have gone meanwhile. Returns the
    // fetches of expanded nodes below it, as Rebuild does.
    std::vector<TContextFetch> Merge(const TContextFetch& fetch, const TDBGpProperty& property);
    // The property_get that asks for it.
    TDBGpCommand FetchCommand(const TContextFetch& fetch) const;

    // One line per node, two blanks of indent per level, "+" before an
    // expanded node's text.
    QStringList Dump() const;

private:
    class TSiblings;
    void WalkChildren(TContextNode& parent, const std::vector<TDBGpProperty>& props, int page);
    void WalkNode(TContextNode& node, const TDBGpProperty& prop);
    std::unique_ptr<TContextNode> NewNode(TContextNode* parent, const TDBGpProperty& prop,
                                          int page);
    void Fill(TContextNode& node, const TDBGpProperty& prop);
    void SetText(TContextNode& node, const QString& text);
    void InsertBatch(TContextNode& parent, std::vector<std::unique_ptr<TContextNode>>& nodes);
    template <class Pred> void RemoveChildren(TContextNode& parent, Pred remove);
    void Forget(const TContextNode& node);
    void UpdateMore(TContextNode& node);
    void RequestPages(TContextNode& node, int from, int to, int except);
    void SortTop();
    void SortLevels(TContextNode& node);
    static void Renumber(TContextNode& parent, size_t from = 0);

    const int FContext;
    TContextNode FRoot;
    QHash<quint64, TContextNode*> FNodes;
    quint64 FNextId = 1;
    bool FSortedOnce = false;
    std::vector<TContextFetch> FFetches;
    TContextTreeObserver FNoObserver;
    TContextTreeObserver* FObserver = &FNoObserver;
};

} // namespace quillet
