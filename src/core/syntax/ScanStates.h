// The syntax states: one byte each, stored in the line records.
#pragma once

#include <QStringView>

#include <cstdint>

namespace quillet {

// One byte per state; the numbers are stored in line records and printed by
// the debugging tools, so they never change.
enum TState : std::uint8_t {
    ScanNull = 0,
    ScanNormal = 1,
    ScanPHP = 2,
    ScanSingleQuoted = 3,
    ScanDoubleQuoted = 4,
    ScanComment = 5,
    ScanLineComment = 6,
    ScanVar = 7,
    ScanFunc = 8,
    ScanReserv = 9,
    ScanDigit = 10,
    ScanPHPTag = 11,
    ScanHTMLTag = 12,
    ScanOpenHTML = 13,
    ScanHTMLAttr = 14,
    ScanCloseHTML = 15,
    ScanDblQHTML = 16,
    ScanSingQHTML = 17,
    ScanHTMLComment = 18,
    ScanHTMLHeader = 19,
    ScanCSSTag = 20,
    ScanOpenCSS = 21,
    ScanDblQCSS = 22,
    ScanSingQCSS = 23,
    ScanCloseCSS = 24,
    ScanCSSBody = 25,
    ScanCSSAttr = 26,
    ScanCSSVal = 27,
    ScanCSSComment = 28,
    ScanJSTag = 29,
    ScanOpenJS = 30,
    ScanDblQJS = 31,
    ScanSingQJS = 32,
    ScanCloseJS = 33,
    ScanJSBody = 34,
    ScanJSMetods = 35,
    ScanJSObj = 36,
    ScanJSProp = 37,
    ScanJSReserv = 38,
    ScanJSComment = 39,
    ScanDblStringJS = 40,
    ScanSingStringJS = 41,
    ScanLineJSComment = 42,
    ScanOpenCurlPHP = 43,
    ScanCloseCurlPHP = 44,
    ScanOpenRoundPHP = 45,
    ScanCloseRoundPHP = 46,
    ScanOpenCurlJS = 47,
    ScanCloseCurlJS = 48,
    ScanOpenRoundJS = 49,
    ScanCloseRoundJS = 50,
    ScanOpenCurlCSS = 51,
    ScanCloseCurlCSS = 52,
};
constexpr int StateCount = 53;

// The name of a state without its "Scan" prefix ("PHPTag"), as the readable
// dumps print it; StateFromName() is its inverse (ScanNull for unknown names).
const char* StateName(TState s);
TState StateFromName(QStringView name);

} // namespace quillet
