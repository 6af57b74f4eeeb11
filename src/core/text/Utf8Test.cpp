#include "core/text/Utf8Test.h"

namespace quillet {

bool TestUTF8(const char* Bytes, qsizetype Count) {
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes);
    bool multiByte = false;
    qsizetype i = 0;
    while (i < Count) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Length of the sequence and the range its second byte must be in;
        // the bytes after the second are always 80-BF.
        int length = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead == 0xE0) {
            length = 3;
            lo = 0xA0;
        } else if (lead == 0xED) {
            length = 3;
            hi = 0x9F;
        } else if (lead >= 0xE1 && lead <= 0xEF) {
            length = 3;
        } else if (lead == 0xF0) {
            length = 4;
            lo = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = 4;
        } else if (lead == 0xF4) {
            length = 4;
            hi = 0x8F;
        } else {
            return false; // 80-C1 and F5-FF never lead
        }
        if (Count - i < length)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k < length; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        }
        multiByte = true;
        i += length;
    }
    return multiByte;
}

} // namespace quillet
