// The search engine, one table per operation: where Find lands, what
// CalcFind counts, what Replace and ReplaceAll change and record, and the
// name search of the structure tree against real scanner records. Lines
// are written with "|" between them; columns are UTF-16 units from 1.
#include "EditFixture.h"

#include "core/editor/Search.h"
#include "core/syntax/KeywordLists.h"
#include "core/syntax/ScannerProbe.h"

using namespace quillet;

// The tables below use TPos as a column type, and QTest::addColumn and QFETCH pass such values by
// their meta-type, so the type has to be known to Qt. The macro belongs at global scope, with the
// type named in full.
Q_DECLARE_METATYPE(quillet::TPos)

namespace {

// The model and the host it reports to, kept together so that a test can read both the text and
// what the host was told. SetHost takes the address of a member, so a TSearchDoc has to stay where
// it was built for as long as it is used.
struct TSearchDoc {
    TEditorModel m;
    TRecordingHost host;
    TSearchDoc(const QString& lines, TPos caret) {
        // The host is attached before the text is loaded, yet the tests count from zero:
        // replaceEmptyText expects no rescans and no modify calls at all, so loading must leave
        // nothing behind in the host's records.
        m.SetHost(&host);
        Load(m, lines, caret);
    }
    // Scans the text as a load does, so that the name search has records.
    void Scan() {
        TScanner& s = m.FScanner;
        // The word lists go in before the pass is prepared and run. The callers read states as
        // soon as Scan returns, so the records of the whole text must be complete by then.
        s.AssignScanList(WordBoxInit());
        s.PrepareForLoad();
        s.GoScan();
    }
};

// The column of the n-th (from 0) occurrence of text in line y.
int ColumnOf(const TEditorModel& m, int y, const QString& text, int n = 0) {
    // Starting at -1 makes the first search begin at index 0, and each later one begins one unit
    // behind the last hit. In `echo "foo"; foo(1);` n = 0 gives column 7 and n = 1 gives column
    // 13. The occurrence must exist: a miss returns 0, which is no column, and one more step after
    // a miss would start over from the front.
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i)
        at = m.Line(y).toString().indexOf(text, at + 1);
    return int(at) + 1;
}

} // namespace

