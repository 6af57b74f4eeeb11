/*
 * Checks what the editor model answers about its caret, its selection and the text around them,
 * without editing anything, and which words pass as identifiers. The model tests start from a
 * fresh model, usually load a few lines, place the caret or a selection, and compare what the
 * getters return. No host is attached, so these calls have to work without one. Columns count from
 * 1 and lines from 0.
 */
#include "core/editor/EditorModel.h"

#include <QtTest>

using namespace quillet;

class TstEditorModel : public QObject {
    Q_OBJECT

    static void SetLines(TEditorModel& m, const QStringList& lines) { m.LoadLines(lines); }

private slots:
    void newModelHasOneEmptyLine() {
        TEditorModel m;
        QCOMPARE(m.GetLineCount(), 1);
        QCOMPARE(m.Line(0), QString());
        QCOMPARE(m.CaretPos(), (TPos{1, 0}));
        QCOMPARE(m.EncodingStr(), QStringLiteral("ANSI"));
        QVERIFY(!m.Modified());
    }

    void selectedText_data() {
        QTest::addColumn<TPos>("anchor");
        QTest::addColumn<TPos>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("same line") << TPos{2, 0} << TPos{4, 0} << "bc";
        QTest::newRow("same line reversed") << TPos{4, 0} << TPos{2, 0} << "bc";
        // From column 3 of abcdef to column 3 of xyz: cdef, the whole middle line, then xy,
        // because the end column is not included.
        QTest::newRow("across lines") << TPos{3, 0} << TPos{3, 2} << "cdef\r\nline1\r\nxy";
        QTest::newRow("across lines reversed") << TPos{3, 2} << TPos{3, 0} << "cdef\r\nline1\r\nxy";
        // Ending at column 1 adds the break before that line and nothing of the line, so the text
        // ends in CR LF.
        QTest::newRow("ends at column 1") << TPos{3, 0} << TPos{1, 2} << "cdef\r\nline1\r\n";
        QTest::newRow("empty") << TPos{3, 1} << TPos{3, 1} << "";
        QTest::newRow("past the line end") << TPos{5, 0} << TPos{9, 0} << "ef";
    }
    void selectedText() {
        QFETCH(TPos, anchor);
        QFETCH(TPos, end);
        QFETCH(QString, text);
        TEditorModel m;
        SetLines(m, {"abcdef", "line1", "xyz"});
        m.SetSelection(anchor, end);
        QCOMPARE(m.GetSelectedText(), text);
        QCOMPARE(m.CaretPos(), end);
        // A search term has to fit on one line: a selection over several lines gives an empty
        // string here.
        QCOMPARE(m.TextSelectedForFind(), anchor.Y == end.Y ? text : QString());
    }

    void setCursorClampsOnlyTheLine_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("y");
        QTest::addColumn<TPos>("caret");
        QTest::newRow("inside") << 5 << 2 << TPos{40, 2};
        QTest::newRow("last line") << 5 << 4 << TPos{40, 4};
        // A line beyond the text goes to the last but one: 5 - 2 = 3, not 4. Column 40 is kept
        // although the lines have two characters.
        QTest::newRow("beyond: count - 2") << 5 << 9 << TPos{40, 3};
        // With one line, count - 2 would be -1, so the caret keeps the line it was on.
        QTest::newRow("one line: line unchanged") << 1 << 3 << TPos{40, 0};
    }
    void setCursorClampsOnlyTheLine() {
        QFETCH(int, lines);
        QFETCH(int, y);
        QFETCH(TPos, caret);
        TEditorModel m;
        SetLines(m, QStringList(lines, QStringLiteral("ab")));
        m.SetCursor(40, y);
        QCOMPARE(m.CaretPos(), caret);
    }

    void getPref_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("pref");
        // Reads back from the caret at column 10 and stops at the >, which does not belong to the
        // word.
        QTest::newRow("after ->") << "$obj->met" << 10 << "met";
        QTest::newRow("css property") << "border-top:" << 12 << "border-top:";
        QTest::newRow("digits end it") << "h1x" << 4 << "x";
        QTest::newRow("column 1") << "abc" << 1 << "";
        // There is no character directly left of column 6, so the result is empty; the word that
        // ends further left is not picked up.
        QTest::newRow("beyond the end") << "abc" << 6 << "";
        QTest::newRow("after a blank") << "ab " << 4 << "";
        QTest::newRow("mid word") << "foo_bar" << 4 << "foo";
    }
    void getPref() {
        QFETCH(QString, line);
        QFETCH(int, x);
        QFETCH(QString, pref);
        TEditorModel m;
        SetLines(m, {line});
        m.SetCursor(x, 0);
        QCOMPARE(m.GetPref(), pref);
    }

    void caretChar() {
        TEditorModel m;
        SetLines(m, {"ab"});
        m.SetCursor(1, 0);
        // The character asked for is the one left of the caret. Column 1 has none, and column 5
        // lies too far past the end of ab; both give the zero character.
        QCOMPARE(m.GetCaretChar(), QChar(0));
        m.SetCursor(3, 0);
        QCOMPARE(m.GetCaretChar(), QChar('b'));
        m.SetCursor(5, 0);
        QCOMPARE(m.GetCaretChar(), QChar(0));
    }

    void selectAllOnEmptyDocument() {
        TEditorModel m;
        m.SelectAll();
        QCOMPARE(m.SelectedRange().Anchor, (TPos{1, 0}));
        QCOMPARE(m.SelectedRange().End, (TPos{1, 0}));
        QVERIFY(!m.TextSelected());
    }

    void correctIdent_data() {
        QTest::addColumn<QString>("ident");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plain") << "Foo_1" << true;
        QTest::newRow("underscore first") << "_x" << true;
        QTest::newRow("digit first") << "1x" << false;
        // The letters are written as UTF-8 bytes and converted at run time, so the row does not
        // depend on the encoding the compiler assumes for the source.
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << true;
        QTest::newRow("dollar") << "$x" << false;
        QTest::newRow("hyphen") << "a-b" << false;
    }
    void correctIdent() {
        QFETCH(QString, ident);
        QFETCH(bool, ok);
        QCOMPARE(IsCorrectIdent(ident), ok);
    }
};

QTEST_GUILESS_MAIN(TstEditorModel)
#include "tst_editormodel.moc"
