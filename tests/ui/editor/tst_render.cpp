// Pictures of real editors, checked at pixel positions computed from the
// cell geometry: column X at (X - H) * CW, line L at (L - FStartLine) * LH.
#include "ViewFixture.h"

#include "core/syntax/ScannerProbe.h"

using namespace quillet;

namespace {
// These are compared exactly with single pixels, so the positions chosen must be free of blended
// glyph edges.
const QColor White(0xFF, 0xFF, 0xFF);
const QColor CaretGreen(0x00, 0x80, 0x00);
const QColor Separator(0xC0, 0xC0, 0xC0);
const QColor SelectionTint(0xF4, 0xF4, 0xF4);
const QColor DebugBand(0xFF, 0xD9, 0xE6);
const QColor TreeItem(0xE6, 0xE6, 0xE6);
} // namespace

// Changes made to a fixture between two grabs show in the second one, which lets a test compare on
// and off, or before and after, with the same editor.
class TstRender : public QObject {
    Q_OBJECT

private slots:
    void emptyDocument() {
        TViewFixture f;
        f.Edit->FSepLinePaint = true;
        const QImage img = f.Text();
        // The caret: two pixel columns at x - 1 and x, x = CW, one line high.
        for (int y : {0, f.LH() - 1}) {
            // With cells 8 wide and 17 high the bar covers x = 7 and 8 for y = 0 to 16. Both ends
            // are probed here, and the neighbours on either side and the row beneath must stay
            // white.
            QCOMPARE(img.pixelColor(f.CW() - 1, y), CaretGreen);
            QCOMPARE(img.pixelColor(f.CW(), y), CaretGreen);
        }
        QCOMPARE(img.pixelColor(f.CW() + 1, 5), White);
        QCOMPARE(img.pixelColor(f.CW() - 2, 5), White);
        QCOMPARE(img.pixelColor(f.CW(), f.LH()), White);
        QCOMPARE(img.pixelColor(300, 100), White);
        QCOMPARE(img.pixelColor(81 * f.CW(), 100), Separator);
    }

    void pageSeparator_data() {
        QTest::addColumn<int>("scroll");
        QTest::newRow("not scrolled") << 0;
        QTest::newRow("scrolled by 7") << 7;
        QTest::newRow("scrolled by 30") << 30;
    }
    void pageSeparator() {
        QFETCH(int, scroll);
        // The long second line gives the horizontal scroll bar something to scroll over.
        TViewFixture f(QStringLiteral("x\n") + QString(200, u'/'));
        f.Edit->FSepLinePaint = true;
        f.Edit->FHorzScrollBar->setValue(scroll);
        // A scroll bar clamps values outside its range, so this proves the scroll took place
        // before positions are derived from it.
        QCOMPARE(f.Edit->FHorsStartPos, scroll);
        const QImage img = f.Text();
        // The separator moves with the text: with 8-pixel cells it is at x = 648 unscrolled, 592
        // after 7 columns and 408 after 30.
        const int x = (81 - scroll) * f.CW();
        // Right of 80 columns on the short line too, one pixel wide.
        QCOMPARE(img.pixelColor(x, 2), Separator);
        // Two lines of 17 pixels end at y = 34, so y = 200 shows that the separator also runs
        // below the last line.
        QCOMPARE(img.pixelColor(x, 200), Separator);
        QCOMPARE(img.pixelColor(x - 1, 200), White);
        QCOMPARE(img.pixelColor(x + 1, 200), White);
        f.Edit->FSepLinePaint = false;
        QCOMPARE(f.Text().pixelColor(x, 200), White);
    }

