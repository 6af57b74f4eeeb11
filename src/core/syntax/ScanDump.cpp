// The readable forms of a scanner's records and brace blocks: the table that
// quillet-scan prints and the inline form of the golden files. The tool, the
// tests and the fuzz target all compare scans through these.
#include "core/syntax/Scanner.h"

#include <cstdio>

namespace quillet {

namespace {

void AppendInt(std::string& out, long long v) {
    char buf[24];
    const int n = std::snprintf(buf, sizeof buf, "%lld", v);
    out.append(buf, size_t(n));
}

// "<i> TAB <J0>:<Pos0>,... TAB <LevelPHP> TAB <LevelJS>"; a record the pass
// never reached has no entries to print.
void AppendTableRecord(std::string& out, int i, const TStateRec& r) {
    AppendInt(out, i);
    out += '\t';
    if (r.Capacity() > 0)
        for (int k = 0; k <= r.Max; ++k) {
            if (k > 0)
                out += ',';
            AppendInt(out, r.J(k));
            out += ':';
            AppendInt(out, int(r.Pos(k)));
        }
    out += '\t';
    AppendInt(out, r.LevelPHP);
    out += '\t';
    AppendInt(out, r.LevelJS);
    out += '\n';
}

// The line's text followed by CR LF (shown as ␍␊), with «State» in front of
// the column each entry starts at; an entry left of the one before it
// (which the CSS comment rules can write) shows as «@column:State».
QString InlineRecord(const TStateRec& r, QStringView text) {
    if (r.Capacity() == 0)
        return QStringLiteral("(never written)");
    QString out;
    const QString gS = text.toString() + QChar(0x240D) + QChar(0x240A);
    int col = 1; // next column of gS to copy
    for (int k = 0; k <= r.Max; ++k) {
        const int j = r.J(k);
        const QLatin1StringView name(StateName(r.Pos(k)));
        if (j < col) {
            out += QStringLiteral("«@%1:%2»").arg(j).arg(name);
            continue;
        }
        out += gS.mid(col - 1, j - col);
        col = j;
        out += QStringLiteral("«%1»").arg(name);
    }
    out += gS.mid(col - 1);
    return out;
}

void AppendInlineRecord(std::string& out, int i, const TStateRec& r, const TStringList& lines) {
    QString line = QStringLiteral("%1: ").arg(i);
    if (i < lines.Count()) {
        const TLineText text = lines[i];
        line += InlineRecord(r, text);
        line += QStringLiteral(" [%1 %2]").arg(r.LevelPHP).arg(r.LevelJS);
    } else {
        // The record after the last line has no text of its own.
        for (int k = 0; r.Capacity() > 0 && k <= r.Max; ++k)
            line += QStringLiteral("«%1»").arg(QLatin1StringView(StateName(r.Pos(k))));
    }
    line += QLatin1Char('\n');
    out += line.toStdString();
}

} // namespace

void TScanner::Dump(TDumpForm form, const std::function<void(std::string_view)>& write) const {
    constexpr std::size_t kPiece = 1 << 16;
    std::string out;
    out.reserve(kPiece + 256);
    for (int i = 0; i < int(FLineStateAr.size()); ++i) {
        if (form == dfTable)
            AppendTableRecord(out, i, FLineStateAr[size_t(i)]);
        else
            AppendInlineRecord(out, i, FLineStateAr[size_t(i)], FLines);
        if (out.size() >= kPiece) {
            write(out);
            out.clear();
        }
    }
    out += FCurlBlocksPHP.Dump(QStringLiteral("php"), true).toStdString();
    out += FCurlBlocksJS.Dump(QStringLiteral("js"), true).toStdString();
    write(out);
}

QString TScanner::Dump(TDumpForm form) const {
    std::string all;
    Dump(form, [&](std::string_view piece) { all += piece; });
    return QString::fromStdString(all);
}

} // namespace quillet
