// Undo and redo told as keystroke stories. A story is typed text with keys
// in braces: {Enter} {Bs} {Del} {Tab} {Esc} {Undo} {Redo} {ShiftR} {ShiftL},
// {Move x y} (an arrow key: the caret moves, the open run stays open),
// {Click x y} (a mouse press: the run ends) and {Select ax ay ex ey}.
// Documents are written with "|" between lines.
#include "EditFixture.h"

using namespace quillet;

namespace {

// Walks the story once: a character outside braces goes to TypeChar, a brace token is cut out,
// split at blanks into a name and whole numbers, and turned into model calls. Each "{" needs its
// "}", as the walk resumes from there. A story cannot type a brace itself, so typingAFunction
// calls TypeChars instead.
void Play(TEditorModel& m, const QString& story) {
    for (qsizetype i = 0; i < story.size(); ++i) {
        if (story[i] != u'{') {
            m.TypeChar(story[i]);
            continue;
        }
        const qsizetype close = story.indexOf(u'}', i);
        const QStringList key = story.mid(i + 1, close - i - 1).split(u' ');
        // The loop's ++i then steps past the brace: in "ab{Undo}c" the token runs from 2 to 7 and
        // the next character read is c at 8.
        i = close;
        // key[0] is the name, so numbers count from 1: "{Move 5 0}" gives arg(1) = 5 and arg(2) =
        // 0. Text that is no number reads as 0.
        const auto arg = [&](int k) { return key[k].toInt(); };
        const QString& name = key[0];
        // Enter and Backspace reach the model twice, as the key and then as its character (13 or
        // 8). The stories expect one line break or one deleted character from the pair, so the
        // character must add nothing of its own.
        if (name == "Enter") {
            m.TypeEnter();
            m.TypeChar(u'\r');
        } else if (name == "Bs") {
            m.TypeBackspace();
            m.TypeChar(QChar(8));
        } else if (name == "Del") {
            m.DeleteChar();
        } else if (name == "Tab") {
            m.TypeChar(u'\t');
        } else if (name == "Esc") {
            m.TypeChar(QChar(27));
        } else if (name == "Undo") {
            m.Undo();
        } else if (name == "Redo") {
            m.Redo();
        } else if (name == "ShiftR") {
            m.ShiftBlockRight();
        } else if (name == "ShiftL") {
            m.ShiftBlockLeft();
        } else if (name == "Move") {
            m.SetCursor(arg(1), arg(2));
            m.HideSelection();
        } else if (name == "Click") {
            m.EndUndoRuns();
            m.SetCursor(arg(1), arg(2));
            m.HideSelection();
        } else if (name == "Select") {
            // The two ends go in as written, not sorted, so a story can also select from right to
            // left; the second end is where the caret stands.
            m.SetSelection(TPos{arg(1), arg(2)}, TPos{arg(3), arg(4)});
        } else {
            // A misspelt key stops the whole run, since skipping it would test a different story
            // from the one written.
            qFatal("unknown key %s", qPrintable(name));
        }
    }
}

} // namespace

