// Keys and the mouse through the real widget: a main window with one new
// document, driven with QTest events so that the application-wide hook, the
// menu shortcuts and the editor's own handling all take part.
#include "core/syntax/ScannerProbe.h"
#include "ui/EditWindow.h"
#include "ui/editor/EditPaintBox.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace quillet;

// Drives one editor window with synthetic keys and mouse events and compares what the document,
// selection, menu actions and scroll position become. The window is opened before and closed after
// a test function, and again for a data row. Table tests come in pairs: the _data function fills
// rows, and its namesake fetches a row, loads text and caret, sends the input and compares. Texts
// are written with | between lines, and a TPos holds a 1-based column and a 0-based line. TPos is
// declared a metatype here because it serves as a column type in those tables.
Q_DECLARE_METATYPE(quillet::TPos)

namespace {

using TKeys = QList<QKeyCombination>;

} // namespace

// QObject has to stay first among the bases, as moc requires for a class with Q_OBJECT. The
// private slots are what QTest runs, so helpers such as Press and CellPoint stay outside that
// section or they would be run as tests.
class TstInput : public QObject, public TEditWindow {
    Q_OBJECT

    void Press(const TKeys& keys) {
        // Modifiers belong to one click and are released with it, so a row with two Shift+Right
        // entries also checks that the selection goes on growing across separate key clicks.
        for (const QKeyCombination k : keys)
            QTest::keyClick(FEdit, k.key(), k.keyboardModifiers());
    }

    // The pixel inside the text area at the left half of column x's cell.
    QPoint CellPoint(int x, int y) const {
        // Subtracting the scroll position makes the point valid for the current view, so compute
        // it after any scrolling. With FHorsStartPos 1 and a character width of 8, column 3 gives
        // (3 - 1) * 8 + 1 = 17. The left half matters: a click there puts the caret in front of
        // that character, at column x itself.
        return QPoint((x - FEdit->FHorsStartPos) * FEdit->FCharWidth + 1,
                      (y - FEdit->FStartLine) * FEdit->FLineHeight + FEdit->FLineHeight / 2);
    }

private slots:
    // QTest calls this before a test function and before a data row, so rows do not build on each
    // other. If opening fails, the body is not run.
    void init() { QVERIFY(Open()); }
    // Closing belongs here and not at the end of the tests: a failed QCOMPARE returns from the
    // body at once, but cleanup still runs.
    void cleanup() { Close(); }

