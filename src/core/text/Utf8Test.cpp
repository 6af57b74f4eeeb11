/*
 * Walks the bytes once, stepping over ASCII singly and over each longer sequence whole; a
 * malformed sequence, pure ASCII or empty input gives false.
 */
#include "core/text/Utf8Test.h"

namespace quillet {

bool TestUTF8(const char* Bytes, qsizetype Count) {
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes);
    bool multiByte = false;
    qsizetype i = 0;
    while (i < Count) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = Utf8SequenceLength(p + i, Count - i);
        if (length == 0)
            return false;
        multiByte = true;
        i += length;
    }
    return multiByte;
}

} // namespace quillet
