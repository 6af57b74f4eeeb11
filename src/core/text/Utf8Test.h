// The test that tells a BOM-less UTF-8 file from an ANSI one.
#pragma once

#include <QByteArray>

namespace quillet {

// Passes when at least one byte is 80 or above and every sequence is well
// formed UTF-8. ED is limited to 80-9F as second byte: ED A0-BF would encode a
// UTF-16 surrogate, which the decoder replaces, so such a file would not
// come back byte for byte; it stays ANSI instead.
bool TestUTF8(const char* Bytes, qsizetype Count);
inline bool TestUTF8(const QByteArray& Bytes) {
    return TestUTF8(Bytes.constData(), Bytes.size());
}

} // namespace quillet
