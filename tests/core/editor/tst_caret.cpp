// The caret and the selection on the model alone: caret keys, the mouse and
// the double click, each as a table of start, action and the caret and
// selection after it. Documents are written with "|" between lines; "#N"
// stands for N lines "L0" to "L<N-1>".
#include "EditFixture.h"

using namespace quillet;

// Test columns store their values as QVariant, which needs the type known to Qt's meta-type
// system. The macro specialises a Qt template, so it has to stand outside the namespaces and name
// the type in full.
Q_DECLARE_METATYPE(quillet::TCaretMove)

namespace {

// "#3" becomes "L0|L1|L2"; other text comes back unchanged. If no number follows the "#", toInt
// gives 0 and the result is an empty document. A test document that should itself begin with "#"
// cannot be written this way.
QString Doc(const QString& doc) {
    if (!doc.startsWith(u'#'))
        return doc;
    QStringList lines;
    for (int i = 0; i < doc.mid(1).toInt(); ++i)
        lines << QStringLiteral("L%1").arg(i);
    return lines.join(u'|');
}

// The base host only counts how often the commands were switched off. This one keeps the last
// state, so a test can tell "switched off" (0) from "never told" (-1).
struct TRecordingSelection : TRecordingHost {
    // What Cut, Copy and Delete were last set to; -1 when not touched.
    int lastSelection = -1;
    void SelectionCommands(bool enabled) override {
        // Keeps the base's count of switch-offs going, which this override would otherwise cut
        // off.
        TRecordingHost::SelectionCommands(enabled);
        lastSelection = enabled ? 1 : 0;
    }
};

} // namespace