    // An equal wantCaret and wantAnchor mean that no selection is left. There is no column for the
    // resulting text, since moving the caret must leave it as it was.
    void moveAndSelect_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<TKeys>("keys");
        QTest::addColumn<TPos>("wantCaret");
        QTest::addColumn<TPos>("wantAnchor");
        // The lines are 26, 5 and 22 characters long, so column 20 exists on the first and the
        // last but not on the middle one.
        const QString three =
            QStringLiteral("abcdefghijklmnopqrstuvwxyz|hello|0123456789012345678901");
        const auto S = Qt::ShiftModifier;
        const auto C = Qt::ControlModifier;
        QTest::newRow("Right at the end of the last line stays")
            << "ab|cd" << TPos{3, 1} << TKeys{Qt::Key_Right} << TPos{3, 1} << TPos{3, 1};
        QTest::newRow("Right at a line end goes to the next line")
            << "ab|cd" << TPos{3, 0} << TKeys{Qt::Key_Right} << TPos{1, 1} << TPos{1, 1};
        QTest::newRow("Left at column 1 goes to the previous end")
            << "ab|cd" << TPos{1, 1} << TKeys{Qt::Key_Left} << TPos{3, 0} << TPos{3, 0};
        QTest::newRow("Left at the document start stays")
            << "ab" << TPos{1, 0} << TKeys{Qt::Key_Left} << TPos{1, 0} << TPos{1, 0};
        // The first Down is cut to column 6, the end of "hello". The second starts from there and
        // does not return to column 20, although the last line is long enough: the editor keeps no
        // memory of the wider column.
        QTest::newRow("Down onto a short line, then a long one keeps column 6")
            << three << TPos{20, 0} << TKeys{Qt::Key_Down, Qt::Key_Down} << TPos{6, 2}
            << TPos{6, 2};
        QTest::newRow("Up on line 0 stays")
            << "abc" << TPos{2, 0} << TKeys{Qt::Key_Up} << TPos{2, 0} << TPos{2, 0};
        QTest::newRow("Ctrl+Left moves like Left")
            << "abc" << TPos{3, 0} << TKeys{C | Qt::Key_Left} << TPos{2, 0} << TPos{2, 0};
        QTest::newRow("Shift+Right twice selects two characters")
            << "abcd" << TPos{2, 0} << TKeys{S | Qt::Key_Right, S | Qt::Key_Right} << TPos{4, 0}
            << TPos{2, 0};
        QTest::newRow("Shift+Left across a line break")
            << "ab|cd" << TPos{2, 1} << TKeys{S | Qt::Key_Left, S | Qt::Key_Left} << TPos{3, 0}
            << TPos{2, 1};
        // Caret and anchor meet again, which has to count as no selection; the enabled state of
        // Cut and Copy is checked against that.
        QTest::newRow("Shift+Down then Shift+Up back selects nothing")
            << "ab|cd" << TPos{2, 0} << TKeys{S | Qt::Key_Down, S | Qt::Key_Up} << TPos{2, 0}
            << TPos{2, 0};
        // Right moves on from the caret, 2 to 3 to 4. It does not merely collapse the selection at
        // its edge, which would leave the caret at 3.
        QTest::newRow("an unshifted move drops the selection")
            << "abcd" << TPos{2, 0} << TKeys{S | Qt::Key_Right, Qt::Key_Right} << TPos{4, 0}
            << TPos{4, 0};
        // The plain Right goes from 2 to 3 and takes the anchor along, so the last key selects
        // from 3 to 4 and not from the old anchor at 1.
        QTest::newRow("a new shifted move selects from the caret")
            << "abcd" << TPos{1, 0} << TKeys{S | Qt::Key_Right, Qt::Key_Right, S | Qt::Key_Right}
            << TPos{4, 0} << TPos{3, 0};
        QTest::newRow("Home") << "abc|defg" << TPos{3, 1} << TKeys{Qt::Key_Home} << TPos{1, 1}
                              << TPos{1, 1};
        QTest::newRow("End") << "abc|defg" << TPos{2, 1} << TKeys{Qt::Key_End} << TPos{5, 1}
                             << TPos{5, 1};
        QTest::newRow("Shift+Home selects to the line start")
            << "abc|defg" << TPos{3, 1} << TKeys{S | Qt::Key_Home} << TPos{1, 1} << TPos{3, 1};
        QTest::newRow("Shift+End selects to the line end")
            << "abc|defg" << TPos{2, 1} << TKeys{S | Qt::Key_End} << TPos{5, 1} << TPos{2, 1};
        QTest::newRow("Ctrl+Home")
            << "abc|defg" << TPos{3, 1} << TKeys{C | Qt::Key_Home} << TPos{1, 0} << TPos{1, 0};
        QTest::newRow("Ctrl+Shift+End selects to the document end")
            << "abc|defg" << TPos{2, 0} << TKeys{C | S | Qt::Key_End} << TPos{5, 1} << TPos{2, 0};
        QTest::newRow("Ctrl+Shift+Home selects to the document start")
            << "abc|defg" << TPos{2, 1} << TKeys{C | S | Qt::Key_Home} << TPos{1, 0} << TPos{2, 1};
        // The caret may stand in the empty space right of a line. Left jumps from column 9
        // straight to 3, just behind "ab", and not to 8; Backspace in the same place moves by a
        // single column.
        QTest::newRow("Left from beyond the line end comes back to it")
            << "ab" << TPos{9, 0} << TKeys{Qt::Key_Left} << TPos{3, 0} << TPos{3, 0};
    }
    void moveAndSelect() {
        QFETCH(QString, text);
        QFETCH(TPos, caret);
        QFETCH(TKeys, keys);
        QFETCH(TPos, wantCaret);
        QFETCH(TPos, wantAnchor);
        SetText(text, caret);
        Press(keys);
        QCOMPARE(M().CaretPos(), wantCaret);
        // End is the moving side of the range and equals the caret even when nothing is selected.
        // Anchor is the fixed side, so the two are not sorted by position.
        QCOMPARE(M().SelectedRange().End, wantCaret);
        QCOMPARE(M().SelectedRange().Anchor, wantAnchor);
        QCOMPARE(Lines(M()), text);
        QVERIFY(!FEdit->Modified());
        // Cut and Copy follow the selection.
        QCOMPARE(FForm->ItCopy->isEnabled(), wantAnchor != wantCaret);
        QCOMPARE(FForm->pmCut->isEnabled(), wantAnchor != wantCaret);
    }

    void pageKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("startLine");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<TPos>("wantCaret");
        // Y = -1 is a marker and not a position: the page height depends on the window, so the
        // test fills in the real line once it has measured it.
        QTest::newRow("Page Down moves one page")
            << int(Qt::Key_PageDown) << false << 0 << TPos{1, 2} << TPos{1, -1};
        // A page is at least three lines, so 198 plus a page passes the last line, 199. Without
        // Shift the caret then stays where it is; with Shift, in the next row, it goes to the end
        // of the text.
        QTest::newRow("Page Down near the end stays in the text")
            << int(Qt::Key_PageDown) << false << 185 << TPos{1, 198} << TPos{1, 198};
        QTest::newRow("Shift+Page Down near the end goes to the last line's end")
            << int(Qt::Key_PageDown) << true << 185 << TPos{1, 198} << TPos{5, 199};
        QTest::newRow("Page Up at the top does nothing")
            << int(Qt::Key_PageUp) << false << 0 << TPos{1, 3} << TPos{1, 3};
        QTest::newRow("Shift+Page Up at the top goes to the start")
            << int(Qt::Key_PageUp) << true << 0 << TPos{2, 3} << TPos{1, 0};
    }
    void pageKeys() {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, startLine);
        QFETCH(TPos, caret);
        QFETCH(TPos, wantCaret);
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("L%1").arg(i);
        SetText(lines.join(u'|'), caret);
        // The view is placed after the caret, so the row decides what is visible, wherever the
        // caret was put.
        FEdit->FVertScrollBar->setValue(startLine);
        // Measured after scrolling and before the key, because the key itself may move the view.
        const int page = FEdit->FEndLine - FEdit->FStartLine;
        QVERIFY(page > 2);
        if (wantCaret.Y < 0)
            wantCaret.Y = caret.Y + page;
        QTest::keyClick(FEdit, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(M().CaretPos(), wantCaret);
        QVERIFY(M().CaretPos().Y < M().GetLineCount());
        if (shift)
            QCOMPARE(M().SelectedRange().End, wantCaret);
    }

    void typing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<TKeys>("keys");
        QTest::addColumn<QString>("wantText");
        QTest::addColumn<TPos>("wantCaret");
        // The new line is stored empty. Its indentation exists only as the caret column, 5 for
        // four blanks, so pressing Enter and leaving writes no trailing blanks.
        QTest::newRow("Enter after four blanks and foo: caret in empty space")
            << "    foo" << TPos{8, 0} << TKeys{Qt::Key_Return} << "    foo|" << TPos{5, 1};
        // The four blanks are written once a character arrives: x lands in column 5 and the caret
        // moves to 6.
        QTest::newRow("typing there fills the gap")
            << "    foo" << TPos{8, 0} << TKeys{Qt::Key_Return, Qt::Key_X} << "    foo|    x"
            << TPos{6, 1};
        // Here text follows the caret, so the two blanks are really inserted in front of c, and
        // the caret stands behind them in column 3.
        QTest::newRow("Enter between b and c keeps the indentation")
            << "  abc" << TPos{5, 0} << TKeys{Qt::Key_Return} << "  ab|  c" << TPos{3, 1};
        // Just the one blank left of the caret counts as indentation. It is added to the three
        // blanks moved down, so foo keeps its four, and the caret lands in column 2.
        QTest::newRow("Enter inside the indentation")
            << "    foo" << TPos{2, 0} << TKeys{Qt::Key_Return} << " |    foo" << TPos{2, 1};
        QTest::newRow("Enter on an empty line")
            << "" << TPos{1, 0} << TKeys{Qt::Key_Return} << "|" << TPos{1, 1};
        QTest::newRow("keypad Enter")
            << "ab" << TPos{2, 0} << TKeys{Qt::Key_Enter} << "a|b" << TPos{1, 1};
        QTest::newRow("Tab is two blanks")
            << "ab" << TPos{2, 0} << TKeys{Qt::Key_Tab} << "a  b" << TPos{4, 0};
        // Columns 3 and 4 are filled with blanks so that z stands in column 5, where the caret
        // was.
        QTest::newRow("typing beyond the end pads")
            << "ab" << TPos{5, 0} << TKeys{Qt::Key_Z} << "ab  z" << TPos{6, 0};
        QTest::newRow("Backspace joins lines")
            << "ab|cd" << TPos{1, 1} << TKeys{Qt::Key_Backspace} << "abcd" << TPos{3, 0};
        QTest::newRow("Backspace removes the character left")
            << "abc" << TPos{3, 0} << TKeys{Qt::Key_Backspace} << "ac" << TPos{2, 0};
        // Column 6 lies past "ab", so there is no character to remove. The caret goes back one
        // column, and the line end is not joined or shortened.
        QTest::newRow("Backspace beyond the end only moves")
            << "ab" << TPos{6, 0} << TKeys{Qt::Key_Backspace} << "ab" << TPos{5, 0};
        QTest::newRow("Delete joins the next line")
            << "ab|cd" << TPos{3, 0} << TKeys{Qt::Key_Delete} << "abcd" << TPos{3, 0};
        QTest::newRow("Delete removes the character right")
            << "abc" << TPos{2, 0} << TKeys{Qt::Key_Delete} << "ac" << TPos{2, 0};
        QTest::newRow("Shift+selection then typing replaces it")
            << "abcd" << TPos{2, 0}
            << TKeys{Qt::ShiftModifier | Qt::Key_Right, Qt::ShiftModifier | Qt::Key_Right,
                     Qt::Key_X}
            << "axd" << TPos{3, 0};
        QTest::newRow("Escape with a selection deletes it")
            << "abcd" << TPos{2, 0}
            << TKeys{Qt::ShiftModifier | Qt::Key_Right, Qt::ShiftModifier | Qt::Key_Right,
                     Qt::Key_Escape}
            << "ad" << TPos{2, 0};
        QTest::newRow("Delete with a selection is the Delete command")
            << "abcd" << TPos{1, 0}
            << TKeys{Qt::ShiftModifier | Qt::Key_Right, Qt::ShiftModifier | Qt::Key_Right,
                     Qt::Key_Delete}
            << "cd" << TPos{1, 0};
        QTest::newRow("Ctrl with a letter types nothing")
            << "ab" << TPos{2, 0} << TKeys{Qt::ControlModifier | Qt::Key_B} << "ab" << TPos{2, 0};
        QTest::newRow("Alt with a letter types nothing")
            << "ab" << TPos{2, 0} << TKeys{Qt::AltModifier | Qt::Key_B} << "ab" << TPos{2, 0};
        // Windows reports AltGr as Ctrl and Alt together. The pair therefore has to pass the check
        // that blocks either modifier alone, or characters on the AltGr level could not be typed.
        QTest::newRow("Ctrl+Alt (AltGr) types")
            << "ab" << TPos{2, 0} << TKeys{Qt::ControlModifier | Qt::AltModifier | Qt::Key_Q}
            << "aqb" << TPos{3, 0};
    }
    void typing() {
        QFETCH(QString, text);
        QFETCH(TPos, caret);
        QFETCH(TKeys, keys);
        QFETCH(QString, wantText);
        QFETCH(TPos, wantCaret);
        SetText(text, caret);
        Press(keys);
        QCOMPARE(Lines(M()), wantText);
        QCOMPARE(M().CaretPos(), wantCaret);
        // Whatever the keys did, no selection may be left over after an edit.
        QCOMPARE(M().SelectedRange().Anchor, M().SelectedRange().End);
        // The editor turns Tab into blanks, so no row may leave a tab character in the text.
        for (int y = 0; y < M().GetLineCount(); ++y)
            QVERIFY(!M().Line(y).toString().contains(u'\t'));
    }

    // There is neither a character to the right nor a next line to join. The key must then leave
    // no trace: no undo record and no modified mark.
    void deleteAtTheVeryEnd() {
        SetText(QStringLiteral("ab|cd"), TPos{3, 1});
        QTest::keyClick(FEdit, Qt::Key_Delete);
        QCOMPARE(Lines(M()), QStringLiteral("ab|cd"));
        QVERIFY(!FEdit->Modified());
        QCOMPARE(M().GetUndoCount(), 0);
    }

    void euroSignMarksModifiedOnly() {
        SetText(QStringLiteral("ab"), TPos{2, 0});
        // The event is sent with its text given explicitly, because keyClick derives the text from
        // the key code and Key_unknown yields none for this sign.
        QTest::sendKeyEvent(QTest::Click, FEdit, Qt::Key_unknown, QString(QChar(0x20AC)),
                            Qt::NoModifier);
        QCOMPARE(Lines(M()), QStringLiteral("ab"));
        // The document counts as modified and Save is enabled, although the text compared above is
        // unchanged.
        QVERIFY(FEdit->Modified());
        QVERIFY(FForm->ItSave->isEnabled());
    }

    // Undo runs as they come from the keyboard and the mouse.
    void typingRunUndoRedo() {
        SetText(QString());
        QTest::keyClicks(FEdit, QStringLiteral("abc"));
        // Characters typed in one go share one undo action. That is why a single Ctrl+Z below
        // empties the document and leaves nothing more to undo.
        QCOMPARE(M().GetUndoCount(), 1);
        QVERIFY(FForm->ItUndo->isEnabled());
        QTest::keyClick(FEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Lines(M()), QString());
        QVERIFY(FForm->ItRedo->isEnabled());
        QVERIFY(!FForm->ItUndo->isEnabled());
        QTest::keyClick(FEdit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Lines(M()), QStringLiteral("abc"));
        QCOMPARE(M().CaretPos(), (TPos{4, 0}));
        QVERIFY(!FForm->ItRedo->isEnabled());
    }

    void clickAwayAndBackGivesTwoActions() {
        SetText(QStringLiteral("hello"), TPos{1, 0});
        QTest::keyClicks(FEdit, QStringLiteral("ab"));
        // After "ab" the caret is at column 3. The clicks lead to 6 and back to 3, so the position
        // alone does not show the break; the clicks themselves must end the typing run, and "c"
        // starts a second action.
        QTest::mouseClick(FEdit->FPaintBox, Qt::LeftButton, {}, CellPoint(6, 0));
        QTest::mouseClick(FEdit->FPaintBox, Qt::LeftButton, {}, CellPoint(3, 0));
        QCOMPARE(M().CaretPos(), (TPos{3, 0}));
        QTest::keyClicks(FEdit, QStringLiteral("c"));
        QCOMPARE(Lines(M()), QStringLiteral("abchello"));
        QCOMPARE(M().GetUndoCount(), 2);
    }

    void arrowsAwayAndBackKeepOneAction() {
        SetText(QStringLiteral("hello"), TPos{1, 0});
        QTest::keyClicks(FEdit, QStringLiteral("ab"));
        // Right and Left go from column 3 to 4 and back. Unlike clicks, they leave the run open,
        // so "c" joins the action that holds "ab".
        Press({Qt::Key_Right, Qt::Key_Left});
        QTest::keyClicks(FEdit, QStringLiteral("c"));
        QCOMPARE(M().GetUndoCount(), 1);
    }

    void deleteThreeTimesRecordsXyz() {
        SetText(QStringLiteral("axyzb"), TPos{2, 0});
        // The caret stays at column 2 while the text moves up to it. Each deleted character is
        // appended to the same record, which gives "xyz" in reading order.
        Press({Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete});
        QCOMPARE(Lines(M()), QStringLiteral("ab"));
        QCOMPARE(M().GetUndoCount(), 1);
        QCOMPARE(M().UndoStack().back().Text, QStringLiteral("xyz"));
        QCOMPARE(int(M().UndoStack().back().ActType), int(actDelete));
    }

    void shiftRightAndUndo() {
        SetText(QStringLiteral("a||b|c"), TPos{1, 0});
        Press({Qt::ShiftModifier | Qt::Key_Down, Qt::ShiftModifier | Qt::Key_Down,
               Qt::ShiftModifier | Qt::Key_Down});
        // The selection ends at column 1 of the last line, which still moves.
        QTest::keyClick(FEdit, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        // Lines with text get two blanks; the empty line stays empty instead of receiving trailing
        // blanks.
        QCOMPARE(Lines(M()), QStringLiteral("  a||  b|  c"));
        // Both ends of the selection move with their lines, from column 1 to 3. So the first
        // line's new blanks lie outside it and the last line's inside.
        QCOMPARE(FEdit->GetSelectedText(), QStringLiteral("a\r\n\r\n  b\r\n  "));
        QTest::keyClick(FEdit, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Lines(M()), QStringLiteral("a||b|c"));
        // One-character lines stay as they are.
        QTest::keyClick(FEdit, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        // The last command changed nothing and must leave no record. The two actions are the shift
        // right and the first shift left, which the undo steps below take back in reverse order.
        QCOMPARE(M().GetUndoCount(), 2);
        QTest::keyClick(FEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Lines(M()), QStringLiteral("  a||  b|  c"));
        QTest::keyClick(FEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Lines(M()), QStringLiteral("a||b|c"));
        // Undo also restores the caret to where it stood before the first shift.
        QCOMPARE(M().CaretPos(), (TPos{1, 3}));
    }

    void pasteAtColumnThree() {
        SetText(QStringLiteral("xyz"), TPos{3, 0});
        // This is the real system clipboard, so running the test replaces its content. The line
        // break is CR LF, as the editor uses in its own selected text.
        QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb"));
        QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
        // The line is split at the caret: "xy" takes the first pasted line, "b" goes before the
        // remaining "z", and the caret ends behind "b" in column 2.
        QCOMPARE(Lines(M()), QStringLiteral("xya|bz"));
        QCOMPARE(M().CaretPos(), (TPos{2, 1}));
    }

    void doubleClick_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("selected");
        // Column 8 is the second letter of the name. Underscore and digit belong to the word, the
        // dollar sign does not.
        QTest::newRow("inside $foo_bar2") << "x = $foo_bar2;" << 8 << "foo_bar2";
        // On a blank the word to the left wins. The next row has none there, so the search goes to
        // the right instead.
        QTest::newRow("on the blank between words") << "foo bar" << 4 << "foo";
        QTest::newRow("before the first word") << "  foo" << 1 << "foo";
        // The line has eight characters, so column 12 is empty space. The search goes back over
        // the semicolon to the last word.
        QTest::newRow("after the line end") << "foo bar;" << 12 << "bar";
        QTest::newRow("no word: the whole line") << "+ - ;" << 2 << "+ - ;";
        QTest::newRow("empty line selects nothing") << "" << 1 << "";
    }
    void doubleClick() {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, selected);
        SetText(text);
        // As the platform delivers a double click: a click, then the double
        // click in place of the second press, then its release.
        QWidget* box = FEdit->FPaintBox;
        QTest::mouseClick(box, Qt::LeftButton, {}, CellPoint(column, 0));
        QTest::mouseDClick(box, Qt::LeftButton, {}, CellPoint(column, 0));
        QTest::mouseRelease(box, Qt::LeftButton, {}, CellPoint(column, 0));
        QCOMPARE(FEdit->GetSelectedText(), selected);
        // An empty line leaves no selection to compare the caret with, so this holds just for rows
        // that select something.
        if (!selected.isEmpty())
            QCOMPARE(M().CaretPos(), M().SelectedRange().End);
        QCOMPARE(FForm->ItCopy->isEnabled(), !selected.isEmpty());
        QVERIFY(!FEdit->FSRMove);
    }

    void mouseDragSelects() {
        SetText(QStringLiteral("abcdef|ghijkl|mnopqr"));
        QWidget* box = FEdit->FPaintBox;
        QTest::mousePress(box, Qt::LeftButton, {}, CellPoint(2, 0));
        QTest::mouseMove(box, CellPoint(4, 1));
        QTest::mouseRelease(box, Qt::LeftButton, {}, CellPoint(4, 1));
        QCOMPARE(M().SelectedRange().Anchor, (TPos{2, 0}));
        QCOMPARE(M().CaretPos(), (TPos{4, 1}));
        // The end column is exclusive: column 4 of the second line takes "ghi", columns 1 to 3.
        // Lines are joined with CR LF whatever the notation in SetText.
        QCOMPARE(FEdit->GetSelectedText(), QStringLiteral("bcdef\r\nghi"));
        QVERIFY(FForm->ItCut->isEnabled());
        // Shift and a click extend from the same anchor.
        QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, CellPoint(2, 2));
        QCOMPARE(FEdit->GetSelectedText(), QStringLiteral("bcdef\r\nghijkl\r\nm"));
        // A right click keeps the caret and the selection.
        QTest::mouseClick(box, Qt::RightButton, {}, CellPoint(1, 0));
        QCOMPARE(M().CaretPos(), (TPos{2, 2}));
        QVERIFY(FEdit->TextSelected());
        // A plain click drops it.
        QTest::mouseClick(box, Qt::LeftButton, {}, CellPoint(1, 0));
        QVERIFY(!FEdit->TextSelected());
        QVERIFY(!FForm->ItCut->isEnabled());
    }

    void dragBelowScrollsThreeLinesPerMove() {
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("line %1").arg(i);
        SetText(lines.join(u'|'));
        QWidget* box = FEdit->FPaintBox;
        QTest::mousePress(box, Qt::LeftButton, {}, CellPoint(1, 0));
        // Twenty pixels under the text area: the button went down inside it, so the moves belong
        // to a drag that has left it.
        const QPoint below(10, box->height() + 20);
        QTest::mouseMove(box, below);
        QCOMPARE(FEdit->FStartLine, 3);
        // The point differs by one pixel so that this is a new position. Scrolling is tied to the
        // move event, three lines for one event, 0 to 3 to 6.
        QTest::mouseMove(box, below + QPoint(1, 0));
        QCOMPARE(FEdit->FStartLine, 6);
        QTest::mouseRelease(box, Qt::LeftButton, {}, below);
        QVERIFY(FEdit->TextSelected());
        // Without a pressed button, moving out there scrolls nothing.
        QTest::mouseMove(box, below + QPoint(2, 0));
        QCOMPARE(FEdit->FStartLine, 6);
    }

    void wheelScrollsThreeLines() {
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines << QString::number(i);
        SetText(lines.join(u'|'), TPos{1, 0});
        // An angle delta of 120 is one notch of a common wheel, and the negative sign means
        // towards the user, so the view goes down.
        QWheelEvent down(QPointF(10, 10), FEdit->mapToGlobal(QPointF(10, 10)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(FEdit->FPaintBox, &down);
        QCOMPARE(FEdit->FStartLine, 3);
        QCOMPARE(M().CaretPos(), (TPos{1, 0}));
        // With Ctrl the arrows scroll by one line, so the view goes from 3 to 2 and the next key
        // takes it back.
        QTest::keyClick(FEdit, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(FEdit->FStartLine, 2);
        QTest::keyClick(FEdit, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(FEdit->FStartLine, 3);
    }

    void caretBlinkStopsWhileWorking() {
        SetText(QStringLiteral("abc"));
        // Press and release are sent separately, since the timer has to be looked at while the key
        // is still down. The mouse is tested the same way below.
        QTest::keyPress(FEdit, Qt::Key_Right);
        QVERIFY(!FEdit->FCaretMerguTimer->isActive());
        QCOMPARE(FEdit->MergCounter % 2, 0);
        QTest::keyRelease(FEdit, Qt::Key_Right);
        QVERIFY(FEdit->FCaretMerguTimer->isActive());
        QTest::mousePress(FEdit->FPaintBox, Qt::LeftButton, {}, CellPoint(2, 0));
        QVERIFY(!FEdit->FCaretMerguTimer->isActive());
        QTest::mouseRelease(FEdit->FPaintBox, Qt::LeftButton, {}, CellPoint(2, 0));
        QVERIFY(FEdit->FCaretMerguTimer->isActive());
    }

    void keysWaitForTheScanner() {
        SetText(QStringLiteral("ab|cd|ef"), TPos{1, 2});
        // The pass has not reached the caret line yet.
        TScannerProbe::SetLineNo(M().FScanner, 1);
        QTest::keyClicks(FEdit, QStringLiteral("x"));
        QTest::keyClick(FEdit, Qt::Key_Delete);
        QTest::keyClick(FEdit, Qt::Key_Right);
        // Menu shortcuts too.
        QTest::keyClick(FEdit, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!FEdit->TextSelected());
        QCOMPARE(Lines(M()), QStringLiteral("ab|cd|ef"));
        QCOMPARE(M().CaretPos(), (TPos{1, 2}));
        QVERIFY(!FEdit->Modified());
        TScannerProbe::SetLineNo(M().FScanner, 3);
        QTest::keyClicks(FEdit, QStringLiteral("x"));
        QCOMPARE(Lines(M()), QStringLiteral("ab|cd|xef"));
    }

    void zoomKeysTriggerTheCommands() {
        // The spies must exist before the keys are sent, as they count just the signals emitted
        // after their creation.
        QSignalSpy zoomIn(FForm->ItZoomIn, &QAction::triggered);
        QSignalSpy zoomOut(FForm->ItZoomOut, &QAction::triggered);
        QTest::keyClick(FEdit, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(FEdit, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(FEdit, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(zoomIn.count(), 1);
        QCOMPARE(zoomOut.count(), 2);
        // The keys must not reach the text as typed plus or minus signs either.
        QCOMPARE(Lines(M()), QString());
    }

    void contextMenuKeepsTheSelection() {
        SetText(QStringLiteral("abc def"));
        QWidget* box = FEdit->FPaintBox;
        QTest::mousePress(box, Qt::LeftButton, {}, CellPoint(1, 0));
        QTest::mouseMove(box, CellPoint(4, 0));
        QTest::mouseRelease(box, Qt::LeftButton, {}, CellPoint(4, 0));
        // Column 6 lies outside the selected columns 1 to 3. A press there with the left button
        // would move the caret and drop the selection; the right one must not.
        QTest::mousePress(box, Qt::RightButton, {}, CellPoint(6, 0));
        // QTest's mouse calls on a widget create no context menu event, so it is sent by hand
        // between press and release.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, CellPoint(6, 0),
                               box->mapToGlobal(CellPoint(6, 0)));
        QApplication::sendEvent(box, &menu);
        QTest::mouseRelease(box, Qt::RightButton, {}, CellPoint(6, 0));
        // Polls with a timeout, because the menu may become visible only after further events are
        // processed.
        QTRY_VERIFY(FForm->PopupMenu->isVisible());
        QCOMPARE(FEdit->GetSelectedText(), QStringLiteral("abc"));
        QVERIFY(FForm->pmCut->isEnabled());
        FForm->pmCut->trigger();
        FForm->PopupMenu->close();
        QCOMPARE(Lines(M()), QStringLiteral(" def"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    }

    // A key typed into a dialog over the window (a file name field, say)
    // never edits the document behind it.
    void keysInADialogLeaveTheDocument() {
        SetText(QStringLiteral("abc"), TPos{1, 0});
        // The dialog lives on the stack although it has a parent: it is destroyed at the end of
        // this function, before cleanup closes the window it belongs to.
        QDialog dialog(FForm);
        auto* field = new QLineEdit(&dialog);
        field->setText(QStringLiteral("name"));
        dialog.show();
        // A field gets the keyboard focus only in an active window, so setFocus has to wait for
        // this.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        // In the editor this shortcut shifts lines to the right. Pressed in the dialog it must not
        // indent the "abc" behind it.
        QTest::keyClick(field, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("ame"));
        QCOMPARE(Lines(M()), QStringLiteral("abc"));
        QVERIFY(!FEdit->Modified());
    }

    void tabStaysInTheEditor() {
        SetText(QStringLiteral("a"), TPos{2, 0});
        QTest::keyClick(FEdit, Qt::Key_Tab);
        // Qt normally uses Tab to move the focus to the next widget. The editor has to take the
        // key first, keep the focus and insert two blanks.
        QCOMPARE(QApplication::focusWidget(), FEdit);
        QCOMPARE(Lines(M()), QStringLiteral("a  "));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the slots. The moc include
// stays below the class because a class with Q_OBJECT in a .cpp file needs its moc code in the
// same file.
QTEST_MAIN(TstInput)
#include "tst_input.moc"
