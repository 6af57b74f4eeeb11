/*
 * Translates between extensions, scan modes and filter indexes by searching the FileTypes table.
 * Filter indexes start at 1, one above the table position, and follow the order of
 * FileFilterList's captions.
 */
#include "core/text/FileTypes.h"

namespace quillet {

QStringList FileFilterList() {
    QStringList list;
    for (const TFileType& t : FileTypes)
        list << t.Caption;
    return list;
}

// The first matching entry wins. Empty extension slots are skipped, or an empty ext would match
// them.
int ExtentionFilter(QStringView ext) {
    for (int i = 0; i < int(FileTypes.size()); ++i)
        for (QLatin1StringView e : FileTypes[size_t(i)].Extensions)
            if (!e.isEmpty() && ext.compare(e, Qt::CaseInsensitive) == 0)
                return i + 1;
    return TextFileType;
}

TScanMode ScanModeOfFilter(int filterIndex) {
    if (filterIndex < 1 || filterIndex > int(FileTypes.size()))
        return smTXT;
    return FileTypes[size_t(filterIndex - 1)].ScanMode;
}

int FilterOfScanMode(TScanMode mode) {
    for (int i = 0; i < int(FileTypes.size()); ++i)
        if (FileTypes[size_t(i)].ScanMode == mode)
            return i + 1;
    return TextFileType;
}

QLatin1StringView ScanModeName(TScanMode mode) {
    if (mode == smNo || mode == smYes)
        return {};
    return FileTypes[size_t(FilterOfScanMode(mode) - 1)].DefaultExtension.sliced(1);
}

} // namespace quillet
