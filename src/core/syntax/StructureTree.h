// The structure tree that the Class View shows: a fixed skeleton of four
// language roots with their groups, and below the groups the items that
// ScanTree finds. No widget: the view only reads a finished tree.
//
// Nodes live in one flat array and are linked by indexes (parent, first and
// last child, next sibling), so no walk over the tree recurses, however deep
// the declarations nest. Captions share one character pool. The duplicate
// checks of AddTreeItem go through a hash table keyed by parent and caption.
#pragma once

#include "core/syntax/ScanTypes.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace quillet {

// Open addressing over node or name ids whose keys the caller compares; the
// table keeps only ids and hashes.
class TIdHash {
public:
    void Clear();
    // The first id stored with hash h for which same(id) holds, or -1.
    template <class Same> int Find(std::uint32_t h, Same same) const {
        if (FSlots.empty())
            return -1;
        for (std::uint32_t i = h & FMask;; i = (i + 1) & FMask) {
            const TSlot& s = FSlots[i];
            if (s.Id < 0)
                return -1;
            if (s.Hash == h && same(s.Id))
                return s.Id;
        }
    }
    void Insert(std::uint32_t h, int id);
    // Find with h and same; when nothing matches, stores id and returns -1.
    template <class Same> int FindOrInsert(std::uint32_t h, int id, Same same) {
        Reserve();
        std::uint32_t i = h & FMask;
        for (;; i = (i + 1) & FMask) {
            const TSlot& s = FSlots[i];
            if (s.Id < 0)
                break;
            if (s.Hash == h && same(s.Id))
                return s.Id;
        }
        FSlots[i] = TSlot{h, std::int32_t(id)};
        ++FCount;
        return -1;
    }

private:
    struct TSlot {
        std::uint32_t Hash = 0;
        std::int32_t Id = -1;
    };
    // Room for one more id, the table staying at most half full.
    void Reserve();

    std::vector<TSlot> FSlots;
    std::uint32_t FMask = 0;
    int FCount = 0;
};

// Characters with codes up to 32 removed at both ends.
QStringView TrimControls(QStringView s);

class TStructureTree {
public:
    // The skeleton in its fixed order: each root followed by its groups.
    enum TSkeletonNode : int {
        snPHP,
        snPHPConstants,
        snPHPVariables,
        snPHPClasses,
        snPHPFunctions,
        snPHPTraits,
        snPHPInterfaces,
        snPHPIncludes,
        snHTML,
        snHTMLIncludes,
        snJavaScript,
        snJSVariables,
        snJSClasses,
        snJSFunctions,
        snCSS,
        snCSSSelectors,
        SkeletonCount
    };

    TStructureTree();

    // Back to the bare skeleton, keeping the storage for the next run.
    void Clear();

    int Count() const { return int(FNodes.size()); }
    int Parent(int n) const { return FNodes[size_t(n)].Parent; }
    int FirstChild(int n) const { return FNodes[size_t(n)].FirstChild; }
    int NextSibling(int n) const { return FNodes[size_t(n)].NextSibling; }
    // 0 for a root, 1 for a group, 2 and more for items.
    int Level(int n) const { return FNodes[size_t(n)].Level; }
    int Image(int n) const { return FNodes[size_t(n)].Image; }
    // Valid until the next change of the tree.
    QStringView Caption(int n) const {
        const TNode& x = FNodes[size_t(n)];
        return QStringView(FCaptions).mid(x.CaptionStart, x.CaptionLength);
    }
    bool IsItem(int n) const { return n >= SkeletonCount; }
    // The state of the text the item's name was read in; ScanNull for the
    // skeleton.
    TState State(int n) const { return FNodes[size_t(n)].State; }

    // Row access for a view: the children of n in the order added.
    int ChildCount(int n) const { return FNodes[size_t(n)].ChildCount; }
    int Row(int n) const { return FNodes[size_t(n)].Row; }
    // The child in the given row; call Seal() after the last change first.
    int Child(int n, int row) const;
    // Builds the row table; ScanTree calls it at the end of every run.
    void Seal();

    // Adds a child to parent and returns it, or -1 when nothing was added.
    // Nothing is added when the trimmed text is empty or made only of double
    // quotes and apostrophes, nor, without always, when parent already has
    // a child with the trimmed text as caption and the same image.
    int AddTreeItem(int parent, QStringView text, bool always, TState state, int image);
    // Whether parent has a child with exactly this caption, whatever image.
    bool HasChildCaption(int parent, QStringView caption) const;
    // Unlinks every child of n; the nodes stay in the array but no walk
    // from the roots reaches them.
    void DetachChildren(int n);

    // One line per node reachable from the roots, in pre-order:
    // "T<TAB><level><TAB><image><TAB><state><TAB><caption>", the state as
    // its number or -1 for roots and groups.
    QString Dump() const;

private:
    struct TNode {
        std::int32_t Parent = -1;
        std::int32_t FirstChild = -1;
        std::int32_t LastChild = -1;
        std::int32_t NextSibling = -1;
        std::int32_t Level = 0;
        std::int32_t CaptionStart = 0;
        std::int32_t CaptionLength = 0;
        std::int32_t ChildCount = 0;
        std::int32_t Row = 0;
        std::int32_t ChildTable = 0; // first row's place in FChildTable after Seal()
        std::int16_t Image = 0;
        TState State = ScanNull;
    };
    // indexed: the node's id is in FChildIndex already.
    int Append(int parent, QStringView caption, TState state, int image, bool indexed);
    void BuildSkeleton();
    static std::uint32_t KeyHash(int parent, QStringView caption);
    // Node n is a child of parent with this caption and, unless image is
    // -1, this image.
    bool SameKey(int n, int parent, QStringView caption, int image) const;

    std::vector<TNode> FNodes;
    QString FCaptions;
    // Children by parent and caption, the first node of each image only:
    // a look-up passes at most one node per image, however many equal
    // items were added without the check.
    TIdHash FChildIndex;
    std::vector<std::int32_t> FChildTable;
    int FLastRoot = -1;
    bool FSealed = false;
};

} // namespace quillet
