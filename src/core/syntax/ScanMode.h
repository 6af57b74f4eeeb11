// The scan mode of a document: which language rules the scanner applies.
#pragma once

#include <cstdint>

namespace quillet {

// smNo and smYes are only commands of the mode buttons; an editor's mode is
// always one of the first six.
enum TScanMode : std::uint8_t { smPHP, smHTML, smJS, smCSS, smXML, smTXT, smNo, smYes };

} // namespace quillet
