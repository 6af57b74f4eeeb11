// The debugger's own Base64 coder (standard alphabet). The engine sends
// string values and expects evaluated code in Base64; both sides are UTF-8
// bytes, never one character per byte.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quillet {

// Bytes to Base64 text without "=" padding: "abc" gives "YWJj", two bytes
// give three characters. The engine accepts the unpadded form.
QByteArray Base64Encode(QByteArrayView bytes);
// The UTF-8 bytes of text, encoded.
QByteArray Base64EncodeText(const QString& text);

// Decodes up to the first character outside the alphabet ("=" padding or
// anything else), stepping over blanks and line breaks; a trailing group of
// fewer than 8 bits is dropped. Never fails.
QByteArray Base64Decode(QByteArrayView text);

} // namespace quillet