// Each private slot is a test, and a slot ending in _data fills the table for the slot of the same
// name, which then runs once per row. Tests that need a model build their own TSearchDoc, so no
// text, caret or undo stack carries over from one row to the next.
class TstSearch : public QObject {
    Q_OBJECT

private slots:
    void find_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromCursor");
        QTest::addColumn<bool>("caseSens");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("found");
        QTest::addColumn<TPos>("anchor");
        QTest::addColumn<TPos>("end");
        // A placeholder for rows that find nothing: find() overwrites both expected positions with
        // the caret when found is false, so this value is never compared.
        const TPos none;
        // An occurrence that begins exactly at the caret counts. The end is the column behind the
        // last character: foo begins at 4 and is three long, so the selection runs from 4 to 7.
        QTest::newRow("forward: the occurrence right at the caret")
            << "ab foo foo" << TPos{4, 0} << "foo" << true << true << true << true << TPos{4, 0}
            << TPos{7, 0};
        QTest::newRow("forward: one begun before the caret is skipped")
            << "ab foo foo" << TPos{5, 0} << "foo" << true << true << true << true << TPos{8, 0}
            << TPos{11, 0};
        QTest::newRow("forward: the next lines from column 1")
            << "foo x|y foo" << TPos{2, 0} << "foo" << true << true << true << true << TPos{3, 1}
            << TPos{6, 1};
        QTest::newRow("forward, whole text: the first wherever the caret is")
            << "foo|foo" << TPos{4, 1} << "foo" << false << true << true << true << TPos{1, 0}
            << TPos{4, 0};
        // Backward hits have the anchor at the right end and the caret at the left, so a further
        // backward search goes on in front of the hit rather than finding it again.
        QTest::newRow("backward, whole text: the last, selected towards its start")
            << "foo|foo" << TPos{1, 0} << "foo" << false << true << false << true << TPos{4, 1}
            << TPos{1, 1};
        // The second foo covers columns 5 to 7 and ends at 8, behind the caret at 7, so it does
        // not count although it begins before the caret. The first one, 1 to 4, is taken.
        QTest::newRow("backward: only what ends before the caret")
            << "foo foo" << TPos{7, 0} << "foo" << true << true << false << true << TPos{4, 0}
            << TPos{1, 0};
        // The boundary case of the row above: an end column equal to the caret still counts as
        // before it.
        QTest::newRow("backward: the caret right after an occurrence")
            << "foo foo" << TPos{8, 0} << "foo" << true << true << false << true << TPos{8, 0}
            << TPos{5, 0};
        QTest::newRow("backward from column 1: the lines above")
            << "foo|foo" << TPos{1, 1} << "foo" << true << true << false << true << TPos{4, 0}
            << TPos{1, 0};
        QTest::newRow("backward, caret past the line end: the whole line before it")
            << "x foo" << TPos{20, 0} << "foo" << true << true << false << true << TPos{6, 0}
            << TPos{3, 0};
        // The hits could begin at 1, 2 or 3. Going backward the one at 3 wins, because it ends at
        // the caret; scanning from the left in steps of whole matches is not what decides here.
        QTest::newRow("backward: the rightmost of overlapping occurrences")
            << "aaaa" << TPos{5, 0} << "aa" << true << true << false << true << TPos{5, 0}
            << TPos{3, 0};
        QTest::newRow("without case: ASCII capitals match")
            << "x FOO" << TPos{1, 0} << "foo" << true << false << true << true << TPos{3, 0}
            << TPos{6, 0};
        QTest::newRow("with case: they do not")
            << "x FOO" << TPos{1, 0} << "foo" << true << true << true << false << none << none;
        QTest::newRow("without case: Cyrillic is not folded")
            << "Привет" << TPos{1, 0} << "привет" << true << false << true << false << none << none;
        QTest::newRow("without case: accented letters are not folded")
            << "École" << TPos{1, 0} << "école" << true << false << true << false << none << none;
        // The full lower case of U+0130 is two characters, an i and a combining dot, so
        // lower-casing the line would change its length and shift every column behind it. Folding
        // only ASCII letters keeps one unit for one unit.
        QTest::newRow("without case: the dotted capital I is no i")
            << QStringLiteral("\u0130i") << TPos{1, 0} << "ii" << true << false << true << false
            << none << none;
        QTest::newRow("without case: i finds only the i after U+0130")
            << QStringLiteral("\u0130i") << TPos{1, 0} << "I" << true << false << true << true
            << TPos{2, 0} << TPos{3, 0};
        // The emoji is a surrogate pair and takes columns 1 and 2, the blank is 3, so foo begins
        // at 4.
        QTest::newRow("a character outside the BMP is two columns")
            << QStringLiteral("\U0001F600 foo") << TPos{1, 0} << "foo" << true << true << true
            << true << TPos{4, 0} << TPos{7, 0};
        // The search text is expanded to "a  b" before the comparison, so the hit is four columns
        // long although three characters were given.
        QTest::newRow("a tab in the text is two blanks")
            << "a  b" << TPos{1, 0} << "a\tb" << true << true << true << true << TPos{1, 0}
            << TPos{5, 0};
        // The search text is not cut at its line break. If it were, the remaining "a" would be
        // found at column 1; compare the replacement text, which is cut there.
        QTest::newRow("a line break never matches")
            << "a|b" << TPos{1, 0} << "a\r\nb" << false << true << true << false << none << none;
        QTest::newRow("an empty text")
            << "abc" << TPos{1, 0} << "" << false << false << true << false << none << none;
        QTest::newRow("no hit") << "abc" << TPos{2, 0} << "x" << false << false << false << false
                                << none << none;
    }
    void find() {
        QFETCH(QString, lines);
        QFETCH(TPos, caret);
        QFETCH(QString, text);
        QFETCH(bool, fromCursor);
        QFETCH(bool, caseSens);
        QFETCH(bool, forward);
        QFETCH(bool, found);
        QFETCH(TPos, anchor);
        QFETCH(TPos, end);
        TSearchDoc d(lines, caret);
        // The order of the flags is from cursor, case, forward. Replace and ReplaceAll take
        // forward first, then from cursor, then case; all are plain bools, so the compiler does
        // not notice a mix-up.
        QCOMPARE(d.m.Find(NoStateFilter, text, fromCursor, caseSens, forward), found);
        // A failed search must leave the selection collapsed where the caret was, so the caret
        // stands in for both expected ends.
        if (!found) {
            anchor = end = caret;
        }
        QCOMPARE(d.m.SelectedRange().Anchor, anchor);
        QCOMPARE(d.m.SelectedRange().End, end);
        QCOMPARE(d.m.CaretPos(), end);
        QCOMPARE(Lines(d.m), lines);
        QVERIFY(!d.m.Modified());
        QCOMPARE(d.m.GetUndoCount(), 0);
    }

    void findSteps() {
        // Repeated Find walks the occurrences in its direction; past the last
        // one it fails and the last selection stays.
        TSearchDoc d("foo a foo|b foo", TPos{1, 0});
        // The caret stands at the end of each hit, and the next search starts there: after the
        // first hit it is at column 4, so the foo at 7 follows.
        const QList<TSelRange> forward = {{{1, 0}, {4, 0}}, {{7, 0}, {10, 0}}, {{3, 1}, {6, 1}}};
        for (const TSelRange& want : forward) {
            QVERIFY(d.m.Find(NoStateFilter, "foo", true, true, true));
            QCOMPARE(d.m.SelectedRange().Anchor, want.Anchor);
            QCOMPARE(d.m.SelectedRange().End, want.End);
        }
        QVERIFY(!d.m.Find(NoStateFilter, "foo", true, true, true));
        QCOMPARE(d.m.SelectedRange().Anchor, (TPos{3, 1}));

        // The failed search left the caret at (6,1), the end of the last hit. That hit therefore
        // ends at the caret, and turning round finds the same occurrence first, now selected the
        // other way.
        const QList<TPos> backward = {{3, 1}, {7, 0}, {1, 0}};
        for (const TPos& start : backward) {
            QVERIFY(d.m.Find(NoStateFilter, "foo", true, true, false));
            QCOMPARE(d.m.CaretPos(), start);
            QCOMPARE(d.m.SelectedRange().Anchor, (TPos{start.X + 3, start.Y}));
        }
        QVERIFY(!d.m.Find(NoStateFilter, "foo", true, true, false));
        QCOMPARE(d.m.CaretPos(), (TPos{1, 0}));
        QCOMPARE(d.m.SelectedRange().Anchor, (TPos{4, 0}));
    }

    void calcFind_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromCursor");
        QTest::addColumn<bool>("caseSens");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("count");
        // Counted hits do not overlap: in aaaa they are at 1 and 3, from either side. This differs
        // from single Find steps only in that the count goes on past each whole hit.
        QTest::newRow("aa in aaaa, forward")
            << "aaaa" << TPos{1, 0} << "aa" << false << true << true << 2;
        QTest::newRow("aa in aaaa, backward")
            << "aaaa" << TPos{1, 0} << "aa" << false << true << false << 2;
        QTest::newRow("aa in aaa") << "aaa" << TPos{1, 0} << "aa" << false << true << true << 1;
        QTest::newRow("forward from the caret")
            << "ab ab ab" << TPos{2, 0} << "ab" << true << true << true << 2;
        QTest::newRow("backward, both end before the caret")
            << "ab ab ab" << TPos{6, 0} << "ab" << true << true << false << 2;
        // The caret at 5 lies inside the ab that covers columns 4 and 5 and ends at 6, so only the
        // one at 1 is left. With the caret at 6, as in the row before, both count.
        QTest::newRow("backward, one crosses the caret")
            << "ab ab ab" << TPos{5, 0} << "ab" << true << true << false << 1;
        QTest::newRow("forward over lines")
            << "ab|ab ab|x ab" << TPos{2, 1} << "ab" << true << true << true << 2;
        QTest::newRow("backward over lines")
            << "ab|ab ab|x ab" << TPos{2, 1} << "ab" << true << true << false << 1;
        QTest::newRow("backward, caret past the line end")
            << "ab ab" << TPos{10, 0} << "ab" << true << true << false << 2;
        // The hits at 1 and 2 both end no later than the caret at 4, but they overlap, so they
        // count as one.
        QTest::newRow("backward, aa before the caret in aaaa")
            << "aaaa" << TPos{4, 0} << "aa" << true << true << false << 1;
        QTest::newRow("forward, aa from column 2 of aaaa")
            << "aaaa" << TPos{2, 0} << "aa" << true << true << true << 1;
        QTest::newRow("without case")
            << "Ab aB AB" << TPos{1, 0} << "ab" << false << false << true << 3;
        QTest::newRow("with case")
            << "Ab aB AB" << TPos{1, 0} << "ab" << false << true << true << 0;
        QTest::newRow("Cyrillic without case")
            << "Да да ДА" << TPos{1, 0} << "да" << false << false << true << 1;
        // The pairs take columns 1-2 and 5-6, so ab stands at 3 and at 7. From column 4 only the
        // second is left.
        QTest::newRow("after a character outside the BMP")
            << QStringLiteral("\U0001F600ab\U0001F600ab") << TPos{4, 0} << "ab" << true << true
            << true << 1;
        QTest::newRow("an empty text") << "abc" << TPos{1, 0} << "" << false << true << true << 0;
    }
    void calcFind() {
        QFETCH(QString, lines);
        QFETCH(TPos, caret);
        QFETCH(QString, text);
        QFETCH(bool, fromCursor);
        QFETCH(bool, caseSens);
        QFETCH(bool, forward);
        QFETCH(int, count);
        TSearchDoc d(lines, caret);
        // Counting must not move the caret or select anything, whatever the number found.
        QCOMPARE(d.m.CalcFind(text, fromCursor, caseSens, forward), count);
        QCOMPARE(d.m.CaretPos(), caret);
        QVERIFY(!d.m.TextSelected());
    }

    void replace_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("repl");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("caseSens");
        QTest::addColumn<QString>("after");
        QTest::addColumn<TPos>("anchor");
        QTest::addColumn<TPos>("end");
        QTest::addColumn<QString>("undo");
        // The last column is the dumped undo stack: the text taken out, the text put in and the
        // place where it begins. The selection covers the replacement, so its length of four gives
        // 3 to 7.
        QTest::newRow("forward: the replacement selected")
            << "x foo foo" << TPos{1, 0} << "foo"
            << "bars" << true << true << "x bars foo" << TPos{3, 0} << TPos{7, 0}
            << R"(replace "foo" -> "bars" at (3,0))";
        // The recorded place is the left end, column 7, in both directions; only the selection
        // shows which way the search went.
        QTest::newRow("backward: selected towards its start")
            << "x foo foo" << TPos{10, 0} << "foo"
            << "bars" << false << true << "x foo bars" << TPos{11, 0} << TPos{7, 0}
            << R"(replace "foo" -> "bars" at (7,0))";
        // The mask holds the letters of the text that differ from the search text and a dot where
        // they agree: FoO against foo gives F.O. Without it, undo could only put foo back and the
        // capitals would be lost.
        QTest::newRow("without case: the found letters in the mask")
            << "x FoO" << TPos{1, 0} << "foo"
            << "z" << true << false << "x z" << TPos{3, 0} << TPos{4, 0}
            << R"(replace "foo" -> "z" at (3,0)[F.O])";
        QTest::newRow("without case, same letters: no mask")
            << "foo" << TPos{1, 0} << "foo"
            << "z" << true << false << "z" << TPos{1, 0} << TPos{2, 0}
            << R"(replace "foo" -> "z" at (1,0))";
        QTest::newRow("a line break ends the replacement")
            << "foo" << TPos{1, 0} << "foo"
            << "a\r\nb" << true << true << "a" << TPos{1, 0} << TPos{2, 0}
            << R"(replace "foo" -> "a" at (1,0))";
        // The undo record holds both texts with their tabs already expanded, which is what really
        // stood in the line and what was put there.
        QTest::newRow("tabs are two blanks on both sides")
            << "a  b" << TPos{1, 0} << "a\tb"
            << "\t" << true << true << "  " << TPos{1, 0} << TPos{3, 0}
            << R"(replace "a  b" -> "  " at (1,0))";
        // Nothing is left to select, so both ends fall on column 2, where the b was.
        QTest::newRow("an empty replacement") << "abc" << TPos{1, 0} << "b"
                                              << "" << true << true << "ac" << TPos{2, 0}
                                              << TPos{2, 0} << R"(replace "b" -> "" at (2,0))";
        QTest::newRow("nothing found: the caret stays, nothing recorded")
            << "abc" << TPos{2, 0} << "zz"
            << "y" << true << true << "abc" << TPos{2, 0} << TPos{2, 0} << "";
    }
    void replace() {
        QFETCH(QString, lines);
        QFETCH(TPos, caret);
        QFETCH(QString, text);
        QFETCH(QString, repl);
        QFETCH(bool, forward);
        QFETCH(bool, caseSens);
        QFETCH(QString, after);
        QFETCH(TPos, anchor);
        QFETCH(TPos, end);
        QFETCH(QString, undo);
        TSearchDoc d(lines, caret);
        // The result is 1 even in the row where nothing is found, so it cannot be used to tell
        // whether the text changed. Only an empty search text gives 0.
        QCOMPARE(d.m.Replace(text, repl, forward, true, caseSens), 1);
        QCOMPARE(Lines(d.m), after);
        QCOMPARE(d.m.SelectedRange().Anchor, anchor);
        QCOMPARE(d.m.SelectedRange().End, end);
        QCOMPARE(DumpStack(d.m.UndoStack()), undo);
        QVERIFY(d.m.Modified());
        // Rescanned once, from the caret line.
        QCOMPARE(d.host.rescans, QList<int>{end.Y});
        // In the row without a hit the undo stack is empty, so this call has nothing to take back
        // and must leave the text as it is.
        d.m.Undo();
        QCOMPARE(Lines(d.m), lines);
    }

    // An empty search text is turned away before anything else happens: no modify call and no
    // rescan. A text that is merely not found still goes through both steps in Replace.
    void replaceEmptyText() {
        TSearchDoc d("abc", TPos{2, 0});
        QCOMPARE(d.m.Replace("", "x", true, true, true), 0);
        QCOMPARE(d.m.ReplaceAll("", "x", true, false, true), 0);
        QVERIFY(!d.m.Modified());
        QVERIFY(d.host.rescans.isEmpty());
        QCOMPARE(d.host.modifyCalls, 0);
    }

    void replaceWithoutHitStillModifies() {
        // Found or not, a replace marks the document modified and so
        // empties the redo stack.
        for (bool all : {false, true}) {
            TSearchDoc d("abc", TPos{4, 0});
            // Typing a character and taking it back leaves exactly one redo entry, which the
            // replace must then throw away.
            d.m.TypeChar(u'x');
            d.m.Undo();
            QCOMPARE(d.m.GetRedoCount(), 1);
            d.m.CommitModify();
            // The two results mean different things: ReplaceAll returns the number of places
            // changed, Replace returns 1 although nothing matched.
            if (all)
                QCOMPARE(d.m.ReplaceAll("zz", "y", true, false, true), 0);
            else
                QCOMPARE(d.m.Replace("zz", "y", true, false, true), 1);
            QVERIFY(d.m.Modified());
            QCOMPARE(d.m.GetRedoCount(), 0);
            // No empty undo entry may be left behind, or the user would have an undo step that
            // does nothing.
            QCOMPARE(d.m.GetUndoCount(), 0);
            QCOMPARE(Lines(d.m), QStringLiteral("abc"));
        }
    }

    void replaceWalks() {
        // Successive Replace calls go on behind (or before) the replacement,
        // which is not searched again; undo puts each back with its caret.
        TSearchDoc d("a a|a", TPos{1, 0});
        // The first call gives "aa a" with the caret at 3, behind the replacement, so the second
        // takes the a at 4 and not the new one at 2. The third goes on to the next line and ends
        // at (3,1).
        for (int i = 0; i < 3; ++i)
            d.m.Replace("a", "aa", true, true, true);
        QCOMPARE(Lines(d.m), QStringLiteral("aa aa|aa"));
        QCOMPARE(d.m.CaretPos(), (TPos{3, 1}));
        // Going back from (3,1), the first call turns the a at column 2 into b and leaves the
        // caret at 2; the second takes the a at column 1.
        d.m.Replace("a", "b", false, true, true);
        d.m.Replace("a", "b", false, true, true);
        QCOMPARE(Lines(d.m), QStringLiteral("aa aa|bb"));
        // Each Replace is an undo entry of its own, so this takes back only the last one and
        // restores the caret it started from, (2,1). Four entries remain: one backward and the
        // three forward ones.
        d.m.Undo();
        QCOMPARE(Lines(d.m), QStringLiteral("aa aa|ab"));
        QCOMPARE(d.m.CaretPos(), (TPos{2, 1}));
        for (int i = 0; i < 4; ++i)
            d.m.Undo();
        QCOMPARE(Lines(d.m), QStringLiteral("a a|a"));
    }

    void replaceAll_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<TPos>("caret");
        QTest::addColumn<bool>("fromCursor");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("caseSens");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("repl");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("undo");
        // The whole run is one undo entry with a list of places. Their columns are those of the
        // finished text, not of the old one: the letters stood at 1, 2 and 3, the replacements
        // begin at 1, 3 and 5.
        QTest::newRow("a by aa: the replacement is not searched again")
            << "aaa" << TPos{1, 0} << false << true << true << "a"
            << "aa"
            << "aaaaaa"
            << R"(replace "a" -> "aa" at (1,0) (3,0) (5,0))";
        // The places are listed from the top of the text down, also when the direction is
        // backward. The second ab stood at 4 and begins at 6 once the first has grown by two.
        QTest::newRow("the replacement holds the search text")
            << "ab ab|ab" << TPos{1, 0} << false << false << true << "ab"
            << "abab"
            << "abab abab|abab"
            << R"(replace "ab" -> "abab" at (1,0) (6,0) (1,1))";
        QTest::newRow("backward from the cursor: the head only, the longer rest intact")
            << "foo foo|foo foo foo" << TPos{5, 1} << true << false << true << "foo"
            << "b"
            << "b b|b foo foo"
            << R"(replace "foo" -> "b" at (1,0) (3,0) (1,1))";
        QTest::newRow("backward: an occurrence across the caret stays")
            << "xabc" << TPos{4, 0} << true << false << true << "abc"
            << "z"
            << "xabc"
            << "";
        QTest::newRow("backward, caret past the line end: the whole line")
            << "ab ab" << TPos{9, 0} << true << false << true << "ab"
            << "X"
            << "X X"
            << R"(replace "ab" -> "X" at (1,0) (3,0))";
        QTest::newRow("forward from the cursor: from the caret column on")
            << "ab ab|ab" << TPos{2, 0} << true << true << true << "ab"
            << "X"
            << "ab X|X"
            << R"(replace "ab" -> "X" at (4,0) (1,1))";
        // Each place has its own mask, so one undo entry can restore three spellings. A place
        // written just like the search text has none.
        QTest::newRow("three letter cases, each kept in its mask")
            << "Foo foo FOO" << TPos{1, 0} << false << true << false << "foo"
            << "bar"
            << "bar bar bar"
            << R"(replace "foo" -> "bar" at (1,0)[F..] (5,0) (9,0)[FOO])";
        // The first word takes eight columns and a blank, so the second begins at 10. It shrinks
        // to one letter, which puts the third at 12.
        QTest::newRow("the dotted capital I stays")
            << QStringLiteral("\u0130stanbul istanbul ISTANBUL") << TPos{1, 0} << false << true
            << false << "istanbul"
            << "x" << QStringLiteral("\u0130stanbul x x")
            << R"(replace "istanbul" -> "x" at (10,0) (12,0)[ISTANBUL])";
        QTest::newRow("Cyrillic and accents match only as written")
            << "Éé Дд éé" << TPos{1, 0} << false << true << false << "éé"
            << "e"
            << "Éé Дд e"
            << R"(replace "éé" -> "e" at (7,0))";
        // The second ab stood at 7. The first replacement is one unit shorter than what it
        // replaced, so the recorded column is 6.
        QTest::newRow("columns after a character outside the BMP")
            << QStringLiteral("\U0001F600ab\U0001F600ab") << TPos{1, 0} << false << true << true
            << "ab"
            << "c" << QStringLiteral("\U0001F600c\U0001F600c")
            << R"(replace "ab" -> "c" at (3,0) (6,0))";
        // With empty replacements a place is only a point between characters: the hyphens stood at
        // 2 and 4, and with the first gone the second point is at 3.
        QTest::newRow("an empty replacement")
            << "a-b-c" << TPos{1, 0} << false << true << true << "-"
            << ""
            << "abc"
            << R"(replace "-" -> "" at (2,0) (3,0))";
        QTest::newRow("tabs as blanks, a line break ends the replacement")
            << "a  b a  b" << TPos{1, 0} << false << true << true << "a\tb"
            << "\tx\ny"
            << "  x   x"
            << R"(replace "a  b" -> "  x" at (1,0) (5,0))";
        QTest::newRow("nothing found") << "abc" << TPos{1, 0} << false << true << true << "zz"
                                       << "y"
                                       << "abc"
                                       << "";
    }
    void replaceAll() {
        QFETCH(QString, lines);
        QFETCH(TPos, caret);
        QFETCH(bool, fromCursor);
        QFETCH(bool, forward);
        QFETCH(bool, caseSens);
        QFETCH(QString, text);
        QFETCH(QString, repl);
        QFETCH(QString, after);
        QFETCH(QString, undo);
        TSearchDoc d(lines, caret);
        // The caret is set again with both ends equal, so the run starts without a selection and
        // from the exact column of the row, even one past the line end such as 9 in a line of
        // five.
        d.m.SetSelection(caret, caret);
        const int count = d.m.ReplaceAll(text, repl, forward, fromCursor, caseSens);
        QCOMPARE(Lines(d.m), after);
        QCOMPARE(DumpStack(d.m.UndoStack()), undo);
        // Every place in the dump is written with a blank and an opening bracket in front, so
        // counting these pairs gives the expected result: "at (1,0) (3,0)" stands for 2. It holds
        // as long as no text in the table contains that pair itself.
        QCOMPARE(count, int(undo.count(QStringLiteral(" ("))));
        QVERIFY(d.m.Modified());
        // The caret stays; one rescan from the first changed line, none
        // when nothing changed.
        QCOMPARE(d.m.CaretPos(), caret);
        const QStringList before = lines.split(u'|');
        // The first line that differs from the old text is where the rescan has to begin. The
        // bound on the size ends the loop in rows where no line changed.
        int first = 0;
        while (first < before.size() && before[first] == d.m.Line(first))
            ++first;
        // Unlike Replace, which rescans from the caret line even without a hit, ReplaceAll asks
        // for no rescan when its count is 0.
        QCOMPARE(d.host.rescans, count > 0 ? QList<int>{first} : QList<int>{});
        // The longest line must be found anew, since a run can shorten it: in the row that keeps
        // the tail of the caret line it drops from 11 to 9 units.
        int longest = 0;
        for (const QString& line : after.split(u'|'))
            longest = std::max(longest, int(line.size()));
        QCOMPARE(d.m.MaxLineLength(), longest);
        if (count == 0)
            return;
        // One undo takes back every place of the run and one redo puts them all in again, so the
        // recorded columns and masks must work in both directions.
        d.m.Undo();
        QCOMPARE(Lines(d.m), lines);
        d.m.Redo();
        QCOMPARE(Lines(d.m), after);
    }

    void nameAccepted_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("p");
        QTest::addColumn<bool>("accepted");
        // Records of "foo" runs in PHP from column 1 to the closing entry.
        QTest::newRow("followed by (") << "foo(" << 1 << true;
        QTest::newRow("at the line end") << "x foo" << 3 << true;
        QTest::newRow("followed by a blank") << "foo x" << 1 << true;
        QTest::newRow("followed by _") << "foo_" << 1 << false;
        QTest::newRow("followed by a letter") << "fooa" << 1 << false;
        QTest::newRow("followed by a digit") << "foo1" << 1 << false;
        QTest::newRow("followed by a non-ASCII letter") << "fooé" << 1 << false;
        QTest::newRow("preceded by a letter: not tested") << "afoo" << 2 << true;
    }
    void nameAccepted() {
        QFETCH(QString, line);
        QFETCH(int, p);
        QFETCH(bool, accepted);
        TStateArray records(1);
        // The closing entry lies behind the end of the line, for "foo(" at column 7, so the name
        // is always inside a run that another entry ends. The outcome then depends only on the
        // character behind the name.
        WriteRecord(records, 0, {{1, ScanPHP}, {int(line.size()) + 3, ScanNormal}});
        const TStateRec rec = records[0];
        QCOMPARE(NameAccepted(&rec, line, p, 3, ScanPHP), accepted);
        // The same name in the same place is refused when another state is asked for, whatever
        // follows it.
        QVERIFY(!NameAccepted(&rec, line, p, 3, ScanVar));
    }

    void nameAcceptedRecords() {
        const QString line(40, u' ');
        // In the record's last run: never.
        TStateArray records(2);
        // The line is all blanks, so the test of the following character passes and only the
        // record decides. With a single entry no later one ends the run, and the name is refused
        // although the state fits.
        WriteRecord(records, 0, {{1, ScanPHP}});
        const TStateRec last = records[0];
        QVERIFY(!NameAccepted(&last, line, 1, 1, ScanPHP));
        // Never written, or no record at all: nothing counts.
        const TStateRec empty;
        // Asking for ScanNull makes sure that a record without entries is not taken for a run of
        // that state.
        QVERIFY(!NameAccepted(&empty, line, 1, 1, ScanNull));
        QVERIFY(!NameAccepted(nullptr, line, 1, 1, ScanNull));
        // Entries taken in their order, not sorted by column: a CSS record
        // can step back.
        WriteRecord(records, 1,
                    {{1, ScanNormal}, {10, ScanCSSBody}, {5, ScanCSSAttr}, {30, ScanNormal}});
        TStateRec back = records[1];
        // The first entry beyond the column ends the run, and the state is that of the entry
        // before it. For column 7 that is the entry at 10, so Normal holds; for 12 it is the one
        // at 30, so CSSAttr holds. Sorted by column, the answers would be CSSAttr and CSSBody.
        QVERIFY(NameAccepted(&back, line, 7, 1, ScanNormal));
        QVERIFY(!NameAccepted(&back, line, 7, 1, ScanCSSAttr));
        QVERIFY(NameAccepted(&back, line, 12, 1, ScanCSSAttr));
        // Entries past Max are not read.
        records.SetMax(1, 1);
        back = records[1];
        QVERIFY(!NameAccepted(&back, line, 12, 1, ScanCSSAttr));
    }

    void nameSearch() {
        // "foo" in a string comes first on its line, then a call, names that
        // merely begin with foo, and foo at the line's end.
        TSearchDoc d("<?php|echo \"foo\"; foo(1); foo_x(); fooBar; fooé; foo|$a = foo;",
                     TPos{3, 0});
        d.Scan();
        const int call = ColumnOf(d.m, 1, "foo", 1);
        // The line ends with foo, so the name begins at its length minus 3, plus 1 because columns
        // count from 1.
        const int atEnd = int(d.m.Line(1).size()) - 2;
        // The state is read from the scanner at the call instead of being named, so the test holds
        // whichever state the scanner gives to plain names. The next check makes sure that the
        // string has another one; otherwise the filter would have nothing to tell apart.
        const TState code = d.m.FScanner.GetStatePos(call, 1);
        QVERIFY(code != d.m.FScanner.GetStatePos(ColumnOf(d.m, 1, "foo"), 1));
        const QList<TPos> counted = {{call, 1}, {atEnd, 1}, {ColumnOf(d.m, 2, "foo"), 2}};
        QCOMPARE(d.m.CalcAll(code, "foo"), int(counted.size()));

        // This only notes the name and the state in the model's fields. The caret stays at (3,0),
        // where the fixture put it.
        d.m.FindAndSelectAll("foo", code);
        QVERIFY(d.m.FFindTreeItem);
        QCOMPARE(d.m.FFindTreeStr, QStringLiteral("foo"));
        QCOMPARE(int(d.m.FFindTreeState), int(code));
        QCOMPARE(d.m.CaretPos(), (TPos{3, 0}));

        // The first counted occurrence, behind the string's on its line.
        QVERIFY(d.m.FindFirst(code, "foo"));
        QCOMPARE(d.m.SelectedRange().Anchor, counted[0]);
        QCOMPARE(d.m.CaretPos(), (TPos{call + 3, 1}));

        // Stepping visits exactly the counted occurrences, both ways.
        d.m.SetCursor(1, 0);
        for (const TPos& want : counted) {
            QVERIFY(d.m.Find(code, "foo", true, true, true));
            QCOMPARE(d.m.SelectedRange().Anchor, want);
        }
        QVERIFY(!d.m.Find(code, "foo", true, true, true));
        // The column behind the last character of the last line, so that every occurrence lies
        // before the caret.
        d.m.SetCursor(d.m.LineLength(2) + 1, 2);
        for (qsizetype i = counted.size() - 1; i >= 0; --i) {
            QVERIFY(d.m.Find(code, "foo", true, true, false));
            QCOMPARE(d.m.CaretPos(), counted[i]);
        }
        QVERIFY(!d.m.Find(code, "foo", true, true, false));

        // The filter applies only with case and from the cursor.
        d.m.SetCursor(1, 0);
        // Without case the state filter is dropped, and the foo inside the string, which comes
        // first on the line, is found. The search over the whole text below does the same,
        // although it asks for case.
        QVERIFY(d.m.Find(code, "foo", true, false, true));
        QCOMPARE(d.m.SelectedRange().Anchor, (TPos{ColumnOf(d.m, 1, "foo"), 1}));
        d.m.SetCursor(1, 0);
        QVERIFY(d.m.Find(code, "foo", false, true, true));
        QCOMPARE(d.m.SelectedRange().Anchor, (TPos{ColumnOf(d.m, 1, "foo"), 1}));

        // Another state: nothing counts; an empty name finds nothing.
        QCOMPARE(d.m.CalcAll(ScanCSSTag, "foo"), 0);
        QVERIFY(!d.m.FindFirst(ScanCSSTag, "foo"));
        QCOMPARE(d.m.CalcAll(code, ""), 0);
        QVERIFY(!d.m.FindFirst(code, ""));
        QVERIFY(!d.m.Find(code, "", true, true, true));
        QVERIFY(!d.m.Modified());
    }

    void nameSearchReadsRecordsAsTheyStand() {
        // Lines whose records are not written yet (a pass still behind
        // them, or a model never scanned) count nothing.
        TSearchDoc d("<?php|foo();|foo();", TPos{1, 0});
        d.Scan();
        const TState code = d.m.FScanner.GetStatePos(1, 1);
        QCOMPARE(d.m.CalcAll(code, "foo"), 2);
        TScannerProbe::Records(d.m.FScanner).Reset(2);
        QCOMPARE(d.m.CalcAll(code, "foo"), 1);
        TScannerProbe::Records(d.m.FScanner).resize(1);
        QCOMPARE(d.m.CalcAll(code, "foo"), 0);
        QVERIFY(!d.m.FindFirst(code, "foo"));
    }
};

// Makes the main function with a QCoreApplication, so the tests run without a display. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstSearch)
#include "tst_search.moc"