// The story table checks what keys do to text, caret and undo stack; the later slots cover single
// rules, and the replace-all ones hand ready-made records to ActionAdd. No slot uses another's
// model, so they can run alone or in any order.
class TstUndo : public QObject {
    Q_OBJECT

private slots:
    // The document and caret are loaded, the story is played, and the last three columns are
    // compared. Columns count from 1 and lines from 0, and an end lies just behind its last
    // character: "abc" typed at (1,0) ends at (4,0). The undo stack is dumped one action per line,
    // oldest first, and is empty text when nothing can be undone.
    void stories_data() {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<QString>("story");
        QTest::addColumn<QString>("result");
        QTest::addColumn<TPos>("caretAfter");
        QTest::addColumn<QString>("undoStack");

        // Typing runs.
        QTest::newRow("three letters: one action")
            << "" << TPos{1, 0} << "abc"
            << "abc" << TPos{4, 0} << R"(insert (1,0)-(4,0) "abc")";
        QTest::newRow("three letters, undo once") << "" << TPos{1, 0} << "abc{Undo}"
                                                  << "" << TPos{1, 0} << "";
        QTest::newRow("three letters, undo, redo")
            << "" << TPos{1, 0} << "abc{Undo}{Redo}"
            << "abc" << TPos{4, 0} << R"(insert (1,0)-(4,0) "abc")";
        // Column 3 is just where "ab" ended, so c would join the run by its position; only the
        // click keeps them apart. The next row makes the same trip with arrows and gets one
        // action.
        QTest::newRow("click away and back: two actions")
            << "" << TPos{1, 0} << "ab{Click 1 0}{Click 3 0}c"
            << "abc" << TPos{4, 0} << "insert (1,0)-(3,0) \"ab\"\ninsert (3,0)-(4,0) \"c\"";
        QTest::newRow("arrows away and back: one run")
            << "" << TPos{1, 0} << "ab{Move 1 0}{Move 3 0}c"
            << "abc" << TPos{4, 0} << R"(insert (1,0)-(4,0) "abc")";
        // Even with the run left open, a character joins only where the run ended. The a ended at
        // column 4 and b goes in at column 1, so b starts its own action.
        QTest::newRow("typing elsewhere: new run")
            << "xy" << TPos{3, 0} << "a{Move 1 0}b"
            << "bxya" << TPos{2, 0} << "insert (3,0)-(4,0) \"a\"\ninsert (1,0)-(2,0) \"b\"";
        // The blanks take columns 2 and 3 and b takes column 4, so the run ends at column 5; the
        // tab character itself is never stored.
        QTest::newRow("tab: two blanks") << "a" << TPos{2, 0} << "{Tab}b"
                                         << "a  b" << TPos{5, 0} << R"(insert (2,0)-(5,0) "  b")";
        // Blanks fill columns 3 and 4 before x lands in column 5. The record starts at column 3,
        // where the text ended, so one undo removes the padding too and leaves the caret there, as
        // the next row shows.
        QTest::newRow("typing past the end: the padding joins the run")
            << "ab" << TPos{1, 0} << "{Move 5 0}x"
            << "ab  x" << TPos{6, 0} << R"(insert (3,0)-(6,0) "  x")";
        QTest::newRow("typing past the end, undo") << "ab" << TPos{1, 0} << "{Move 5 0}x{Undo}"
                                                   << "ab" << TPos{3, 0} << "";
        // Deleting the selection is an action of its own, so a single undo takes back x and a
        // second one is needed for "ab".
        QTest::newRow("typing replaces the selection")
            << "abc" << TPos{1, 0} << "{Select 1 0 3 0}x"
            << "xc" << TPos{2, 0} << "delete (1,0)-(3,0) \"ab\"\ninsert (1,0)-(2,0) \"x\"";
        // The selection was made from right to left, yet the record runs from the smaller position
        // to the larger.
        QTest::newRow("escape deletes the selection")
            << "abc" << TPos{1, 0} << "{Select 3 0 1 0}{Esc}"
            << "c" << TPos{1, 0} << R"(delete (1,0)-(3,0) "ab")";

        // Backspace and Delete runs.
        QTest::newRow("ab, Backspace twice: two actions")
            << "" << TPos{1, 0} << "ab{Bs}{Bs}"
            << "" << TPos{1, 0} << "insert (1,0)-(3,0) \"ab\"\ndelete (1,0)-(3,0) \"ab\"";
        // Backspace removes b first and then a, but the record reads "ab": each new character goes
        // in front of those already recorded, so undo can insert the text as it stands.
        QTest::newRow("ab, Backspace twice, undo")
            << "" << TPos{1, 0} << "ab{Bs}{Bs}{Undo}"
            << "ab" << TPos{3, 0} << R"(insert (1,0)-(3,0) "ab")";
        QTest::newRow("ab, Backspace twice, undo twice")
            << "" << TPos{1, 0} << "ab{Bs}{Bs}{Undo}{Undo}"
            << "" << TPos{1, 0} << "";
        // The caret stays at column 2 while the text moves up to it, so each character is added
        // behind the last. The end, column 5, is counted in the text as it was before the
        // deletion.
        QTest::newRow("Delete x3 records xyz")
            << "axyzb" << TPos{2, 0} << "{Del}{Del}{Del}"
            << "ab" << TPos{2, 0} << R"(delete (2,0)-(5,0) "xyz")";
        // Undo leaves the caret behind the restored text, at column 5, not at column 2 where the
        // keys were pressed.
        QTest::newRow("Delete x3, undo") << "axyzb" << TPos{2, 0} << "{Del}{Del}{Del}{Undo}"
                                         << "axyzb" << TPos{5, 0} << "";
        // A removed line break is recorded as a range from the end of one line to column 1 of the
        // next, and the caret lands where the lines were joined.
        QTest::newRow("Backspace at column 1")
            << "ab|cd" << TPos{1, 1} << "{Bs}"
            << "abcd" << TPos{3, 0} << R"(delete (3,0)-(1,1) "\n")";
        QTest::newRow("Backspace at column 1, undo splits again")
            << "ab|cd" << TPos{1, 1} << "{Bs}{Undo}"
            << "ab|cd" << TPos{1, 1} << "";
        QTest::newRow("Backspace at the document start") << "ab" << TPos{1, 0} << "{Bs}"
                                                         << "ab" << TPos{1, 0} << "";
        // Backspace takes c, the break and b; the next row deletes b, the break and c from the
        // other side. Both must leave the same record.
        QTest::newRow("Backspace run across a line break")
            << "ab|cd" << TPos{2, 1} << "{Bs}{Bs}{Bs}"
            << "ad" << TPos{2, 0} << R"(delete (2,0)-(2,1) "b\nc")";
        QTest::newRow("Delete run across a line break")
            << "ab|cd" << TPos{2, 0} << "{Del}{Del}{Del}"
            << "ad" << TPos{2, 0} << R"(delete (2,0)-(2,1) "b\nc")";
        // Behind the end of a line there is nothing to delete: the caret goes from column 6 to 5
        // and no action is recorded.
        QTest::newRow("Backspace past the end moves only the caret")
            << "ab" << TPos{1, 0} << "{Move 6 0}{Bs}"
            << "ab" << TPos{5, 0} << "";
        // The deletion starts right where the typing ended, but a run holds one kind of change
        // only.
        QTest::newRow("typing then Delete: two actions")
            << "xy" << TPos{1, 0} << "a{Del}"
            << "ay" << TPos{2, 0} << "insert (1,0)-(2,0) \"a\"\ndelete (2,0)-(3,0) \"x\"";

        // Enter: indentation, and its line break in the typing run.
        QTest::newRow("Enter in a run: break and indentation typed")
            << "  x" << TPos{4, 0} << "y{Enter}z"
            << "  xy|  z" << TPos{4, 1} << R"(insert (4,0)-(4,1) "y\n  z")";
        QTest::newRow("Enter in a run, undo removes line and indentation")
            << "  x" << TPos{4, 0} << "y{Enter}z{Undo}"
            << "  x" << TPos{4, 0} << "";
        // Nothing follows the caret, so the indentation is only a caret position: the new line
        // stays empty and the record ends at (1,1) although the caret is at column 5. The next row
        // shows the four blanks being written once x is typed, as part of the same action.
        QTest::newRow("Enter at the end of four blanks and foo")
            << "    foo" << TPos{8, 0} << "{Enter}"
            << "    foo|" << TPos{5, 1} << R"(insert (8,0)-(1,1) "\n")";
        QTest::newRow("... then x fills the gap with blanks")
            << "    foo" << TPos{8, 0} << "{Enter}x"
            << "    foo|    x" << TPos{6, 1} << R"(insert (8,0)-(6,1) "\n    x")";
        QTest::newRow("... and one undo gives the line back")
            << "    foo" << TPos{8, 0} << "{Enter}x{Undo}"
            << "    foo" << TPos{8, 0} << "";
        // Here c moves down with the break, so its two blanks must be real text and are recorded
        // with the break.
        QTest::newRow("Enter between b and c of two blanks and abc")
            << "  abc" << TPos{5, 0} << "{Enter}"
            << "  ab|  c" << TPos{3, 1} << R"(insert (5,0)-(3,1) "\n  ")";
        // Only the blanks left of the caret count as indentation. One is inserted in front of the
        // three that move down, which makes four before foo.
        QTest::newRow("Enter at column 2 of four blanks and foo")
            << "    foo" << TPos{2, 0} << "{Enter}"
            << " |    foo" << TPos{2, 1} << R"(insert (2,0)-(2,1) "\n ")";
        QTest::newRow("Enter on an empty line")
            << "" << TPos{1, 0} << "{Enter}"
            << "|" << TPos{1, 1} << R"(insert (1,0)-(1,1) "\n")";
        // The break is recorded at the real end of the line, column 3, without padding. On a line
        // of blanks alone the caret keeps its column; in the next row the line holds unindented
        // text, so the caret goes to column 1.
        QTest::newRow("Enter past the end of blanks")
            << "  " << TPos{1, 0} << "{Move 5 0}{Enter}"
            << "  |" << TPos{5, 1} << R"(insert (3,0)-(1,1) "\n")";
        QTest::newRow("Enter past the end of text")
            << "ab" << TPos{1, 0} << "{Move 6 0}{Enter}"
            << "ab|" << TPos{1, 1} << R"(insert (3,0)-(1,1) "\n")";
        QTest::newRow("Enter over a selection")
            << "abcd" << TPos{1, 0} << "{Select 2 0 4 0}{Enter}"
            << "a|d" << TPos{1, 1} << "delete (2,0)-(4,0) \"bc\"\ninsert (2,0)-(1,1) \"\\n\"";

        // Block shifts.
        QTest::newRow("undo of a right shift")
            << "ab||cd|ef" << TPos{1, 0} << "{Select 2 0 1 2}{ShiftR}{Undo}"
            << "ab||cd|ef" << TPos{1, 2} << "";
        // The caret reaches column 5, where the shifted "ab" now ends, by a move and not a click,
        // so only the shift itself can have ended the run.
        QTest::newRow("right shift ends the run")
            << "" << TPos{1, 0} << "ab{Select 1 0 3 0}{ShiftR}{Move 5 0}c"
            << "  abc" << TPos{6, 0}
            << "insert (1,0)-(3,0) \"ab\"\n"
               "replace \"\" -> \"  \" block at (1,0)\n"
               "insert (5,0)-(6,0) \"c\"";
        // The first line has a single blank to lose and the second has three, so undo must give
        // each line back its own amount.
        QTest::newRow("undo of a mixed left shift")
            << " a|   b" << TPos{1, 0} << "{Select 1 0 2 1}{ShiftL}{Undo}"
            << " a|   b" << TPos{1, 1} << "";
    }
    void stories() {
        QFETCH(QString, doc);
        QFETCH(TPos, caret);
        QFETCH(QString, story);
        QFETCH(QString, result);
        QFETCH(TPos, caretAfter);
        QFETCH(QString, undoStack);
        TEditorModel m;
        Load(m, doc, caret);
        Play(m, story);
        QCOMPARE(Lines(m), result);
        QCOMPARE(m.CaretPos(), caretAfter);
        QCOMPARE(DumpStack(m.UndoStack()), undoStack);
    }