    // The glyph core of the character at a column has its class colour
    // under "Default".
    void runColours_data() {
        // Lines count from 0 and columns from 1, and each column must fall on a visible character
        // inside the run. In the second PHP line, column 8 is the "s" of strlen, 16 the "x" of the
        // string, 24 the "4" and 31 the "n" of note.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QColor>("colour");
        const QString php =
            QStringLiteral("<?php\n$abc = strlen('xyz') + 42; // note\necho 1;\n?>");
        QTest::newRow("php tag") << php << int(smPHP) << 0 << 3 << QColor(0xFF0000);
        QTest::newRow("php variable") << php << int(smPHP) << 1 << 2 << QColor(0x808080);
        QTest::newRow("php function") << php << int(smPHP) << 1 << 8 << QColor(0x0000FF);
        QTest::newRow("php string") << php << int(smPHP) << 1 << 16 << QColor(0x008000);
        QTest::newRow("php digit") << php << int(smPHP) << 1 << 24 << QColor(0xFF0000);
        QTest::newRow("php comment") << php << int(smPHP) << 1 << 31 << QColor(0xF5B405);
        QTest::newRow("php reserved") << php << int(smPHP) << 2 << 2 << QColor(0x4B87FF);
        const QString html = QStringLiteral("<div class=\"box\">Hi</div>\n<!-- note -->");
        QTest::newRow("html tag") << html << int(smHTML) << 0 << 3 << QColor(0x2F97FF);
        QTest::newRow("html attribute") << html << int(smHTML) << 0 << 7 << QColor(0x808000);
        QTest::newRow("html value") << html << int(smHTML) << 0 << 14 << QColor(0x800080);
        QTest::newRow("html text") << html << int(smHTML) << 0 << 18 << QColor(Qt::black);
        QTest::newRow("html comment") << html << int(smHTML) << 1 << 7 << QColor(0xADADAD);
        const QString css = QStringLiteral("body {\n  color: red;\n}\n/* note */");
        // The style tag has a colour of its own, different from the html tag row above, although
        // the text is scanned as HTML.
        QTest::newRow("css tag") << QStringLiteral("<style>p { color: red; }</style>")
                                 << int(smHTML) << 0 << 3 << QColor(0xFF8000);
        QTest::newRow("css attribute in html") << QStringLiteral("<style>p { color: red; }</style>")
                                               << int(smHTML) << 0 << 13 << QColor(0x8000FF);
        QTest::newRow("css attribute") << css << int(smCSS) << 1 << 4 << QColor(0x8000FF);
        QTest::newRow("css comment") << css << int(smCSS) << 3 << 5 << QColor(0xA4A4A4);
        const QString js = QStringLiteral("var s = \"q\";\nwindow.alert(5);");
        QTest::newRow("js reserved") << js << int(smJS) << 0 << 2 << QColor(0x0000FF);
        QTest::newRow("js string") << js << int(smJS) << 0 << 10 << QColor(0x008000);
        QTest::newRow("js object") << js << int(smJS) << 1 << 3 << QColor(0xC46200);
        QTest::newRow("js digit") << js << int(smJS) << 1 << 14 << QColor(0xFF0000);
    }
    void runColours() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QColor, colour);
        TViewFixture f(text, TScanMode(mode));
        // The caret's green pixels could otherwise be taken for glyph ink in the measured cell.
        f.ParkCaret(); // out of the picture
        const QImage img = f.Text();
        // The rectangle is exactly one cell, so neighbouring runs add no colour to the result.
        const QColor ink = Ink(img, QRect(f.X(column), f.Y(line), f.CW(), f.LH()));
        QVERIFY2(Near(ink, colour), qPrintable(ink.name() + " vs " + colour.name()));
    }

    // Bold classes draw heavier glyphs than the same class with bold off.
    void bold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("cls");
        QTest::newRow("php reserved")
            << "<?php echo 1; ?>" << int(smPHP) << 7 << int(ccPHPReserved);
        QTest::newRow("php tag") << "<?php echo 1; ?>" << int(smPHP) << 1 << int(ccPHPTags);
        QTest::newRow("css attribute")
            << "a { color: red; }" << int(smCSS) << 5 << int(ccCSSAttributes);
        QTest::newRow("js object") << "window.x = 1;" << int(smJS) << 1 << int(ccJSObjects);
    }
    void bold() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, column);
        QFETCH(int, cls);
        TViewFixture f(text, TScanMode(mode));
        f.ParkCaret();
        // Four cells stay inside one run in each row, for example columns 7 to 10 for "echo".
        const QRect cells(f.X(column), 0, 4 * f.CW(), f.LH());
        // If the class were not bold by default, both grabs would be alike and the comparison
        // would mean nothing.
        QVERIFY(DefaultStyle().Bold[size_t(cls)]);
        const int heavy = InkCount(f.Text(), cells);
        f.View.Style.BoldAr[size_t(cls)] = false;
        const int light = InkCount(f.Text(), cells);
        QVERIFY2(heavy > light, qPrintable(QStringLiteral("%1 <= %2").arg(heavy).arg(light)));
    }

    void eachEditorPaintsWithItsOwnerSettings() {
        TViewFixture a(QStringLiteral("x"));
        TViewFixture b(QStringLiteral("x"));
        b.View.Style.ColorAr[ccBackground] = RGBColor(0x000080);
        // The point lies to the right of and below the single "x", so it shows plain background.
        // Editor a is grabbed after b, which would reveal a colour leaking from one to the other.
        QCOMPARE(b.Text().pixelColor(500, 100), QColor(0x00, 0x00, 0x80));
        QCOMPARE(a.Text().pixelColor(500, 100), White);
    }

    void invisibleStates() {
        // Text in ScanNull and ScanCSSVal is not drawn; the runs around it are.
        TViewFixture f(QStringLiteral("abc def ghi"), smTXT);
        f.ParkCaret();
        for (TState hidden : {ScanNull, ScanCSSVal}) {
            // The records replace the scanner's own result. Each pairs a start column with a
            // state: the hidden run covers columns 5 to 8, "def" and the blank after it, and 12 is
            // one past the end of the text.
            WriteRecord(TScannerProbe::Records(f.Edit->Model().FScanner), 0,
                        {{1, ScanNormal}, {5, hidden}, {9, ScanNormal}, {12, ScanNormal}});
            const QImage img = f.Text();
            QCOMPARE(InkCount(img, QRect(f.X(5), 0, 3 * f.CW(), f.LH())), 0);
            QVERIFY(InkCount(img, QRect(f.X(1), 0, 3 * f.CW(), f.LH())) > 0);
            QVERIFY(InkCount(img, QRect(f.X(9), 0, 3 * f.CW(), f.LH())) > 0);
        }
    }

    void selection() {
        // The lines hold only blanks, so no glyph can disturb an exact colour comparison.
        TViewFixture f(QStringLiteral("    \n    \n    \n    "));
        // Same line, columns 2 to 4.
        f.Edit->Model().SetSelection(TPos{2, 0}, TPos{4, 0});
        // Parking follows each new selection so that the caret bar cannot cover the pixels
        // compared.
        f.ParkCaret();
        QImage img = f.Text();
        // The end column is exclusive. Columns 2 and 3 are tinted, x = 16 to 31 with 8-pixel
        // cells, and column 4 is white again.
        QCOMPARE(img.pixelColor(f.X(2), 3), SelectionTint);
        QCOMPARE(img.pixelColor(f.X(4) - 1, f.LH() - 1), SelectionTint);
        QCOMPARE(img.pixelColor(f.X(4), 3), White);
        QCOMPARE(img.pixelColor(f.X(2) - 1, 3), White);
        QCOMPARE(img.pixelColor(f.X(2), f.LH()), White);

        // Across lines: the rest of the first line, whole lines between, the
        // start of the last; made upward it paints the same.
        f.Edit->Model().SetSelection(TPos{3, 0}, TPos{2, 2});
        f.ParkCaret();
        const QImage down = f.Text();
        QCOMPARE(down.pixelColor(f.X(3), f.Y(0)), SelectionTint);
        QCOMPARE(down.pixelColor(f.X(3) - 1, f.Y(0)), White);
        // x = 0 lies left of column 1, and x = 800 far beyond the four blanks, so a fully selected
        // line is tinted across the margin and the empty space too.
        QCOMPARE(down.pixelColor(0, f.Y(1)), SelectionTint);
        QCOMPARE(down.pixelColor(800, f.Y(1)), SelectionTint);
        QCOMPARE(down.pixelColor(0, f.Y(2)), SelectionTint);
        QCOMPARE(down.pixelColor(f.X(2), f.Y(2)), White);
        QCOMPARE(down.pixelColor(0, f.Y(3)), White);
        f.Edit->Model().SetSelection(TPos{2, 2}, TPos{3, 0});
        f.ParkCaret();
        // Comparing whole pictures covers the pixels not probed above: swapping the two ends must
        // change nothing.
        QCOMPARE(f.Text(), down);
    }

    void blockEdges() {
        // Line 1 opens a block (level 1), line 2 a nested one (level 2) that
        // closes on line 4; "{ }" on line 3 stays on its line.
        TViewFixture f(QStringLiteral("<?php\nif (1) {\n  while (1) {\n    f() { };\n  }\n}\n"
                                      "?>"));
        f.Edit->FBlockEdgingPaint = true;
        f.ParkCaret();
        const QImage img = f.Text();
        // The edge is placed half a cell left of the closing brace's column. With 8-pixel cells
        // the outer one is at x = 4 and the inner one at x = 20.
        const int half = f.CW() / 2;
        const QColor level1(0x8D, 0xA8, 0xCB);
        const QColor level2(0xFF, 0xB0, 0x62);
        // Outer block: "}" at column 1 of line 5.
        int xl = f.X(1) - half;
        // The top tick lies one pixel above the opening line and the bottom tick on the first
        // pixel row after the closing line, here y = 16 and y = 102 for 17-pixel lines.
        QCOMPARE(img.pixelColor(xl, f.Y(1) - 1), level1); // top tick
        // A tick is 2 * half pixels long, x = 4 to 11 for the outer block, so x = 12 must be
        // white.
        QCOMPARE(img.pixelColor(xl + 2 * half - 1, f.Y(1) - 1), level1);
        QCOMPARE(img.pixelColor(xl, f.Y(3) + 5), level1); // along the side
        QCOMPARE(img.pixelColor(xl, f.Y(6)), level1);     // bottom tick
        QCOMPARE(img.pixelColor(xl + 2 * half - 1, f.Y(6)), level1);
        QCOMPARE(img.pixelColor(xl + 2 * half, f.Y(6)), White);
        // Inner block: "}" at column 3 of line 4.
        xl = f.X(3) - half;
        QCOMPARE(img.pixelColor(xl, f.Y(2) - 1), level2);
        QCOMPARE(img.pixelColor(xl, f.Y(3) + 8), level2);
        QCOMPARE(img.pixelColor(xl, f.Y(5)), level2);
        // The one-line block at column 11 of line 3 has none.
        xl = f.X(12) - half;
        QCOMPARE(img.pixelColor(xl, f.Y(3) - 1), White);
        QCOMPARE(img.pixelColor(xl, f.Y(4)), White);

        f.Edit->FBlockEdgingPaint = false;
        // The probe is the outer block's side, which had its colour in the first grab.
        QCOMPARE(f.Text().pixelColor(f.X(1) - half, f.Y(3) + 5), White);
    }

    void blockEnclosingTheView() {
        QString text = QStringLiteral("<?php\nif (1) {\n");
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("\n");
        text += QStringLiteral("}\n?>");
        TViewFixture f(text);
        f.Edit->FBlockEdgingPaint = true;
        f.Edit->FVertScrollBar->setValue(20);
        QCOMPARE(f.Edit->FStartLine, 20);
        const QImage img = f.Text();
        const int xl = f.X(1) - f.CW() / 2;
        // The side has to reach both the first and the last pixel row, although the opening line
        // is above the view.
        QCOMPARE(img.pixelColor(xl, 0), QColor(0x8D, 0xA8, 0xCB));
        QCOMPARE(img.pixelColor(xl, img.height() - 1), QColor(0x8D, 0xA8, 0xCB));
    }

    void debugLine() {
        TViewFixture f(QStringLiteral("a\nb\nc"));
        f.ParkCaret();
        f.Edit->FDebugCurLine = 2; // 1-based: the second line
        const QImage img = f.Text();
        // The band covers the full width, past the one-letter text and into the left margin, down
        // to the last pixel row of its line. The lines on both sides stay white.
        QCOMPARE(img.pixelColor(500, f.Y(1)), DebugBand);
        QCOMPARE(img.pixelColor(0, f.Y(1) + f.LH() - 1), DebugBand);
        QCOMPARE(img.pixelColor(500, f.Y(0)), White);
        QCOMPARE(img.pixelColor(500, f.Y(2)), White);
    }

    void numberGutter_data() {
        QTest::addColumn<TScreenScale>("scale");
        // This is the expected gap between the last digit and the right edge of the gutter; its
        // width is 50 pixels at each scale.
        QTest::addColumn<int>("margin");
        QTest::newRow("1.0") << ss100 << 5;
        QTest::newRow("1.25") << ss125 << 0;
        QTest::newRow("1.5") << ss150 << 0;
    }
    void numberGutter() {
        QFETCH(TScreenScale, scale);
        QFETCH(int, margin);
        QString text;
        // Twelve lines are enough to reach two-digit numbers: the line at index 9 is labelled
        // "10".
        for (int i = 0; i < 12; ++i)
            text += QStringLiteral("x\n");
        TViewFixture f(text);
        f.View.ScreenScale = scale;
        const QImage img = f.Gutter();
        const QColor grey(0xD7, 0xD7, 0xD7);
        const int Wn = img.width();
        QCOMPARE(Wn, 50);
        QCOMPARE(img.pixelColor(1, 1), grey);
        QCOMPARE(img.pixelColor(Wn - 1, img.height() - 2), QColor(0xC0, 0xC0, 0xC0));
        // Right-aligned white digits ending 5 pixels from the edge.
        const QColor white(0xFF, 0xFF, 0xFF);
        auto cell = [&](int x, int line) { return QRect(x, line * f.LH(), f.CW(), f.LH()); };
        // At scale 1.0 with 8-pixel cells the last digit fills x = 37 to 44 and the tens digit x =
        // 29 to 36. For "1" the tens cell must therefore be empty.
        QCOMPARE(Ink(img, cell(Wn - margin - f.CW(), 0), grey), white); // "1"
        QCOMPARE(InkCount(img, cell(Wn - margin - 2 * f.CW(), 0), grey), 0);
        QCOMPARE(Ink(img, cell(Wn - margin - 2 * f.CW(), 9), grey), white); // "10"
        QCOMPARE(Ink(img, cell(Wn - margin - f.CW(), 9), grey), white);
        QCOMPARE(InkCount(img, QRect(Wn - margin, 0, 4, 12 * f.LH()), grey), 0);
    }

    void backArrow() {
        TViewFixture f(QStringLiteral("a\nb\nc"));
        f.Edit->FBackRefY = 1;
        const QImage img = f.Gutter();
        // Somewhere in the 12 x 10 box at (3, LH + 3) the arrow is drawn; its
        // black background is not.
        const QRect box(3, f.LH() + 3, 12, 10);
        const QColor grey(0xD7, 0xD7, 0xD7);
        QVERIFY(InkCount(img, box, grey) > 10);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QVERIFY(img.pixelColor(x, y) != QColor(Qt::black));
        QCOMPARE(InkCount(img, QRect(3, 3, 12, 10), grey), 0);
    }

    void backArrowClick() {
        TViewFixture f(Lines(5));
        // FBackRefY is the line in this editor that shows the arrow; the other two values are what
        // the callback receives as document and line.
        f.Edit->FBackRefY = 2;
        f.Edit->FBackDocID = 7;
        f.Edit->FBackY = 40;
        QList<QPair<int, int>> jumps;
        f.Edit->FOnBackRef = [&](int id, int y) {
            jumps << qMakePair(id, y);
            return false; // as if that document were closed
        };
        // NumClick takes no position and acts on what the last NumMouseMove found, so a move has
        // to come before each click.
        f.Edit->NumMouseMove(5, f.LH() + 3); // over line 1
        QVERIFY(!f.Edit->FRefArrowBackActiv);
        f.Edit->NumClick();
        // A click off the arrow's line keeps the arrow, and the single entry in jumps below shows
        // that it did not call back either.
        QCOMPARE(f.Edit->FBackRefY, 2);
        f.Edit->NumMouseMove(5, 2 * f.LH() + 3);
        QVERIFY(f.Edit->FRefArrowBackActiv);
        QCOMPARE(f.Edit->FNumBox->cursor().shape(), Qt::PointingHandCursor);
        f.Edit->NumClick();
        QCOMPARE(f.Edit->FBackRefY, -1); // the arrow is gone either way
        QCOMPARE(jumps, (QList<QPair<int, int>>{{7, 40}}));
        QCOMPARE(f.Edit->FNumBox->cursor().shape(), Qt::ArrowCursor);
    }

    void screenAnchor() {
        TViewFixture f(Lines(50));
        f.Edit->ScrollTo(10);
        f.Edit->Model().SetCursor(6, 12);
        // The returned value is the gutter's width; the box's own x position below does not
        // include it.
        QCOMPARE(f.Edit->CreateScreenAnchorBox(), f.Edit->FNumBox->width());
        QWidget* a = f.Edit->FScreenAnchorBox;
        QVERIFY(a && a->parentWidget() == f.Edit.get());
        QCOMPARE(a->geometry(), QRect(6 * f.CW(), (12 - 10 + 1) * f.LH(), 0, 0));
        f.Edit->FreeScreenAnchorBox();
        QVERIFY(!f.Edit->FScreenAnchorBox);
    }

    void breakpointStrip() {
        TViewFixture f(Lines(40));
        f.Edit->FDebugBreakPointArray = {2, 5, 1};
        f.Edit->ScrollTo(1);
        f.Edit->Update();
        const QImage img = f.Edit->FDebugBox->grab().toImage();
        const QColor silver(192, 192, 192);
        const QColor red(255, 0, 0);
        const int LH = f.LH();
        // The strip is as wide as a line is high, so each row is a square cell and LH / 2 hits the
        // middle of its circle.
        QCOMPARE(img.width(), LH);
        QCOMPARE(img.pixelColor(1, 1), silver);
        // Line N sits in row N - 1 - F.
        QCOMPARE(img.pixelColor(LH / 2, LH / 2), red);          // line 2
        QCOMPARE(img.pixelColor(LH / 2, 3 * LH + LH / 2), red); // line 5
        QCOMPARE(img.pixelColor(LH / 2, LH + LH / 2), silver);  // line 3
        QCOMPARE(img.pixelColor(1, LH / 2), silver);            // left of the circle
        QCOMPARE(img.pixelColor(LH / 2, 1), silver);            // above it
    }

    void treeItemHighlight() {
        // "foo(" and "foo" at the line end are marked; "fooBar" and "foo_x"
        // are not.
        TViewFixture f(QStringLiteral("<?php\nfoo(1); fooBar(); foo_x; foo"));
        f.ParkCaret();
        // The state is read from the second letter of the first "foo", so the search asks for the
        // state that word really has.
        f.Edit->FindAndSelectAll(QStringLiteral("foo"), f.Edit->Model().FScanner.GetStatePos(2, 1));
        const QImage img = f.Text();
        // The last pixel row of the line shows the highlight's background without glyph ink, so it
        // can be compared exactly.
        const int bottom = f.Y(1) + f.LH() - 1; // below the glyphs
        QCOMPARE(img.pixelColor(f.X(1), bottom), TreeItem);
        QCOMPARE(img.pixelColor(f.X(4) - 1, bottom), TreeItem);
        QCOMPARE(img.pixelColor(f.X(4), bottom), White);
        QCOMPARE(img.pixelColor(f.X(9), bottom), White);  // fooBar
        QCOMPARE(img.pixelColor(f.X(20), bottom), White); // foo_x
        // Column 27 is the middle letter of the last "foo", which starts at column 26 and ends the
        // text.
        QCOMPARE(img.pixelColor(f.X(27), bottom), TreeItem);

        // Another state requested: nothing is marked.
        f.Edit->FindAndSelectAll(QStringLiteral("foo"), ScanCSSTag);
        QCOMPARE(f.Text().pixelColor(f.X(1), bottom), White);
    }

    void unscannedLineStopsThePaint() {
        TViewFixture f(QStringLiteral("abc\ndef"));
        f.Edit->FSepLinePaint = true;
        TScannerProbe::Records(f.Edit->Model().FScanner).Reset(0);
        const QImage img = f.Text();
        QCOMPARE(InkCount(img, img.rect()), 0); // no text, caret or separator
    }

    void horizontalScrollKeepsCells() {
        // Column H + 1 starts at x = CW after scrolling by H columns, also far
        // into a long line of one state (runs of 512).
        QString line(2000, u'a');
        // Index 1500 is column 1501, well past the first two runs of 512.
        line[1500] = u'W';
        TViewFixture f(QStringLiteral("<?php\n") + line, smTXT);
        // The caret stays at column 1 of the line above, so after scrolling it is out of the
        // picture and adds no ink to the cells measured.
        f.Edit->Model().SetCursor(1, 0);
        f.Edit->FHorzScrollBar->setValue(1500);
        QCOMPARE(f.Edit->FHorsStartPos, 1500);
        const QImage img = f.Text();
        const QRect w(f.CW(), f.Y(1), f.CW(), f.LH());
        const QRect a(2 * f.CW(), f.Y(1), f.CW(), f.LH());
        // After scrolling, column 1501 is at (1501 - 1500) * 8 = 8, the first full cell. "W" has
        // more ink than "a", so a shift by even one column would leave the first cell without the
        // surplus and fail here.
        QVERIFY(InkCount(img, w) > InkCount(img, a));
    }
};

QTEST_MAIN(TstRender)
#include "tst_render.moc"
