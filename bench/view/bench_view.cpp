// Painting speed of the editor's text area: one full screen of 60 lines by
// 200 columns of a scanned PHP file, and the same screen scrolled into a
// 2,000-character line, repeated; prints the median time per frame.
// Usage: bench_view [PHP file]; without one it reads a WordPress source from
// /usr/share/wordpress when installed, else a generated mix of PHP, HTML,
// CSS and JavaScript. Runs on the offscreen platform unless told otherwise.
#include "bench/common/BenchUtil.h"
#include "core/settings/FontTable.h"
#include "core/syntax/KeywordLists.h"
#include "ui/editor/PHPEdit.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillet;

namespace {

constexpr int kColumns = 200;
constexpr int kLines = 60;
constexpr int kFrames = 200;

// Each round adds 16 lines that pass through PHP, HTML, CSS and JavaScript, 640 lines in all, well
// over one screen. arg() fills every %1 with the round's number and leaves the %s of the sprintf
// text alone.
QString Generated() {
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral(
                    "<?php\nclass Item%1 extends Base { // the item\n"
                    "    private $name = 'item %1'; public function render($args = array()) {\n"
                    "        $out = \"<div class=\\\"item\\\">\" . htmlspecialchars($this->name);\n"
                    "        foreach ($args as $k => $v) { $out .= sprintf('%s=%s', $k, $v); }\n"
                    "        return $out . '</div>';\n    }\n}\n?>\n"
                    "<div id=\"item-%1\" class=\"box\" onclick=\"show(%1)\"><a href=\"#\">Item</a>"
                    "</div>\n<style>\n.box { color: #333; font-size: 12px; margin: 0 auto; }\n"
                    "</style>\n<script>\nfunction show(n) { var el = "
                    "document.getElementById('item-' + n); if (el) { el.style.display = 'b'; } }\n"
                    "</script>\n")
                    .arg(i);
    return text;
}

// Without an argument this picks the largest .php file under 400,000 bytes; on a tie the first one
// found stays. If the folder is missing the iterator yields nothing, path stays empty and the
// generated mix is used.
QString Source(int argc, char** argv) {
    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (path.isEmpty()) {
        QDirIterator it(QStringLiteral("/usr/share/wordpress"), {QStringLiteral("*.php")},
                        QDir::Files, QDirIterator::Subdirectories);
        QString biggest;
        qint64 size = 0;
        while (it.hasNext()) {
            const QFileInfo fi(it.nextFileInfo());
            if (fi.size() > size && fi.size() < 400000) {
                size = fi.size();
                biggest = fi.filePath();
            }
        }
        path = biggest;
    }
    QFile f(path);
    // A file that was named but cannot be opened also ends here, so the printed source line tells
    // which text was measured.
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        std::printf("source: generated mix\n");
        return Generated();
    }
    std::printf("source: %s\n", qPrintable(path));
    // Tabs become two blanks here because the text goes straight into the model, not through the
    // document loader.
    return QString::fromUtf8(f.readAll()).replace(QStringLiteral("\t"), QStringLiteral("  "));
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; for an
// even count it returns the upper of the two middle values, for 200 frames the 101st smallest.
double MedianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Calls Paint directly on one reused image, so no event loop or window update enters the time.
// Starting and ending the painter is included, and the clock is wall time.
double Frames(TPHPEdit& edit, const QSize& size) {
    QImage canvas(size, QImage::Format_RGB32);
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        QElapsedTimer t;
        t.start();
        QPainter p(&canvas);
        edit.Paint(p, size);
        p.end();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return MedianMs(times);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed.
    quillet::bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    const TFontMetric metric = FontMetricOf(MakeFontAttr(ss100), 0, 0);
    const QSize size(kColumns * metric.CharWidth, kLines * metric.LineHeight);

    TPHPEdit edit(nullptr);
    edit.AssignScanList(WordBoxInit());
    edit.SetScanMode(smPHP);
    edit.resize(size + QSize(300, 100));
    edit.SetEditFont(AppFontNames[0], metric);
    edit.FSepLinePaint = true;
    edit.FBlockEdgingPaint = true;

    TEditorModel& m = edit.Model();
    QString text = Source(argc, argv);
    // Reducing CRLF to LF first keeps the next replacement from turning an existing "\r\n" into
    // "\r\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m.InsertTextBlock(text.replace(u'\n', QStringLiteral("\r\n")), 0, 1);
    m.AfterTextChange(0, false);
    // The scan advances through the event loop; painting before it ends would measure lines
    // without their final records.
    while (edit.InScan())
        QCoreApplication::processEvents();
    edit.FStartLine = std::min(20, std::max(0, edit.GetLineCount() - kLines));
    edit.FEndLine = std::min(edit.GetLineCount(), edit.FStartLine + kLines + 1);
    std::printf("full screen, %d x %d cells, %d lines in the file: median %.3f ms per frame\n",
                kColumns, kLines, edit.GetLineCount(), Frames(edit, size));

    // One line of 2,000 characters in one state (runs of 512), scrolled to
    // its middle, on every row of the screen.
    QString longText;
    for (int i = 0; i < kLines; ++i)
        longText += QString(2000, u'x') + QStringLiteral("\r\n");
    TPHPEdit longEdit(nullptr);
    longEdit.AssignScanList(WordBoxInit());
    longEdit.SetScanMode(smTXT);
    longEdit.resize(size + QSize(300, 100));
    longEdit.SetEditFont(AppFontNames[0], metric);
    longEdit.Model().InsertTextBlock(longText, 0, 1);
    longEdit.Model().AfterTextChange(0, false);
    while (longEdit.InScan())
        QCoreApplication::processEvents();
    longEdit.FStartLine = 0;
    longEdit.FEndLine = kLines;
    // With 200 columns in view this shows about columns 900 to 1,100, the centre of the 2,000.
    longEdit.FHorsStartPos = 900;
    std::printf("2,000-character lines scrolled to column 900, %d rows: median %.3f ms per "
                "frame\n",
                kLines, Frames(longEdit, size));
    return 0;
}
