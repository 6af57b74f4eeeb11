/*
 * Finds a document's encoding by its exact name, so "utf-8" gives -1 and is no document encoding.
 */
#include "core/text/DocumentEncodings.h"

namespace quillet {

int DocumentEncodingIndex(const QString& Name) {
    for (int i = 0; i < DocEncodingCount; ++i) {
        if (Name == DocumentEncodings[size_t(i)].Name)
            return i;
    }
    return -1;
}

bool IsDocumentEncoding(const QString& Name) {
    return DocumentEncodingIndex(Name) >= 0;
}

} // namespace quillet
