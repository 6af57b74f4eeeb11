// Line run records: growth, the filler entries that keep runs short, the
// column look-up and the readable dump used by tests and tools.
#include "core/syntax/ScanTypes.h"

#include <cstring>

namespace quillet {

namespace {

// Stores the runs of all lines in one pool, FEntries, reached through a head per line, and moves a
// record that outgrows its head into the FBig table. A write goes in a fixed order: EnsureEntry
// makes room and may move or convert the record, SetEntry stores the entry, SetMax makes it count.
// AddState runs these steps and puts fillers in between. Readers get a view that points straight
// into the pool or a big record. FGarbage counts the pool entries left behind, which decides when
// MakeRoom calls Compact.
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
    // The state's numeric value is the index, so the names above must stay in the order of TState.
    return int(s) < StateCount ? kStateNames[s] : "?";
}

TState StateFromName(QStringView name) {
    for (int i = 0; i < StateCount; ++i)
        if (name == QLatin1String(kStateNames[i]))
            return TState(i);
    // An unknown name gives the same result as "Null"; the caller can't tell the two apart.
    return ScanNull;
}

void TStateArray::resize(std::size_t count) {
    // Dropped records are reset first so that their pool entries count as garbage and their big
    // records leave FBig; otherwise MakeBig could later find an old record under the same line
    // number. When the array grows, the loop does nothing.
    for (std::size_t y = count; y < FHeads.size(); ++y)
        Reset(int(y));
    FHeads.resize(count);
}

TStateRec TStateArray::operator[](std::size_t y) const {
    TStateRec r;
    const THead& h = FHeads[y];
    if (h.Big()) {
        const TBigRec& b = BigAt(int(y));
        r.Max = b.Max;
        r.LevelPHP = b.LevelPHP;
        r.LevelJS = b.LevelJS;
        r.FColumns = b.J.data();
        r.FStates = b.Pos.data();
        r.FCount = int(b.J.size());
        r.FCapacity = b.Capacity;
        r.FWide = true;
        return r;
    }
    // A prepared head holds the mark 254 in Max, which is no entry index, so readers get 0
    // instead.
    r.Max = h.Prepared() ? 0 : h.Max;
    r.LevelPHP = h.LevelPHP;
    r.LevelJS = h.LevelJS;
    r.FEntries = FEntries.data() + h.Offset;
    r.FCount = h.Room;
    r.FCapacity = CapacityOf(h);
    return r;
}

int TStateArray::Capacity(int y) const {
    const THead& h = FHeads[size_t(y)];
    return h.Big() ? BigAt(y).Capacity : CapacityOf(h);
}

void TStateArray::EnsureEntry(int y, int k) {
    const THead& h = FHeads[size_t(y)];
    if (h.Big()) {
        TBigRec& b = BigAt(y);
        StepCapacity(b, k);
        if (k >= int(b.J.size())) {
            b.J.resize(size_t(k) + 1);
            b.Pos.resize(size_t(k) + 1);
        }
    } else if (k >= h.Room && k < kSmallEntries) {
        MakeRoom(y, k);
    } else if (k >= h.Room) {
        // Entry 254 is the last one a small record can hold. Entry 255 converts the record, and
        // the second call then takes the big branch, so the recursion is one level deep.
        MakeBig(y);
        EnsureEntry(y, k);
    }
}

bool TStateArray::TryAppendApart(int y, int k, int j, TState s, int part) {
    TBigRec& b = BigAt(y);
    const std::size_t count = b.J.size();
    if (k <= 0 || size_t(k) > count || j - b.J[size_t(k) - 1] > part)
        return false;
    // AddState makes room twice, once itself and once through SetEntry;
    // each may step the capacity.
    StepCapacity(b, k);
    StepCapacity(b, k);
    if (size_t(k) == count) {
        b.J.push_back(j);
        b.Pos.push_back(std::uint8_t(s));
    } else {
        b.J[size_t(k)] = j;
        b.Pos[size_t(k)] = std::uint8_t(s);
    }
    b.Max = k;
    return true;
}

void TStateArray::SetEntry(int y, int k, int j, TState s) {
    EnsureEntry(y, k);
    THead& h = FHeads[size_t(y)];
    // A negative column becomes a large unsigned value and so goes apart as well. MakeBig changes
    // the head in place, so the next test already sees the new kind.
    if (!h.Big() && unsigned(j) > kColumnMax)
        MakeBig(y);
    if (h.Big()) {
        TBigRec& b = BigAt(y);
        b.J[size_t(k)] = j;
        b.Pos[size_t(k)] = s;
        return;
    }
    // Column 5 in state 2 packs to 5 * 64 + 2 = 322. The largest column still fits: 1023 * 64 + 63
    // = 65535.
    FEntries[h.Offset + size_t(k)] = std::uint16_t(j << TStateRec::kStateBits | s);
}

void TStateArray::SetMax(int y, int max) {
    THead& h = FHeads[size_t(y)];
    if (!h.Big() && (max < 0 || max >= kSmallEntries))
        MakeBig(y);
    if (h.Big())
        BigAt(y).Max = max;
    else
        h.Max = std::uint8_t(max);
}

void TStateArray::SetLevelsApart(int y, int levelPHP, int levelJS) {
    TBigRec& b = MakeBig(y);
    b.LevelPHP = levelPHP;
    b.LevelJS = levelJS;
}

void TStateArray::PrepareAll(std::size_t entriesPerLine) {
    FEntries.clear();
    FEntries.reserve(FHeads.size() * entriesPerLine);
    FGarbage = 0;
    FBig.clear();
    FLastBig.Forget();
    for (THead& h : FHeads) {
        h = THead();
        h.Max = kPreparedMax;
    }
}

void TStateArray::Reset(int y) {
    THead& h = FHeads[size_t(y)];
    if (h.Big()) {
        FBig.erase(y);
        // The remembered pointer would dangle once the map node is gone.
        if (FLastBig.Y == y)
            FLastBig.Forget();
    } else {
        FGarbage += h.Room;
    }
    h = THead();
}

TStateArray::TBigRec& TStateArray::BigAt(int y) const {
    if (FLastBig.Y != y) {
        // The table owns its records; lookups from const readers only
        // remember where one lies.
        FLastBig.Rec = const_cast<TBigRec*>(&FBig.at(y));
        FLastBig.Y = y;
    }
    return *FLastBig.Rec;
}

TStateArray::TBigRec& TStateArray::MakeBig(int y) {
    THead& h = FHeads[size_t(y)];
    TBigRec& b = FBig[y];
    if (h.Big())
        return b;
    // The head is still small here, although FBig already has the new node, so this view reads the
    // pool. The copying must be done before the head is overwritten below.
    const TStateRec small = (*this)[size_t(y)];
    b.Max = small.Max;
    b.Capacity = small.Capacity();
    b.LevelPHP = small.LevelPHP;
    b.LevelJS = small.LevelJS;
    b.J.resize(h.Room);
    b.Pos.resize(h.Room);
    for (int k = 0; k < h.Room; ++k) {
        b.J[size_t(k)] = small.J(k);
        b.Pos[size_t(k)] = small.Pos(k);
    }
    FGarbage += h.Room;
    h = THead();
    h.Max = kBigMax;
    return b;
}

void TStateArray::MakeRoom(int y, int k) {
    THead* h = &FHeads[size_t(y)];
    // A record that ends the pool grows in place, without copying.
    if (h->Offset + h->Room != FEntries.size()) {
        // Not at the pool's end: the entries so far move there.
        if (FGarbage > 4096 && FGarbage > FEntries.size() / 2) {
            // In a pool of 10000 entries this starts at 5001 left behind; the 4096 floor spares
            // small pools. Offsets change here, so from and to are read only afterwards.
            Compact();
            h = &FHeads[size_t(y)];
        }
        const std::size_t from = h->Offset;
        const std::size_t to = FEntries.size();
        FEntries.resize(to + h->Room);
        std::copy_n(FEntries.begin() + std::ptrdiff_t(from), h->Room,
                    FEntries.begin() + std::ptrdiff_t(to));
        FGarbage += h->Room;
        h->Offset = std::uint32_t(to);
    }
    // The new entries read as 0 and ScanNull until written, as in a fresh
    // block.
    if (h->Room == 0)
        h->Max = 0; // no longer prepared
    // A record with 6 entries that now needs entry 6 gets Room 7, which takes its capacity from 10
    // to 20. As k is below 255, the new Room fits its byte.
    FEntries.resize(h->Offset + size_t(k) + 1);
    h->Room = std::uint8_t(k + 1);
}

// The entries of every small record in line order, with nothing between.
void TStateArray::Compact() {
    std::size_t live = 0;
    for (const THead& h : FHeads)
        live += h.Room;
    decltype(FEntries) entries;
    entries.reserve(live + live / 8);
    for (THead& h : FHeads) {
        // The old offset is used before the next line replaces it. Records kept apart have Room 0
        // and copy nothing.
        const auto from = FEntries.begin() + std::ptrdiff_t(h.Offset);
        h.Offset = std::uint32_t(entries.size());
        entries.insert(entries.end(), from, from + h.Room);
    }
    FEntries = std::move(entries);
    FGarbage = 0;
}

std::size_t TStateArray::Bytes() const {
    std::size_t bytes = FHeads.size() * sizeof(THead) + FEntries.size() * 2;
    for (const auto& [y, b] : FBig)
        bytes += sizeof(b) + b.J.size() * 4 + b.Pos.size();
    return bytes;
}

std::size_t TStateArray::AllocatedBytes() const {
    std::size_t bytes = FHeads.capacity() * sizeof(THead) + FEntries.capacity() * 2;
    for (const auto& [y, b] : FBig)
        bytes += sizeof(b) + b.J.capacity() * 4 + b.Pos.capacity();
    return bytes;
}

void AddState(TStateArray& StateAr, int LineN, TState State, int& NewPos, int j,
              int BigStringPartLen) {
    StateAr.EnsureEntry(LineN, NewPos);
    if (NewPos > 0) {
        const TStateRec r = StateAr[size_t(LineN)];
        const int d = j - r.J(NewPos - 1);
        if (d > BigStringPartLen) {
            // Both values are copied out because the first SetEntry below ends the validity of the
            // view r.
            int prevJ = r.J(NewPos - 1);
            const TState prevPos = r.Pos(NewPos - 1);
            // With the previous entry at column 1, j = 1100 and parts of 512, d is 1099 and n is
            // 2: fillers go to columns 513 and 1025, then the real entry to 1100. With j = 1025
            // the second filler lands on the real entry's own column and leaves an empty run.
            for (int n = d / BigStringPartLen; n > 0; --n) {
                prevJ += BigStringPartLen;
                StateAr.SetEntry(LineN, NewPos, prevJ, prevPos);
                StateAr.SetMax(LineN, NewPos);
                ++NewPos;
                StateAr.EnsureEntry(LineN, NewPos);
            }
        }
    }
    StateAr.SetEntry(LineN, NewPos, j, State);
    StateAr.SetMax(LineN, NewPos);
}

TState GetStatePos(const TStateArray& StateAr, int X, int Y) {
    if (Y < 0 || Y >= int(StateAr.size()))
        return ScanNull;
    const TStateRec& r = StateAr[Y];
    if (r.Max == 0 && r.Capacity() == 0)
        return ScanNull;
    // The first entry right of X ends the run that holds X. In "1:Normal 1:PHPTag 6:PHP", X = 1
    // stops at column 6 and gives PHPTag, passing over the empty Normal run; X = 6 finds no such
    // entry and gives ScanNull.
    for (int i = 0; i <= r.Max; ++i)
        if (r.J(i) > X)
            return i == 0 ? ScanNull : r.Pos(i - 1);
    return ScanNull;
}

QString DumpStateRec(const TStateRec& rec) {
    QString out;
    // A prepared record has capacity 10 but no entries, so it dumps as "0:Null", while one never
    // written gives an empty string.
    if (rec.Capacity() == 0)
        return out;
    for (int k = 0; k <= rec.Max; ++k) {
        if (k > 0)
            out += QLatin1Char(' ');
        out += QString::number(rec.J(k)) + QLatin1Char(':') + QLatin1String(StateName(rec.Pos(k)));
    }
    return out;
}

// Returns the first broken rule as text, or an empty string when all hold. The record count is
// tested first, which keeps the look at record y + 1 further down in range.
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
        // Capacity 10 allows Max up to 5; Max 6 needs capacity 20.
        if (r.Max < 0 || r.Capacity() - 5 < r.Max)
            return at + QStringLiteral("Max %1 beyond capacity %2").arg(r.Max).arg(r.Capacity());
        if (r.J(0) != 1)
            return at + QStringLiteral("entry 0 at column %1").arg(r.J(0));
        if (y == lineCount && r.Max != 0)
            return at +
                   QStringLiteral("the record after the last line has %1 entries").arg(r.Max + 1);
        // A line of 5 characters must close at column 8. An empty line closes at column 3 and so
        // still has at least two entries.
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