    // Typed without a pause, a whole function is one run: the indentation
    // of each new line follows the line above, and one undo empties the
    // document again.
    void typingAFunction() {
        TEditorModel m;
        m.TypeChars(QStringLiteral("<?php\rfunction f() {\r  return 1;\r}\r"));
        // The closing brace gets two blanks from the indented line above it. The last break leaves
        // an empty line with the caret at column 3, since its indentation is not written until
        // something is typed.
        const QString typed = QStringLiteral("<?php|function f() {|  return 1;|  }|");
        QCOMPARE(Lines(m), typed);
        QCOMPARE(m.CaretPos(), (TPos{3, 4}));
        QCOMPARE(m.GetUndoCount(), 1);
        m.Undo();
        QCOMPARE(Lines(m), QString());
        m.Redo();
        QCOMPARE(Lines(m), typed);
    }

    void charactersThatInsertNothingStillModify_data() {
        QTest::addColumn<QChar>("key");
        QTest::newRow("euro sign") << QChar(0x20AC);
        QTest::newRow("escape") << QChar(27);
        QTest::newRow("control") << QChar(1);
    }
    // The modified flag is set even though text and undo stack stay as they were, so it cannot be
    // worked out from the number of actions.
    void charactersThatInsertNothingStillModify() {
        QFETCH(QChar, key);
        TEditorModel m;
        Load(m, "ab", TPos{2, 0});
        m.TypeChar(key);
        QCOMPARE(Lines(m), QStringLiteral("ab"));
        QVERIFY(m.Modified());
        QCOMPARE(m.GetUndoCount(), 0);
    }

