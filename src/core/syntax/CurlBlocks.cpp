#include "core/syntax/CurlBlocks.h"

#include <algorithm>

namespace quillet {

static_assert(sizeof(TCurlBlockRec) == 20, "a brace block takes five words");

void TCurlBlocks::Add(int X, int Y, int Level, int Tp) {
    if (Tp == 1) {
        TCurlBlockRec b;
        b.BBegin = {X, Y};
        b.Level = Level;
        FBlocks.push_back(b);
    } else if (Tp == 0) {
        for (auto it = FBlocks.rbegin(); it != FBlocks.rend(); ++it) {
            if (!it->Visit) {
                it->Visit = true;
                it->BEnd = {X, Y};
                break;
            }
        }
    }
}

void TCurlBlocks::Rescan(int S) {
    const auto from = std::find_if(FBlocks.begin(), FBlocks.end(),
                                   [S](const TCurlBlockRec& b) { return b.BBegin.Y >= S; });
    FBlocks.erase(from, FBlocks.end());
    for (TCurlBlockRec& b : FBlocks)
        if (b.BEnd.Y >= S)
            b.Visit = false;
}

void TCurlBlocks::Trim() {
    // A rescan usually adds back about as many blocks as it dropped and finds
    // the room they left; only the room of a doubling is given back, so that
    // typing does not copy the blocks at every pass.
    if (FBlocks.capacity() - FBlocks.size() > FBlocks.size() / 8)
        FBlocks.shrink_to_fit();
}

QString TCurlBlocks::Dump(const QString& kind, bool openEndsAsZero) const {
    QString out;
    for (const TCurlBlockRec& b : FBlocks) {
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
