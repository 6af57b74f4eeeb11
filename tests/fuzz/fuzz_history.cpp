// libFuzzer target for the history reader: any bytes read without a crash,
// and what was read survives writing and reading again: after one round the
// file is stable byte for byte.
//   bash scripts/fuzz.sh 60
#include "core/settings/HistoryFile.h"

#include <cstdlib>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    THistoryList first;
    ReadHistoryXml(QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)), first);
    // A path the writer leaves out, or one of blanks only (the parser drops
    // such text), changes in the first round; nothing may change after it.
    THistoryList second;
    if (ReadHistoryXml(WriteHistoryXml(first), second) != hrRead)
        std::abort();
    const QByteArray written = WriteHistoryXml(second);
    THistoryList third;
    if (ReadHistoryXml(written, third) != hrRead || WriteHistoryXml(third) != written)
        std::abort();
    return 0;
}
