// The document's line list: one item per line, no line breaks inside items,
// plus the encoding the lines were read in and will be written back in.
#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

class TStringList {
public:
    // The encoding name shown to the user; one of the five exact strings
    // "ANSI", "UTF-8", "UTF-8 BOM", "UCS-2 LE", "UCS-2 BE".
    QString EncodingStr = QStringLiteral("ANSI");
    int CodePage = 1252;

    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    const QString& Strings(int i) const { return FItems[i]; }
    QString& Strings(int i) { return FItems[i]; }
    const QString& operator[](int i) const { return FItems[i]; }
    QString& operator[](int i) { return FItems[i]; }
    const QString& Last() const { return FItems.last(); }

    void Add(const QString& s) { FItems.append(s); }
    void Insert(int i, const QString& s) { FItems.insert(i, s); }
    void Delete(int i) { FItems.removeAt(i); }
    void Clear() { FItems.clear(); }
    const QStringList& Items() const { return FItems; }
    void SetItems(QStringList items) { FItems = std::move(items); }

private:
    QStringList FItems;
};

} // namespace quillet
