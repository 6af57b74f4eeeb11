// The language a document is scanned as. The first six are an editor's
// modes; smNo and smYes are only commands of the mode buttons (release and
// disable them all / enable them).
#pragma once

#include <cstdint>

namespace quillet {

enum TScanMode : std::uint8_t { smPHP, smHTML, smJS, smCSS, smXML, smTXT, smNo, smYes };

} // namespace quillet
