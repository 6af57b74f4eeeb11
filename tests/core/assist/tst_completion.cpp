// The completion box without the box: what is offered at a caret (place,
// prefix, entries with their kinds), what Enter on an entry makes of the
// text and what one Undo gives back; then the keys on an open list as
// keystroke stories, and InsertWord as one undo step and one rescan.
#include "AssistFixture.h"

#include "core/assist/Completion.h"

using namespace quillet;

namespace {

const TKeywordLists& Lists() {
    return WordBoxInit();
}

// "text:kind" for the first n entries, comma-separated.
QString Head(const TCompletion& c, int n) {
    QStringList out;
    for (int k = 0; k < std::min(n, c.Count()); ++k)
        out << QStringLiteral("%1:%2")
                   .arg(c.Entries()[size_t(k)].Text)
                   .arg(c.Entries()[size_t(k)].Kind);
    return out.join(u',');
}

int IndexOf(const TCompletion& c, const QString& text) {
    for (int k = 0; k < c.Count(); ++k)
        if (c.Entries()[size_t(k)].Text == text)
            return k;
    return -1;
}

int PHPFunctionCount() {
    int n = 0;
    for (const QString& e : Lists().PHPFunc.Items())
        n += e.endsWith(QLatin1String("::")) ? 0 : 1;
    return n;
}

} // namespace

class TstCompletion : public QObject {
    Q_OBJECT
private slots:
    void offersAndInserts_data();
    void offersAndInserts();
    void strOffersExactlyTheStrFunctions();
    void typingOnTheList();
    void cssColonSwitchesToValues();
    void leftAndRight();
    void insertWordIsOneStep();
    void signatures();
};

