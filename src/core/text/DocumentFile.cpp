#include "core/text/DocumentFile.h"

#include "core/text/Errors.h"
#include "core/text/FileIO.h"

#include <new>

namespace quillet {

QByteArray SaveDocumentBuffer(const TStringList& List) {
    // A name that is not one of the five saves as "ANSI": a document is ANSI
    // unless it says otherwise.
    const int i = DocumentEncodingIndex(List.EncodingStr);
    const TDocumentEncoding& e = DocumentEncodings[size_t(i < 0 ? deANSI : i)];
    return List.ToBytes(e.Encoding(), e.WithBom);
}

void SaveDocumentFile(const TStringList& List, const QString& FileName) {
    QByteArray bytes;
    try {
        bytes = SaveDocumentBuffer(List);
    } catch (const std::bad_alloc&) {
        throw EFileError(NoMemoryMessage("Cannot write file", FileName));
    }
    WriteWholeFile(FileName, bytes);
}

bool TransCode(TStringList& List, const QString& Encoding) {
    if (!IsDocumentEncoding(Encoding))
        return false;
    List.EncodingStr = Encoding;
    return true;
}

} // namespace quillet
