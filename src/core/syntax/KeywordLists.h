// The built-in word lists: loaded once per process, shared read-only by every
// editor's scanner, the completion list and the parameter hints.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace quillet {

// Plain ordinal comparison with A-Z folded to a-z and nothing else folded, so
// "(" (0x28) sorts before every name character and the order never depends on
// the locale. Ties are not broken.
int CompareTextOrdinal(QStringView a, QStringView b);

// One list made at build time: the entries already in sorted order, their
// UTF-16 text one after the other, and the hash slots already filled, so
// that a process only points at them.
struct TWordTable {
    const char* Name;
    bool CaseSensitive;
    std::int32_t Count;
    const std::uint32_t* Starts; // Count + 1 offsets into Chars
    const char16_t* Chars;
    const std::int32_t* Slots; // SlotCount slots, a power of two
    std::uint32_t SlotCount;
};

// One list, sorted once without regard to case (words that differ only in
// case sit next to each other, in ordinal order). Membership is answered by
// a hash over the words under the list's case rule.
class TWordList {
public:
    TWordList() = default;
    // Sorts the entries and builds the hash.
    TWordList(QStringList entries, bool caseSensitive);
    // Over a table made at build time: nothing is copied or hashed, and the
    // entries become strings (over the table's static text) only when
    // Items() or operator[] is first asked for them.
    explicit TWordList(const TWordTable& table);

    bool CaseSensitive() const { return FCaseSensitive; }
    int Count() const { return FTable ? FTable->Count : int(FItems.size()); }
    // Entry i as a view, without making the strings of a built-in list.
    QStringView Entry(int i) const {
        if (!FTable)
            return FItems[i];
        const std::uint32_t start = FTable->Starts[i];
        return QStringView(FTable->Chars + start, qsizetype(FTable->Starts[i + 1] - start));
    }
    const QString& operator[](int i) const { return Items()[i]; }
    const QStringList& Items() const;

    // True when an entry equals word under the case rule; Index is then the
    // position of the first such entry in the sorted order.
    bool Find(QStringView word, int& Index) const { return Find(word, Hash(word), Index); }
    // The same with the word's hash under this list's case rule, for callers
    // that ask several lists of one rule about the same word.
    bool Find(QStringView word, std::uint32_t hash, int& Index) const;
    static std::uint32_t HashOf(QStringView word, bool caseSensitive);
    std::uint32_t Hash(QStringView word) const { return HashOf(word, FCaseSensitive); }
    bool Find(QStringView word) const {
        int unused;
        return Find(word, unused);
    }
    // The first entry that does not sort before key (case folded); Count()
    // when there is none. For prefix walks of the completion list.
    int LowerBound(QStringView key) const;
    // The hash slots: index + 1 of an entry, 0 = free; linear probing from
    // the word's hash. Empty for a default list.
    std::span<const std::int32_t> Slots() const {
        const std::int32_t* s = SlotData();
        return s ? std::span<const std::int32_t>(s, FMask + 1) : std::span<const std::int32_t>();
    }

private:
    // The strings of a built-in list's entries, made on first demand and
    // shared by the copies of the list.
    struct TTableItems {
        std::once_flag Once;
        QStringList Items;
    };

    bool Equal(QStringView a, QStringView b) const;
    const std::int32_t* SlotData() const {
        if (FTable)
            return FTable->Slots;
        return FOwnSlots.empty() ? nullptr : FOwnSlots.data();
    }

    QStringList FItems;                 // the entries of a list built at run time
    const TWordTable* FTable = nullptr; // or the table of a built-in one
    std::shared_ptr<TTableItems> FTableItems;
    bool FCaseSensitive = false;
    std::vector<std::int32_t> FOwnSlots; // built at run time
    std::uint32_t FMask = 0;
};

// The twelve lists under their resource names.
struct TKeywordLists {
    TWordList PHPReserv, PHPFunc, PHPRarams, HTMLTag, HTMLAttr, HTMLMethods, JSObj, JSMethod,
        JSProp, JSReserv, CSSAttr, CSSVal;

    // The resource names in loading order.
    static const QStringList& Names();
    // The list stored under a resource name (nullptr for an unknown name).
    TWordList* ByName(const QString& name);
    // Builds every named list from the given entries with its case rule;
    // lists not named stay empty. Tests use this instead of the resources.
    static TKeywordLists FromEntries(const QHash<QString, QStringList>& entries);
    // Reads "<prefix><name>.txt" for every name (the build's table maker
    // reads resources/words/ so); the names that could not be read are
    // appended to missing and stay empty.
    static TKeywordLists Load(const QString& prefix, QStringList* missing = nullptr);
};

// Splits a list file into entries at CR LF, LF or CR; a final line break does
// not make an empty entry.
QStringList SplitListText(const QByteArray& bytes);

// The tables made at build time from resources/words/*.txt, in the order of
// TKeywordLists::Names().
extern const std::array<TWordTable, 12> BuiltInWordTables;

// The process-wide lists over the built-in tables, set up on the first call
// (a fraction of a millisecond: nothing is parsed or hashed) and shared from
// then on.
const TKeywordLists& WordBoxInit();

} // namespace quillet
