#include "core/text/StringList.h"

#include "core/text/Errors.h"
#include "core/text/FileIO.h"

#include <QIODevice>

namespace quillet {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

QString TStringList::Text() const {
    QString text;
    text.reserve(TotalLength() + Count() * kLineBreak.size());
    for (int i = 0; i < Count(); ++i) {
        text += Strings(i);
        if (TrailingLineBreak || i + 1 < Count())
            text += kLineBreak;
    }
    return text;
}

void TStringList::SetText(const QString& Text) {
    Clear();
    TLineSplitter splitter(*this, false);
    splitter.Feed(Text);
    splitter.Finish();
}

void TStringList::LoadFromFile(const QString& FileName, const TEncoding* Encoding) {
    LoadFromBuffer(ReadWholeFile(FileName), Encoding);
}

void TStringList::LoadFromStream(QIODevice& Stream, const TEncoding* Encoding) {
    if (!Stream.isReadable())
        throw EFileError(QStringLiteral("Stream read error"));
    LoadFromBuffer(Stream.readAll(), Encoding);
}

void TStringList::LoadFromBuffer(TBytes Bytes, const TEncoding* Encoding) {
    const qsizetype skip = TEncoding::GetBufferEncoding(Bytes, Encoding);
    const QString text = Encoding->GetString(Bytes, skip, Bytes.size() - skip);
    Bytes = TBytes(); // a large file is not held three times while splitting
    SetText(text);
    // The most derived class decides: the UTF-8 object is a code-page object
    // too, but names its own encoding.
    CodePage = 0;
    if (dynamic_cast<const TUTF8Encoding*>(Encoding)) {
        EncodingStr = DocEncodingName(deUTF8BOM);
    } else if (dynamic_cast<const TBigEndianUnicodeEncoding*>(Encoding)) {
        EncodingStr = DocEncodingName(deUCS2BE);
    } else if (dynamic_cast<const TUnicodeEncoding*>(Encoding)) {
        EncodingStr = DocEncodingName(deUCS2LE);
    } else if (const auto* mbcs = dynamic_cast<const TMBCSEncoding*>(Encoding)) {
        EncodingStr = DocEncodingName(deANSI);
        CodePage = int(mbcs->CodePage());
    }
}

void TStringList::SaveToFile(const QString& FileName, const TEncoding* Encoding) const {
    WriteWholeFile(FileName, SaveToBuffer(Encoding));
}

void TStringList::SaveToStream(QIODevice& Stream, const TEncoding* Encoding) const {
    const TBytes bytes = SaveToBuffer(Encoding);
    if (Stream.write(bytes) != bytes.size())
        throw EFileError(QStringLiteral("Stream write error"));
}

TBytes TStringList::SaveToBuffer(const TEncoding* Encoding) const {
    return ToBytes(Encoding ? *Encoding : TEncoding::Default(), WriteBOM);
}

TBytes TStringList::ToBytes(const TEncoding& Encoding, bool WithPreamble) const {
    // Encoded a batch of lines at a time rather than as one joined text, so
    // that a large document is not held a third time during a save. Batches
    // end after a line break, never inside a character.
    constexpr qsizetype kBatch = 1 << 20;
    TBytes bytes = WithPreamble ? Encoding.GetPreamble() : TBytes();
    QString batch;
    for (int i = 0; i < Count(); ++i) {
        batch += Strings(i);
        if (TrailingLineBreak || i + 1 < Count())
            batch += kLineBreak;
        if (batch.size() >= kBatch || i + 1 == Count()) {
            bytes += Encoding.GetBytes(batch);
            batch.resize(0);
        }
    }
    return bytes;
}

} // namespace quillet
