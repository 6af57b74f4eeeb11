// libFuzzer target for the document loader: any bytes load without a crash,
// the result is a valid document, and load - save - load is stable.
//   clang++ -fsanitize=fuzzer,address,undefined ... ; ./fuzz_documentload -max_total_time=60
#include "core/text/DocumentFile.h"

#include <cstdlib>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TStringList first;
    LoadDocumentBuffer(QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)), first);
    if (first.Count() < 1 || !IsDocumentEncoding(first.EncodingStr))
        std::abort();
    TStringList second;
    LoadDocumentBuffer(SaveDocumentBuffer(first), second);
    if (second.Items() != first.Items() || second.EncodingStr != first.EncodingStr)
        std::abort();
    return 0;
}
