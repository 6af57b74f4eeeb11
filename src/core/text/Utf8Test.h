// The test that tells a BOM-less UTF-8 file from an ANSI one, and the rule
// for one well-formed sequence that it and the document loader share.
#pragma once

#include <QByteArray>

namespace quillet {

// The length (2 to 4) of the well-formed sequence that starts with the byte
// at p, which is 80 or above, reading at most avail bytes; 0 when the bytes
// there are not one. ED is limited to 80-9F as second byte: ED A0-BF would
// encode a UTF-16 surrogate, which the decoder replaces, so such a file would
// not come back byte for byte; it stays ANSI instead. Overlong forms and
// anything above U+10FFFF fail too.
inline int Utf8SequenceLength(const unsigned char* p, qsizetype avail) {
    const unsigned char lead = p[0];
    // Length of the sequence and the range its second byte must be in; the
    // bytes after the second are always 80-BF.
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
        return 0; // 80-C1 and F5-FF never lead
    }
    if (avail < length || p[1] < lo || p[1] > hi)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF)
            return 0;
    }
    return length;
}

// Passes when at least one byte is 80 or above and every sequence is well
// formed UTF-8 (Utf8SequenceLength).
bool TestUTF8(const char* Bytes, qsizetype Count);
inline bool TestUTF8(const QByteArray& Bytes) {
    return TestUTF8(Bytes.constData(), Bytes.size());
}

} // namespace quillet
