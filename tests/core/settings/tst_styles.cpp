/*
 * Checks the editor's colour styles and its size tables: colours as text, the style file in memory
 * and on disk, name clashes, font metrics and the screen scale chosen for a dpi. Colours are
 * stored as 0x00BBGGRR while the tests mostly write them as RRGGBB through RGBColor, so the two
 * forms must be kept apart. A style set starts with the default style at index 0, and styles
 * pushed or read follow it. That is why counts are one higher than the styles in the file, and why
 * Selected 0 means the default.
 */
#include "core/settings/FontTable.h"
#include "core/settings/ScreenScale.h"
#include "core/settings/Styles.h"

#include <QTemporaryDir>
#include <QtTest>

namespace quillet {
// A failed comparison prints both styles whole: the name, then each class's
// colour as the file writes it, "/B" when bold.
char* toString(const TStyle& s) {
    // QCOMPARE finds this overload through the namespace of TStyle, so it has to stay in quillet.
    // The caller frees the string that QTest::toString allocates.
    QStringList classes;
    for (int k = 0; k < StyleClassCount; ++k)
        classes << ColorToString(s.Colors[size_t(k)]) +
                       (s.Bold[size_t(k)] ? QStringLiteral("/B") : QString());
    return QTest::toString(s.Name + QStringLiteral(": ") + classes.join(u' '));
}
} // namespace quillet

using namespace quillet;

class TstStyles : public QObject {
    Q_OBJECT

    static TStyle Sample(const QString& name) {
        TStyle s;
        s.Name = name;
        for (int k = 0; k < StyleClassCount; ++k) {
            // The three bytes differ and never carry into each other: the last class, k = 25, gets
            // 0x1A344E. A swapped channel or a shifted class therefore breaks the comparison.
            s.Colors[size_t(k)] = RGBColor(0x010203u * std::uint32_t(k + 1));
            s.Bold[size_t(k)] = k % 3 == 0;
        }
        s.Colors[2] = RGBColor(0x0000FF); // written as clBlue
        return s;
    }

private slots:
    void colorText_data() {
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("named black") << quint32(0) << "clBlack";
        QTest::newRow("named blue is RGB 0000FF") << quint32(0x00FF0000) << "clBlue";
        // A colour that has a name is written by that name; the two rows below have none and fall
        // back to eight hex digits.
        QTest::newRow("med gray") << quint32(RGBColor(0xA0A0A4)) << "clMedGray";
        QTest::newRow("default selection") << quint32(RGBColor(0xF4F4F4)) << "$00F4F4F4";
        // The hex digits show the stored value, so red 12, green 34, blue 56 reads as 563412.
        QTest::newRow("byte order") << quint32(RGBColor(0x123456)) << "$00563412";
    }
    void colorText() {
        QFETCH(quint32, stored);
        QFETCH(QString, text);
        QCOMPARE(ColorToString(stored), text);
        // No row expects 1, so a reader that reports success without setting the colour fails,
        // even for black.
        TColor back = 1;
        QVERIFY(StringToColor(text, back));
        QCOMPARE(back, stored);
    }

