// The built-in word lists: loaded once per process, shared read-only by every
// editor's scanner, the completion list and the parameter hints.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace quillet {

// Plain ordinal comparison with A-Z folded to a-z and nothing else folded, so
// "(" (0x28) sorts before every name character and the order never depends on
// the locale. Ties are not broken.
int CompareTextOrdinal(QStringView a, QStringView b);

// One list, sorted once without regard to case (words that differ only in
// case sit next to each other, in ordinal order). Membership is answered by
// a hash over the words under the list's case rule.
class TWordList {
public:
    TWordList() = default;
    TWordList(QStringList entries, bool caseSensitive);

    bool CaseSensitive() const { return FCaseSensitive; }
    int Count() const { return int(FItems.size()); }
    const QString& operator[](int i) const { return FItems[i]; }
    const QStringList& Items() const { return FItems; }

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

private:
    bool Equal(QStringView a, QStringView b) const;

    QStringList FItems;
    bool FCaseSensitive = false;
    std::vector<std::int32_t> FSlots; // index + 1 of an entry, 0 = free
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
    // Reads "<prefix><name>.txt" for every name (":/words/" in the program);
    // the names that could not be read are appended to missing and stay empty.
    static TKeywordLists Load(const QString& prefix, QStringList* missing = nullptr);
};

// Splits a list file into entries at CR LF, LF or CR; a final line break does
// not make an empty entry.
QStringList SplitListText(const QByteArray& bytes);

// The process-wide lists, loaded from the resources on the first call and
// shared from then on. Call it before the first editor is created.
const TKeywordLists& WordBoxInit();

} // namespace quillet
