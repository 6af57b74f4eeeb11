// The scroll rules, the gutter width and the zoom and font commands.
#include "ViewFixture.h"

#include "core/syntax/ScannerProbe.h"
#include "ui/app/MainForm.h"
#include "ui/editor/DocMap.h"

#include <QAction>
#include <QFontDatabase>
#include <QTemporaryDir>

using namespace quillet;

// Checks where the view of an editor ends up after scrolling, caret moves, zoom steps and menu
// commands. The earlier tests drive a single editor and work out expected positions from the
// height or width of its paint box divided by the size of a text cell. The later ones build a main
// form on the shared temporary folder, trigger its actions and read the result from the open
// editors. Lines count from 0 and caret columns from 1, so the start of a text is caret {1, 0}.
class TstScroll : public QObject {
    Q_OBJECT

    QTemporaryDir FData;

private slots:
    // The rows sit on both sides of each step: up to three digits the width stays at 50, the
    // fourth digit makes it 57 and the fifth 65. The last row keeps five digits and changes only
    // the font, which brings 65 down to 60.
    void gutterWidth_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("width");
        QTest::newRow("1 line") << 1 << 0 << 50;
        QTest::newRow("999 lines") << 999 << 0 << 50;
        QTest::newRow("1,000 lines") << 1000 << 0 << 57;
        QTest::newRow("9,999 lines") << 9999 << 0 << 57;
        QTest::newRow("10,000 lines") << 10000 << 0 << 65;
        QTest::newRow("10,000 lines, 7-pixel cells") << 10000 << 1 << 60;
    }
    void gutterWidth() {
        QFETCH(int, lines);
        QFETCH(int, font);
        QFETCH(int, width);
        TViewFixture f(Lines(lines), smTXT);
        // The font number indexes AppFontNames. The metric is taken at the fixed scale ss100 and
        // zoom 0, so the pixel widths in the table do not vary with the screen the test runs on.
        f.Edit->SetEditFont(AppFontNames[size_t(font)], FontMetricOf(MakeFontAttr(ss100), font, 0));
        QCOMPARE(f.Edit->FNumBox->width(), width);
        // The text area starts right of the gutters.
        QCOMPARE(f.Edit->FPaintBox->x(), f.LH() + width);
    }

    void visibleRange() {
        TViewFixture f(Lines(100), smTXT);
        // The division rounds down, so V counts only the lines that fit completely.
        const int V = f.Edit->FPaintBox->height() / f.LH();
        QCOMPARE(f.Edit->FEndLine, V + 1); // the partly shown line counts
        f.Edit->ScrollTo(95);
        QCOMPARE(f.Edit->FStartLine, 95);
        QCOMPARE(f.Edit->FEndLine, 100);
        // Scrolling stops with the last line at the top.
        f.Edit->ScrollTo(5000);
        QCOMPARE(f.Edit->GetVertScrollPos(), 99);
    }

    // A caret left of the view puts the start two columns before it, so 30 gives 28. Column 50
    // with the start at 50 already counts as out of view and gives 48. For column 1 the result
    // would be -1, which is held at 0.
    void horizontalAlign_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("expected");
        QTest::newRow("visible: no move") << 0 << 20 << 0;
        QTest::newRow("left of view: two columns in") << 50 << 30 << 28;
        QTest::newRow("at the left edge column") << 50 << 50 << 48;
        QTest::newRow("start of line") << 50 << 1 << 0;
    }
    void horizontalAlign() {
        QFETCH(int, start);
        QFETCH(int, caret);
        QFETCH(int, expected);
        TViewFixture f(QString(400, u'x'), smTXT);
        f.Edit->FHorzScrollBar->setValue(start);
        f.Edit->SetCursor(caret, 0);
        QCOMPARE(f.Edit->FHorsStartPos, expected);
    }

    void rightOfView() {
        TViewFixture f(QString(400, u'x'), smTXT);
        const int A = f.Edit->FPaintBox->width() / f.CW();
        // A columns fit, so column A + 10 lies beyond the right edge while the start is 0. The
        // expected start is the caret less A plus 5, which comes to 15 for any width.
        f.Edit->SetCursor(A + 10, 0);
        // Five columns in from the right edge.
        QCOMPARE(f.Edit->FHorsStartPos, A + 10 - A + 5);
    }

    void notLaidOutYet() {
        // Before its first layout the text area has no size: the caret rules
        // leave the scroll positions alone.
        TPHPEdit edit(nullptr);
        edit.AssignScanList(WordBoxInit());
        // One line of 300 columns with 50 lines below it makes the later caret (200, 40) a valid
        // position that a laid out view of ordinary size would have to scroll to in both
        // directions.
        edit.Model().InsertTextBlock(QString(300, u'x') + QStringLiteral("\r\n") + Lines(50), 0, 1);
        edit.Model().AfterTextChange(0, false);
        // The scan has to be finished first: a pass that is still behind also limits scrolling,
        // and the zeros checked below would then not show that the missing size was the reason.
        while (edit.InScan())
            QCoreApplication::processEvents();
        edit.FPaintBox->resize(0, 0);
        edit.SetCursor(200, 40);
        QCOMPARE(edit.FHorsStartPos, 0);
        edit.ValignWindowIfCursorHide();
        QCOMPARE(edit.GetVertScrollPos(), 0);
    }

    void verticalAlign() {
        TViewFixture f(Lines(200), smTXT);
        const int H = f.Edit->FPaintBox->height() / f.LH();
        f.Edit->Model().SetCursor(1, 120);
        f.Edit->ValignWindowIfCursorHide();
        QCOMPARE(f.Edit->FStartLine, 120 - H + 1); // the last fully visible line
        f.Edit->Model().SetCursor(1, 30);
        f.Edit->ValignWindowIfCursorHide();
        QCOMPARE(f.Edit->FStartLine, 30); // the first line
        f.Edit->Model().SetCursor(1, 31);
        f.Edit->ValignWindowIfCursorHide();
        QCOMPARE(f.Edit->FStartLine, 30);
    }

    // Scrolling by lines moves the view first and takes the caret along only when it would drop
    // out of the fully visible lines; its column is kept.
    void scrollLines() {
        TViewFixture f(Lines(100), smTXT);
        const int H = f.Edit->FPaintBox->height() / f.LH();
        f.Edit->Model().SetCursor(3, 40);
        f.Edit->ScrollTo(40);
        f.Edit->ScrollLineUp();
        // The caret would leave at the bottom: it moves to the last full line.
        QCOMPARE(f.Edit->GetVertScrollPos(), 39);
        QCOMPARE(f.Edit->Model().CaretPos().Y, 40);
        for (int i = 0; i < 20; ++i)
            f.Edit->ScrollLineUp();
        QCOMPARE(f.Edit->GetVertScrollPos(), 19);
        QCOMPARE(f.Edit->Model().CaretPos().Y, 19 + H - 1);
        QCOMPARE(f.Edit->Model().CaretPos().X, 3);
        // Down pulls a caret above the view to the first line.
        f.Edit->Model().SetCursor(1, 0);
        f.Edit->ScrollLineDown();
        QCOMPARE(f.Edit->GetVertScrollPos(), 20);
        QCOMPARE(f.Edit->Model().CaretPos().Y, 20);
        // At the last line nothing happens.
        f.Edit->ScrollTo(99);
        f.Edit->ScrollLineDown();
        QCOMPARE(f.Edit->GetVertScrollPos(), 99);
    }

    // The view may not run ahead of the scan pass. The probe sets the line the scanner claims to
    // have reached, which makes the limit testable without timing a real pass.
    void viewWaitsForTheScanner() {
        TViewFixture f(Lines(1000), smTXT);
        TScanner& s = f.Edit->Model().FScanner;
        TScannerProbe::SetLineNo(s, 100); // as if the pass were still there
        f.Edit->FVertScrollBar->setValue(500);
        QCOMPARE(f.Edit->GetVertScrollPos(), 100);
        QCOMPARE(f.Edit->FStartLine, 0);
        // The end of the text can always be shown.
        f.Edit->FVertScrollBar->setValue(999);
        QCOMPARE(f.Edit->FStartLine, 999);
        // 1000 equals the line count, so the pass counts as finished and the same request for 500
        // now goes through.
        TScannerProbe::SetLineNo(s, 1000);
        f.Edit->FVertScrollBar->setValue(500);
        QCOMPARE(f.Edit->FStartLine, 500);
    }

    void zoomAndFonts() {
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        TPHPEdit* e = w.ActiveEdit();
        QVERIFY(e);
        const bool consolas = QFontDatabase::families().contains(QStringLiteral("Consolas"));
        // Which fonts are installed depends on the machine, so the fallback is checked only where
        // Consolas is missing: its entry is disabled and font 0 is in use.
        if (!consolas) {
            QCOMPARE(w.itConsolas->text(), QStringLiteral("Consolas (not setup)"));
            QVERIFY(!w.itConsolas->isEnabled());
            QCOMPARE(w.ViewSettings.AppFontNo, 0);
            QVERIFY(w.itCourierNew->isChecked());
        }
        QVERIFY(w.itCourierNew->isEnabled()); // Liberation Mono stands in
        // Expected sizes come from the same table and screen scale as the form's own, so the test
        // holds on scaled screens too.
        const TFontAttr table = MakeFontAttr(w.ViewSettings.ScreenScale);
        // Compares the stored zoom step with the first editor's real cell, debug box and font
        // size. A failing QCOMPARE returns from the lambda only, so the steps after the call still
        // run, though the test is reported as failed.
        auto check = [&](int zoom) {
            QCOMPARE(w.ViewSettings.ZoomVal, zoom);
            const TFontMetric m = FontMetricOf(table, w.ViewSettings.AppFontNo, zoom);
            QCOMPARE(e->FCharWidth, m.CharWidth);
            QCOMPARE(e->FLineHeight, m.LineHeight);
            QCOMPARE(e->FDebugBox->width(), m.LineHeight);
            QCOMPARE(e->TextFont().pointSize(), m.Size);
        };
        check(0);
        for (int i = 0; i < 5; ++i)
            w.ItZoomIn->trigger();
        // The zoom stops at 3, so the last two of the five steps have no effect.
        check(3);
        // Editors opened later take the current step.
        w.ItNewClick();
        TPHPEdit* later = w.ActiveEdit();
        QCOMPARE(later->FCharWidth, FontMetricOf(table, w.ViewSettings.AppFontNo, 3).CharWidth);
        for (int i = 0; i < 8; ++i)
            w.ItZoomOut->trigger();
        // Eight steps down from 3 would reach -5, but the lower limit is -2. Both editors are
        // checked, since a zoom step applies to each open document and not just to the active one.
        check(-2);
        QCOMPARE(later->FCharWidth, FontMetricOf(table, w.ViewSettings.AppFontNo, -2).CharWidth);
    }

    void backArrowSelectsTheSource() {
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.ItNewClick();
        TPHPEdit* target = w.PHPEdits[1];
        QCOMPARE(w.ActivDocID, 1);
        // These three fields describe a back arrow: the line it is drawn on, the document it leads
        // to and the line there.
        target->FBackRefY = 0;
        target->FBackDocID = 0;
        target->FBackY = 0;
        target->NumMouseMove(3, 3);
        target->NumClick();
        QCOMPARE(w.ActivDocID, 0);
        QCOMPARE(w.PHPEdits[0]->Model().CaretPos(), (TPos{1, 0}));
        // Following the arrow uses it up: -1 means that no line carries one.
        QCOMPARE(target->FBackRefY, -1);
    }

    void viewSwitches() {
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.ItNewClick();
        QVERIFY(w.ItPageSeparator->isEnabled());
        // No tab has been closed here, so each entry of PHPEdits holds an editor and can be used
        // without a null check.
        for (TPHPEdit* e : w.PHPEdits) {
            QVERIFY(e->FSepLinePaint && e->FBlockEdgingPaint);
            QVERIFY(e->FDocMap);
        }
        w.ItPageSeparator->trigger();
        w.ItBlockEdging->trigger();
        w.ItDocumentMap->trigger();
        for (TPHPEdit* e : w.PHPEdits) {
            QVERIFY(!e->FSepLinePaint && !e->FBlockEdgingPaint);
            // Switching the map off leaves a null pointer instead of a hidden widget, so code
            // using FDocMap has to test it first.
            QVERIFY(!e->FDocMap);
        }
        QVERIFY(!w.ItPageSeparator->isChecked());
        // A new document takes the settings in force.
        w.ItNewClick();
        QVERIFY(!w.ActiveEdit()->FSepLinePaint && !w.ActiveEdit()->FDocMap);
        // On again: fresh maps with offsets 0.
        w.ItDocumentMap->trigger();
        for (TPHPEdit* e : w.PHPEdits) {
            QVERIFY(e->FDocMap);
            QCOMPARE(e->FDocMap->FShf, 0);
            // The right edge of the map meets the left edge of the scroll bar, with no gap or
            // overlap, also for maps created after the editors were laid out.
            QCOMPARE(e->FDocMap->x() + e->FDocMap->width(), e->FVertScrollBar->x());
        }
    }
};

// The generated main() creates the application object before the tests run, which the widgets here
// need.
QTEST_MAIN(TstScroll)
#include "tst_scroll.moc"
