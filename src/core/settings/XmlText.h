// Character data for the program's own XML files, which are written line by
// line rather than through a DOM.
#pragma once

#include <QString>

namespace quillet {

// s as XML character data: "&", "<" and ">" as their entities, and CR, LF
// and TAB as character references, so that a parser hands them back
// unchanged (it would fold a bare CR LF into LF and blanks into nothing).
QString XmlText(const QString& s);

// Whether every character of s can stand in an XML 1.0 document: no control
// character other than TAB, LF and CR, no U+FFFE or U+FFFF, no surrogate
// without its partner. One character outside would make the whole file
// unreadable.
bool IsXmlCharData(const QString& s);

} // namespace quillet