void TstCompletion::offersAndInserts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("pref");
    QTest::addColumn<int>("count"); // -1: the whole PHP function list
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("choose"); // the entry Enter takes; empty: none
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undone");

    // clang-format off
    QTest::newRow("xml offers nothing")
        << "<a>x^</a>" << int(smXML) << "Null" << "x" << 0 << "" << "" << "" << "";
    QTest::newRow("txt offers nothing")
        << "abc^" << int(smTXT) << "Null" << "abc" << 0 << "" << "" << "" << "";
    QTest::newRow("php prefix")
        << "<?php str^" << int(smPHP) << "PHP" << "str" << 88
        << "str_contains:1004,str_ends_with:1004,str_getcsv:1004"
        << "str_replace" << "<?php str_replace^" << "<?php str^";
    QTest::newRow("prefix stops at digits")
        << "<?php md5^" << int(smPHP) << "Func" << "" << -1 << "_:1004,abs:1004,acos:1004"
        << "" << "" << "";
    QTest::newRow("prefix is case-sensitive")
        << "<?php STR^" << int(smPHP) << "PHP" << "STR" << 0 << "" << "" << "" << "";
    QTest::newRow("the whole word goes")
        << "<?php $a = strle^ngth($b);" << int(smPHP) << "PHP" << "strle" << 1
        << "strlen:1004" << "strlen" << "<?php $a = strlen^($b);" << "<?php $a = strlength^($b);";
    QTest::newRow("after a php parenthesis")
        << "<?php strlen(^" << int(smPHP) << "OpenRoundPHP" << "" << -1 << "_:1004,abs:1004,acos:1004"
        << "trim" << "<?php strlen(trim^" << "<?php strlen(^";
    QTest::newRow("after a php brace")
        << "<?php if ($a) {^" << int(smPHP) << "OpenCurlPHP" << "" << -1 << "_:1004,abs:1004,acos:1004"
        << "" << "" << "";
    QTest::newRow("past the line end")
        << "<?php|~~~~^" << int(smPHP) << "PHP" << "" << -1 << "_:1004,abs:1004,acos:1004"
        << "strlen" << "<?php|    strlen^" << "<?php|^";
    QTest::newRow("html text")
        << "<p>di^" << int(smHTML) << "Normal" << "di" << 2 << "<dialog>:1005,<div>:1005"
        << "<div>" << "<p><div></div>^" << "<p>di^";
    QTest::newRow("html text after <")
        << "<p><di^" << int(smHTML) << "Normal" << "di" << 2 << "<dialog>:1005,<div>:1005"
        << "<div>" << "<p><div></div>^" << "<p><di^";
    QTest::newRow("php document outside php")
        << "<b>ta^" << int(smPHP) << "Normal" << "ta" << 1 << "<table>:1005"
        << "<table>" << "<b><table></table>^" << "<b>ta^";
    QTest::newRow("inside an opening tag")
        << "<div cl^>" << int(smHTML) << "OpenHTML" << "cl" << 1 << "class:1003"
        << "class" << "<div class=\"\"^>" << "<div cl^>";
    QTest::newRow("event names follow attributes")
        << "<div on^>" << int(smHTML) << "OpenHTML" << "on" << 18 << "onblur:1002,onchange:1002"
        << "onclick" << "<div onclick=\"\"^>" << "<div on^>";
    QTest::newRow("on an attribute name with its value")
        << "<div cla^ss=\"x\">" << int(smHTML) << "HTMLAttr" << "cla" << 1 << "class:1003"
        << "class" << "<div class^=\"x\">" << "<div class^=\"x\">";
    QTest::newRow("on an attribute name without value")
        << "<div cla^ss>" << int(smHTML) << "HTMLAttr" << "cla" << 1 << "class:1003"
        << "class" << "<div class=\"\"^>" << "<div class^>";
    QTest::newRow("css property")
        << "a { backgr^ }" << int(smCSS) << "CSSBody" << "backgr" << 12
        << "background:1006,background-attachment:1006"
        << "background-color" << "a { background-color^ }" << "a { backgr^ }";
    QTest::newRow("css value")
        << "a { float: ri^ }" << int(smCSS) << "CSSVal" << "ri" << 2 << "ridge:1003,right:1003"
        << "right" << "a { float: right^ }" << "a { float: ri^ }";
    QTest::newRow("css value after the colon")
        << "a { float:le^" << int(smCSS) << "CSSVal" << "le" << 2 << "left:1003,legacy:1003"
        << "left" << "a { float:left^" << "a { float:le^";
    QTest::newRow("script")
        << "var x = Ma^" << int(smJS) << "JSBody" << "Ma" << 1 << "Math:1001"
        << "Math" << "var x = Math^" << "var x = Ma^";
    QTest::newRow("script methods and properties")
        << "x.le^" << int(smJS) << "JSBody" << "le" << 1 << "length:1003"
        << "" << "" << "";
    QTest::newRow("php string end")
        << "<?php 'a'^" << int(smPHP) << "PHP" << "" << -1 << "_:1004,abs:1004,acos:1004"
        << "" << "" << "";
    QTest::newRow("inside a php string")
        << "<?php 'ab^c'" << int(smPHP) << "SingleQuoted" << "ab" << 0 << "" << "" << "" << "";
    // clang-format on
}

void TstCompletion::offersAndInserts() {
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QString, place);
    QFETCH(QString, pref);
    QFETCH(int, count);
    QFETCH(QString, head);
    QFETCH(QString, choose);
    QFETCH(QString, after);
    QFETCH(QString, undone);

    TAssistDoc doc(text, TScanMode(mode));
    TCompletion c(Lists());
    const bool offers = c.Open(doc.Model);
    QCOMPARE(QString::fromLatin1(StateName(c.PlaceState)), place);
    QCOMPARE(c.PlaceScanMd, TScanMode(mode));
    QCOMPARE(c.PREF_, pref);
    QCOMPARE(c.Count(), count < 0 ? PHPFunctionCount() : count);
    QCOMPARE(offers, c.Count() > 0);
    QCOMPARE(Head(c, 3).left(head.size()), head);
    if (choose.isEmpty())
        return;

    const int k = IndexOf(c, choose);
    QVERIFY2(k >= 0, qPrintable(choose));
    const int undoBefore = doc.Model.GetUndoCount();
    QVERIFY(c.InsertEntry(doc.Model, k));
    QCOMPARE(doc.Marked(), after);
    QCOMPARE(doc.Model.GetUndoCount(), undoBefore + 1);
    QVERIFY(doc.Model.Modified());
    doc.Model.Undo();
    QCOMPARE(doc.Marked(), undone);
}

