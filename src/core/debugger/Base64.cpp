/*
 * Converts between bytes and Base64 through a bit accumulator: input is shifted in from the right,
 * and whole groups are taken from the top of the waiting bits. Encoding takes 6 bits at a time and
 * decoding 8, both sharing one alphabet, whose reverse table is built at compile time.
 */
#include "core/debugger/Base64.h"

#include <array>

namespace quillet {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each byte in the alphabet, -1 outside it.
constexpr std::array<signed char, 256> DecodeTable = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    // Stops at 64 so that the array's terminating NUL stays outside the alphabet.
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(Alphabet[i])] = static_cast<signed char>(i);
    return t;
}();

} // namespace

QByteArray Base64Encode(QByteArrayView bytes) {
    QByteArray out;
    // The exact unpadded length, rounded up: 1, 2 and 3 bytes give 2, 3 and 4 characters.
    out.reserve((bytes.size() * 4 + 2) / 3);
    quint32 bits = 0;
    int count = 0; // bits waiting in `bits`
    for (const char c : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(c);
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += Alphabet[(bits >> count) & 0x3F];
        }
    }
    // Leftover bits are filled with zeros on the right: "ab" leaves 0010, which becomes 001000 and
    // gives "YWI".
    if (count > 0)
        out += Alphabet[(bits << (6 - count)) & 0x3F];
    return out;
}

QByteArray Base64EncodeText(const QString& text) {
    return Base64Encode(text.toUtf8());
}

QByteArray Base64Decode(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size() * 3 / 4 + 1);
    quint32 bits = 0;
    int count = 0;
    for (const char c : text) {
        // The cast keeps bytes above 0x7F from becoming negative indexes where char is signed.
        const int v = DecodeTable[static_cast<unsigned char>(c)];
        if (v < 0) {
            // Engines that wrap long values put line breaks inside.
            if (c == '\n' || c == '\r' || c == ' ' || c == '\t')
                continue;
            break;
        }
        bits = (bits << 6) | quint32(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

} // namespace quillet