    // The rows sit on both sides of the limits: 126 prints and 127 does not, 185 does and 167 does
    // not. Tab counts as printable while CR does not.
    void isCharPrint_data() {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("print");
        QTest::newRow("letter") << QChar(u'q') << true;
        QTest::newRow("cyrillic letter") << QChar(0x0436) << true;
        QTest::newRow("blank") << QChar(u' ') << true;
        QTest::newRow("@ (64)") << QChar(u'@') << true;
        QTest::newRow("[ (91)") << QChar(u'[') << true;
        QTest::newRow("~ (126)") << QChar(u'~') << true;
        QTest::newRow("DEL (127)") << QChar(127) << false;
        QTest::newRow("tab") << QChar(9) << true;
        QTest::newRow("CR") << QChar(13) << false;
        QTest::newRow("185") << QChar(185) << true;
        QTest::newRow("section sign (167)") << QChar(167) << false;
    }
    void isCharPrint() {
        QFETCH(QChar, key);
        QFETCH(bool, print);
        QCOMPARE(IsCharPrint(key), print);
    }

    // The scan pass is on line 2: an action on line 2 waits (the pass must
    // have gone past it), one on line 1 may be undone.
    void undoWaitsForTheScanner() {
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        Load(m, "a|b|c", TPos{2, 1});
        Play(m, "x{Click 2 2}y");
        host.scanLine = 2;
        m.Undo();
        QCOMPARE(Lines(m), QStringLiteral("a|bx|cy"));
        // A refused undo must leave both stacks alone, so that the same undo can be asked for
        // again later.
        QCOMPARE(m.GetUndoCount(), 2);
        QCOMPARE(m.GetRedoCount(), 0);
        host.scanLine = 3;
        m.Undo();
        QCOMPARE(Lines(m), QStringLiteral("a|bx|c"));
        host.scanLine = 1;
        m.Redo();
        QCOMPARE(Lines(m), QStringLiteral("a|bx|c"));
        QCOMPARE(m.GetRedoCount(), 1);
    }

