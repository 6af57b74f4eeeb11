// libFuzzer target for F1's look-up and the hint's layout: any bytes as a
// help file and a name taken from the input find a description only where
// the file holds the name's entry, and the layout of any text keeps every
// character, every row inside the window and the height the rows give.
#include "core/assist/HelpLookup.h"
#include "core/assist/HelpWrap.h"

#include <cstdlib>

using namespace quillet;

namespace {

void CheckLayout(const QString& text) {
    const THelpLayout layout = WrapHelpText(text);
    QString kept;
    for (const QString& row : layout.Rows) {
        if (row.size() * HelpCellWidth > layout.Width)
            std::abort();
        kept += row;
    }
    QString want = text;
    want.remove(u'\r');
    want.remove(u'\n');
    if (kept != want || layout.Width < HelpHintWidth ||
        layout.Height != int(layout.Rows.size()) * HelpRowHeight + 5)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1)
        return 0;
    const size_t nameLen = std::min<size_t>(Data[0] % 24, Size - 1);
    const QString name =
        QString::fromUtf8(reinterpret_cast<const char*>(Data + 1), qsizetype(nameLen));
    const QByteArray file(reinterpret_cast<const char*>(Data + 1 + nameLen),
                          qsizetype(Size - 1 - nameLen));
    const QString text = FindHelpText(file, name);
    if (!text.isEmpty() && !file.contains("<FName>" + name.toUtf8() + "</FName>"))
        std::abort();
    CheckLayout(text);
    CheckLayout(QString::fromUtf8(file));
    return 0;
}