    void colorReading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("painted"); // 0x00BBGGRR after system colours
        // A plain number is taken as the stored value, so 255 fills the lowest byte and is pure
        // red, the same as clred below.
        QTest::newRow("decimal") << "255" << true << quint32(0xFF);
        QTest::newRow("system colour") << "clBtnFace" << true << quint32(RGBColor(0xF0F0F0));
        QTest::newRow("lower-case name") << "clred" << true << quint32(0xFF);
        QTest::newRow("garbage") << "reddish" << false << quint32(0);
        QTest::newRow("empty") << "" << false << quint32(0);
        // Nine hex digits do not fit into 32 bits and must be refused, not cut off.
        QTest::newRow("too many hex digits") << "$1FFFFFFFF" << false << quint32(0);
    }
    void colorReading() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(quint32, painted);
        TColor c = 0;
        QCOMPARE(StringToColor(text, c), ok);
        // The painted column has no meaning in rows where reading fails.
        if (ok)
            QCOMPARE(ResolveColor(c), painted);
    }

    void defaultStyleTable() {
        const TStyle& d = DefaultStyle();
        QCOMPARE(d.Name, QStringLiteral("Default"));
        QCOMPARE(d.Colors[ccBackground], RGBColor(0xFFFFFF));
        QCOMPARE(d.Colors[ccPHPComments], RGBColor(0xF5B405));
        QCOMPARE(d.Colors[ccHTMLValues], RGBColor(0x800080));
        int bold = 0;
        for (bool b : d.Bold)
            bold += b;
        // The total catches a class that is bold by mistake, which the few named checks below
        // would miss.
        QCOMPARE(bold, 6);
        QVERIFY(d.Bold[ccPHPReserved] && d.Bold[ccJSObjects] && !d.Bold[ccStrings]);
    }

    // The whole file, byte for byte, for one style, then a round trip of
    // names with the characters that must be escaped.
    void fileBytes() {
        TStyleSet set;
        TStyle s;
        s.Name = QStringLiteral("A&B");
        // File numbering starts at 1, so Colors[1] appears as Color2 and Bold[2] as Bold3.
        s.Colors[1] = RGBColor(0xF4F4F4);
        s.Bold[2] = true;
        set.Styles.push_back(s);
        // Index 1 is the style just pushed, hence its Activ of True. The default style at index 0
        // is not written, so A&B comes first in the file.
        set.Selected = 1;
        const QByteArray bytes = WriteStylesXml(set);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                                 "<Quillet>\r\n  <Style>\r\n    <Name>A&amp;B</Name>\r\n"
                                 "    <Activ>True</Activ>\r\n"
                                 "    <Color1>clBlack</Color1>\r\n    <Bold1>False</Bold1>\r\n"
                                 "    <Color2>$00F4F4F4</Color2>\r\n    <Bold2>False</Bold2>\r\n"
                                 "    <Color3>clBlack</Color3>\r\n    <Bold3>True</Bold3>\r\n"));
        QVERIFY(bytes.endsWith("    <Color26>clBlack</Color26>\r\n    <Bold26>False</Bold26>\r\n"
                               "  </Style>\r\n</Quillet>\r\n"));
        // Two lines open the file, three cover Style, Name and Activ, 26 classes take two lines
        // each, and two lines close it: 59 in all.
        QCOMPARE(bytes.count("\r\n"), 2 + 3 + 2 * 26 + 2);
        // Equal counts mean that no LF stands without its CR.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    }

    void roundTrip() {
        QTemporaryDir dir;
        TStyleSet set;
        set.Styles.push_back(Sample(QStringLiteral("<dark> & \"light\"")));
        set.Styles.push_back(Sample(QStringLiteral("Ünïcode ✓")));
        // The raw value must survive saving; resolving it to a painted colour would fix it to one
        // shade.
        set.Styles[2].Colors[0] = 0xFF00000F; // a system colour stays one
        set.Selected = 2;
        const QString path = dir.filePath(QStringLiteral("styles.xml"));
        QVERIFY(SaveStylesFile(path, set));
        const TStyleSet back = LoadStylesFile(path);
        QCOMPARE(back.Selected, 2);
        QCOMPARE(int(back.Styles.size()), 3);
        // The default style is not in the file, so the loader has to supply it.
        QCOMPARE(back.Styles[0], DefaultStyle());
        QCOMPARE(back.Styles[1], set.Styles[1]);
        QCOMPARE(back.Styles[2], set.Styles[2]);
        QCOMPARE(back.Styles[1].Name, QStringLiteral("<dark> & \"light\""));
        // Written again, the bytes do not change.
        QCOMPARE(WriteStylesXml(back), WriteStylesXml(set));
    }

    // The first child of a style is taken as its name and the second as its active flag, whatever
    // they are called; colour and bold values follow in pairs. Pair n fills class n, so the pair
    // with n = 4 makes Bold[4] true, and "TRUE" shows that case is ignored.
    void readsByPosition() {
        // Element names after the first two are not looked at.
        QByteArray xml = "<Root><Style><N>x</N><A>false</A>";
        for (int n = 0; n < 26; ++n)
            xml += "<Z>" + QByteArray::number(n) + "</Z><Y>" + (n == 4 ? "TRUE" : "false") + "</Y>";
        xml += "</Style><Other/></Root>";
        const TStyleSet set = ReadStylesXml(xml);
        // The default style plus x; the Other element adds no style.
        QCOMPARE(int(set.Styles.size()), 2);
        QCOMPARE(set.Selected, 0);
        QCOMPARE(set.Styles[1].Name, QStringLiteral("x"));
        QCOMPARE(set.Styles[1].Colors[25], TColor(25));
        QVERIFY(set.Styles[1].Bold[4]);
        QVERIFY(!set.Styles[1].Bold[5]);
    }

    // The styles column includes the default, so 1 means that nothing was taken from the file.
    void brokenFiles_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("styles");
        QTest::newRow("not xml") << QByteArray("<Quillet><Style>") << 1;
        QTest::newRow("empty") << QByteArray() << 1;
        // The first style stays with what was read; the second is never reached.
        QTest::newRow("bad colour")
            << QByteArray("<Q><Style><Name>a</Name><Activ>True</Activ><C>clRed</C><B>True</B>"
                          "<C>nope</C></Style><Style><Name>b</Name><Activ>True</Activ></Style></Q>")
            << 2;
        QTest::newRow("bad flag") << QByteArray(
                                         "<Q><Style><Name>a</Name><Activ>yes</Activ></Style></Q>")
                                  << 2;
        QTest::newRow("childless style") << QByteArray("<Q><Style/></Q>") << 1;
    }
    void brokenFiles() {
        QFETCH(QByteArray, xml);
        QFETCH(int, styles);
        const TStyleSet set = ReadStylesXml(xml);
        QCOMPARE(int(set.Styles.size()), styles);
        // In the bad colour row the style had already said Activ True, yet a fault inside it
        // leaves the default selected.
        QCOMPARE(set.Selected, 0);
        QCOMPARE(set.Styles[0], DefaultStyle());
    }

    void partialStyleKeepsValuesRead() {
        const TStyleSet set = ReadStylesXml("<Q><Style><Name>a</Name><Activ>True</Activ><C>clRed</"
                                            "C><B>True</B><C>x</C></Style></Q>");
        QCOMPARE(set.Styles[1].Colors[0], RGBColor(0xFF0000));
        QVERIFY(set.Styles[1].Bold[0]);
    }

    void saveFailsInMissingFolder() {
        QTemporaryDir dir;
        QVERIFY(!SaveStylesFile(dir.filePath(QStringLiteral("missing/styles.xml")), TStyleSet{}));
    }

    void nameClash_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        // Only My Style is pushed in the test, so this clash comes from the default style the set
        // starts with. Case is ignored.
        QTest::newRow("default in other case") << "default" << true;
        QTest::newRow("own name, other case") << "MY STYLE" << true;
        QTest::newRow("new") << "Other" << false;
    }
    void nameClash() {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        TStyleSet set;
        set.Styles.push_back(Sample(QStringLiteral("My Style")));
        QCOMPARE(StyleNameTaken(set, name), taken);
    }

    // Font 0 is Courier and 1 is Consolas. The metrics are not a plain multiple of the scale:
    // Courier at zoom 0 keeps size 10 from 1.0 to 1.5, while its width goes from 8 to 12 and its
    // line height only from 17 to 20. Each expected value therefore has to be given by hand.
    void fontTable_data() {
        QTest::addColumn<TScreenScale>("scale");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1.0 Courier 0") << ss100 << 0 << 0 << 10 << 8 << 17;
        QTest::newRow("1.0 Consolas 0") << ss100 << 1 << 0 << 10 << 7 << 17;
        QTest::newRow("1.0 Courier -2") << ss100 << 0 << -2 << 6 << 5 << 10;
        QTest::newRow("1.0 Consolas 3") << ss100 << 1 << 3 << 18 << 13 << 30;
        QTest::newRow("1.0 Courier 1") << ss100 << 0 << 1 << 12 << 10 << 20;
        QTest::newRow("1.25 Courier 2") << ss125 << 0 << 2 << 15 << 15 << 25;
        QTest::newRow("1.25 Consolas -1") << ss125 << 1 << -1 << 8 << 7 << 13;
        QTest::newRow("1.5 Courier -2") << ss150 << 0 << -2 << 6 << 7 << 15;
        QTest::newRow("1.5 Consolas 3") << ss150 << 1 << 3 << 18 << 20 << 35;
        QTest::newRow("1.5 Courier 0") << ss150 << 0 << 0 << 10 << 12 << 20;
    }
    void fontTable() {
        QFETCH(TScreenScale, scale);
        QFETCH(int, font);
        QFETCH(int, zoom);
        QFETCH(int, size);
        QFETCH(int, width);
        QFETCH(int, height);
        const TFontMetric m = FontMetricOf(MakeFontAttr(scale), font, zoom);
        QCOMPARE(m.Size, size);
        QCOMPARE(m.CharWidth, width);
        QCOMPARE(m.LineHeight, height);
    }

    // Only the three densities the font table was measured for change the
    // scale; any other keeps the one in force.
    void screenScaleOfDpi_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<TScreenScale>("current");
        QTest::addColumn<TScreenScale>("scale");
        QTest::addColumn<double>("factor");
        // In the first three rows the current scale differs from the expected one, so simply
        // returning the current scale would fail.
        QTest::newRow("96") << 96 << ss150 << ss100 << 1.0;
        QTest::newRow("120") << 120 << ss100 << ss125 << 1.25;
        QTest::newRow("144") << 144 << ss100 << ss150 << 1.5;
        // The nearest known density to 168 is 144, so this row also shows that there is no
        // rounding to the closest scale.
        QTest::newRow("other keeps 1.25") << 168 << ss125 << ss125 << 1.25;
        QTest::newRow("other keeps 1.0") << 100 << ss100 << ss100 << 1.0;
    }
    void screenScaleOfDpi() {
        QFETCH(int, dpi);
        QFETCH(TScreenScale, current);
        QFETCH(TScreenScale, scale);
        QFETCH(double, factor);
        QCOMPARE(ScreenScaleOfDpi(dpi, current), scale);
        // The factor follows the chosen scale and not the dpi itself: 168 gives 1.25, not 168 / 96
        // = 1.75.
        QCOMPARE(ScaleFactor(ScreenScaleOfDpi(dpi, current)), factor);
    }
};

// This main creates no GUI application, so tests added here cannot rely on windows or real fonts.
QTEST_GUILESS_MAIN(TstStyles)
#include "tst_styles.moc"
