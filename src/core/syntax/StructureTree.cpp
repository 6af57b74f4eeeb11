// The structure tree: skeleton, items with their duplicate rule, row table
// and the text dump.
#include "core/syntax/StructureTree.h"

#include "core/syntax/KeywordLists.h"

namespace quillet {

// FMask is left alone because the table keeps its size. Node ids restart at 0 when the tree is
// rebuilt, so an entry left behind would point at an unrelated new node.
void TIdHash::Clear() {
    // The slots stay allocated: a tree is refilled by every run.
    std::fill(FSlots.begin(), FSlots.end(), TSlot{});
    FCount = 0;
}

// The size starts at 64 and only doubles, so it stays a power of two and FMask can replace a
// modulo. With 64 slots the 32nd id still fits (32 * 2 <= 64), while the 33rd grows the table to
// 128. The half left empty is what ends every probe loop.
void TIdHash::Reserve() {
    if (size_t(FCount + 1) * 2 <= FSlots.size())
        return;
    std::vector<TSlot> old = std::move(FSlots);
    FSlots.assign(std::max<size_t>(64, old.size() * 2), TSlot{});
    FMask = std::uint32_t(FSlots.size() - 1);
    // Entries move by their stored hash, so no key has to be read again, and FCount stays right
    // because the same ids go back in.
    for (const TSlot& s : old)
        if (s.Id >= 0) {
            std::uint32_t i = s.Hash & FMask;
            while (FSlots[i].Id >= 0)
                i = (i + 1) & FMask;
            FSlots[i] = s;
        }
}

// Does not look for an equal key first; a caller that needs that uses FindOrInsert.
void TIdHash::Insert(std::uint32_t h, int id) {
    Reserve();
    std::uint32_t i = h & FMask;
    while (FSlots[i].Id >= 0)
        i = (i + 1) & FMask;
    FSlots[i] = TSlot{h, std::int32_t(id)};
    ++FCount;
}

// Returns a view into the caller's text, empty when every character is 32 or below. A no-break
// space (160) is kept.
QStringView TrimControls(QStringView s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 32)
        ++a;
    while (b > a && s[b - 1].unicode() <= 32)
        --b;
    return s.mid(a, b - a);
}

namespace {

struct TSkeletonEntry {
    const char* Caption;
    int Image;
    bool Root;
};

// In TSkeletonNode order.
constexpr TSkeletonEntry kSkeleton[TStructureTree::SkeletonCount] = {
    {"PHP", 0, true},         {"Constants", 1, false},  {"Variables", 2, false},
    {"Classes", 3, false},    {"Functions", 4, false},  {"Traits", 7, false},
    {"Interfaces", 8, false}, {"Includes", 9, false},   {"HTML", 14, true},
    {"Includes", 9, false},   {"JavaScript", 11, true}, {"Variables", 2, false},
    {"Classes", 3, false},    {"Functions", 4, false},  {"CSS", 12, true},
    {"Selectors", 15, false},
};

bool OnlyQuotes(QStringView s) {
    for (QChar c : s)
        if (c != u'"' && c != u'\'')
            return false;
    return true;
}

} // namespace

TStructureTree::TStructureTree() {
    BuildSkeleton();
}

void TStructureTree::Clear() {
    BuildSkeleton();
}

// Append numbers nodes from 0 once the array is empty, so each kSkeleton position becomes the
// node's id: "HTML", the ninth entry, gets 8, which is snHTML. Reordering the table or the enum
// alone would break that match.
void TStructureTree::BuildSkeleton() {
    // clear() keeps the vector's capacity and truncate() the string's.
    FNodes.clear();
    FCaptions.truncate(0);
    FChildIndex.Clear();
    FLastRoot = -1;
    int root = -1;
    for (const TSkeletonEntry& e : kSkeleton) {
        const QString caption = QString::fromLatin1(e.Caption);
        if (e.Root) {
            root = Append(-1, caption, ScanNull, e.Image, false);
        } else {
            Append(root, caption, ScanNull, e.Image, false);
        }
    }
    Seal();
}

