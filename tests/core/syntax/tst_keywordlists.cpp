// Word lists: the case rule of each list, the ordinal sort that completion
// relies on, the file splitting, the tables made at build time and the
// process-wide lists over them.
#include "core/syntax/KeywordLists.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace quillet;

// Exercises word lists built four ways: from literal words, from a hash of entries, from text
// files in a folder, and from the tables compiled into the program. Most slots build their own
// lists and share nothing, so they can run in any order; the last reads the one process-wide set.
// A slot with a _data partner runs once per row, and its QFETCH names and types must match the
// columns added there.
class TstKeywordLists : public QObject {
    Q_OBJECT
private slots:
    void caseRules_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("found");
        QTest::newRow("while") << "PHPReserv"
                               << "while" << true;
        QTest::newRow("While") << "PHPReserv"
                               << "While" << false;
        QTest::newRow("WHILE") << "PHPReserv"
                               << "WHILE" << false;
        QTest::newRow("div") << "HTMLTag"
                             << "div" << true;
        QTest::newRow("Div") << "HTMLTag"
                             << "Div" << true;
        QTest::newRow("DIV") << "HTMLTag"
                             << "DIV" << true;
        QTest::newRow("Math") << "JSObj"
                              << "Math" << true;
        QTest::newRow("math") << "JSObj"
                              << "math" << false;
        // PHPFunc entries match as a whole: "DateTime::format" is one word, so its part after "::"
        // alone is a miss.
        QTest::newRow("method") << "PHPFunc"
                                << "DateTime::format" << true;
        QTest::newRow("method alone") << "PHPFunc"
                                      << "format" << false;
        QTest::newRow("method case") << "PHPFunc"
                                     << "datetime::format" << false;
        QTest::newRow("css any case") << "CSSAttr"
                                      << "Font-Size" << true;
        QTest::newRow("non-ASCII not folded") << "CSSAttr"
                                              << "\u00c9clat" << false;
        QTest::newRow("empty word") << "HTMLTag"
                                    << "" << false;
    }
    void caseRules() {
        QFETCH(QString, list);
        QFETCH(QString, word);
        QFETCH(bool, found);
        // Holds just the lists the rows name; a row expecting a hit in another list needs its
        // entry added here.
        QHash<QString, QStringList> h;
        h.insert(QStringLiteral("PHPReserv"), {QStringLiteral("while"), QStringLiteral("if")});
        h.insert(QStringLiteral("HTMLTag"), {QStringLiteral("div")});
        h.insert(QStringLiteral("JSObj"), {QStringLiteral("Math")});
        h.insert(QStringLiteral("PHPFunc"), {QStringLiteral("DateTime::format")});
        h.insert(QStringLiteral("CSSAttr"),
                 {QStringLiteral("font-size"), QStringLiteral("\u00e9clat")});
        TKeywordLists lists = TKeywordLists::FromEntries(h);
        QCOMPARE(lists.ByName(list)->Find(word), found);
    }

    // Completion walks the sorted list from a prefix and finds the signature
    // line of a name right at the name: "(" sorts before every name
    // character, and the order is by code unit with only A-Z folded.
    void ordinalOrder() {
        // The false makes the list ignore case. "_x" comes first because folding goes to lower
        // case: "_" is 0x5F, below "a" at 0x61 but above "Z" at 0x5A.
        TWordList l({"str_repeat_x(a)", "STR_REPEAT(string $s)", "strlen", "Str", "_x", "a", "Zeta",
                     "str_repeat(int $i)"},
                    false);
        QCOMPARE(l.Items(),
                 QStringList({"_x", "a", "Str", "str_repeat(int $i)", "STR_REPEAT(string $s)",
                              "str_repeat_x(a)", "strlen", "Zeta"}));
        // Entries 0 to 2 are "_x", "a" and "Str", so the first signature is at 3. A prefix past
        // every entry gives Count(), which is not a valid index.
        QCOMPARE(l.LowerBound(u"str_repeat("), 3);
        QCOMPARE(l.LowerBound(u"zz"), l.Count());
        int index = -1;
        QVERIFY(l.Find(u"STRLEN", index));
        QCOMPARE(index, 6);
    }

    // Equal words are kept and sorted side by side, here a, b, b. Find gives the first of them, 1
    // and not 2.
    void duplicatesStay() {
        TWordList l({"b", "a", "b"}, true);
        QCOMPARE(l.Count(), 3);
        int index = -1;
        QVERIFY(l.Find(u"b", index));
        QCOMPARE(index, 1);
    }

    // CR LF counts as one break, and a break at the very end closes the last line instead of
    // starting an empty one.
    void splitLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lf and cr") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("empty line kept")
            << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // No bytes give no lines, not a single empty one.
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void splitLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitListText(bytes), lines);
    }

    void loadReportsMissingFiles() {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("HTMLTag.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("p\r\nDIV\r\n");
        // Closing flushes the text to disk, so Load reads the whole file.
        f.close();
        QStringList missing;
        TKeywordLists lists = TKeywordLists::Load(dir.path() + QLatin1Char('/'), &missing);
        // Twelve lists less the one file written above; the number changes when a list is added or
        // removed.
        QCOMPARE(missing.size(), 11);
        QVERIFY(!missing.contains(QStringLiteral("HTMLTag")));
        QVERIFY(lists.HTMLTag.Find(u"div"));
        // A missing file leaves its list empty and does not stop the others from loading.
        QCOMPARE(lists.PHPFunc.Count(), 0);
    }

    // The tables the build made hold exactly what the run-time builder makes
    // of the list files: the same sorted entries, case rule and hash slots.
    void builtInTablesEqualRuntime() {
        QStringList missing;
        const TKeywordLists fromFiles = TKeywordLists::Load(
            QStringLiteral(QUILLET_TEST_DATA "/../../resources/words/"), &missing);
        // Checked first, since a missing file would otherwise show up below as a puzzling
        // difference in entries.
        QCOMPARE(missing, QStringList());
        const QStringList& names = TKeywordLists::Names();
        // Tables and names are paired by index, so both must have the same length and order.
        QCOMPARE(names.size(), qsizetype(BuiltInWordTables.size()));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const TWordTable& table = BuiltInWordTables[size_t(i)];
            QCOMPARE(QString::fromLatin1(table.Name), names[i]);
            const TWordList built(table);
            const TWordList& runtime = *const_cast<TKeywordLists&>(fromFiles).ByName(names[i]);
            // Two empty lists would compare equal and prove nothing.
            QVERIFY2(runtime.Count() > 0, table.Name);
            QCOMPARE(built.CaseSensitive(), runtime.CaseSensitive());
            QCOMPARE(built.Items(), runtime.Items());
            // The four-iterator form of std::equal also compares the lengths, so a slot table of
            // another size fails too.
            const std::span<const std::int32_t> a = built.Slots(), b = runtime.Slots();
            QVERIFY2(std::equal(a.begin(), a.end(), b.begin(), b.end()), table.Name);
        }
    }

    // The lists built into the program: present, each with its case rule,
    // and the two PHP lists line-aligned.
    void sharedLists() {
        const TKeywordLists& l = WordBoxInit();
        // Both calls must return the same object, not equal copies.
        QCOMPARE(&l, &WordBoxInit());
        for (const QString& name : TKeywordLists::Names())
            QVERIFY2(const_cast<TKeywordLists&>(l).ByName(name)->Count() > 0, qPrintable(name));
        QVERIFY(l.PHPReserv.Find(u"while"));
        QVERIFY(!l.PHPReserv.Find(u"While"));
        QVERIFY(l.HTMLTag.Find(u"DIV"));
        QVERIFY(l.JSObj.Find(u"Math"));
        QVERIFY(!l.JSObj.Find(u"math"));
        QVERIFY(l.PHPFunc.Find(u"str_repeat"));
        QVERIFY(l.PHPFunc.Find(u"DateTime::format"));
        QCOMPARE(l.PHPFunc.Count(), l.PHPRarams.Count());
        // LowerBound returns a position even without a match, so the prefix check on the next line
        // is what proves the hit.
        const int at = l.PHPRarams.LowerBound(u"str_repeat(");
        QVERIFY(l.PHPRarams[at].startsWith(QStringLiteral("str_repeat(")));
    }
};

// Runs without a GUI application. The moc output is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstKeywordLists)
#include "tst_keywordlists.moc"
