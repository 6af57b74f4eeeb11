// The document types the editor knows, in the order of the open and save
// dialogs' type lists: what the dialogs show, which extensions pick a type
// on open, the scan mode a type brings and the extension the save dialog
// appends. Type indexes are 1-based, as the dialogs count them.
#pragma once

#include "core/syntax/ScanMode.h"

#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

#include <array>

namespace quillet {

struct TFileType {
    QLatin1StringView Caption;
    // Recognised on open, with their dot, in lower case; the rest of the
    // array stays empty. The text type takes every extension that no type
    // claims, and none; "All types" is never chosen on open.
    std::array<QLatin1StringView, 7> Extensions;
    // Appended by the save dialog; empty for "All types".
    QLatin1StringView DefaultExtension;
    TScanMode ScanMode;
};

inline constexpr std::array<TFileType, 8> FileTypes = {{
    {QLatin1StringView("PHP Hypertext Preprocessor file (*.php, *.php3, *.php4, *.php5, "
                       "*.phps, *.phpt, *.phtml)"),
     {QLatin1StringView(".php"), QLatin1StringView(".php3"), QLatin1StringView(".php4"),
      QLatin1StringView(".php5"), QLatin1StringView(".phps"), QLatin1StringView(".phpt"),
      QLatin1StringView(".phtml")},
     QLatin1StringView(".php"),
     smPHP},
    {QLatin1StringView("JavaScript file (*.js, *.jsx, *.jsm, *.ts, *.tsx)"),
     {QLatin1StringView(".js"), QLatin1StringView(".jsx"), QLatin1StringView(".jsm"),
      QLatin1StringView(".ts"), QLatin1StringView(".tsx")},
     QLatin1StringView(".js"),
     smJS},
    {QLatin1StringView("JSON file (*.json)"),
     {QLatin1StringView(".json")},
     QLatin1StringView(".json"),
     smJS},
    {QLatin1StringView("Hyper Text Markup Language file (*.html, *.htm, *.shtml, *.shtm, "
                       "*.xhtml, *.xht, *.hta)"),
     {QLatin1StringView(".html"), QLatin1StringView(".htm"), QLatin1StringView(".shtml"),
      QLatin1StringView(".shtm"), QLatin1StringView(".xhtml"), QLatin1StringView(".xht"),
      QLatin1StringView(".hta")},
     QLatin1StringView(".html"),
     smHTML},
    {QLatin1StringView("Cascade Style Sheets file (*.css)"),
     {QLatin1StringView(".css")},
     QLatin1StringView(".css"),
     smCSS},
    {QLatin1StringView("XML file (*.xml)"),
     {QLatin1StringView(".xml")},
     QLatin1StringView(".xml"),
     smXML},
    {QLatin1StringView("Normal text file (*.txt)"), {}, QLatin1StringView(".txt"), smTXT},
    {QLatin1StringView("All types (*.*)"), {}, {}, smTXT},
}};
constexpr int TextFileType = 7;

// The captions in dialog order.
QStringList FileFilterList();
// The type of a file extension (with its dot), compared in lower case.
int ExtentionFilter(QStringView ext);
// The scan mode of a type; smTXT for an index outside the list.
TScanMode ScanModeOfFilter(int filterIndex);
// The first type that scans in mode (JavaScript files rather than JSON).
int FilterOfScanMode(TScanMode mode);
// The short name of a scan mode ("php", "html", "js", "css", "xml", "txt"):
// the default extension of its type without the dot. Empty for smNo and
// smYes.
QLatin1StringView ScanModeName(TScanMode mode);

} // namespace quillet
