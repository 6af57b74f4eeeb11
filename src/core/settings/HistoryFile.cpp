/*
 * Turns the history list into XML text and back. Writing builds the bytes by hand and passes them
 * to WriteWholeFile; reading goes through a DOM and fills the caller's list in place, slot by
 * slot. Fields are recognised by tag name, so their order within an entry does not matter.
 */
#include "core/settings/HistoryFile.h"

#include "core/settings/XmlText.h"
#include "core/text/Errors.h"
#include "core/text/FileIO.h"

#include <QDomDocument>
#include <QFile>

namespace quillet {

namespace {

// Writes text as it comes, so a caller must escape it first, as WriteSlot does for the path.
void Line(QByteArray& out, const char* open, const QString& text, const char* close) {
    out += open;
    out += text.toUtf8();
    out += close;
    out += "\r\n";
}

void WriteSlot(QByteArray& out, const THistoryRec& r) {
    out += "  <File>\r\n";
    Line(out, "    <Path>", XmlText(r.Path), "</Path>");
    Line(out, "    <X>", QString::number(r.X), "</X>");
    Line(out, "    <Y>", QString::number(r.Y), "</Y>");
    Line(out, "    <Pos>", QString::number(r.ScrPos), "</Pos>");
    out += "  </File>\r\n";
}

// A decimal 32-bit number; false for anything else, empty text included.
bool ParseNumber(const QString& text, int& value) {
    // value changes only on success, so a field that fails to parse keeps the 0 it was reset to.
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

} // namespace

QByteArray WriteHistoryXml(const THistoryList& list) {
    QByteArray out;
    out.reserve(THistoryList::Size * 100);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n";
    out += "<Quillet>\r\n";
    int written = 0;
    for (int i = 0; i < THistoryList::Size; ++i) {
        // An empty path passes this test, so free slots are written as well.
        if (!IsXmlCharData(list[i].Path))
            continue;
        WriteSlot(out, list[i]);
        ++written;
    }
    // Blank entries make up for the skipped ones: with 3 paths left out, 97 slots are written
    // above and 3 here.
    for (; written < THistoryList::Size; ++written)
        WriteSlot(out, THistoryRec{});
    out += "</Quillet>\r\n";
    return out;
}

THistoryRead ReadHistoryXml(const QByteArray& bytes, THistoryList& list) {
    QDomDocument doc;
    // Nothing has been stored yet, so list is unchanged when the XML is malformed.
    if (!doc.setContent(bytes))
        return hrBroken;
    int slot = 0;
    for (QDomElement file = doc.documentElement().firstChildElement(); !file.isNull();
         file = file.nextSiblingElement()) {
        if (file.tagName() != QLatin1String("File"))
            continue;
        if (slot >= THistoryList::Size)
            break;
        THistoryRec& r = list[slot++];
        // Clears what the slot held before, since absent fields are not assigned below. Slots
        // beyond the last entry read are not touched.
        r = THistoryRec{};
        for (QDomElement e = file.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString name = e.tagName();
            if (name == QLatin1String("Path"))
                r.Path = e.text();
            else if (name == QLatin1String("X") && !ParseNumber(e.text(), r.X))
                return hrBroken;
            else if (name == QLatin1String("Y") && !ParseNumber(e.text(), r.Y))
                return hrBroken;
            else if (name == QLatin1String("Pos") && !ParseNumber(e.text(), r.ScrPos))
                return hrBroken;
        }
    }
    return hrRead;
}

THistoryRead LoadHistoryFile(const QString& path, THistoryList& list) {
    QFile f(path);
    // Tested before opening, to tell a first run from a file that exists but cannot be opened.
    if (!f.exists())
        return hrMissing;
    if (!f.open(QIODevice::ReadOnly))
        return hrBroken;
    return ReadHistoryXml(f.readAll(), list);
}

bool SaveHistoryFile(const QString& path, const THistoryList& list) {
    try {
        WriteWholeFile(path, WriteHistoryXml(list));
        return true;
    } catch (const EFileError&) {
        return false;
    }
}

} // namespace quillet
