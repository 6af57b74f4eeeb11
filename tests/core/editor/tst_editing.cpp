// Block edits, paste, cut, Delete and block shifts, each checked with the
// undo record it leaves and with undo and redo giving back exact lines.
// Documents are written with "|" between lines.
#include "EditFixture.h"

using namespace quillet;

// Positions are TPos{column, line}, with columns from 1 and lines from 0, so TPos{2, 1} stands
// before the second character of the second line. A range stops before its end position. The rows
// of a slot ending in _data feed the test of the same name, and each row gets a fresh model, so no
// row depends on another.
class TstEditing : public QObject {
    Q_OBJECT

private slots:
    void normaliseClipText_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("CR LF stays") << "a\r\nb"
                                     << "a\r\nb";
        QTest::newRow("LF") << "a\nb\n"
                            << "a\r\nb\r\n";
        QTest::newRow("lone CR") << "a\rb\r"
                                 << "a\r\nb\r\n";
        // Only CR directly followed by LF is one break. In LF CR the LF is turned into a break of
        // its own and the CR into a second one, which leaves an empty line between a and b.
        QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                             << "a\r\n\r\nb";
        // A tab becomes two blanks wherever it stands, not a jump to the next tab stop: the second
        // tab, at column 4, also gives two.
        QTest::newRow("tab") << "\tx\t"
                             << "  x  ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void normaliseClipText() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(NormaliseClipText(in), out);
    }

    void insertTextBlock_data() {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<TPos>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<TPos>("caret");
        QTest::newRow("in a line") << "xyz" << TPos{2, 0} << "ab"
                                   << "xabyz" << TPos{4, 0};
        QTest::newRow("one break") << "xyz" << TPos{3, 0} << "a\r\nb"
                                   << "xya|bz" << TPos{2, 1};
        QTest::newRow("several breaks") << "xyz|q" << TPos{2, 0} << "1\r\n22\r\n\r\n333"
                                        << "x1|22||333yz|q" << TPos{4, 3};
        QTest::newRow("ends with a break") << "xyz" << TPos{4, 0} << "a\r\n"
                                           << "xyza|" << TPos{1, 1};
        // The line ends at column 3, so columns 3 and 4 are filled with blanks, c lands on column
        // 5 and the caret goes to 6.
        QTest::newRow("past the end pads") << "ab" << TPos{5, 0} << "c"
                                           << "ab  c" << TPos{6, 0};
        QTest::newRow("past the end, break") << "ab" << TPos{4, 0} << "c\r\nd"
                                             << "ab c|d" << TPos{2, 1};
        QTest::newRow("tab") << "ab" << TPos{2, 0} << "\t"
                             << "a  b" << TPos{4, 0};
        // Without text there is nothing to pad for: the line stays ab and the caret keeps column
        // 5, beyond its end.
        QTest::newRow("empty text") << "ab" << TPos{5, 0} << ""
                                    << "ab" << TPos{5, 0};
    }
    void insertTextBlock() {
        QFETCH(QString, doc);
        QFETCH(TPos, at);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(TPos, caret);
        TEditorModel m;
        Load(m, doc);
        // The line goes before the column here, the reverse of the order in TPos.
        m.InsertTextBlock(text, at.Y, at.X);
        QCOMPARE(Lines(m), result);
        QCOMPARE(m.CaretPos(), caret);
    }

    void deleteTextBlock_data() {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<TPos>("from");
        QTest::addColumn<TPos>("to");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<TPos>("caret");
        QTest::newRow("in a line") << "abcdef" << TPos{2, 0} << TPos{4, 0} << "bc"
                                   << "adef" << TPos{2, 0};
        QTest::newRow("in a line, reversed") << "abcdef" << TPos{4, 0} << TPos{2, 0} << "bc"
                                             << "adef" << TPos{2, 0};
        QTest::newRow("across lines")
            << "abc|def|ghi" << TPos{3, 0} << TPos{2, 2} << "c\r\ndef\r\ng"
            << "abhi" << TPos{3, 0};
        QTest::newRow("across, reversed")
            << "abc|def|ghi" << TPos{2, 2} << TPos{3, 0} << "c\r\ndef\r\ng"
            << "abhi" << TPos{3, 0};
        // An end at column 1 takes the break before that line and none of its characters, so the
        // removed text is the break alone.
        QTest::newRow("to column 1") << "abc|def" << TPos{4, 0} << TPos{1, 1} << "\r\n"
                                     << "abcdef" << TPos{4, 0};
        // Column 9 is cut back to 4, the end of abc. The removed text therefore holds no invented
        // blanks, and the caret lands on 4 and not on 9.
        QTest::newRow("past the end counts as the end")
            << "abc|def" << TPos{9, 0} << TPos{2, 1} << "\r\nd"
            << "abcef" << TPos{4, 0};
        QTest::newRow("nothing") << "abc" << TPos{2, 0} << TPos{2, 0} << ""
                                 << "abc" << TPos{2, 0};
    }
    void deleteTextBlock() {
        QFETCH(QString, doc);
        QFETCH(TPos, from);
        QFETCH(TPos, to);
        QFETCH(QString, removed);
        QFETCH(QString, result);
        QFETCH(TPos, caret);
        TEditorModel m;
        Load(m, doc);
        // The removed text joins its lines with CR LF, the same form that InsertTextBlock is given
        // above.
        QCOMPARE(m.DeleteTextBlock(from, to), removed);
        QCOMPARE(Lines(m), result);
        QCOMPARE(m.CaretPos(), caret);
    }

    // Paste at the caret, over a selection (anchor -> caret) when one is
    // given; then undo gives the document back and redo the pasted one.
    void paste_data() {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<TPos>("anchor");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("result");
        QTest::addColumn<TPos>("caretAfter");
        QTest::addColumn<QString>("undo");
        QTest::newRow("a CR LF b at column 3 of xyz")
            << "xyz" << TPos{3, 0} << TPos{3, 0} << "a\r\nb"
            << "xya|bz" << TPos{2, 1} << R"(insert (3,0)-(2,1) "a\nb")";
        QTest::newRow("LF only") << "xyz" << TPos{3, 0} << TPos{3, 0} << "a\nb"
                                 << "xya|bz" << TPos{2, 1} << R"(insert (3,0)-(2,1) "a\nb")";
        QTest::newRow("lone CR") << "xyz" << TPos{3, 0} << TPos{3, 0} << "a\rb"
                                 << "xya|bz" << TPos{2, 1} << R"(insert (3,0)-(2,1) "a\nb")";
        QTest::newRow("tab") << "xyz" << TPos{2, 0} << TPos{2, 0} << "\t"
                             << "x  yz" << TPos{4, 0} << R"(insert (2,0)-(4,0) "  ")";
        QTest::newRow("past the end: the padding is part of the insert")
            << "ab|c" << TPos{6, 0} << TPos{6, 0} << "xy"
            << "ab   xy|c" << TPos{8, 0} << R"(insert (3,0)-(8,0) "   xy")";
        // Two records are left, the delete first and then the insert at the upper end of the
        // selection. Undo has to take them back in the reverse order, because the insert's
        // positions only fit the text after the delete.
        QTest::newRow("over a selection")
            << "abc|def" << TPos{2, 0} << TPos{3, 1} << "Z"
            << "aZf" << TPos{3, 0} << "delete (2,0)-(3,1) \"bc\\nde\"\ninsert (2,0)-(3,0) \"Z\"";
        QTest::newRow("over a selection made upwards")
            << "abc|def" << TPos{3, 1} << TPos{2, 0} << "Z"
            << "aZf" << TPos{3, 0} << "delete (2,0)-(3,1) \"bc\\nde\"\ninsert (2,0)-(3,0) \"Z\"";
        // Pasting nothing still leaves an insert record with equal ends, and the test below
        // expects the document to count as modified for this row too.
        QTest::newRow("empty clipboard") << "ab" << TPos{2, 0} << TPos{2, 0} << ""
                                         << "ab" << TPos{2, 0} << R"(insert (2,0)-(2,0) "")";
    }
    void paste() {
        QFETCH(QString, doc);
        QFETCH(TPos, anchor);
        QFETCH(TPos, caret);
        QFETCH(QString, clip);
        QFETCH(QString, result);
        QFETCH(TPos, caretAfter);
        QFETCH(QString, undo);
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        Load(m, doc);
        // Rows without a selection give the same position twice; that only places the caret.
        m.SetSelection(anchor, caret);
        m.Paste(clip);
        QCOMPARE(Lines(m), result);
        QCOMPARE(m.CaretPos(), caretAfter);
        QVERIFY(m.Modified());
        QVERIFY(!m.TextSelected());
        QCOMPARE(DumpStack(m.UndoStack()), undo);
        // One paste asks for one rescan, from the upper line of the selection. The anchor may be
        // the lower end, hence the minimum. A replaced selection must not give a second request
        // for its delete half.
        QCOMPARE(host.rescans, QList<int>{std::min(anchor.Y, caret.Y)});

        // Looping until the count is 0 keeps the check independent of how many undo steps a paste
        // over a selection takes.
        while (m.GetUndoCount() > 0)
            m.Undo();
        QCOMPARE(Lines(m), doc);
        while (m.GetRedoCount() > 0)
            m.Redo();
        QCOMPARE(Lines(m), result);
    }

    void deleteSelectionEitherDirection_data() {
        QTest::addColumn<TPos>("anchor");
        QTest::addColumn<TPos>("end");
        QTest::newRow("top to bottom") << TPos{2, 0} << TPos{3, 2};
        QTest::newRow("bottom to top") << TPos{3, 2} << TPos{2, 0};
    }
    void deleteSelectionEitherDirection() {
        QFETCH(TPos, anchor);
        QFETCH(TPos, end);
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        Load(m, "abc|def|ghi");
        m.SetSelection(anchor, end);
        m.DeleteTx();
        QCOMPARE(Lines(m), QStringLiteral("ai"));
        // The caret goes to the upper end whichever way the selection was made. The extra
        // parentheses are needed: the preprocessor would otherwise split the macro's arguments at
        // the comma inside the braces.
        QCOMPARE(m.CaretPos(), (TPos{2, 0}));
        QVERIFY(!m.TextSelected());
        QVERIFY(m.Modified());
        QCOMPARE(host.selectionOff, 1);
        QCOMPARE(DumpStack(m.UndoStack()), QStringLiteral(R"(delete (2,0)-(3,2) "bc\ndef\ngh")"));
        m.Undo();
        QCOMPARE(Lines(m), QStringLiteral("abc|def|ghi"));
        // Undo puts the caret behind the restored text, at (3,2), in both rows. For the selection
        // made bottom to top this is not where the caret was before the delete.
        QCOMPARE(m.CaretPos(), (TPos{3, 2}));
    }

    // A selection reaching past its line's end (search and SetCursor do not
    // clamp) deletes what exists and puts back exactly that.
    void deleteSelectionPastTheEnd() {
        TEditorModel m;
        Load(m, "ab|cd");
        m.SetSelection(TPos{7, 0}, TPos{2, 1});
        m.DeleteTx();
        // Column 7 counts as column 3, the end of ab, so the break and c go and d moves up.
        // Recording column 7 as it stands could make undo bring back ab with blanks after it.
        QCOMPARE(Lines(m), QStringLiteral("abd"));
        m.Undo();
        QCOMPARE(Lines(m), QStringLiteral("ab|cd"));
    }

    void cut() {
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        Load(m, "abc|def");
        m.SetSelection(TPos{2, 1}, TPos{2, 0});
        // Cut returns an optional: the text when it ran, and nothing at all when the scanner gate
        // held it back, as scannerGate checks. The selection runs upwards here, yet the text comes
        // out in document order.
        QCOMPARE(m.Cut(), std::optional<QString>(QStringLiteral("bc\r\nd")));
        QCOMPARE(Lines(m), QStringLiteral("aef"));
        QCOMPARE(m.CaretPos(), (TPos{2, 0}));
        QVERIFY(m.Modified());
        QCOMPARE(host.selectionOff, 1);
        QCOMPARE(host.rescans, QList<int>{0});
    }

    void copyWithNothingSelectedIsEmpty() {
        TEditorModel m;
        Load(m, "abc", TPos{2, 0});
        // QString compares a null and an empty string as equal, so this holds for either of them.
        QCOMPARE(m.CopyToClipBoard(), QString());
    }

    // Delete key without a selection; then one undo.
    void deleteChar_data() {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("undo");
        QTest::newRow("in the line")
            << "abc" << TPos{2, 0} << "ac" << true << R"(delete (2,0)-(3,0) "b")";
        // A break is recorded as the range from the end of its line to column 1 of the next, here
        // (3,0) to (1,1).
        QTest::newRow("end of a line joins the next")
            << "ab|cd" << TPos{3, 0} << "abcd" << true << R"(delete (3,0)-(1,1) "\n")";
        // The join happens at column 3 without filling up to the caret: the result is abcd, with
        // no blanks between b and c. The caret itself stays at column 6.
        QTest::newRow("past the end joins at the end")
            << "ab|cd" << TPos{6, 0} << "abcd" << true << R"(delete (3,0)-(1,1) "\n")";
        QTest::newRow("end of the last line: nothing")
            << "ab|cd" << TPos{3, 1} << "ab|cd" << false << "";
        QTest::newRow("empty document: nothing") << "" << TPos{1, 0} << "" << false << "";
    }
    void deleteChar() {
        QFETCH(QString, doc);
        QFETCH(TPos, caret);
        QFETCH(QString, result);
        QFETCH(bool, modified);
        QFETCH(QString, undo);
        TEditorModel m;
        Load(m, doc, caret);
        m.DeleteChar();
        QCOMPARE(Lines(m), result);
        QCOMPARE(m.CaretPos(), caret);
        QCOMPARE(m.Modified(), modified);
        QCOMPARE(DumpStack(m.UndoStack()), undo);
        // In the rows that change nothing the stack is empty, so this also checks that Undo with
        // nothing to undo leaves the text alone.
        m.Undo();
        QCOMPARE(Lines(m), doc);
    }

    // Shift the selection anchor -> end; the record, the lines and the
    // moved selection; then undo and redo give back exact lines.
    void shiftBlock_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("doc");
        QTest::addColumn<TPos>("anchor");
        QTest::addColumn<TPos>("end");
        QTest::addColumn<QString>("result");
        QTest::addColumn<TPos>("anchorAfter");
        QTest::addColumn<TPos>("endAfter");
        QTest::addColumn<QString>("record");
        QTest::newRow("right, empty line left alone")
            << true << "ab||cd" << TPos{2, 0} << TPos{2, 2} << "  ab||  cd" << TPos{4, 0}
            << TPos{4, 2} << R"(replace "" -> "  " block at (1,0) (1,2))";
        // A selection that ends at column 1 still shifts that last line, although none of its
        // characters are selected. Both ends move by two, from column 1 to 3.
        QTest::newRow("right, selection ending at column 1")
            << true << "ab|cd|ef" << TPos{1, 0} << TPos{1, 1} << "  ab|  cd|ef" << TPos{3, 0}
            << TPos{3, 1} << R"(replace "" -> "  " block at (1,0) (1,1))";
        // The direction survives the shift: the anchor stays on the lower line and the caret on
        // the upper one, each two columns further right.
        QTest::newRow("right, upwards")
            << true << "ab|cd" << TPos{3, 1} << TPos{1, 0} << "  ab|  cd" << TPos{5, 1}
            << TPos{3, 0} << R"(replace "" -> "  " block at (1,0) (1,1))";
        QTest::newRow("left, two blanks each")
            << false << "  ab|    cd" << TPos{1, 0} << TPos{7, 1} << "ab|  cd" << TPos{1, 0}
            << TPos{5, 1} << R"(replace "  " -> "" block at (1,0) (1,1))";
        QTest::newRow("left, one blank and two: one position per blank")
            << false << " ab|   cd|x" << TPos{2, 0} << TPos{2, 2} << "ab| cd|x" << TPos{1, 0}
            << TPos{2, 2} << R"(replace " " -> "" block at (1,0) (1,1) (1,1))";
        // A line that is just one blank keeps it, while the single blank before ab in the row
        // above goes. The end would move from column 2 to 0 and is held at 1.
        QTest::newRow("left, a single blank stays")
            << false << " |  a" << TPos{1, 0} << TPos{2, 1} << " |a" << TPos{1, 0} << TPos{1, 1}
            << R"(replace "  " -> "" block at (1,1))";
        QTest::newRow("left, two blanks only")
            << false << "  |x" << TPos{1, 0} << TPos{2, 1} << "|x" << TPos{1, 0} << TPos{2, 1}
            << R"(replace "  " -> "" block at (1,0))";
    }
    void shiftBlock() {
        QFETCH(bool, right);
        QFETCH(QString, doc);
        QFETCH(TPos, anchor);
        QFETCH(TPos, end);
        QFETCH(QString, result);
        QFETCH(TPos, anchorAfter);
        QFETCH(TPos, endAfter);
        QFETCH(QString, record);
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        Load(m, doc);
        m.SetSelection(anchor, end);
        right ? m.ShiftBlockRight() : m.ShiftBlockLeft();
        QCOMPARE(Lines(m), result);
        QCOMPARE(m.SelectedRange().Anchor, anchorAfter);
        QCOMPARE(m.SelectedRange().End, endAfter);
        QCOMPARE(m.CaretPos(), endAfter);
        QCOMPARE(DumpStack(m.UndoStack()), record);
        QVERIFY(m.Modified());
        QCOMPARE(host.rescans, QList<int>{std::min(anchor.Y, end.Y)});

        // A single call must be enough: the whole block is one record, however many lines it
        // touched.
        m.Undo();
        QCOMPARE(Lines(m), doc);
        m.Redo();
        QCOMPARE(Lines(m), result);
    }

    void shiftWithoutChangeRecordsNothing_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("doc");
        QTest::addColumn<TPos>("anchor");
        QTest::addColumn<TPos>("end");
        QTest::newRow("right, empty lines") << true << "||" << TPos{1, 0} << TPos{1, 2};
        // Three ways to have nothing to remove: no leading blank, a line of one blank, and a blank
        // that stands inside the text.
        QTest::newRow("left, nothing to remove") << false << "ab| |x y" << TPos{1, 0} << TPos{2, 2};
        // Equal ends are no selection, so even a line that could be shifted right stays as it is.
        QTest::newRow("no selection") << true << "ab" << TPos{2, 0} << TPos{2, 0};
    }
    void shiftWithoutChangeRecordsNothing() {
        QFETCH(bool, right);
        QFETCH(QString, doc);
        QFETCH(TPos, anchor);
        QFETCH(TPos, end);
        TEditorModel m;
        Load(m, doc);
        m.SetSelection(anchor, end);
        right ? m.ShiftBlockRight() : m.ShiftBlockLeft();
        QCOMPARE(Lines(m), doc);
        QCOMPARE(m.GetUndoCount(), 0);
        QVERIFY(!m.Modified());
    }

    // Commands behind the scanner gate do nothing while the scan pass has
    // not reached their line (here: the pass is on line 1).
    void scannerGate_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("paste") << "paste";
        QTest::newRow("insert text") << "insert";
        QTest::newRow("cut") << "cut";
        QTest::newRow("delete command") << "delete";
        QTest::newRow("Delete key") << "deletechar";
        QTest::newRow("typing") << "type";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Backspace") << "backspace";
    }
    void scannerGate() {
        QFETCH(QString, command);
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        Load(m, "ab|cd|ef|gh");
        m.SetSelection(TPos{1, 2}, TPos{2, 3});
        host.scanLine = 1;
        if (command == "paste")
            m.Paste("x");
        else if (command == "insert")
            m.InsertText("x");
        else if (command == "cut")
            QCOMPARE(m.Cut(), std::nullopt);
        else if (command == "delete")
            m.DeleteTx();
        else if (command == "deletechar")
            m.DeleteChar();
        else if (command == "type")
            m.TypeChar(u'x');
        else if (command == "enter")
            m.TypeEnter();
        else
            m.TypeBackspace();
        QCOMPARE(Lines(m), QStringLiteral("ab|cd|ef|gh"));
        QCOMPARE(m.GetUndoCount(), 0);
        QVERIFY(!m.Modified());

        host.scanLine = 2; // the pass reaches the first selected line
        m.DeleteTx();
        QCOMPARE(Lines(m), QStringLiteral("ab|cd|h"));
    }

    // The follow-up tells the scanner where to restart and recounts the
    // longest line after a deletion.
    void followUp() {
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        Load(m, "a|bcdefgh|c", TPos{1, 1});
        m.SetSelection(TPos{1, 1}, TPos{9, 1});
        m.DeleteText();
        QCOMPARE(host.rescans, QList<int>{1});
        QCOMPARE(m.MaxLineLength(), 1);
        m.InsertText("xyzxyzxyzxyz");
        QCOMPARE(m.MaxLineLength(), 12);
        QCOMPARE(host.rescans, (QList<int>{1, 1}));
    }
};

// Runs the tests on a core application, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstEditing)
#include "tst_editing.moc"
