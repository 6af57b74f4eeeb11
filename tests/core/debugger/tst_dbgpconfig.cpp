/*
 * Checks how debugger limits travel between memory, an XML file and the commands sent to the
 * engine. The byte-level tests pin the written form and feed the reader well-formed, odd and
 * broken input. The folder tests then go through a temporary directory, covering a missing file, a
 * round trip and two ways a save can fail. The last test pins the command texts and their order.
 * Each test builds its own limits, so none depends on another having run.
 */
#include "core/debugger/DBGpConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

namespace {
// Builds input without the byte order mark that the writer emits, so these rows also cover files
// lacking it. Passing `first` renames the element around the values.
QByteArray Misc(const QByteArray& inner, const QByteArray& first = "Misc") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Quillet>\r\n  <" + first + ">" + inner +
           "</" + first + ">\r\n</Quillet>\r\n";
}
} // namespace

class TstDBGpConfig : public QObject {
    Q_OBJECT

private slots:
    void fileBytes() {
        // Compared byte for byte: the UTF-8 mark, CRLF line ends and indentation are all part of
        // the expected format.
        QCOMPARE(WriteDBGpXml(TDBGpLimits{.Depth = 5, .Child = 15, .Data = 512}),
                 QByteArray("\xEF\xBB\xBF"
                            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                            "<Quillet>\r\n"
                            "  <Misc>\r\n"
                            "    <Depth>5</Depth>\r\n"
                            "    <Child>15</Child>\r\n"
                            "    <Data>512</Data>\r\n"
                            "  </Misc>\r\n"
                            "</Quillet>\r\n"));
    }

    void reading_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TDBGpLimits>("expected");
        // Must equal the starting limits in reading(), since a row expecting `before` means the
        // reader left them untouched.
        const TDBGpLimits before{.Depth = 7, .Child = 70, .Data = 700};
        const TDBGpLimits defaults;
        QTest::newRow("as written")
            << WriteDBGpXml({.Depth = 4, .Child = 40, .Data = 400}) << TDBGpLimits{4, 40, 400};
        QTest::newRow("other names, by position")
            << Misc("<A>2</A><B>20</B><C>200</C>") << TDBGpLimits{2, 20, 200};
        // The repeated D shows that position decides: the third value, 99, becomes Data and does
        // not overwrite Depth.
        QTest::newRow("blanks around a number")
            << Misc("<D> 6 </D><C>9</C><D>99</D>") << TDBGpLimits{6, 9, 99};
        QTest::newRow("extra values ignored")
            << Misc("<D>2</D><C>3</C><D>4</D><E>5</E>") << TDBGpLimits{2, 3, 4};
        QTest::newRow("first child not Misc keeps the values")
            << Misc("<D>2</D><C>3</C><D>4</D>", "Other") << before;
        // One bad or missing value resets all three limits; the valid 2 and 3 are not kept.
        QTest::newRow("fewer than three") << Misc("<D>2</D><C>3</C>") << defaults;
        QTest::newRow("not an integer") << Misc("<D>2</D><C>many</C><D>4</D>") << defaults;
        QTest::newRow("too large for an integer")
            << Misc("<D>2</D><C>3</C><D>99999999999</D>") << defaults;
        QTest::newRow("malformed XML") << QByteArray("<Quillet><Misc><D>2</D>") << defaults;
        QTest::newRow("empty file") << QByteArray() << defaults;
        QTest::newRow("no child") << QByteArray("<Quillet/>") << defaults;
        // Unlimited or huge values crash the engine or cost it minutes.
        QTest::newRow("clamped low") << Misc("<D>-1</D><C>0</C><D>-5</D>") << TDBGpLimits{1, 1, 1};
        // 2000000000 still fits a 32-bit int, so it is clamped to 1048576, whereas 99999999999
        // above does not fit and gives the defaults.
        QTest::newRow("clamped high")
            << Misc("<D>100</D><C>100000</C><D>2000000000</D>") << TDBGpLimits{16, 1000, 1048576};
    }
    void reading() {
        QFETCH(QByteArray, bytes);
        QFETCH(TDBGpLimits, expected);
        TDBGpLimits limits{.Depth = 7, .Child = 70, .Data = 700};
        ReadDBGpXml(bytes, limits);
        QCOMPARE(limits, expected);
    }

    void saveAndLoad() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Neither level of this path exists yet, so the save has to create both.
        const QString folder = dir.filePath(QStringLiteral("new/AppData"));
        TDBGpLimits limits{.Depth = 7, .Child = 70, .Data = 700};
        LoadDBGpConfig(folder, limits); // no file yet
        QCOMPARE(limits, TDBGpLimits());

        limits.Depth = 5;
        QString error;
        QVERIFY2(SaveDBGpConfig(folder, limits, &error), qPrintable(error));
        QFile f(DBGpConfigPath(folder));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), WriteDBGpXml(limits));
        TDBGpLimits back;
        LoadDBGpConfig(folder, back);
        QCOMPARE(back, limits);
    }

    void failedSaveIsReported() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file where the folder should be.
        const QString blocker = dir.filePath(QStringLiteral("AppData"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QString error;
        QVERIFY(!SaveDBGpConfig(blocker, TDBGpLimits(), &error));
        QVERIFY2(error.contains(QStringLiteral("DBGp.xml")), qPrintable(error));
        // A folder where the file should be.
        const QString folder = dir.filePath(QStringLiteral("other"));
        // Creates a directory at the config file's own path, so the folder exists but the file
        // cannot be written.
        QVERIFY(QDir().mkpath(DBGpConfigPath(folder)));
        QVERIFY(!SaveDBGpConfig(folder, TDBGpLimits(), &error));
    }

    void sentToTheEngine() {
        const std::vector<TDBGpCommand> c =
            MiscCommands(TDBGpLimits{.Depth = 5, .Child = 15, .Data = 512});
        QCOMPARE(c.size(), size_t(3));
        QCOMPARE(c[0].Cmd, "feature_set -n max_depth -v 5");
        QCOMPARE(c[1].Cmd, "feature_set -n max_children -v 15");
        QCOMPARE(c[2].Cmd, "feature_set -n max_data -v 512");
    }
};

// Runs without a GUI application; the moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TstDBGpConfig)
#include "tst_dbgpconfig.moc"