void TstCompletion::strOffersExactlyTheStrFunctions() {
    TAssistDoc doc("<?php str^", smPHP);
    TCompletion c(Lists());
    QVERIFY(c.Open(doc.Model));
    // The file's own lines in the list's order, taken without the filter.
    QStringList want;
    for (const QString& e : Lists().PHPFunc.Items())
        if (e.startsWith(QLatin1String("str")))
            want << e;
    QStringList got;
    for (const TWordEntry& e : c.Entries()) {
        QCOMPARE(e.Kind, wkPHPFunction);
        got << e.Text;
    }
    QCOMPARE(got.size(), 88);
    QCOMPARE(got, want);
    QVERIFY(got.contains(QStringLiteral("strlen")));
    QVERIFY(!got.contains(QStringLiteral("Stringable::__toString")));
}

// Keys on the open list: each character joins the prefix and the list
// narrows; a character nothing holds closes it.
void TstCompletion::typingOnTheList() {
    TAssistDoc doc("<?php str^", smPHP);
    TCompletion c(Lists());
    QVERIFY(c.Open(doc.Model));
    QVERIFY(c.TypeChar(u'_'));
    QCOMPARE(c.PREF_, QStringLiteral("str_"));
    const int afterUnderscore = c.Count();
    QVERIFY(afterUnderscore < 88);
    for (QChar ch : QStringLiteral("repl"))
        QVERIFY(c.TypeChar(ch));
    QCOMPARE(Head(c, 5), QStringLiteral("str_replace:1004"));
    QVERIFY(!c.TypeChar(u'x'));
    QCOMPARE(c.Count(), 0);

    // Backspace and Tab are characters no entry holds.
    TCompletion bs(Lists());
    QVERIFY(bs.Open(doc.Model));
    QVERIFY(!bs.TypeChar(QChar(8)));
    TCompletion tab(Lists());
    QVERIFY(tab.Open(doc.Model));
    QVERIFY(!tab.TypeChar(u'\t'));

    // Opened after a brace or a parenthesis, the first letter narrows the
    // list of PHP functions instead of emptying it.
    for (const char* text : {"<?php if ($a) {^", "<?php f(1)^", "<?php strlen(^"}) {
        TAssistDoc d(QString::fromLatin1(text), smPHP);
        TCompletion r(Lists());
        QVERIFY2(r.Open(d.Model), text);
        QVERIFY2(r.TypeChar(u's'), text);
        QCOMPARE(r.Entries().front().Text.left(1), QStringLiteral("s"));
    }
}

void TstCompletion::cssColonSwitchesToValues() {
    TAssistDoc doc("a { color^ }", smCSS);
    TCompletion c(Lists());
    QVERIFY(c.Open(doc.Model));
    QCOMPARE(c.PlaceState, ScanCSSBody);
    QCOMPARE(Head(c, 1), QStringLiteral("color:1006"));
    QVERIFY(c.TypeChar(u':'));
    QCOMPARE(c.PlaceState, ScanCSSVal);
    QCOMPARE(c.PREF_, QString());
    QCOMPARE(c.Count(), Lists().CSSVal.Count());
    QVERIFY(c.TypeChar(u'r'));
    QCOMPARE(c.PREF_, QStringLiteral("r"));
    for (const TWordEntry& e : c.Entries()) {
        QVERIFY(e.Text.startsWith(u'r'));
        QCOMPARE(e.Kind, wkProperty);
    }
    // Not a property before the colon: nothing to offer.
    TAssistDoc other("a { colr^ }", smCSS);
    TCompletion none(Lists());
    QVERIFY(!none.Open(other.Model));
    QVERIFY(!none.TypeChar(u':'));
    QCOMPARE(none.PlaceState, ScanCSSBody);
}

