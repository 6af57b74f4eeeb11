// Line records and the word helpers: growth in steps of 10, filler entries
// every 512 columns, column look-ups, number words and the caret's place.
#include "core/syntax/ScanTestUtil.h"
#include "core/syntax/WordChars.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace quillet;
using namespace quillet::test;

namespace {

// A record as a block per line would hold it.
struct TPlainRec {
    // Capacity counts slots and Max is the index of the last entry, not a count. A fresh record
    // has both at 0, so only Capacity tells an empty record from one with a single entry.
    int Capacity = 0;
    int Max = 0;
    int LevelPHP = 0;
    int LevelJS = 0;
    // Each pair is the column and the state. The vector may be longer than Max + 1, because a
    // shorter rewrite leaves the old tail in place; entries above Max carry no meaning.
    std::vector<std::pair<int, TState>> Entries;
};

// The first difference between the pooled records and the plain ones, or
// an empty string.
QString Differs(const TStateArray& pooled, const std::vector<TPlainRec>& plain) {
    // The sizes are compared first, since the loop indexes both sides with the same y.
    if (pooled.size() != plain.size())
        return QStringLiteral("size");
    for (std::size_t y = 0; y < plain.size(); ++y) {
        const TStateRec r = pooled[y];
        const TPlainRec& p = plain[y];
        const QString at = QStringLiteral("record %1: ").arg(y);
        // The levels are printed as PHP and JS of the pooled record, a slash, then PHP and JS of
        // the plain one.
        if (r.Capacity() != p.Capacity || r.Max != p.Max || r.LevelPHP != p.LevelPHP ||
            r.LevelJS != p.LevelJS)
            return at + QStringLiteral("capacity %1/%2, Max %3/%4, levels %5 %6/%7 %8")
                            .arg(r.Capacity())
                            .arg(p.Capacity)
                            .arg(r.Max)
                            .arg(p.Max)
                            .arg(r.LevelPHP)
                            .arg(r.LevelJS)
                            .arg(p.LevelPHP)
                            .arg(p.LevelJS);
        // Max is inclusive, so k runs up to it. The capacity test keeps an emptied record out of
        // the loop: its Max is 0 but Entries is empty, and Entries[0] would be out of range.
        for (int k = 0; k <= p.Max && p.Capacity > 0; ++k)
            if (r.J(k) != p.Entries[size_t(k)].first || r.Pos(k) != p.Entries[size_t(k)].second)
                return at + QStringLiteral("entry %1").arg(k);
    }
    return {};
}

} // namespace

// Qt Test runs the private slots one by one; a slot with a partner ending in _data runs once per
// row of that partner's table.
class TstScanRecords : public QObject {
    Q_OBJECT
private slots:
    void addStateGrowsInStepsOfTen() {
        TStateArray ar(1);
        int pos = 0;
        // The caller advances pos between entries; AddState itself moves it only when it inserts
        // fillers. Indices 0 to 5 fit the first ten slots, because 10 - 5 < 5 is false for the
        // last of them.
        for (int k = 0; k < 6; ++k, ++pos)
            AddState(ar, 0, ScanNormal, pos, k + 1);
        QCOMPARE(ar[0].Capacity(), 10);
        AddState(ar, 0, ScanPHP, pos, 7); // index 6: 10 - 5 < 6
        QCOMPARE(ar[0].Capacity(), 20);
        QCOMPARE(ar[0].Max, 6);
        QCOMPARE(DumpStateRec(ar[0]), QStringLiteral("1:Normal 2:Normal 3:Normal 4:Normal "
                                                     "5:Normal 6:Normal 7:PHP"));
    }