class TstCaret : public QObject {
    Q_OBJECT

private slots:
    // A caret key from the caret, with the selection from anchor to the
    // caret (none when they are equal). "mouse" starts a mouse selection at
    // the caret first. Page keys see a view whose first line is `first` and
    // whose page is `page` lines.
    void moves_data() {
        // The order of the columns is the order of the << values in each row, and moves() fetches
        // them by these names and types. A new column has to be added in the row and page helpers,
        // in the mouse row and in moves().
        QTest::addColumn<QString>("doc");
        QTest::addColumn<TPos>("anchor");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<TCaretMove>("move");
        QTest::addColumn<bool>("extend");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("page");
        QTest::addColumn<TPos>("wantCaret");
        QTest::addColumn<TPos>("wantAnchor");
        QTest::addColumn<TPos>("wantEnd");
        QTest::addColumn<int>("wantScroll");
        const auto row = [](const char* name, const QString& doc, TPos anchor, TPos caret,
                            TCaretMove move, bool extend, TPos wantCaret, TPos wantAnchor,
                            TPos wantEnd) {
            QTest::newRow(name) << doc << anchor << caret << false << move << extend << 0 << 1
                                << wantCaret << wantAnchor << wantEnd << 0;
        };
        // Lines of 26, 5 and 22 characters, so their ends are at columns 27, 6 and 23. Going down
        // from column 20 has to shorten to 6 on "hello", while column 6 fits on the line after it.
        const QString three = "abcdefghijklmnopqrstuvwxyz|hello|0123456789012345678901";
        // Plain moves.
        row("Right at the end of the last line stays", "ab|cd", {3, 1}, {3, 1}, cmRight, false,
            {3, 1}, {3, 1}, {3, 1});
        row("Right at a line end goes to the next line", "ab|cd", {3, 0}, {3, 0}, cmRight, false,
            {1, 1}, {1, 1}, {1, 1});
        // The caret may stand past the text, here at column 7 where the line ends at 3. Right
        // treats that like the line end instead of moving on to column 8.
        row("Right beyond a line end goes to the next line", "ab|cd", {7, 0}, {7, 0}, cmRight,
            false, {1, 1}, {1, 1}, {1, 1});
        row("Right inside a line", "ab|cd", {1, 0}, {1, 0}, cmRight, false, {2, 0}, {2, 0}, {2, 0});
        row("Left at column 1 goes to the previous end", "ab|cd", {1, 1}, {1, 1}, cmLeft, false,
            {3, 0}, {3, 0}, {3, 0});
        row("Left at the document start stays", "ab", {1, 0}, {1, 0}, cmLeft, false, {1, 0}, {1, 0},
            {1, 0});
        // Left goes straight from 9 to the line end at 3, not one step to 8.
        row("Left from beyond the line end comes back to it", "ab", {9, 0}, {9, 0}, cmLeft, false,
            {3, 0}, {3, 0}, {3, 0});
        row("Down onto a short line goes to its end", three, {20, 0}, {20, 0}, cmDown, false,
            {6, 1}, {6, 1}, {6, 1});
        row("Down onto a long line keeps the column", three, {6, 1}, {6, 1}, cmDown, false, {6, 2},
            {6, 2}, {6, 2});
        row("Up on line 0 stays", "abc", {2, 0}, {2, 0}, cmUp, false, {2, 0}, {2, 0}, {2, 0});
        row("Down on the last line stays", "ab|cd", {2, 1}, {2, 1}, cmDown, false, {2, 1}, {2, 1},
            {2, 1});
        row("Home", "abc|defg", {3, 1}, {3, 1}, cmLineStart, false, {1, 1}, {1, 1}, {1, 1});
        row("End", "abc|defg", {2, 1}, {2, 1}, cmLineEnd, false, {5, 1}, {5, 1}, {5, 1});
        row("End from beyond the line end", "abc|defg", {9, 0}, {9, 0}, cmLineEnd, false, {4, 0},
            {4, 0}, {4, 0});
        row("Ctrl+Home", "abc|defg", {3, 1}, {3, 1}, cmDocStart, false, {1, 0}, {1, 0}, {1, 0});
        row("Ctrl+End", "abc|defg", {2, 0}, {2, 0}, cmDocEnd, false, {5, 1}, {5, 1}, {5, 1});
        // Shift extends from the anchor; without it the selection goes.
        row("Shift+Right selects from the caret", "abcd", {2, 0}, {2, 0}, cmRight, true, {3, 0},
            {2, 0}, {3, 0});
        row("Shift+Right extends a selection", "abcd", {1, 0}, {3, 0}, cmRight, true, {4, 0},
            {1, 0}, {4, 0});
        // The end may lie before the anchor. The selection keeps its direction, so the anchor
        // stays at {2, 1} while the end moves up to {3, 0}; between them are the line break and
        // "c".
        row("Shift+Left across a line break", "ab|cd", {2, 1}, {1, 1}, cmLeft, true, {3, 0}, {2, 1},
            {3, 0});
        row("Shift+Up back to the anchor selects nothing", "ab|cd", {2, 0}, {2, 1}, cmUp, true,
            {2, 0}, {2, 0}, {2, 0});
        // Anchor and end both land on the new caret at 4. The move starts from the caret, not from
        // an edge of the old selection.
        row("an unshifted move drops the selection", "abcd", {2, 0}, {3, 0}, cmRight, false, {4, 0},
            {4, 0}, {4, 0});
        row("Shift+Home", "abc|defg", {3, 1}, {3, 1}, cmLineStart, true, {1, 1}, {3, 1}, {1, 1});
        row("Ctrl+Shift+End", "abc|defg", {2, 0}, {2, 0}, cmDocEnd, true, {5, 1}, {2, 0}, {5, 1});
        // During a mouse selection that has selected nothing the arrows move
        // the caret only.
        QTest::newRow("arrow during an empty mouse selection")
            << "abcd" << TPos{2, 0} << TPos{2, 0} << true << cmRight << false << 0 << 1
            << TPos{3, 0} << TPos{2, 0} << TPos{2, 0} << 0;

        // Page keys: the view scrolls by a page when it can.
        const auto page = [](const char* name, TPos caret, TCaretMove move, bool extend, int first,
                             int page, TPos wantCaret, TPos wantEnd, int wantScroll) {
            // The document has the lines L0 to L199, so a line ends at column 3, 4 or 5 depending
            // on the digits in its number. The anchor is fixed at {1, 100}, and a positive scroll
            // means down.
            QTest::newRow(name) << "#200" << TPos{1, 100} << caret << false << move << extend
                                << first << page << wantCaret << TPos{1, 100} << wantEnd
                                << wantScroll;
        };
        // The selection (1,100) to the caret stays as it was without Shift.
        page("Page Down moves one page", {2, 102}, cmPageDown, false, 95, 20, {2, 122}, {2, 102},
             20);
        page("Page Down brings a caret beyond the line end back to it", {9, 102}, cmPageDown, false,
             95, 5, {5, 107}, {9, 102}, 5);
        // 190 + 20 = 210 is past the last line, so the caret stops at 199. The view still scrolls
        // by the full page.
        page("Page Down stops at the last line", {1, 190}, cmPageDown, false, 170, 20, {1, 199},
             {1, 190}, 20);
        page("Page Down near the end does nothing", {1, 198}, cmPageDown, false, 185, 20, {1, 198},
             {1, 198}, 0);
        page("Shift+Page Down near the end goes to the last line's end", {1, 198}, cmPageDown, true,
             185, 20, {5, 199}, {5, 199}, 0);
        page("Page Up moves one page", {3, 110}, cmPageUp, false, 100, 20, {3, 90}, {3, 110}, -20);
        // 105 - 20 = 85, and "L85" ends at column 4, so column 5 has to give way.
        page("Page Up puts the caret within the shorter line", {5, 105}, cmPageUp, false, 100, 20,
             {4, 85}, {5, 105}, -20);
        page("Page Up stops at line 0", {2, 15}, cmPageUp, false, 25, 20, {2, 0}, {2, 15}, -20);
        page("Page Up at the top does nothing", {2, 3}, cmPageUp, false, 0, 20, {2, 3}, {2, 3}, 0);
        // The expected scroll is 0 although the first line equals the page size; with the first
        // line at 25, two rows up, the view does scroll.
        page("Shift+Page Up at the top goes to the start", {2, 3}, cmPageUp, true, 20, 20, {1, 0},
             {1, 0}, 0);
        page("Shift+Page Down selects to the caret", {2, 102}, cmPageDown, true, 95, 20, {2, 122},
             {2, 122}, 20);
    }
    void moves() {
        QFETCH(QString, doc);
        QFETCH(TPos, anchor);
        QFETCH(TPos, caret);
        QFETCH(bool, mouse);
        QFETCH(TCaretMove, move);
        QFETCH(bool, extend);
        QFETCH(int, first);
        QFETCH(int, page);
        QFETCH(TPos, wantCaret);
        QFETCH(TPos, wantAnchor);
        QFETCH(TPos, wantEnd);
        QFETCH(int, wantScroll);
        TEditorModel m;
        TRecordingSelection host;
        m.SetHost(&host);
        Load(m, Doc(doc));
        // Also puts the caret at its starting place, since Load was given none and left it at the
        // default position.
        m.SetSelection(anchor, caret);
        if (mouse)
            m.MousePress(caret, false);
        // The result is the number of lines the view has to scroll, negative for up. It is 0 for
        // the keys that are not page keys.
        QCOMPARE(m.MoveCaret(move, extend, first, page), wantScroll);
        QCOMPARE(m.CaretPos(), wantCaret);
        QCOMPARE(m.SelectedRange().Anchor, wantAnchor);
        // The check of the commands below leaves out the mouse row and page keys without Shift,
        // because those moves leave the selection alone.
        QCOMPARE(m.SelectedRange().End, wantEnd);
        // Cut, Copy and Delete follow wherever the selection was touched.
        if (!mouse && (extend || (move != cmPageUp && move != cmPageDown)))
            QCOMPARE(host.lastSelection, int(wantAnchor != wantEnd));
        // Moving the caret must neither change the text nor mark the document as modified.
        QCOMPARE(Lines(m), Doc(doc));
        QVERIFY(!m.Modified());
    }