// Left and Right move the caret in the editor first; the prefix follows.
void TstCompletion::leftAndRight() {
    TAssistDoc doc("<?php strle^n", smPHP);
    TCompletion c(Lists());
    QVERIFY(c.Open(doc.Model));
    QCOMPARE(c.PREF_, QStringLiteral("strle"));
    doc.Model.MoveCaret(cmLeft, false);
    QVERIFY(c.CaretLeft());
    QCOMPARE(c.PREF_, QStringLiteral("strl"));
    doc.Model.MoveCaret(cmRight, false);
    QVERIFY(c.CaretRight(doc.Model.GetCaretChar()));
    QCOMPARE(c.PREF_, QStringLiteral("strle"));
    // The inserted word takes what the caret now has before and after it.
    QVERIFY(c.InsertEntry(doc.Model, IndexOf(c, QStringLiteral("strlen"))));
    QCOMPARE(doc.Marked(), QStringLiteral("<?php strlen^"));

    // Left with nothing typed closes; Right onto the next line (column 1,
    // no character before the caret) closes.
    TAssistDoc empty("<?php ^", smPHP);
    TCompletion e(Lists());
    QVERIFY(e.Open(empty.Model));
    QVERIFY(!e.CaretLeft());
    TAssistDoc end("<?php st^|x", smPHP);
    TCompletion r(Lists());
    QVERIFY(r.Open(end.Model));
    end.Model.MoveCaret(cmRight, false);
    QCOMPARE(end.Model.CaretPos(), (TPos{1, 1}));
    QVERIFY(!r.CaretRight(end.Model.GetCaretChar()));
}

// One replace step on the undo stack, one rescan, the selection gone; redo
// repeats it.
void TstCompletion::insertWordIsOneStep() {
    TAssistDoc doc("<?php|$a = strle^ngth;", smPHP);
    doc.Model.SetSelection(TPos{1, 1}, TPos{11, 1}); // up to the caret
    doc.Host.rescans.clear();
    doc.Model.InsertWord(QStringLiteral("strlen"), 5, true, true);
    QCOMPARE(doc.Marked(), QStringLiteral("<?php|$a = strlen^;"));
    QCOMPARE(doc.Host.rescans, QList<int>{1});
    QVERIFY(!doc.Model.TextSelected());
    QCOMPARE(DumpStack(doc.Model.UndoStack()),
             QStringLiteral("replace \"strlength\" -> \"strlen\" at (6,1)"));
    doc.Model.Undo();
    QCOMPARE(doc.Marked(), QStringLiteral("<?php|$a = strlength^;"));
    doc.Model.Redo();
    QCOMPARE(doc.Marked(), QStringLiteral("<?php|$a = strlen^;"));

    // Without Suffix only the prefix goes; without Replace not even that.
    TAssistDoc keep("ab^cd", smTXT);
    keep.Model.InsertWord(QStringLiteral("X"), 2, true, false);
    QCOMPARE(keep.Marked(), QStringLiteral("X^cd"));
    keep.Model.InsertWord(QStringLiteral("Y"), 1, false, false);
    QCOMPARE(keep.Marked(), QStringLiteral("XY^cd"));

    // The scanner gate holds the line: nothing happens.
    TAssistDoc gated("<?php|st^", smPHP);
    gated.Host.scanLine = 0;
    gated.Model.InsertWord(QStringLiteral("strlen"), 2, true, true);
    QCOMPARE(gated.Marked(), QStringLiteral("<?php|st^"));
    QCOMPARE(gated.Model.GetUndoCount(), 0);
}

void TstCompletion::signatures() {
    TAssistDoc doc("<?php strle^", smPHP);
    TCompletion c(Lists());
    QVERIFY(c.Open(doc.Model));
    QCOMPARE(c.Signature(IndexOf(c, QStringLiteral("strlen"))).toString(),
             QStringLiteral("(string $string):int"));
    QCOMPARE(FindSignature(Lists().PHPRarams, u"no_such_function"), QStringView());
    // A name that is the start of a longer one finds its own line.
    QVERIFY(FindSignature(Lists().PHPRarams, u"str").isEmpty());
    TAssistDoc html("<p>di^", smHTML);
    TCompletion h(Lists());
    QVERIFY(h.Open(html.Model));
    QVERIFY(h.Signature(0).isEmpty());
}

QTEST_GUILESS_MAIN(TstCompletion)
#include "tst_completion.moc"
