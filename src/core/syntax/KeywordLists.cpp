/*
 * Keeps word lists sorted for prefix walks and answers membership through an open-addressing hash
 * over the same entries. A list made at run time sorts its strings and fills its own slots, while
 * one made over a static table only points at slots already filled, and both are probed by the
 * same search. Hashing, equality and sorting share one folding rule, so they have to change
 * together. Loading reads one text file per resource name and builds each list under the case rule
 * of that name.
 */
#include "core/syntax/KeywordLists.h"

#include "core/text/LineSplitter.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace quillet {

namespace {

// Only A-Z changes, so a letter such as "É" keeps its value and matches only itself, even in lists
// that ignore case.
inline char16_t Fold(char16_t c) {
    return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
}

// The case rule of every list by resource name.
bool IsCaseSensitiveList(const QString& name) {
    // Names left out here, such as PHPRarams and the HTML and CSS lists, get lists that ignore
    // case.
    static const QStringList sensitive = {QStringLiteral("PHPReserv"), QStringLiteral("PHPFunc"),
                                          QStringLiteral("JSObj"),     QStringLiteral("JSMethod"),
                                          QStringLiteral("JSProp"),    QStringLiteral("JSReserv")};
    return sensitive.contains(name);
}

} // namespace

// Where one text is the start of the other, the shorter sorts first: "for" comes before "foreach".
// A result of 0 therefore means equal apart from the case of A-Z.
int CompareTextOrdinal(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = Fold(a[i].unicode()), y = Fold(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

TWordList::TWordList(QStringList entries, bool caseSensitive)
    : FItems(std::move(entries)), FCaseSensitive(caseSensitive) {
    // The folded order comes first because LowerBound searches by it, even in case-sensitive
    // lists. The plain comparison then settles ties, putting "Echo" before "echo".
    std::stable_sort(FItems.begin(), FItems.end(), [](const QString& a, const QString& b) {
        const int c = CompareTextOrdinal(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    // At most half the slots are filled, so each probe run meets a free slot and ends. Twenty
    // entries need 40 slots and get 64; the size stays a power of two so that FMask can replace a
    // modulo.
    std::uint32_t size = 16;
    while (size < std::uint32_t(FItems.size()) * 2)
        size *= 2;
    FMask = size - 1;
    FOwnSlots.assign(size, 0);
    // Entries go in by sorted order, so among words equal under the case rule the first one takes
    // the slot. Later ones stay in FItems and count in Count(), but Find never returns them.
    for (int i = 0; i < FItems.size(); ++i) {
        std::uint32_t h = Hash(FItems[i]) & FMask;
        bool present = false;
        while (FOwnSlots[h] != 0) {
            if (Equal(FItems[FOwnSlots[h] - 1], FItems[i])) {
                present = true;
                break;
            }
            h = (h + 1) & FMask;
        }
        if (!present)
            FOwnSlots[h] = i + 1;
    }
}

// The list keeps a pointer, so the table must outlive it and its copies. SlotCount must be a power
// of two, or the mask would leave slots out of reach.
TWordList::TWordList(const TWordTable& table)
    : FTable(&table), FTableItems(std::make_shared<TTableItems>()),
      FCaseSensitive(table.CaseSensitive), FMask(table.SlotCount - 1) {}

const QStringList& TWordList::Items() const {
    if (!FTable)
        return FItems;
    // The strings are made inside a const method, so call_once lets threads sharing the list, or
    // copies of it, ask at the same time: one fills and the others wait.
    std::call_once(FTableItems->Once, [this] {
        QStringList& items = FTableItems->Items;
        items.reserve(Count());
        for (int i = 0; i < Count(); ++i) {
            const QStringView e = Entry(i);
            // fromRawData leaves the characters in the table, so these strings are valid only as
            // long as the table's text and need not end in a null character.
            items.append(QString::fromRawData(reinterpret_cast<const QChar*>(e.data()), e.size()));
        }
    });
    return FTableItems->Items;
}

// FNV-1a taken over whole UTF-16 units instead of bytes. Words that Equal accepts must hash alike,
// hence the same Fold here, and the slots of a static table must have been filled with this same
// function.
std::uint32_t TWordList::HashOf(QStringView word, bool caseSensitive) {
    std::uint32_t h = 2166136261u;
    for (QChar ch : word) {
        const char16_t c = caseSensitive ? ch.unicode() : Fold(ch.unicode());
        h = (h ^ c) * 16777619u;
    }
    return h;
}

bool TWordList::Equal(QStringView a, QStringView b) const {
    if (a.size() != b.size())
        return false;
    return FCaseSensitive ? a == b : CompareTextOrdinal(a, b) == 0;
}

// Probes from the hash's slot to the first free one, comparing the text at each step because
// different words can share a slot. The hash must come from this list's case rule, or a word that
// is present can be missed. Index is -1 on failure.
bool TWordList::Find(QStringView word, std::uint32_t hash, int& Index) const {
    Index = -1;
    const std::int32_t* cells = SlotData();
    if (!cells)
        return false;
    for (std::uint32_t h = hash & FMask; cells[h] != 0; h = (h + 1) & FMask) {
        const int i = cells[h] - 1;
        if (Equal(Entry(i), word)) {
            Index = i;
            return true;
        }
    }
    return false;
}

// Binary search under the folded order. With "echo", "else", "empty" and key "el", the middle
// entry "else" does not sort before the key, so hi becomes 1; "echo" does, so lo becomes 1, the
// result.
int TWordList::LowerBound(QStringView key) const {
    int lo = 0, hi = Count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (CompareTextOrdinal(Entry(mid), key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

const QStringList& TKeywordLists::Names() {
    static const QStringList names = {
        QStringLiteral("PHPReserv"), QStringLiteral("PHPRarams"), QStringLiteral("PHPFunc"),
        QStringLiteral("HTMLTag"),   QStringLiteral("HTMLAttr"),  QStringLiteral("HTMLMethods"),
        QStringLiteral("JSObj"),     QStringLiteral("JSMethod"),  QStringLiteral("JSProp"),
        QStringLiteral("JSReserv"),  QStringLiteral("CSSAttr"),   QStringLiteral("CSSVal")};
    return names;
}

TWordList* TKeywordLists::ByName(const QString& name) {
    static const QHash<QString, TWordList TKeywordLists::*> members = {
        {QStringLiteral("PHPReserv"), &TKeywordLists::PHPReserv},
        {QStringLiteral("PHPFunc"), &TKeywordLists::PHPFunc},
        {QStringLiteral("PHPRarams"), &TKeywordLists::PHPRarams},
        {QStringLiteral("HTMLTag"), &TKeywordLists::HTMLTag},
        {QStringLiteral("HTMLAttr"), &TKeywordLists::HTMLAttr},
        {QStringLiteral("HTMLMethods"), &TKeywordLists::HTMLMethods},
        {QStringLiteral("JSObj"), &TKeywordLists::JSObj},
        {QStringLiteral("JSMethod"), &TKeywordLists::JSMethod},
        {QStringLiteral("JSProp"), &TKeywordLists::JSProp},
        {QStringLiteral("JSReserv"), &TKeywordLists::JSReserv},
        {QStringLiteral("CSSAttr"), &TKeywordLists::CSSAttr},
        {QStringLiteral("CSSVal"), &TKeywordLists::CSSVal},
    };
    auto it = members.constFind(name);
    return it == members.constEnd() ? nullptr : &(this->*(it.value()));
}

TKeywordLists TKeywordLists::FromEntries(const QHash<QString, QStringList>& entries) {
    TKeywordLists lists;
    // The pointer from ByName is used unchecked, so a name added to Names() needs its entry in the
    // map of ByName as well. A name absent from entries yields an empty list.
    for (const QString& name : Names())
        *lists.ByName(name) = TWordList(entries.value(name), IsCaseSensitiveList(name));
    return lists;
}

QStringList SplitListText(const QByteArray& bytes) {
    return SplitLines(QString::fromUtf8(bytes), false);
}

TKeywordLists TKeywordLists::Load(const QString& prefix, QStringList* missing) {
    QHash<QString, QStringList> entries;
    for (const QString& name : Names()) {
        QFile file(prefix + name + QStringLiteral(".txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            if (missing)
                missing->append(name);
            // An unreadable file does not stop the loading: its name gets no entry, and
            // FromEntries makes an empty list of it.
            continue;
        }
        entries.insert(name, SplitListText(file.readAll()));
    }
    return FromEntries(entries);
}

} // namespace quillet