    void undoAfterSaveMarksModified() {
        TEditorModel m;
        Play(m, "abc");
        // Typing sets the flag too, so the commit has to come between the typing and the undo for
        // the check to say anything about undo.
        m.CommitModify();
        m.Undo();
        QVERIFY(m.Modified());
    }

    void commandsFollowTheStacks() {
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        // The click makes two actions of this, so that after one undo both commands are available
        // at once.
        Play(m, "ab{Click 1 0}c");
        QVERIFY(host.canUndo);
        QVERIFY(!host.canRedo);
        m.Undo();
        QVERIFY(host.canUndo);
        QVERIFY(host.canRedo);
        m.Undo();
        QVERIFY(!host.canUndo);
        QVERIFY(host.canRedo);
        QCOMPARE(m.GetRedoCount(), 2);
        // A new change empties the redo stack.
        Play(m, "z");
        QCOMPARE(m.GetRedoCount(), 0);
        QVERIFY(!host.canRedo);
        // With the redo stack empty, Redo must leave the text as it is.
        m.Redo();
        QCOMPARE(Lines(m), QStringLiteral("z"));
    }

    // Replace-all records: one action, a chain of positions with columns as
    // they stand after the replacement, and masks that restore characters
    // that differed in case. Original: "xayAz|a", "a" -> "BB" ignoring case.
    void replaceChain() {
        // The document is loaded as it looks after the replacement, and the record is added by
        // hand, so undo is tested apart from the search.
        TEditorModel m;
        Load(m, "xBByBBz|BB");
        TReplaceChain chain;
        chain.Add(2, 0);
        // The second match stood at column 4 of "xayAz"; the first replacement made the line one
        // longer, so it is recorded at 5. The mask makes undo write "A" there, while a position
        // without one gets the search text "a".
        chain.Add(5, 0, QStringLiteral("A"));
        chain.Add(1, 1);
        m.ActionAdd(actReplace, TPos{0, 0}, TPos{0, 0}, QStringLiteral("a"), QStringLiteral("BB"),
                    false, chain.Take());
        QCOMPARE(DumpStack(m.UndoStack()),
                 QStringLiteral(R"(replace "a" -> "BB" at (2,0) (5,0)[A] (1,1))"));
        // Undo shortens this line to "a", and the caret must still keep column 3.
        m.SetCursor(3, 1);
        m.Undo();
        QCOMPARE(Lines(m), QStringLiteral("xayAz|a"));
        QCOMPARE(m.CaretPos(), (TPos{3, 1})); // several positions: the caret stays
        m.Redo();
        QCOMPARE(Lines(m), QStringLiteral("xBByBBz|BB"));
    }

