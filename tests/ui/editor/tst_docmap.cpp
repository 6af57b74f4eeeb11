// The document map: where its frame stands as the editor scrolls, its
// colours, and scrolling the editor from it.
#include "ViewFixture.h"

#include "ui/editor/DocMap.h"

#include <QMouseEvent>

using namespace quillet;

namespace {
struct TMapFixture : TViewFixture {
    explicit TMapFixture(int lines)
        : TViewFixture(Lines(lines, QStringLiteral("<?php $a = 1; ?>")), smPHP, QSize(900, 300)) {
        Edit->SetDocMap(true);
        Map()->FPaintBox->grab();
    }
    TDocMap* Map() { return Edit->FDocMap; }
    QImage Paint() {
        return Map()->FPaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    int E() { return Edit->GetPaintWndHeight() / LH(); }
    int M() { return Map()->FPaintBox->height() / Map()->FLineHeight; }
};
} // namespace

class TstDocMap : public QObject {
    Q_OBJECT

private slots:
    void placement() {
        TMapFixture f(10);
        // Made while the editor was small, the map still gets its width.
        f.Edit->SetDocMap(false);
        f.Edit->resize(100, 300);
        f.Edit->SetDocMap(true);
        f.Edit->resize(900, 300);
        QCOMPARE(f.Map()->width(), 185);
        QCOMPARE(f.Map()->x() + 185, f.Edit->FVertScrollBar->x());
        QCOMPARE(f.Map()->height(), f.Edit->FPaintBox->height());
        QCOMPARE(f.Edit->FPaintBox->x() + f.Edit->FPaintBox->width(), f.Map()->x());
        QCOMPARE(f.Map()->FLineHeight, 4);
        QCOMPARE(f.Map()->FCharWidth, 3);
    }

    void metricsByScale_data() {
        QTest::addColumn<TScreenScale>("scale");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::newRow("1.0") << ss100 << 4 << 3;
        QTest::newRow("1.25") << ss125 << 6 << 4;
        QTest::newRow("1.5") << ss150 << 8 << 5;
    }
    void metricsByScale() {
        QFETCH(TScreenScale, scale);
        QFETCH(int, height);
        QFETCH(int, width);
        TViewFixture f;
        f.View.ScreenScale = scale;
        f.Edit->SetDocMap(true);
        QCOMPARE(f.Edit->FDocMap->FLineHeight, height);
        QCOMPARE(f.Edit->FDocMap->FCharWidth, width);
    }

    void shortDocument() {
        TMapFixture f(10);
        f.Paint();
        QCOMPARE(f.Map()->FShf, 0);
        QCOMPARE(f.Map()->FRectangle.top(), 0);
        QCOMPARE(f.Map()->FRectangle.bottom() + 1, f.E() * 4);
    }

    void frameFollowsThenPins() {
        TMapFixture f(2000);
        const int E = f.E();
        const int M = f.M();
        const int pinned = M - E + 1;
        // Down one line at a time: the frame moves a row per line until it
        // reaches the bottom, then stays there.
        for (int p = 1; p <= pinned + 10; ++p) {
            f.Edit->ScrollTo(p);
            f.Paint();
            const int expected = (E + p) * 4 >= f.Map()->FPaintBox->height() ? pinned : p;
            QCOMPARE(f.Map()->FShf, expected);
        }
        QCOMPARE(f.Map()->FShf, pinned);
        QVERIFY(f.Map()->FRectangle.bottom() >= f.Map()->FPaintBox->height() - 1);
        // Back up: the frame moves up again and stops at the top.
        const int top = f.Edit->GetVertScrollPos();
        for (int p = top - 1; p >= 0; --p) {
            f.Edit->ScrollTo(p);
            f.Paint();
        }
        QCOMPARE(f.Map()->FShf, 0);
        QCOMPARE(f.Map()->FRectangle.top(), 0);
    }

    void frameColour() {
        TMapFixture f(10);
        // Below the text, inside the frame: over white the frame shows its
        // colour; light yellow while "Default" is the listed style.
        const QPoint inFrame(100, f.E() * 4 - 2);
        QCOMPARE(f.Paint().pixelColor(inFrame), QColor(0xFF, 0xFA, 0xAF));
        f.View.Style.DefaultListed = false;
        f.View.Style.ColorAr[ccSelection] = RGBColor(0x80C0FF);
        QCOMPARE(f.Paint().pixelColor(inFrame), QColor(0x80, 0xC0, 0xFF));
        QCOMPARE(f.Paint().pixelColor(100, f.E() * 4 + 2), QColor(Qt::white));
        // The left border.
        QCOMPARE(f.Paint().pixelColor(1, f.E() * 4 + 2), QColor(0xF5, 0xF5, 0xF5));
    }

    void clickScrollsTheEditor() {
        TMapFixture f(2000);
        const int E = f.E();
        // A click at map row 40 centres the frame there.
        QTest::mouseClick(f.Map()->FPaintBox, Qt::LeftButton, {}, QPoint(50, 40 * 4 + 1));
        QCOMPARE(f.Edit->GetVertScrollPos(), 40 - E / 2);
        QVERIFY(!f.Map()->FMove);
    }

    void followsHorizontalScroll() {
        TMapFixture f(5);
        const QImage before = f.Paint();
        f.Edit->FHorzScrollBar->setValue(6);
        const QImage after = f.Paint();
        // "<?php " is gone: the miniature starts further into the line.
        QVERIFY(before != after);
    }
};

QTEST_MAIN(TstDocMap)
#include "tst_docmap.moc"
