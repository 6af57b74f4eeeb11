#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QtTest>

using namespace quillet;

class TstPHPEdit : public QObject {
    Q_OBJECT

    // The caret bar's colour on the kept picture: left pixel of the bar.
    static QColor CaretPixel(TPHPEdit& e) {
        const QImage& canvas = e.FPaintBox->Canvas();
        const int x = (e.Model().CaretPos().X - e.FHorsStartPos) * e.FCharWidth - 1;
        return canvas.pixelColor(x, (e.Model().CaretPos().Y - e.FStartLine) * e.FLineHeight + 1);
    }

private slots:
    void newControl() {
        QWidget host;
        TPHPEdit e(&host);
        QCOMPARE(e.GetLineCount(), 1);
        QCOMPARE(e.Model().CaretPos(), (TPos{1, 0}));
        QCOMPARE(e.FCharWidth, 8);
        QCOMPARE(e.FLineHeight, 17);
        QCOMPARE(e.FDebugConnectionID, -1);
        QCOMPARE(e.FDebugCurLine, -1);
        QCOMPARE(e.FFonColor, QColor(Qt::white));
        QVERIFY(e.FCaretMerguTimer->isActive());
        QCOMPARE(e.FCaretMerguTimer->interval(), 300);
        QVERIFY(!e.FRepaintTimer->isActive());
        QCOMPARE(e.FRepaintTimer->interval(), 10);
        QCOMPARE(e.FRepaintWaitTimer->interval(), 500);
        QCOMPARE(e.FOpenTimer->interval(), 300);
        QCOMPARE(e.FTreeTimer->interval(), 150);
        QCOMPARE(e.FClassFuncTimer->interval(), 150);
    }

    // The caret is drawn in not-xor mode: odd ticks draw in the background
    // colour (no change), even ticks in green (a toggle), so it shows 600 ms
    // and hides 600 ms; a full paint always draws it shown.
    void caretBlinksWithANotXorPen() {
        QWidget host;
        host.resize(400, 200);
        TPHPEdit e(&host);
        e.resize(400, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        e.FCaretMerguTimer->stop();
        e.FPaintBox->repaint();
        const QColor green(0x00, 0x80, 0x00);
        QCOMPARE(CaretPixel(e), green);
        const QColor expected[4] = {green, Qt::white, Qt::white, green};
        for (int tick = 0; tick < 4; ++tick) {
            e.CaretTick();
            QCOMPARE(e.MergCounter, tick + 1);
            QCOMPARE(CaretPixel(e), expected[tick]);
        }
        // A key press keeps the caret shown: the counter drops to even and a
        // full paint draws it.
        e.CaretTick();
        QCOMPARE(e.MergCounter, 5);
        e.StopCursor();
        QCOMPARE(e.MergCounter, 4);
        QVERIFY(!e.FCaretMerguTimer->isActive());
        e.FPaintBox->repaint();
        QCOMPARE(CaretPixel(e), green);
        e.RunCursor();
        QVERIFY(e.FCaretMerguTimer->isActive());
    }
};

QTEST_MAIN(TstPHPEdit)
#include "tst_phpedit.moc"
