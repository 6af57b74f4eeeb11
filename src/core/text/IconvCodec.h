// Conversion between a code page and UTF-16 through iconv, with the failure
// rules of the system conversion: undecodable bytes become U+FFFD, characters
// the code page lacks become its default character. Output is handed on in
// chunks so that callers can count, fill a fixed buffer or append.
#pragma once

#include "core/text/CodePages.h"

#include <QtGlobal>
#include <functional>
#include <memory>

namespace quillet {

using TUnitSink = std::function<void(const char16_t* Units, qsizetype Count)>;
using TByteSink = std::function<void(const char* Bytes, qsizetype Count)>;

void IconvDecode(const TCodePageInfo& Info, const char* Bytes, qsizetype Count,
                 const TUnitSink& Sink);
void IconvEncode(const TCodePageInfo& Info, const char16_t* Chars, qsizetype Count,
                 const TByteSink& Sink);

} // namespace quillet