    void replaceOnePosition() {
        TEditorModel m;
        Load(m, "say hello");
        TReplaceChain chain;
        chain.Add(5, 0);
        m.ActionAdd(actReplace, TPos{0, 0}, TPos{0, 0}, QStringLiteral("world"),
                    QStringLiteral("hello"), false, chain.Take());
        m.Undo();
        QCOMPARE(Lines(m), QStringLiteral("say world"));
        // With a single position the caret goes behind the word put in: column 5 plus five letters
        // is 10, for undo and redo alike.
        QCOMPARE(m.CaretPos(), (TPos{10, 0}));
        m.Redo();
        QCOMPARE(Lines(m), QStringLiteral("say hello"));
        QCOMPARE(m.CaretPos(), (TPos{10, 0}));
    }

    // A replace-all sized chain, many positions on every line, with masks:
    // undo and redo each rebuild the lines and ask for one rescan, from the
    // first changed line, and keep the longest line right.
    void bigReplaceChainOneRescan() {
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        QStringList original;
        QStringList replaced;
        TReplaceChain chain;
        for (int y = 0; y < 200; ++y) {
            QString o = QStringLiteral("head");
            QString r = o;
            for (int k = 0; k < 50; ++k) {
                const QString was = k % 7 == 0 ? QStringLiteral("A") : QStringLiteral("a");
                // The column is taken from the replaced line before this piece is added: 5, then
                // 9, then 13. The 3 skips the lines in top. Every seventh match gets a mask.
                chain.Add(int(r.size()) + 1, y + 3, was == "A" ? was : QString());
                o += was + u'-';
                r += QStringLiteral("BBB-");
            }
            original << o;
            replaced << r;
        }
        const QStringList top = {"one", "two", "three"};
        Load(m, (top + replaced).join(u'|'));
        m.ActionAdd(actReplace, TPos{0, 0}, TPos{0, 0}, QStringLiteral("a"), QStringLiteral("BBB"),
                    false, chain.Take());
        m.Undo();
        QCOMPARE(Lines(m), (top + original).join(u'|'));
        // The list holds this one entry, so neither Load nor ActionAdd may ask for a rescan, and
        // the three unchanged lines on top are left out.
        QCOMPARE(host.rescans, QList<int>{3});
        // Undo shortens the lines from 204 characters to 104, so the longest length must be able
        // to fall as well as grow.
        QCOMPARE(m.MaxLineLength(), int(original[0].size()));
        m.Redo();
        QCOMPARE(Lines(m), (top + replaced).join(u'|'));
        QCOMPARE(host.rescans, (QList<int>{3, 3}));
        QCOMPARE(m.MaxLineLength(), int(replaced[0].size()));
    }

    // A chain as long as a big replace-all is freed without recursion.
    void longChainIsFreed() {
        TReplaceChain chain;
        for (int i = 0; i < 1000000; ++i)
            chain.Add(1, i);
        // Take hands over the whole list and leaves the chain empty. Freeing each record from
        // inside the one before it would nest a million calls, so the reset below passes simply by
        // coming back.
        std::unique_ptr<TReplaceRec> head = chain.Take();
        QCOMPARE(head->Next->Y, 1);
        head.reset();
        QVERIFY(chain.IsEmpty());
    }
};

// Runs the slots without a window system. The moc file has to be included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstUndo)
#include "tst_undo.moc"
