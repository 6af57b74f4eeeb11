// Small word lists and helpers shared by the scanner tests: a scanner over a
// text in a mode, and the readable inline form of its line records.
#pragma once

#include "core/syntax/KeywordLists.h"
#include "core/syntax/Scanner.h"
#include "core/text/StringList.h"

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

// The scan mode of a fixture file by its extension.
inline const QHash<QString, TScanMode>& ModesByExtension() {
    static const QHash<QString, TScanMode> modes = {
        {QStringLiteral("php"), smPHP}, {QStringLiteral("html"), smHTML},
        {QStringLiteral("js"), smJS},   {QStringLiteral("css"), smCSS},
        {QStringLiteral("xml"), smXML}, {QStringLiteral("txt"), smTXT}};
    return modes;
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
        Scanner.FScanMode = mode;
        Scanner.PrepareForLoad();
        Scanner.GoScan();
    }
    // Replaces the text the way the editor does after an edit that starts on
    // line changedLine: resize the records, move the scan start, scan.
    void Edit(const QString& text, int changedLine) {
        Lines.SetItems(SplitText(text));
        Scanner.SetLineCount(Lines.Count());
        Scanner.SetScanStartLine(changedLine);
        Scanner.GoScan();
    }
    TStringList Lines;
    TScanner Scanner;
};

// One record as its line's text with every entry written in front of the
// column it starts at: "«Normal»«PHPTag»<?php«PHP» ...␍␊«Normal» [0 0]". CR
// and LF show as ␍ and ␊; an entry left of the previous one (which the CSS
// comment rules can write) shows as «@column:State».
inline QString InlineRecord(const TStateRec& r, const QString& text) {
    QString out;
    if (r.Capacity() == 0)
        return QStringLiteral("(never written)");
    const QString gS = text + QChar(0x240D) + QChar(0x240A);
    int col = 1; // next column of gS to copy
    for (int k = 0; k <= r.Max; ++k) {
        const int j = r.J(k);
        const QString name = QLatin1String(StateName(r.Pos(k)));
        if (j < col) {
            out += QStringLiteral("«@%1:%2»").arg(j).arg(name);
            continue;
        }
        out += gS.mid(col - 1, j - col);
        col = j;
        out += QStringLiteral("«%1»").arg(name);
    }
    out += gS.mid(col - 1);
    return out;
}

// The whole document: one line per record, then the brace blocks. An open
// block's end carries no meaning (a reopened block keeps its old one), so
// a comparison of two scans may pass openEndsAsZero to ignore it.
inline QString InlineDump(const TScanDoc& doc, bool openEndsAsZero = false) {
    QString out;
    const TStateArray& ar = doc.Scanner.FLineStateAr;
    for (int i = 0; i < int(ar.size()); ++i) {
        out += QStringLiteral("%1: ").arg(i);
        if (i < doc.Lines.Count()) {
            out += InlineRecord(ar[i], doc.Lines[i]);
            out += QStringLiteral(" [%1 %2]").arg(ar[i].LevelPHP).arg(ar[i].LevelJS);
        } else {
            // The record after the last line has no text of its own.
            for (int k = 0; ar[i].Capacity() > 0 && k <= ar[i].Max; ++k)
                out += QStringLiteral("«%1»").arg(QLatin1String(StateName(ar[i].Pos(k))));
        }
        out += QLatin1Char('\n');
    }
    TCurlBlockArray php = doc.Scanner.FCurlBlockArrayPHP, js = doc.Scanner.FCurlBlockArrayJS;
    for (TCurlBlockArray* arr : {&php, &js})
        for (TCurlBlockRec& b : *arr)
            if (openEndsAsZero && !b.Visit)
                b.BEnd = {0, 0};
    out += DumpCurlBlocks(php, doc.Scanner.FNewCurlPosPHP, QStringLiteral("php"));
    out += DumpCurlBlocks(js, doc.Scanner.FNewCurlPosJS, QStringLiteral("js"));
    return out;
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
