// Small word lists and helpers shared by the scanner tests: a scanner over a
// text in a mode, and the readable inline form of its line records.
#pragma once

#include "core/syntax/KeywordLists.h"
#include "core/syntax/Scanner.h"
#include "core/text/FileTypes.h"
#include "core/text/StringList.h"

#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quillet::test {

// Few words per list, enough to show every kind of mark.
inline const TKeywordLists& TestLists() {
    static const TKeywordLists lists = [] {
        QHash<QString, QStringList> h;
        h.insert(QStringLiteral("PHPReserv"),
                 QStringList{"as", "class", "echo", "else", "foreach", "function", "if", "new",
                             "return", "while"});
        h.insert(QStringLiteral("PHPFunc"),
                 QStringList{"array_map", "count", "DateTime::format", "str_repeat", "strlen"});
        h.insert(QStringLiteral("HTMLTag"),
                 QStringList{"a",    "body",  "br",    "div",  "form",  "h1", "head",
                             "html", "img",   "input", "link", "meta",  "p",  "script",
                             "span", "style", "table", "td",   "title", "tr"});
        h.insert(QStringLiteral("HTMLAttr"),
                 QStringList{"class", "href", "id", "lang", "name", "rel", "src", "style", "title",
                             "type", "value", "width"});
        h.insert(QStringLiteral("HTMLMethods"),
                 QStringList{"onblur", "onchange", "onclick", "onload", "onunload"});
        h.insert(QStringLiteral("JSObj"),
                 QStringList{"Array", "Date", "Math", "document", "window"});
        h.insert(QStringLiteral("JSMethod"),
                 QStringList{"alert", "floor", "getElementById", "log", "push", "write"});
        h.insert(QStringLiteral("JSProp"), QStringList{"innerHTML", "length", "style", "value"});
        h.insert(QStringLiteral("JSReserv"),
                 QStringList{"const", "else", "for", "function", "if", "let", "new", "return",
                             "this", "var", "while"});
        h.insert(QStringLiteral("CSSAttr"), QStringList{"background", "border", "color", "display",
                                                        "font-size", "margin", "width"});
        h.insert(QStringLiteral("CSSVal"), QStringList{"block", "bold", "none", "red"});
        return TKeywordLists::FromEntries(h);
    }();
    return lists;
}

// The scan mode of a fixture file by its extension, as the editor sets it.
inline TScanMode ModeOfFile(const QString& path) {
    return ScanModeOfFilter(ExtentionFilter(QStringLiteral(".") + QFileInfo(path).suffix()));
}

// Lines of a text split at LF with a trailing CR dropped; an empty text is
// one empty line, as in a new editor.
inline QStringList SplitText(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

// A document with its scanner, scanned once from line 0 like a loaded file.
struct TScanDoc {
    explicit TScanDoc(const QString& text, TScanMode mode = smPHP) : Scanner(Lines) {
        Lines.SetItems(SplitText(text));
        Scanner.AssignScanList(TestLists());
        Scanner.SetScanMode(mode);
        Scanner.PrepareForLoad();
        Scanner.GoScan();
    }
    // Replaces the text the way the editor does after an edit that starts on
    // line changedLine: resize the records, move the scan start, scan.
    void Edit(const QString& text, int changedLine) {
        Lines.SetItems(SplitText(text));
        Scanner.RescanFrom(changedLine);
    }
    TStringList Lines;
    TScanner Scanner;
};

// The whole document in the golden files' form.
inline QString InlineDump(const TScanDoc& doc) {
    return doc.Scanner.Dump(dfInline);
}

} // namespace quillet::test

namespace quillet::test {

// Empty when both dumps are equal; otherwise the first differing line of
// each, so a failing comparison shows where the records part.
inline QString FirstDifference(const QString& actual, const QString& expected) {
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(none)");
        const QString y = i < e.size() ? e[i] : QStringLiteral("(none)");
        if (x != y)
            return QStringLiteral("actual   %1\nexpected %2").arg(x, y);
    }
    return {};
}

} // namespace quillet::test