// The image is left out of the hash so that HasChildCaption can find a caption under any image;
// SameKey tells the images apart.
std::uint32_t TStructureTree::KeyHash(int parent, QStringView caption) {
    // The word lists' string hash, then the parent mixed in and the bits
    // spread, since the table uses the low ones.
    std::uint32_t h = TWordList::HashOf(caption, true) ^ (std::uint32_t(parent) * 0x9E3779B1u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return h;
}

int TStructureTree::Append(int parent, QStringView caption, TState state, int image, bool indexed) {
    // A caption read from the pool itself would move with it as it grows.
    const QChar* pool = FCaptions.constData();
    // The copy lies outside the pool, so the second call passes this test and the recursion is one
    // level deep.
    if (caption.data() >= pool && caption.data() < pool + FCaptions.size())
        return Append(parent, caption.toString(), state, image, indexed);
    TNode node;
    node.Parent = parent;
    node.CaptionStart = std::int32_t(FCaptions.size());
    node.CaptionLength = std::int32_t(caption.size());
    node.Image = std::int16_t(image);
    node.State = state;
    FCaptions.append(caption);
    const int id = int(FNodes.size());
    // This reference may point into FNodes, so it must be written before push_back, which can move
    // the array.
    int& last = parent >= 0 ? FNodes[size_t(parent)].LastChild : FLastRoot;
    if (last >= 0)
        FNodes[size_t(last)].NextSibling = id;
    if (parent >= 0) {
        TNode& p = FNodes[size_t(parent)];
        node.Level = p.Level + 1;
        // The count before the increment is the new child's zero-based row.
        node.Row = p.ChildCount++;
        if (p.FirstChild < 0)
            p.FirstChild = id;
    }
    last = id;
    FNodes.push_back(node);
    // Runs after push_back because Caption(id) reads the stored node. When an equal child with
    // this image is already indexed, that first one stays and the new id is not stored.
    if (parent >= 0 && !indexed) {
        const QStringView c = Caption(id);
        FChildIndex.FindOrInsert(KeyHash(parent, c), id,
                                 [&](int n) { return SameKey(n, parent, c, image); });
    }
    FSealed = false;
    return id;
}

// Captions are compared exactly, case included. "Foo" with image 3 and "Foo" with image 4 under
// one parent are different keys, but a negative image matches both.
bool TStructureTree::SameKey(int n, int parent, QStringView caption, int image) const {
    const TNode& x = FNodes[size_t(n)];
    return x.Parent == parent && (image < 0 || x.Image == image) && Caption(n) == caption;
}

int TStructureTree::AddTreeItem(int parent, QStringView text, bool always, TState state,
                                int image) {
    if (parent < 0 || parent >= Count())
        return -1;
    const QStringView c = TrimControls(text);
    if (c.isEmpty() || OnlyQuotes(c))
        return -1;
    if (always)
        return Append(parent, c, state, image, false);
    // The look-up stores the new node's id when it finds no duplicate.
    if (FChildIndex.FindOrInsert(KeyHash(parent, c), Count(),
                                 [&](int n) { return SameKey(n, parent, c, image); }) >= 0)
        return -1;
    // Count() was stored as the id above, so no node may be added in between; passing true keeps
    // Append from indexing it a second time.
    return Append(parent, c, state, image, true);
}

// The caption is not trimmed here, whereas AddTreeItem stores trimmed ones, so text with outer
// blanks does not match those.
bool TStructureTree::HasChildCaption(int parent, QStringView caption) const {
    return FChildIndex.Find(KeyHash(parent, caption),
                            [&](int n) { return SameKey(n, parent, caption, -1); }) >= 0;
}

void TStructureTree::DetachChildren(int n) {
    TNode& x = FNodes[size_t(n)];
    // A detached node keeps its hash entries, but with no parent it never
    // matches a key again.
    for (int c = x.FirstChild; c >= 0; c = FNodes[size_t(c)].NextSibling)
        FNodes[size_t(c)].Parent = -1;
    // With LastChild reset too, the next child added becomes the first, in row 0, instead of being
    // linked behind a detached node.
    x.FirstChild = x.LastChild = -1;
    x.ChildCount = 0;
    FSealed = false;
}

// Gives each node a consecutive block of FChildTable as long as its child count. In the bare
// skeleton PHP starts at 0 with 7 children, HTML at 7 with 1, JavaScript at 8 with 3 and CSS at 11
// with 1. A node has at most one parent, so one slot per node is enough.
void TStructureTree::Seal() {
    FChildTable.assign(FNodes.size(), -1);
    std::int32_t next = 0;
    for (TNode& x : FNodes) {
        x.ChildTable = next;
        next += x.ChildCount;
    }
    for (TNode& x : FNodes) {
        std::int32_t slot = x.ChildTable;
        for (int c = x.FirstChild; c >= 0; c = FNodes[size_t(c)].NextSibling)
            FChildTable[size_t(slot++)] = c;
    }
    FSealed = true;
}

int TStructureTree::Child(int n, int row) const {
    Q_ASSERT(FSealed);
    const TNode& x = FNodes[size_t(n)];
    // Where the assertion is compiled out, an unsealed tree answers -1 rather than reading an
    // outdated row table.
    if (!FSealed || row < 0 || row >= x.ChildCount)
        return -1;
    return FChildTable[size_t(x.ChildTable + row)];
}

QString TStructureTree::Dump() const {
    QString out;
    out.reserve(Count() * 24);
    auto line = [&](int n) {
        const TNode& x = FNodes[size_t(n)];
        out += QStringLiteral("T\t%1\t%2\t%3\t")
                   .arg(x.Level)
                   .arg(x.Image)
                   .arg(IsItem(n) ? int(x.State) : -1);
        out += Caption(n);
        out += QLatin1Char('\n');
    };
    // Pre-order without recursion: down to the first child, else to the
    // next sibling of the nearest node that has one.
    for (int root = 0; root >= 0 && root < Count(); root = NextSibling(root)) {
        int n = root;
        while (true) {
            line(n);
            if (FirstChild(n) >= 0) {
                n = FirstChild(n);
                continue;
            }
            // Stopping at root before looking at its sibling keeps this walk inside one root.
            // After PHP's last group, if it has no children, the climb ends at PHP and the outer
            // loop moves on to HTML.
            while (n != root && NextSibling(n) < 0)
                n = Parent(n);
            if (n == root)
                break;
            n = NextSibling(n);
        }
    }
    return out;
}

} // namespace quillet
