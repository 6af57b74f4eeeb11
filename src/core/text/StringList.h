// The document's line list: one item per line, no line breaks inside items,
// held compactly by TLineBuffer, plus the encoding the lines were read in
// and will be written back in.
// Loading recognises the byte-order mark, decodes and splits at CR LF, LF
// and CR; saving joins with CR LF after every line, the last one included.
// NUL characters are ordinary characters here and survive both ways.
#pragma once

#include "core/text/DocumentEncodings.h"
#include "core/text/Encoding.h"
#include "core/text/LineBuffer.h"
#include "core/text/LineSplitter.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace quillet {

class TStringList : public TLineBuffer {
public:
    // The encoding name shown to the user, one of the five names of
    // DocumentEncodings. A new document is "ANSI".
    QString EncodingStr = DocEncodingName(deANSI);
    // The code page of the last load when it went through a code-page
    // object, else 0.
    int CodePage = int(kAnsiCodePage);
    // Write the encoding's byte-order mark on save.
    bool WriteBOM = true;
    // End the joined text with a line break after the last line.
    bool TrailingLineBreak = true;

    // The lines joined with CR LF (after the last one too, while
    // TrailingLineBreak is on).
    QString Text() const;
    // Replaces the lines: a line ends at CR LF, LF or CR; a break at the very
    // end starts no further line; an empty text gives no lines.
    void SetText(const QString& Text);

    // Without an encoding the byte-order mark decides, and a file without
    // one is read in the ANSI code page. Raise EFileError / EEncodingError.
    void LoadFromFile(const QString& FileName, const TEncoding* Encoding = nullptr);
    void LoadFromStream(QIODevice& Stream, const TEncoding* Encoding = nullptr);
    void LoadFromBuffer(TBytes Bytes, const TEncoding* Encoding = nullptr);

    // Without an encoding the ANSI object is used.
    void SaveToFile(const QString& FileName, const TEncoding* Encoding = nullptr) const;
    void SaveToStream(QIODevice& Stream, const TEncoding* Encoding = nullptr) const;
    TBytes SaveToBuffer(const TEncoding* Encoding = nullptr) const;
    // The file image: the preamble when asked for and not empty, then Text().
    TBytes ToBytes(const TEncoding& Encoding, bool WithPreamble) const;

    // Takes over the lines of other; the encoding fields stay.
    void TakeLines(TLineBuffer&& other) { static_cast<TLineBuffer&>(*this) = std::move(other); }
};

} // namespace quillet
