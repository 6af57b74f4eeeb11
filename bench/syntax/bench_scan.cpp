// Scan speed on a large PHP document: load (line split) + full scan, MB/s,
// the rescan after a one-character edit on line 10, and the memory of the
// line records. Usage: bench_scan [PHP file or folder ...]; folders give
// their *.php files in sorted path order, concatenated up to 50,000 lines.
// Without arguments it reads /usr/share/wordpress when installed and
// otherwise scans a generated mix of PHP, HTML, CSS and JavaScript.
#include "core/syntax/KeywordLists.h"
#include "core/syntax/Scanner.h"
#include "core/text/StringList.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace quillet;

namespace {

constexpr int kTargetLines = 50000;

QString Generated() {
    const QString block = QStringLiteral(
        "<?php\n"
        "/**\n * A record of the shop's catalogue.\n */\n"
        "class Item%1 extends Base {\n"
        "    private $name = 'item %1';\n"
        "    public function render($args = array()) {\n"
        "        $out = \"<div class=\\\"item\\\">\" . htmlspecialchars($this->name);\n"
        "        foreach ($args as $k => $v) { // each argument\n"
        "            $out .= sprintf('%s=%s', $k, str_repeat($v, 2));\n"
        "        }\n"
        "        return $out . '</div>';\n"
        "    }\n"
        "}\n"
        "?>\n"
        "<div id=\"item-%1\" class=\"box\" onclick=\"show(%1)\">\n"
        "  <a href=\"<?php echo $url; ?>\" title='Item'>Item %1</a>\n"
        "</div>\n"
        "<style>\n.box { color: #333; font-size: 12px; margin: 0 auto; }\n</style>\n"
        "<script type=\"text/javascript\">\n"
        "function show(n) {\n"
        "  var el = document.getElementById('item-' + n); /* find it */\n"
        "  if (el) { el.style.display = \"block\"; Math.floor(n / 2); }\n"
        "}\n"
        "</script>\n");
    QString text;
    for (int i = 0; text.count(QLatin1Char('\n')) < kTargetLines; ++i)
        text += block.arg(i);
    return text;
}

QString FromPaths(const QStringList& paths) {
    QStringList files;
    for (const QString& p : paths) {
        if (QFileInfo(p).isDir()) {
            QDirIterator it(p, {QStringLiteral("*.php")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else {
            files << p;
        }
    }
    std::sort(files.begin(), files.end());
    QString text;
    qsizetype lines = 0;
    for (const QString& f : files) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString part = QString::fromUtf8(file.readAll());
        text += part;
        if (!part.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        lines += part.count(QLatin1Char('\n')) + 1;
        if (lines >= kTargetLines)
            break;
    }
    return text;
}

// The loader's share of the work that concerns the scanner: lines without
// their breaks and tabs as two blanks.
QStringList SplitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        if (l.contains(QLatin1Char('\t')))
            l.replace(QLatin1Char('\t'), QStringLiteral("  "));
    }
    return lines;
}

double RecordBytesPerLine(const TStateArray& ar) {
    double bytes = double(ar.size()) * sizeof(TStateRec);
    for (const TStateRec& r : ar)
        bytes += double(r.BlockBytes());
    return bytes / double(ar.size());
}

// Milliseconds of this thread's CPU time: on a shared machine the wall
// clock also counts the time other processes hold the cores.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty() && QDir(QStringLiteral("/usr/share/wordpress")).exists())
        paths << QStringLiteral("/usr/share/wordpress");
    const QString text = paths.isEmpty() ? Generated() : FromPaths(paths);
    const double mb = double(text.toUtf8().size()) / (1024.0 * 1024.0);
    const TKeywordLists& lists = WordBoxInit();

    constexpr int kRuns = 15;
    double bestLoadScan = 1e9, bestScan = 1e9, bestRescan = 1e9;
    double bytesPerLine = 0;
    int lineCount = 0;
    for (int run = 0; run < kRuns; ++run) {
        const double start = CpuMs();
        TStringList lines;
        lines.SetItems(SplitLines(text));
        TScanner scanner(lines);
        scanner.AssignScanList(lists);
        scanner.FScanMode = smPHP;
        scanner.PrepareForLoad();
        const double loaded = CpuMs();
        scanner.GoScan();
        const double scanned = CpuMs();
        bestLoadScan = std::min(bestLoadScan, scanned - start);
        bestScan = std::min(bestScan, scanned - loaded);
        bytesPerLine = RecordBytesPerLine(scanner.FLineStateAr);
        lineCount = lines.Count();

        // One character typed on line 10: the pass runs from line 9 to the end.
        lines[10].insert(0, QLatin1Char('x'));
        const double editStart = CpuMs();
        scanner.SetScanStartLine(10);
        scanner.GoScan();
        bestRescan = std::min(bestRescan, CpuMs() - editStart);
    }
    std::printf("document: %s, %d lines, %.2f MB\n",
                paths.isEmpty() ? "generated PHP/HTML/CSS/JS" : qPrintable(paths.join(' ')),
                lineCount, mb);
    std::printf("best of %d runs, thread CPU time\n", kRuns);
    std::printf("load + full scan: %8.2f ms\n", bestLoadScan);
    std::printf("full scan:        %8.2f ms  (%.1f MB/s)\n", bestScan, mb / (bestScan / 1000.0));
    std::printf("rescan after a one-character edit on line 10: %.2f ms\n", bestRescan);
    std::printf("line records: %.1f bytes per line\n", bytesPerLine);
    return 0;
}
