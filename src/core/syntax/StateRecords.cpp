// Line run records: growth, the filler entries that keep runs short, the
// column look-up and the readable dump used by tests and tools.
#include "core/syntax/ScanTypes.h"

#include <cstring>

namespace quillet {

namespace {

const char* const kStateNames[StateCount] = {
    "Null",          "Normal",      "PHP",          "SingleQuoted", "DoubleQuoted",  "Comment",
    "LineComment",   "Var",         "Func",         "Reserv",       "Digit",         "PHPTag",
    "HTMLTag",       "OpenHTML",    "HTMLAttr",     "CloseHTML",    "DblQHTML",      "SingQHTML",
    "HTMLComment",   "HTMLHeader",  "CSSTag",       "OpenCSS",      "DblQCSS",       "SingQCSS",
    "CloseCSS",      "CSSBody",     "CSSAttr",      "CSSVal",       "CSSComment",    "JSTag",
    "OpenJS",        "DblQJS",      "SingQJS",      "CloseJS",      "JSBody",        "JSMetods",
    "JSObj",         "JSProp",      "JSReserv",     "JSComment",    "DblStringJS",   "SingStringJS",
    "LineJSComment", "OpenCurlPHP", "CloseCurlPHP", "OpenRoundPHP", "CloseRoundPHP", "OpenCurlJS",
    "CloseCurlJS",   "OpenRoundJS", "CloseRoundJS", "OpenCurlCSS",  "CloseCurlCSS",
};

} // namespace

const char* StateName(TState s) {
    return int(s) < StateCount ? kStateNames[s] : "?";
}

TState StateFromName(QStringView name) {
    for (int i = 0; i < StateCount; ++i)
        if (name == QLatin1String(kStateNames[i]))
            return TState(i);
    return ScanNull;
}

TStateRec::TStateRec(const TStateRec& other)
    : Max(other.Max), LevelPHP(other.LevelPHP), LevelJS(other.LevelJS), FCapWide(other.FCapWide) {
    if (Capacity() > 0) {
        FBlock.reset(new std::uint8_t[BlockBytes()]);
        std::memcpy(FBlock.get(), other.FBlock.get(), BlockBytes());
    }
}

TStateRec& TStateRec::operator=(const TStateRec& other) {
    if (this != &other) {
        TStateRec copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void TStateRec::Grow() {
    const int capacity = Capacity() + 10;
    if (Room(capacity) == Room(Capacity()) && FBlock)
        FCapWide = std::uint32_t(capacity) | (FCapWide & kWideBit);
    else
        Reallocate(capacity, Wide());
}

void TStateRec::Reallocate(int capacity, bool wide) {
    const std::size_t room = size_t(Room(capacity));
    const std::size_t columnBytes = room * (wide ? 4 : 2);
    std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[columnBytes + room]());
    const int old = Capacity();
    for (int k = 0; k < old; ++k) {
        if (wide)
            reinterpret_cast<std::int32_t*>(block.get())[k] = J(k);
        else
            reinterpret_cast<std::int16_t*>(block.get())[k] = std::int16_t(J(k));
        block[columnBytes + size_t(k)] = Pos(k);
    }
    FBlock = std::move(block);
    FCapWide = std::uint32_t(capacity) | (wide ? kWideBit : 0u);
}

void AddState(TStateArray& StateAr, int LineN, TState State, int& NewPos, int j,
              int BigStringPartLen) {
    TStateRec& r = StateAr[LineN];
    r.EnsureEntry(NewPos);
    if (NewPos > 0) {
        const int d = j - r.J(NewPos - 1);
        if (d > BigStringPartLen) {
            for (int n = d / BigStringPartLen; n > 0; --n) {
                const int prev = NewPos - 1;
                r.SetEntry(NewPos, r.J(prev) + BigStringPartLen, r.Pos(prev));
                r.Max = NewPos;
                ++NewPos;
                r.EnsureEntry(NewPos);
            }
        }
    }
    r.SetEntry(NewPos, j, State);
    r.Max = NewPos;
}

TState GetStatePos(const TStateArray& StateAr, int X, int Y) {
    if (Y < 0 || Y >= int(StateAr.size()))
        return ScanNull;
    const TStateRec& r = StateAr[Y];
    if (r.Max == 0 && r.Capacity() == 0)
        return ScanNull;
    for (int i = 0; i <= r.Max; ++i)
        if (r.J(i) > X)
            return i == 0 ? ScanNull : r.Pos(i - 1);
    return ScanNull;
}

QString DumpStateRec(const TStateRec& rec) {
    QString out;
    if (rec.Capacity() == 0)
        return out;
    for (int k = 0; k <= rec.Max; ++k) {
        if (k > 0)
            out += QLatin1Char(' ');
        out += QString::number(rec.J(k)) + QLatin1Char(':') + QLatin1String(StateName(rec.Pos(k)));
    }
    return out;
}

QString CheckStateInvariants(const TStateArray& StateAr, const TStringList& lines) {
    const int lineCount = lines.Count();
    if (int(StateAr.size()) != lineCount + 1)
        return QStringLiteral("%1 records for %2 lines").arg(StateAr.size()).arg(lineCount);
    for (int y = 0; y <= lineCount; ++y) {
        const TStateRec& r = StateAr[y];
        const QString at = QStringLiteral("record %1: ").arg(y);
        if (r.Capacity() % 10 != 0)
            return at + QStringLiteral("capacity %1 is not a step of 10").arg(r.Capacity());
        if (r.Capacity() == 0)
            return at + QStringLiteral("never written");
        if (r.Max < 0 || r.Capacity() - 5 < r.Max)
            return at + QStringLiteral("Max %1 beyond capacity %2").arg(r.Max).arg(r.Capacity());
        if (r.J(0) != 1)
            return at + QStringLiteral("entry 0 at column %1").arg(r.J(0));
        if (y == lineCount && r.Max != 0)
            return at +
                   QStringLiteral("the record after the last line has %1 entries").arg(r.Max + 1);
        if (y < lineCount && (r.Max == 0 || r.J(r.Max) != lines[y].size() + 3))
            return at + QStringLiteral("no closing entry at column %1").arg(lines[y].size() + 3);
        for (int k = 1; k <= r.Max; ++k)
            if (r.J(k) - r.J(k - 1) > 512)
                return at + QStringLiteral("run of %1 columns").arg(r.J(k) - r.J(k - 1));
        if (y < lineCount && r.Pos(r.Max) != StateAr[y + 1].Pos(0))
            return at + QStringLiteral("ends in %1 but the next line starts in %2")
                            .arg(QLatin1String(StateName(r.Pos(r.Max))),
                                 QLatin1String(StateName(StateAr[y + 1].Pos(0))));
    }
    return {};
}

} // namespace quillet
