// The character rules one case at a time: each row is a text, a mode and the
// records it must give, written out by hand from the rules.
#include "core/syntax/ScanTestUtil.h"

#include <QTest>

using namespace quillet;
using namespace quillet::test;

class TstScanRules : public QObject {
    Q_OBJECT
private slots:
    void rules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("records");
        // In the expected records a name in « » is an entry and the text behind it is what the
        // entry covers. Two names in a row mean that the first covers nothing. ␍␊ stands for the
        // line end.
        auto row = [](const char* name, const QString& text, TScanMode mode, QStringList records) {
            QTest::newRow(name) << text << int(mode) << records;
        };
        // Markup.
        row("script tag followed by a letter", "<scriptx><p>", smHTML,
            {"«Normal»<scriptx>«HTMLTag»<p«OpenHTML»«HTMLTag»>«Normal»␍␊«Normal» [0 0]"});
        // After the comment the state is Normal, so the tag is not taken up again, and the b must
        // not turn up on the second line.
        row("word left over from a comment in a tag", "<div b<!---->\n<r>", smHTML,
            {"«Normal»«HTMLTag»<div«OpenHTML» b«HTMLComment»<!---->«Normal»␍␊«Normal» [0 0]",
             "«Normal»«HTMLTag»<r«OpenHTML»«HTMLTag»>«Normal»␍␊«Normal» [0 0]"});
        row("self-closing tag", "<br/>x", smHTML,
            {"«Normal»«HTMLTag»<br«OpenHTML»«HTMLTag»/>«Normal»x␍␊«Normal» [0 0]"});
        // A style tag that closes itself opens no style sheet: x is Normal text, not CSSBody.
        row("style tag closed at once", "<style/>x", smHTML,
            {"«Normal»«CSSTag»<style«OpenCSS»«CSSTag»/>«Normal»x␍␊«Normal» [0 0]"});
        // The minus cuts data-x into two segments. The tag's end switches to JSBody, and the line
        // ends in that state because no closing tag came.
        row("minus ends words in a script tag", "<script data-x=1>", smHTML,
            {"«Normal»«JSTag»<script«OpenJS» data«OpenJS»-x«OpenJS»=1«OpenJS»«JSTag»>«JSBody»␍␊"
             "«JSBody» [0 0]"});
        // Style sheets.
        row("selector named like a property", ".color{}", smCSS,
            {"«CSSBody».«CSSAttr»color«CSSBody»«OpenCurlCSS»{«CSSBody»«CloseCurlCSS»}«CSSBody»␍␊"
             "«CSSBody» [0 0]"});
        // Only its own closing tag ends a style sheet; here </b just splits the body into
        // segments.
        row("other closing tag in a style sheet", "<style>a</b>c", smHTML,
            {"«Normal»«CSSTag»<style«OpenCSS»«CSSTag»>«CSSBody»a«CSSBody»</b«CSSBody»>c«CSSBody»␍␊"
             "«CSSBody» [0 0]"});
        // The pending word has to be settled as CSSAttr before the closing tag is entered, or it
        // would lose its colour.
        row("property right before the closing tag", "<style>color</style>", smHTML,
            {"«Normal»«CSSTag»<style«OpenCSS»«CSSTag»>«CSSBody»«CSSAttr»color«CSSTag»</style"
             "«CloseCSS»«CSSTag»>«Normal»␍␊«Normal» [0 0]"});
        // Scripts.
        row("script words compare with case", "math.Floor(Math)", smJS,
            {"«JSBody»math«JSBody».Floor«JSBody»«OpenRoundJS»(«JSBody»«JSObj»Math«JSBody»"
             "«CloseRoundJS»)«JSBody»␍␊«JSBody» [0 0]"});
        // The comment covers the CR but not the LF, where the body resumes.
        row("no php in a script line comment", "<script>// <?php x", smPHP,
            {"«Normal»«JSTag»<script«OpenJS»«JSTag»>«JSBody»«LineJSComment»// <?php x␍«JSBody»␊"
             "«JSBody» [0 0]"});
        // The state left for PHP is remembered: after ?> the text is string again, so the last
        // quote closes it rather than opening a new one.
        row("php in a script string returns to it", "<script>\"a<?=1?>b\"", smPHP,
            {"«Normal»«JSTag»<script«OpenJS»«JSTag»>«JSBody»«DblStringJS»\"a«PHPTag»<?=«PHP»«Digit»"
             "1«PHP»«PHPTag»?>«DblStringJS»b\"«JSBody»␍␊«JSBody» [0 0]"});
        // Entering and leaving PHP.
        row("known attribute before a php tag", "<p id<?php ?>>", smPHP,
            {"«Normal»«HTMLTag»<p«OpenHTML» «HTMLAttr»id«PHPTag»<?php«PHP» «PHPTag»?>«OpenHTML»"
             "«HTMLTag»>«Normal»␍␊«Normal» [0 0]"});
        // An unknown word gets no state of its own as id does above; it only ends its segment with
        // a second OpenHTML entry.
        row("unknown word before a php tag", "<p zz<?php ?>>", smPHP,
            {"«Normal»«HTMLTag»<p«OpenHTML» zz«OpenHTML»«PHPTag»<?php«PHP» «PHPTag»?>«OpenHTML»"
             "«HTMLTag»>«Normal»␍␊«Normal» [0 0]"});
        row("xml declaration opens php", "<?xml x?>", smPHP,
            {"«Normal»«PHPTag»<?«PHP»xml«PHP» x«PHP»«PHPTag»?>«Normal»␍␊«Normal» [0 0]"});
        // The first ?> is inside quotes and stays string; the second one leaves PHP.
        row("close tag inside a string", "<?php '?>' ?>", smPHP,
            {"«Normal»«PHPTag»<?php«PHP» «SingleQuoted»'?>'«PHP» «PHPTag»?>«Normal»␍␊«Normal» "
             "[0 0]"});
        // PHP code.
        row("second backslash escapes the quote", "<?php 'a\\\\' x';", smPHP,
            {"«Normal»«PHPTag»<?php«PHP» «SingleQuoted»'a\\\\' x'«PHP»;␍␊«PHP» [0 0]"});
        // The minus ends the variable but stays inside a word, so -5 and 10-5 are single segments
        // and neither is a Digit.
        row("minus joins words", "<?php $x-5; 10-5;", smPHP,
            {"«Normal»«PHPTag»<?php«PHP» «Var»$x«PHP»-5«PHP»; 10-5«PHP»;␍␊«PHP» [0 0]"});
        // The arrow is not kept as one operator: the minus is one segment and the > begins the
        // next, together with b.
        row("arrow", "<?php $a->b()", smPHP,
            {"«Normal»«PHPTag»<?php«PHP» «Var»$a«PHP»-«PHP»>b«PHP»«OpenRoundPHP»(«PHP»"
             "«CloseRoundPHP»)«PHP»␍␊«PHP» [0 0]"});
        row("word after a block comment", "<?php /*c*/x", smPHP,
            {"«Normal»«PHPTag»<?php«PHP» «Comment»/*c*/«PHP»x«PHP»␍␊«PHP» [0 0]"});
        row("variable ends at the line end", "<?php $a", smPHP,
            {"«Normal»«PHPTag»<?php«PHP» «Var»$a«PHP»␍␊«PHP» [0 0]"});
        // The emoji takes two columns. Were it counted as one, the string's end would be cut one
        // column early.
        row("columns count UTF-16 units", "<?php \"\U0001F600\" x", smPHP,
            {"«Normal»«PHPTag»<?php«PHP» «DoubleQuoted»\"\U0001F600\"«PHP» x«PHP»␍␊«PHP» [0 0]"});
        row("html mode ignores php", "<?php $a ?>", smHTML,
            {"«Normal»<?php $a ?>␍␊«Normal» [0 0]"});
    }
    void rules() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QStringList, records);
        TScanDoc doc(text, TScanMode(mode));
        QStringList lines = InlineDump(doc).split(QLatin1Char('\n'));
        // The dump also has the record behind the last line, which the rows do not list.
        lines = lines.mid(0, doc.Lines.Count());
        // Drops the part before the first colon and blank; later ones belong to the text and stay.
        for (QString& l : lines)
            l = l.section(QStringLiteral(": "), 1, -1);
        QCOMPARE(lines, records);
        QCOMPARE(doc.Scanner.checkInvariants(), QString());
    }
};

QTEST_GUILESS_MAIN(TstScanRules)
#include "tst_scanrules.moc"
