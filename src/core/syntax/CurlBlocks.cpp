#include "core/syntax/CurlBlocks.h"

namespace quillet {

void AddCurl(TCurlBlockArray& arr, int& NewCurlPos, int X, int Y, int Level, int Tp) {
    if (Tp == 1) {
        if (int(arr.size()) - 20 < NewCurlPos)
            arr.resize(arr.size() + 40);
        arr[NewCurlPos] = TCurlBlockRec{{X, Y}, {0, 0}, Level, false};
        ++NewCurlPos;
    } else if (Tp == 0) {
        for (int i = NewCurlPos - 1; i >= 0; --i) {
            if (!arr[i].Visit) {
                arr[i].Visit = true;
                arr[i].BEnd = {X, Y};
                break;
            }
        }
    }
}

void RescanCurlBlocks(TCurlBlockArray& arr, int& NewCurlPos, int S) {
    for (int i = NewCurlPos; i < int(arr.size()); ++i) {
        arr[i].BBegin = {0, 0};
        arr[i].BEnd = {0, 0};
        arr[i].Visit = false;
    }
    for (int i = 0; i < int(arr.size()); ++i) {
        if (arr[i].BBegin.Y >= S) {
            NewCurlPos = i;
            break;
        }
    }
    for (int i = NewCurlPos - 1; i >= 0; --i)
        if (arr[i].BEnd.Y >= S)
            arr[i].Visit = false;
}

QString DumpCurlBlocks(const TCurlBlockArray& arr, int NewCurlPos, const QString& kind,
                       bool openEndsAsZero) {
    QString out;
    for (int i = 0; i < NewCurlPos; ++i) {
        const TCurlBlockRec& b = arr[i];
        const TPoint end = openEndsAsZero && !b.Visit ? TPoint{} : b.BEnd;
        out += QStringLiteral("B %1 %2 %3 %4 %5 %6 %7\n")
                   .arg(kind)
                   .arg(b.BBegin.X)
                   .arg(b.BBegin.Y)
                   .arg(end.X)
                   .arg(end.Y)
                   .arg(b.Level)
                   .arg(b.Visit ? 1 : 0);
    }
    return out;
}

} // namespace quillet
