// Named colour styles: 26 colour classes, each a colour and (from class 2 on)
// a bold flag. "Default" is built in and never stored; the user's styles live
// in "styles.xml" in the data folder. Colours are kept as the stored number,
// byte order 0x00BBGGRR, so the core needs no GUI type.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace quillet {

// A colour as stored: 0x00BBGGRR, or a system colour (0xFF000000 | index).
using TColor = std::uint32_t;

constexpr int StyleClassCount = 26;
using TColorRow = std::array<TColor, StyleClassCount>;
using TBoldRow = std::array<bool, StyleClassCount>;

// The colour classes by index, as the style configurator captions them.
enum TColorClass : int {
    ccBackground = 0,
    ccSelection = 1,
    ccNormalText = 2,
    ccStrings = 3,
    ccPHPComments = 4,
    ccPHPVariables = 5,
    ccPHPReserved = 6,
    ccPHPFunctions = 7,
    ccDigits = 8,
    ccPHPTags = 9,
    ccHTMLTags = 10,
    ccHTMLInTags = 11,
    ccHTMLAttributes = 12,
    ccHTMLJSComments = 13,
    ccHTMLHeaders = 14,
    ccCSSTags = 15,
    ccCSSBody = 16,
    ccCSSAttributes = 17,
    ccCSSComments = 18,
    ccJSTags = 19,
    ccJSBody = 20,
    ccJSReserved = 21,
    ccJSObjects = 22,
    ccJSMethods = 23,
    ccJSProperties = 24,
    ccHTMLValues = 25,
};

// "Background:" ... "HTML Values:".
extern const std::array<const char*, StyleClassCount> StyleClassCaptions;

// RGB #RRGGBB as stored.
constexpr TColor RGBColor(std::uint32_t rrggbb) {
    return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}
// The 0x00BBGGRR value a stored colour paints as (system colours resolved to
// their classic values).
TColor ResolveColor(TColor c);

struct TStyle {
    QString Name;
    TColorRow Colors{};
    TBoldRow Bold{};
    friend bool operator==(const TStyle&, const TStyle&) = default;
};

const TStyle& DefaultStyle();

// The style every editor and document map paints with: the applied row of
// the style configurator. DefaultListed says whether the configurator's list
// has "Default" selected (the document map's frame colour follows it).
struct TActiveStyle {
    TColorRow ColorAr = DefaultStyle().Colors;
    TBoldRow BoldAr = DefaultStyle().Bold;
    bool DefaultListed = true;
    friend bool operator==(const TActiveStyle&, const TActiveStyle&) = default;
};

// "clBlack" ... for the twenty named colours, else "$" and eight upper-case
// hex digits of the stored value.
QString ColorToString(TColor c);
// Named colours, system colour names, decimal, or hexadecimal after "$" (or
// "0x"); false when the text is none of these.
bool StringToColor(const QString& text, TColor& c);

// All styles of the list; entry 0 is "Default". Selected is the list's
// selected entry.
struct TStyleSet {
    std::vector<TStyle> Styles{DefaultStyle()};
    int Selected = 0;
};

// The file's bytes: UTF-8 with BOM, CR LF, the user's styles (entry 1 on).
QByteArray WriteStylesXml(const TStyleSet& set);
// Writes atomically; false (and the old file intact) when that fails.
bool SaveStylesFile(const QString& path, const TStyleSet& set);
// Default plus the styles read by position. Reading stops at the first
// failure: the styles read so far stay (the failing one with the values read
// before the fault) and "Default" becomes the selected entry.
TStyleSet ReadStylesXml(const QByteArray& bytes);
TStyleSet LoadStylesFile(const QString& path);
// "styles.xml" in the data folder (which ends with a separator).
QString StylesFilePath(const QString& dataFolder);
// Makes the set's selected style the active one, as the program does at
// start with the style selected at the last close.
void ApplySelectedStyle(const TStyleSet& set, TActiveStyle& active);

// Whether name clashes with an entry, compared in upper case.
bool StyleNameTaken(const TStyleSet& set, const QString& name);

} // namespace quillet