    // Mouse steps: "press x y", "shift-press x y" (extending), "drag x y",
    // "release", "dblclick" (the word at the caret, then the press of the
    // double click), "shift" (the Shift key itself), "right" (the arrow). Positions are as the
    // widget computes them from pixels, not yet limited to the text.
    void mouse_data() {
        // There is no column for the selection's end, because in these rows it is where the caret
        // is; mouse() compares it with wantCaret.
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<TPos>("wantCaret");
        QTest::addColumn<TPos>("wantAnchor");
        QTest::addColumn<bool>("wantStarted");
        QTest::newRow("press") << "abcdef|ghijkl" << QStringList{"press 3 1"} << TPos{3, 1}
                               << TPos{3, 1} << true;
        QTest::newRow("press past the line end")
            << "ab|cdef" << QStringList{"press 9 0"} << TPos{3, 0} << TPos{3, 0} << true;
        QTest::newRow("press below the last line")
            << "ab|cdef" << QStringList{"press 2 7"} << TPos{2, 1} << TPos{2, 1} << true;
        QTest::newRow("press left of column 1")
            << "ab|cdef" << QStringList{"press 0 1"} << TPos{1, 1} << TPos{1, 1} << true;
        // The release ends the started state, so wantStarted is false here, while the rows that
        // stop at a press expect true.
        QTest::newRow("drag selects from the press")
            << "abcdef|ghijkl|mnopqr" << QStringList{"press 2 0", "drag 4 1", "release"}
            << TPos{4, 1} << TPos{2, 0} << false;
        // Line -1 is limited to 0 and column 30 to 7, the end of "abcdef". The end then lies
        // before the anchor.
        QTest::newRow("drag past the end and above the text")
            << "abcdef|gh" << QStringList{"press 2 1", "drag 30 -1"} << TPos{7, 0} << TPos{2, 1}
            << true;
        QTest::newRow("Shift and a press extend from the anchor")
            << "abcdef|ghijkl|mnopqr"
            << QStringList{"press 2 0", "drag 4 1", "release", "shift-press 2 2"} << TPos{2, 2}
            << TPos{2, 0} << true;
        QTest::newRow("a plain press drops the selection")
            << "abcdef|ghijkl" << QStringList{"press 2 0", "drag 4 1", "release", "press 1 0"}
            << TPos{1, 0} << TPos{1, 0} << true;
        // "bar" fills columns 5 to 7, so the anchor is 5 and the caret goes to 8, just past the
        // word. This press does not count as starting a selection.
        QTest::newRow("the press of a double click goes to the word's end")
            << "foo bar" << QStringList{"press 6 0", "release", "dblclick"} << TPos{8, 0}
            << TPos{5, 0} << false;
        QTest::newRow("dragging on from a double click extends from the word's start")
            << "foo bar baz" << QStringList{"press 6 0", "release", "dblclick", "drag 12 0"}
            << TPos{12, 0} << TPos{5, 0} << false;
        // Right alone would leave the selection at 2, as the mouse row in moves_data shows. The
        // Shift key moves the still empty selection to the caret at 3.
        QTest::newRow("Shift starts the selection at a caret moved meanwhile")
            << "abcdef" << QStringList{"press 2 0", "right", "shift"} << TPos{3, 0} << TPos{3, 0}
            << true;
    }
    void mouse() {
        QFETCH(QString, doc);
        QFETCH(QStringList, steps);
        QFETCH(TPos, wantCaret);
        QFETCH(TPos, wantAnchor);
        QFETCH(bool, wantStarted);
        TEditorModel m;
        TRecordingSelection host;
        m.SetHost(&host);
        Load(m, doc);
        for (const QString& step : steps) {
            const QStringList w = step.split(u' ');
            // Reads the numbers only when called, so steps without a position, such as "release",
            // never index past the end of w.
            const auto at = [&] { return TPos{w[1].toInt(), w[2].toInt()}; };
            if (w[0] == "press")
                m.MousePress(at(), false);
            else if (w[0] == "shift-press")
                m.MousePress(at(), true);
            else if (w[0] == "drag")
                m.MouseDrag(at());
            else if (w[0] == "release")
                m.MouseRelease();
            else if (w[0] == "dblclick") {
                // The word has to be selected first: this leaves the caret where it is, and the
                // press that follows moves it to the word's end.
                m.SelectWordAtCaret();
                m.MousePressAfterDoubleClick();
            } else if (w[0] == "shift")
                m.ShiftPressed();
            else if (w[0] == "right")
                m.MoveCaret(cmRight, false);
            else
                QFAIL(qPrintable(step));
        }
        QCOMPARE(m.CaretPos(), wantCaret);
        QCOMPARE(m.SelectedRange().Anchor, wantAnchor);
        QCOMPARE(m.SelectedRange().End, wantCaret);
        // Tells whether a mouse selection is still under way after the last step.
        QCOMPARE(m.StartSelected(), wantStarted);
        if (steps.last() == "release" || steps.last().startsWith("drag"))
            QCOMPARE(host.lastSelection, int(wantAnchor != wantCaret));
    }