    void addStateCutsLongRuns_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("nextIndex");
        // A run is cut only when it is longer than 512. Here 513 - 1 is exactly 512, so no filler
        // is written although 512 div 512 is 1.
        QTest::newRow("512 apart") << 513 << "1:Normal 513:PHP" << 1;
        QTest::newRow("513 apart") << 514 << "1:Normal 513:Normal 514:PHP" << 2;
        // 1300 div 512 gives two fillers, at 1 + 512 and 1 + 1024. They repeat the state of the
        // run they cut, not the new one, and push the PHP entry to index 3.
        QTest::newRow("1300 apart") << 1301 << "1:Normal 513:Normal 1025:Normal 1301:PHP" << 3;
        // d div 512 fillers even when the last one lands on the entry's own column.
        QTest::newRow("1024 apart") << 1025 << "1:Normal 513:Normal 1025:Normal 1025:PHP" << 3;
    }
    void addStateCutsLongRuns() {
        QFETCH(int, column);
        QFETCH(QString, entries);
        QFETCH(int, nextIndex);
        TStateArray ar(1);
        int pos = 0;
        AddState(ar, 0, ScanNormal, pos, 1);
        ++pos;
        AddState(ar, 0, ScanPHP, pos, column);
        QCOMPARE(DumpStateRec(ar[0]), entries);
        // pos is passed by reference and must end on the index of the entry just written, behind
        // its fillers, or the caller's next ++pos would overwrite an entry.
        QCOMPARE(pos, nextIndex);
        QCOMPARE(ar[0].Max, nextIndex);
    }

    void fillersGrowTheArrays() {
        TStateArray ar(1);
        int pos = 0;
        AddState(ar, 0, ScanNormal, pos, 1);
        ++pos;
        // The distance is 6145, and 6145 div 512 is 12. The fillers take indices 1 to 12 and the
        // entry index 13. Capacity goes to 20 at index 6 and stays there, as 20 - 5 < 13 is false.
        AddState(ar, 0, ScanPHP, pos, 2 + 512 * 12); // 12 fillers, then the entry
        QCOMPARE(ar[0].Max, 13);
        QCOMPARE(ar[0].Capacity(), 20);
        QCOMPARE(ar[0].J(12), 1 + 512 * 12);
        QCOMPARE(ar[0].Pos(12), ScanNormal);
        QCOMPARE(ar[0].J(13), 2 + 512 * 12);
        QCOMPARE(ar[0].Pos(13), ScanPHP);
    }

    // Columns start in the pool's 10 bits and move to 32 bits when one does
    // not fit; the entries written before keep their values.
    void columnsBeyondSixteenBits() {
        TStateArray ar(1);
        int pos = 0;
        // The last argument raises the run limit. With 512 the step from -3 to 40000 would be cut
        // by 78 fillers and the dump would not show just three entries.
        AddState(ar, 0, ScanNormal, pos, 1, 100000);
        ++pos;
        AddState(ar, 0, ScanPHP, pos, -3, 100000); // a step back, as a stale word can write
        ++pos;
        // 40000 does not fit ten bits, whose largest value is 1023, so the two earlier entries
        // have to survive the change of storage, the negative column included.
        AddState(ar, 0, ScanVar, pos, 40000, 100000);
        QCOMPARE(DumpStateRec(ar[0]), QStringLiteral("1:Normal -3:PHP 40000:Var"));
        // A copied record must read like the one in the array, wide columns and all.
        TStateRec copy = ar[0];
        QCOMPARE(DumpStateRec(copy), DumpStateRec(ar[0]));

        // The closing entry stands at length + 3, here 70003. The run from 1 is 70002 long and
        // takes 136 fillers, so the closing entry gets index 137, which is 70000 / 512 + 1.
        TScanDoc doc(QString(70000, QLatin1Char('x')) + QStringLiteral("\nab"), smTXT);
        const TStateRec& r = doc.Scanner.LineStates()[0];
        QCOMPARE(r.Max, 70000 / 512 + 1);
        QCOMPARE(r.J(r.Max), 70003);
        QCOMPARE(r.J(63), 1 + 63 * 512);
        QCOMPARE(doc.Scanner.checkInvariants(), QString());
    }

    void wholeLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("record0");
        QTest::addColumn<QString>("record1");
        // A line's record starts with an opening entry at column 1 and ends with a closing one at
        // length + 3, because CR and LF count as two columns: 0 + 3 = 3 here, 3 + 3 = 6 for abc.
        // The record after the last line has the opening entry only.
        QTest::newRow("empty php") << "" << int(smPHP) << "1:Normal 3:Normal"
                                   << "1:Normal";
        QTest::newRow("empty js") << "" << int(smJS) << "1:JSBody 3:JSBody"
                                  << "1:JSBody";
        QTest::newRow("empty css") << "" << int(smCSS) << "1:CSSBody 3:CSSBody"
                                   << "1:CSSBody";
        QTest::newRow("abc txt") << "abc" << int(smTXT) << "1:Normal 6:Normal"
                                 << "1:Normal";
        QTest::newRow("1300 txt") << QString(1300, QLatin1Char('x')) << int(smTXT)
                                  << "1:Normal 513:Normal 1025:Normal 1303:Normal"
                                  << "1:Normal";
        // The tag covers columns 1 to 5, echo 7 to 10, the digit 12 and the closing tag 15 and 16.
        // CR and LF are 17 and 18, so the closing entry is at 19. The opening Normal entry shares
        // column 1 with the tag and covers nothing.
        QTest::newRow("php tag line")
            << "<?php echo 1; ?>" << int(smPHP)
            << "1:Normal 1:PHPTag 6:PHP 7:Reserv 11:PHP 12:Digit 13:PHP 15:PHPTag 17:Normal "
               "19:Normal"
            << "1:Normal";
    }
    void wholeLines() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, record0);
        QFETCH(QString, record1);
        TScanDoc doc(text, TScanMode(mode));
        // There is one record more than there are lines; it holds the state a following line would
        // start in.
        QCOMPARE(int(doc.Scanner.LineStates().size()), 2);
        QCOMPARE(DumpStateRec(doc.Scanner.LineStates()[0]), record0);
        QCOMPARE(DumpStateRec(doc.Scanner.LineStates()[1]), record1);
        QCOMPARE(doc.Scanner.checkInvariants(), QString());
        QCOMPARE(doc.Scanner.CurrentScanLineNo(), 1);
    }

    // Lines rewritten at random as a pass writes them (entry by entry from
    // 0, Max following), with more or fewer entries than before, columns
    // past what the pool holds, brace levels past a byte, records emptied
    // and the array shortened and lengthened: the pooled records read as
    // blocks of their own would (fixed seeds, so a failure repeats).
    void pooledAsPlain_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3u, 17u, 2024u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void pooledAsPlain() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Gives 0 to n - 1 and needs n above 0. That is why the resize below never goes down to
        // zero records: the next step picks a record from the array.
        const auto pick = [&random](int n) { return int(random.bounded(quint32(n))); };
        TStateArray pooled(40);
        std::vector<TPlainRec> plain(40);
        for (int step = 0; step < 3000; ++step) {
            const int y = pick(int(plain.size()));
            TPlainRec& p = plain[size_t(y)];
            switch (pick(20)) {
            case 0:
                // An emptied record must equal a default one: no capacity, Max and both levels 0.
                pooled.Reset(y);
                p = TPlainRec();
                break;
            case 1: {
                const std::size_t n = size_t(1 + pick(60));
                // Records gained by lengthening have to read as empty, even where the array held
                // written records at those places before it was shortened.
                pooled.resize(n);
                plain.resize(n);
                break;
            }
            default: {
                // Mostly short lines, some of more than 255 entries; mostly
                // small columns, some beyond 1023.
                const int count = pick(10) == 0 ? 1 + pick(300) : 1 + pick(12);
                // With wide set a step can be up to 5039 columns, so a few entries are enough to
                // leave the ten-bit range.
                const int wide = pick(8) == 0 ? 5000 : 0;
                int j = 1;
                for (int k = 0; k < count; ++k) {
                    const TState s = TState(pick(StateCount));
                    // TryAppend is the quick way and may refuse. The entry then goes in by three
                    // calls in this order: room, value, Max. Neither way may add fillers here,
                    // since the plain record takes just one entry per k even for steps over 512.
                    if (!pooled.TryAppend(y, k, j, s, 512)) {
                        pooled.EnsureEntry(y, k);
                        pooled.SetEntry(y, k, j, s);
                        pooled.SetMax(y, k);
                    }
                    // Keeps more than four slots free beyond k. One step of 10 is enough because k
                    // starts at 0 and climbs by one. A shorter rewrite never lowers the capacity.
                    if (p.Capacity - 5 < k)
                        p.Capacity += 10;
                    p.Entries.resize(std::max(p.Entries.size(), size_t(k) + 1));
                    p.Entries[size_t(k)] = {j, s};
                    // Max drops to 0 with the first entry and climbs again, so a line rewritten
                    // with fewer entries ends with a lower Max than before.
                    p.Max = k;
                    // The step may be 0, so neighbouring entries can share a column, as an opening
                    // entry and a tag do in real records.
                    j += pick(wide + 40);
                }
                // LevelPHP runs from -big to big - 1 and LevelJS from 0 to big - 1. With 300 both
                // can leave the range of a byte, and LevelPHP also covers negative levels.
                const int big = pick(10) == 0 ? 300 : 3;
                p.LevelPHP = pick(2 * big) - big;
                p.LevelJS = pick(big);
                pooled.SetLevels(y, p.LevelPHP, p.LevelJS);
                break;
            }
            }
            // The whole array is compared after each step, not just record y, so a write that
            // spoils a neighbour is reported at the step that caused it.
            const QString fault = Differs(pooled, plain);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("step %1: %2").arg(step).arg(fault)));
        }
    }

    void newScannerHasTwoRecords() {
        TStringList lines;
        lines.Add(QString());
        // Construction alone gives one empty line its two records. The first already has ten slots
        // and the second none, and a look-up in a record without slots answers ScanNull.
        TScanner scanner(lines);
        QCOMPARE(int(scanner.LineStates().size()), 2);
        QCOMPARE(scanner.LineStates()[0].Capacity(), 10);
        QCOMPARE(scanner.LineStates()[1].Capacity(), 0);
        QCOMPARE(scanner.GetStatePos(1, 1), ScanNull);
    }

    void getStatePos_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("state");
        // <?php echo 1; ?> : the opening entry covers no column here.
        QTest::newRow("column 1") << 1 << int(ScanPHPTag);
        QTest::newRow("in the open tag") << 3 << int(ScanPHPTag);
        QTest::newRow("blank after tag") << 6 << int(ScanPHP);
        QTest::newRow("echo") << 9 << int(ScanReserv);
        QTest::newRow("digit") << 12 << int(ScanDigit);
        QTest::newRow("close tag") << 16 << int(ScanPHPTag);
        QTest::newRow("CR") << 17 << int(ScanNormal);
        QTest::newRow("LF") << 18 << int(ScanNormal);
        // A state covers the columns up to the next entry. Nothing follows the closing entry at
        // 19, so that column and those to its right answer ScanNull, like column 0 before the
        // first entry.
        QTest::newRow("closing entry") << 19 << int(ScanNull);
        QTest::newRow("far right") << 400 << int(ScanNull);
        QTest::newRow("column 0") << 0 << int(ScanNull);
    }
    void getStatePos() {
        QFETCH(int, x);
        QFETCH(int, state);
        TScanDoc doc(QStringLiteral("<?php echo 1; ?>"));
        // Columns count from 1, lines from 0.
        QCOMPARE(int(doc.Scanner.GetStatePos(x, 0)), state);
    }

    void getStatePosStartState() {
        TScanDoc doc(QStringLiteral("/* a\nb */ x"), smCSS);
        QCOMPARE(doc.Scanner.GetStatePos(1, 1), ScanCSSComment);
        QCOMPARE(doc.Scanner.GetStatePos(6, 1), ScanCSSBody);
        // The record after the last line holds only its opening entry.
        QCOMPARE(doc.Scanner.GetStatePos(1, 2), ScanNull);
    }

    void numberWords_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("number");
        QTest::newRow("hex") << "0x1F" << true;
        QTest::newRow("hex capital X") << "0XfF" << true;
        QTest::newRow("binary") << "0b101" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("42") << "42" << true;
        QTest::newRow("five") << "5" << true;
        QTest::newRow("05") << "05" << true;
        // After a leading 0 the second character need not be a digit if it is neither x nor b. The
        // same minus in 10-5 below makes the word no number, because that one starts with 1.
        QTest::newRow("zero any digits") << "0q12" << true;
        QTest::newRow("zero minus digits") << "0-5" << true;
        QTest::newRow("bad binary") << "0b102" << false;
        QTest::newRow("bad hex") << "0x1G" << false;
        QTest::newRow("0b alone") << "0b" << false;
        QTest::newRow("1a") << "1a" << false;
        QTest::newRow("x1") << "x1" << false;
        QTest::newRow("10-5") << "10-5" << false;
        QTest::newRow("empty") << "" << false;
    }
    void numberWords() {
        QFETCH(QString, word);
        QFETCH(bool, number);
        QCOMPARE(IsNumberWord(word), number);
    }

    void twoCharOperators() {
        // The marks that open and close comments count as operators. The match is exact in length
        // and order: a third slash or =< for <= is refused.
        const QStringList yes = {">=", "<=", "!=", "==", "||", "/*", "*/", "//"};
        for (const QString& op : yes)
            QVERIFY2(IsTwoCharOperator(op), qPrintable(op));
        const QStringList no = {"=>", "&&", "->", "/", "///", "**", "=<", "|"};
        for (const QString& op : no)
            QVERIFY2(!IsTwoCharOperator(op), qPrintable(op));
    }

    void delimiters() {
        QString delims;
        for (int c = 0; c < 128; ++c)
            if (IsWordDelimiter(char16_t(c)))
                delims += QChar(c);
        // The loop goes up by code, so the expected text is in code order. The underscore is
        // absent between ^ and the backquote: it belongs to words.
        QCOMPARE(delims, QStringLiteral("\t\n\r !\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~"));
        QVERIFY(!IsWordDelimiter(u'\0'));
        QVERIFY(!IsWordDelimiter(u'\u00e9'));
        // Half of a surrogate pair does not end a word, so characters beyond 16 bits stay inside
        // it.
        QVERIFY(!IsWordDelimiter(0xD83D));
    }

    void placeState_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("state");
        const QString str = QStringLiteral("<?php $a = 'xy'; ");
        // The caret at column 16 is right behind the closing quote in column 15 and already counts
        // as PHP. A variable behaves otherwise: at column 9, just behind $a, the place is still
        // ScanVar.
        QTest::newRow("after closing quote") << str << int(smPHP) << 16 << 0 << int(ScanPHP);
        QTest::newRow("inside string") << str << int(smPHP) << 14 << 0 << int(ScanSingleQuoted);
        QTest::newRow("in variable") << str << int(smPHP) << 9 << 0 << int(ScanVar);
        const QString css = QStringLiteral("<style>\np { color: re");
        QTest::newRow("css value") << css << int(smPHP) << 16 << 1 << int(ScanCSSVal);
        QTest::newRow("css property") << css << int(smPHP) << 9 << 1 << int(ScanCSSBody);
        // A digit as value leaves the place in ScanCSSBody, while the word au in the next row
        // gives ScanCSSVal.
        QTest::newRow("css mode value")
            << QStringLiteral("a{margin:1") << int(smCSS) << 11 << 0 << int(ScanCSSBody);
        QTest::newRow("css mode word value")
            << QStringLiteral("a{margin: au") << int(smCSS) << 13 << 0 << int(ScanCSSVal);
        QTest::newRow("xml") << QStringLiteral("<a x='1'>") << int(smXML) << 5 << 0
                             << int(ScanNull);
        QTest::newRow("txt") << QStringLiteral("abc") << int(smTXT) << 2 << 0 << int(ScanNull);
        QTest::newRow("line start in php")
            << QStringLiteral("<?php\n$a") << int(smPHP) << 1 << 1 << int(ScanPHP);
        QTest::newRow("after html value")
            << QStringLiteral("<div id=\"x\" ") << int(smHTML) << 12 << 0 << int(ScanOpenHTML);
        QTest::newRow("word in text")
            << QStringLiteral("<p>hello") << int(smHTML) << 8 << 0 << int(ScanNormal);
    }
    void placeState() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, state);
        TScanDoc doc(text, TScanMode(mode));
        const TDocPlaceInfo info = doc.Scanner.GetPlaceState(x, y);
        // Compared by name, so that a failure prints readable states instead of numbers.
        QCOMPARE(QLatin1String(StateName(info.PlaceState)),
                 QLatin1String(StateName(TState(state))));
        // The mode reported is the document's own, also inside an embedded style sheet: the css
        // rows with smPHP expect smPHP back.
        QCOMPARE(int(info.DocSmType), mode);
    }
};

// No window system is needed. The moc file has to be included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TstScanRecords)
#include "tst_scanrecords.moc"