    void wordAtCaret_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("from");
        // The "$" at column 5 is not part of the word, which starts at 6, but digits and the
        // underscore are.
        QTest::newRow("inside $foo_bar2") << "x = $foo_bar2;" << 8 << "foo_bar2" << 6;
        QTest::newRow("at the word's start") << "x = $foo_bar2;" << 6 << "foo_bar2" << 6;
        QTest::newRow("digits are word characters") << "a 0x1F b" << 4 << "0x1F" << 3;
        // The accented letters take two bytes each in UTF-8 but count as one column, so the word
        // is 4 long and ends at column 5.
        QTest::newRow("non-ASCII letters too") << QString::fromUtf8("d\xc3\xa9j\xc3\xa0 vu") << 2
                                               << QString::fromUtf8("d\xc3\xa9j\xc3\xa0") << 1;
        // Column 4 is both the blank and the end of "foo", so the word on the left wins over
        // "bar".
        QTest::newRow("on the blank between words: the one left") << "foo bar" << 4 << "foo" << 1;
        QTest::newRow("before the first word: the one right") << "  foo" << 1 << "foo" << 3;
        QTest::newRow("after the line end: the last word") << "foo bar;" << 12 << "bar" << 5;
        QTest::newRow("no word: the whole line") << "+ - ;" << 2 << "+ - ;" << 1;
        QTest::newRow("empty line: nothing") << "" << 1 << "" << 1;
    }
    void wordAtCaret() {
        QFETCH(QString, line);
        QFETCH(int, column);
        QFETCH(QString, selected);
        QFETCH(int, from);
        TEditorModel m;
        Load(m, "first|" + line, TPos{column, 1});
        m.SelectWordAtCaret();
        QCOMPARE(m.GetSelectedText(), selected);
        QCOMPARE(m.SelectedRange().Anchor, (TPos{from, 1}));
        // The end is one past the last character: "foo_bar2" from column 6 ends at 6 + 8 = 14. The
        // outer parentheses keep the macro from splitting its arguments at the comma in the
        // braces.
        QCOMPARE(m.SelectedRange().End, (TPos{from + int(selected.size()), 1}));
        // The caret stays until the press of the double click moves it.
        QCOMPARE(m.CaretPos(), (TPos{column, 1}));
    }

    // Scrolling by a line pulls the caret into the view; its column stays.
    void keepCaretInLines() {
        TEditorModel m;
        Load(m, Doc("#50"), TPos{3, 40});
        m.KeepCaretInLines(0, 30);
        QCOMPARE(m.CaretPos(), (TPos{3, 30}));
        m.KeepCaretInLines(35, 49);
        QCOMPARE(m.CaretPos(), (TPos{3, 35}));
        m.KeepCaretInLines(60, 90);
        QCOMPARE(m.CaretPos(), (TPos{3, 49}));
        QVERIFY(!m.TextSelected());
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstCaret)
#include "tst_caret.moc"
