/*
 * Checks that the program's settings survive the way through an INI file, and what a missing,
 * damaged or out-of-range value turns into. Most tests write a small INI into a temporary folder,
 * read it with ReadAppSettings and compare the values as text made by Dump. FullIni and FullValues
 * describe the same settings, as a file and as a struct, so a test row changes one line of the
 * first and the matching fields of the second. The later tests cover the exchange with the view
 * settings, the left panel and window position at start, the data folders and the backup of a
 * damaged file.
 */
#include "core/settings/AppSettings.h"
#include "core/settings/DataFolder.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

namespace {

// One line per value, so a failed comparison shows which one differs.
QString Dump(const TAppSettings& s) {
    // Each arg() fills the lowest marker left, so the calls must keep the order of the numbers.
    // Switches come out as 0 or 1. viewSettingsBothWays picks the second line by its index, so the
    // switches, zoom and font have to stay together there.
    return QStringLiteral("pos %1,%2 size %3x%4 max %5\n"
                          "switches %6%7%8%9%10%11 zoom %12 font %13\n"
                          "box %14x%15 lpanel %16 help '%17' beb %18 break %19\n"
                          "restore %20 session [%21] active '%22'")
        .arg(s.Left)
        .arg(s.Top)
        .arg(s.Width)
        .arg(s.Height)
        .arg(s.Maximized)
        .arg(s.SepLine)
        .arg(s.DocMap)
        .arg(s.ClassView)
        .arg(s.FileExplorer)
        .arg(s.Debugger)
        .arg(s.BlockEdging)
        .arg(s.ZoomVal)
        .arg(s.AppFontNo)
        .arg(s.BoxW)
        .arg(s.BoxH)
        .arg(s.LPanel)
        .arg(s.HELP_PREF)
        .arg(s.BebHeight)
        .arg(s.BreakAtFirst)
        .arg(s.RestoreSession)
        .arg(s.SessionFiles.join(u'|'))
        .arg(s.SessionActive);
}

// Every value stored, each different from its default.
const char* const FullIni = "[General]\n"
                            "Left=10\nTop=20\nWidth=800\nHeight=600\n"
                            "SepLine=0\nDocMap=0\nClassView=0\nFileExplorer=0\n"
                            "Debugger=1\nBlockEdging=0\nZoomVal=2\nAppFontNo=0\n"
                            "BoxW=300\nBoxH=200\nLPanel=320\nHELP_PREF=ru\n"
                            "BebHeight=180\nBreakAtFirst=1\nMaximized=1\n";

// Must be kept in step with FullIni, as the rows below start from both. The session fields are not
// in FullIni and keep their defaults here.
TAppSettings FullValues() {
    TAppSettings v;
    v.Left = 10;
    v.Top = 20;
    v.Width = 800;
    v.Height = 600;
    v.SepLine = v.DocMap = v.ClassView = v.FileExplorer = v.BlockEdging = false;
    v.Debugger = true;
    v.ZoomVal = 2;
    v.AppFontNo = 0;
    v.BoxW = 300;
    v.BoxH = 200;
    v.LPanel = 320;
    v.HELP_PREF = QStringLiteral("ru");
    v.BebHeight = 180;
    v.BreakAtFirst = true;
    v.Maximized = true;
    return v;
}

// FullIni with one line replaced ("Name=..." → line) or removed (line empty).
QByteArray FullIniWith(const QByteArray& name, const QByteArray& line) {
    QByteArray out;
    for (const QByteArray& l : QByteArray(FullIni).split('\n')) {
        // FullIni ends with a line break, so split gives an empty last piece, which would
        // otherwise add a blank line.
        if (l.isEmpty())
            continue;
        // The "=" makes the whole name match. A name that FullIni lacks changes nothing and the
        // full text comes back.
        if (l.startsWith(name + '=')) {
            if (!line.isEmpty())
                out += line + '\n';
        } else {
            out += l + '\n';
        }
    }
    return out;
}

} // namespace

// The slots share one temporary folder, which is deleted together with this object. Each WriteIni
// file gets its own number, so no test reads what another one wrote.
class TstAppSettings : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    int FFiles = 0;

    // A new file each time: QSettings takes a file of the same size and time
    // for the one it has read already.
    QString WriteIni(const QByteArray& text) {
        const QString path = FDir.filePath(QStringLiteral("Quillet%1.ini").arg(++FFiles));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
            qFatal("cannot write the INI");
        // The file is closed as the function returns, which writes out what is still buffered, so
        // a caller can read it at once.
        return path;
    }

private slots:
    // The order matters as well as the names: reading stops at the first bad value, so the order
    // decides which settings are still taken and which keep their defaults.
    void names() {
        QCOMPARE(SettingNames().join(u' '),
                 QStringLiteral("Left Top Width Height SepLine DocMap ClassView FileExplorer "
                                "Debugger BlockEdging ZoomVal AppFontNo BoxW BoxH LPanel "
                                "HELP_PREF BebHeight BreakAtFirst Maximized"));
    }

    // Complete means that reading got to the end, damaged that a bad value stopped it. The two are
    // opposites except on a first run: with no file, nothing was read and nothing is broken, so
    // both are false.
    void read_data() {
        QTest::addColumn<QByteArray>("ini"); // empty: no file at all
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("damaged");

        QTest::newRow("first run") << QByteArray() << Dump(TAppSettings{}) << false << false;
        QTest::newRow("all stored") << QByteArray(FullIni) << Dump(FullValues()) << true << false;

        // Left to AppFontNo as stored; BoxW and everything after it, and the
        // window's state, keep their defaults.
        TAppSettings noBox = FullValues();
        noBox.BoxW = 0;
        noBox.BoxH = 0;
        noBox.LPanel = 200;
        noBox.HELP_PREF = QStringLiteral("en");
        noBox.BebHeight = 150;
        noBox.BreakAtFirst = false;
        noBox.Maximized = false;
        QTest::newRow("BoxW missing") << FullIniWith("BoxW", {}) << Dump(noBox) << false << true;

        // The stop comes at ZoomVal, so it and everything behind it fall back: ZoomVal from 2 to
        // 0, AppFontNo from 0 to 1 and so on, while the switches in front of it stay as stored.
        TAppSettings badZoom = FullValues();
        badZoom.ZoomVal = 0;
        badZoom.AppFontNo = 1;
        badZoom.BoxW = badZoom.BoxH = 0;
        badZoom.LPanel = 200;
        badZoom.HELP_PREF = QStringLiteral("en");
        badZoom.BebHeight = 150;
        badZoom.BreakAtFirst = false;
        badZoom.Maximized = false;
        QTest::newRow("ZoomVal=abc")
            << FullIniWith("ZoomVal", "ZoomVal=abc") << Dump(badZoom) << false << true;
        QTest::newRow("ZoomVal empty")
            << FullIniWith("ZoomVal", "ZoomVal=") << Dump(badZoom) << false << true;
        // QSettings reads an unquoted comma as a list. The value must count as bad and not be
        // taken for its first number.
        QTest::newRow("ZoomVal a list")
            << FullIniWith("ZoomVal", "ZoomVal=1, 2") << Dump(badZoom) << false << true;

        // Only the reading of "Maximized" itself is skipped by its absence.
        TAppSettings noMax = FullValues();
        noMax.Maximized = false;
        QTest::newRow("Maximized missing")
            << FullIniWith("Maximized", {}) << Dump(noMax) << true << false;

        // A missing text is no reason to stop: it becomes empty, not the default "en", and
        // BebHeight and the names after it are still read.
        TAppSettings noHelp = FullValues();
        noHelp.HELP_PREF = QString();
        QTest::newRow("HELP_PREF missing reads on")
            << FullIniWith("HELP_PREF", {}) << Dump(noHelp) << true << false;
        // QSettings splits this value into a list at the comma, so the reader has to put it back
        // together as one text.
        TAppSettings oddHelp = FullValues();
        oddHelp.HELP_PREF = QStringLiteral("de, at");
        QTest::newRow("HELP_PREF with a comma")
            << FullIniWith("HELP_PREF", "HELP_PREF=de, at") << Dump(oddHelp) << true << false;

        // The panels are corrected at start-up, not here.
        for (int w : {120, 700}) {
            // Both widths lie outside the range that leftPanelAtStart checks, and must still come
            // back exactly as stored.
            TAppSettings v = FullValues();
            v.LPanel = w;
            QTest::addRow("LPanel %d", w)
                << FullIniWith("LPanel", "LPanel=" + QByteArray::number(w)) << Dump(v) << true
                << false;
        }

        // A number out of range is corrected and reading goes on, unlike text that is no number. A
        // font number too high or too low becomes 0, which is not the default 1.
        TAppSettings font0 = FullValues();
        font0.AppFontNo = 0;
        QTest::newRow("AppFontNo 5")
            << FullIniWith("AppFontNo", "AppFontNo=5") << Dump(font0) << true << false;
        QTest::newRow("AppFontNo -1")
            << FullIniWith("AppFontNo", "AppFontNo=-1") << Dump(font0) << true << false;
        // The zoom goes to the nearer end of its range: 9 becomes 3, and -7 in the row after it
        // becomes -2.
        TAppSettings zoom3 = FullValues();
        zoom3.ZoomVal = 3;
        QTest::newRow("ZoomVal 9")
            << FullIniWith("ZoomVal", "ZoomVal=9") << Dump(zoom3) << true << false;
        TAppSettings zoomMinus2 = FullValues();
        zoomMinus2.ZoomVal = -2;
        QTest::newRow("ZoomVal -7")
            << FullIniWith("ZoomVal", "ZoomVal=-7") << Dump(zoomMinus2) << true << false;

        // Both sizes give way to the design size, while Left and Top stay as stored.
        TAppSettings design = FullValues();
        design.Width = TAppSettings::DesignWidth;
        design.Height = TAppSettings::DesignHeight;
        QTest::newRow("tiny window")
            << FullIniWith("Width", "Width=99").replace("Height=600", "Height=-4") << Dump(design)
            << true << false;

        // A switch is any number; only 0 is off.
        TAppSettings on = FullValues();
        on.SepLine = true;
        QTest::newRow("switch 7") << FullIniWith("SepLine", "SepLine=7") << Dump(on) << true
                                  << false;
    }
    void read() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        QFETCH(bool, complete);
        QFETCH(bool, damaged);
        // No test may ever create none.ini, as the first-run row depends on its absence.
        const QString path =
            ini.isEmpty() ? FDir.filePath(QStringLiteral("none.ini")) : WriteIni(ini);
        const TSettingsRead r = ReadAppSettings(path);
        QCOMPARE(Dump(r.Values), expected);
        QCOMPARE(r.Complete, complete);
        QCOMPARE(r.Damaged, damaged);
    }

    void roundTrip() {
        TAppSettings v = FullValues();
        v.Left = -1200; // a monitor left of the primary one
        // The equals sign, semicolon, quotes and comma all mean something in an INI file, as do
        // the hash and backslash in the session paths below. They come back unchanged only if
        // writing quotes or escapes them.
        v.HELP_PREF = QStringLiteral("r=u; \"x\", y");
        v.RestoreSession = false;
        v.SessionFiles = {QStringLiteral("/w/a, b.php"), QStringLiteral("/w/é;#x.css"),
                          QStringLiteral("/w/back\\slash\"quote.txt")};
        v.SessionActive = v.SessionFiles[1];
        const QString path = FDir.filePath(QStringLiteral("sub/Quillet.ini"));
        // The folder "sub" does not exist yet, so the write has to make it. The window state
        // argument decides what is stored for Maximized; it agrees with v here, so the two dumps
        // can be equal.
        QVERIFY(WriteAppSettings(path, v, wsMaximized));
        const TSettingsRead r = ReadAppSettings(path);
        QCOMPARE(Dump(r.Values), Dump(v));
        QVERIFY(r.Complete);
        QVERIFY(!r.Damaged);

        // Integers and switches are stored as numbers.
        QSettings s(path, QSettings::IniFormat);
        // Read without the settings code, so a switch stored as "false" would show up here even if
        // ReadAppSettings understood it.
        QCOMPARE(s.value("Left").toString(), QStringLiteral("-1200"));
        QCOMPARE(s.value("SepLine").toString(), QStringLiteral("0"));
        QCOMPARE(s.value("Debugger").toString(), QStringLiteral("1"));
        QCOMPARE(s.value("Maximized").toString(), QStringLiteral("1"));

        // A shorter session leaves none of the longer one behind.
        v.SessionFiles = {QStringLiteral("/w/only.php")};
        QVERIFY(WriteAppSettings(path, v, wsNormal));
        QCOMPARE(ReadAppSettings(path).Values.SessionFiles, v.SessionFiles);
    }

    // A minimised window does not tell which state it will return to, so the value in the file
    // stays. The other two states overwrite it, and their rows store the opposite of what they
    // expect, so a value wrongly kept would be noticed.
    void minimisedKeepsMaximized_data() {
        QTest::addColumn<int>("show");
        QTest::addColumn<bool>("stored"); // was maximised before
        QTest::addColumn<bool>("expected");
        QTest::newRow("minimised, was maximised") << int(wsMinimized) << true << true;
        QTest::newRow("minimised, was normal") << int(wsMinimized) << false << false;
        QTest::newRow("normal") << int(wsNormal) << true << false;
        QTest::newRow("maximised") << int(wsMaximized) << false << true;
    }
    void minimisedKeepsMaximized() {
        QFETCH(int, show);
        QFETCH(bool, stored);
        QFETCH(bool, expected);
        const QString path =
            WriteIni(FullIniWith("Maximized", stored ? "Maximized=1" : "Maximized=0"));
        // The values passed in have Maximized off, so the true expected in the first row can only
        // come from the file.
        QVERIFY(WriteAppSettings(path, TAppSettings{}, TWindowShow(show)));
        QCOMPARE(ReadAppSettings(path).Values.Maximized, expected);
    }

    void restoreSessionDefaultsOn() {
        // Read apart from the stop rule: a file that stops early still has it.
        const QString path = WriteIni("[General]\nLeft=x\nRestoreSession=0\n");
        // Left is the first name and stops the reading at once, yet the stored 0 counts. The next
        // check has text that is no number, and there the default, on, stays.
        QVERIFY(!ReadAppSettings(path).Values.RestoreSession);
        QVERIFY(ReadAppSettings(WriteIni("[General]\nRestoreSession=abc\n")).Values.RestoreSession);
    }

    void unwritableFile() {
        // A folder that is a plain file: no write can succeed, not even root's.
        const QString blocker = WriteIni("not a folder");
        QVERIFY(
            !WriteAppSettings(blocker + QStringLiteral("/Quillet.ini"), TAppSettings{}, wsNormal));
    }

    void viewSettingsBothWays() {
        // Every stored switch reaches its own view setting and comes back.
        const TAppSettings stored = FullValues();
        TViewSettings view;
        ApplyToView(stored, view);
        // Debugger is the only switch turned on in FullValues, so it is the one tested without a
        // "not".
        QVERIFY(!view.ShowSepLine && !view.ShowDocMap && !view.ShowClassView &&
                !view.ShowFileExplorer && view.ShowDebugger && !view.ShowBlockEdging);
        QCOMPARE(view.ZoomVal, 2);
        QCOMPARE(view.AppFontNo, 0);
        TAppSettings back;
        TakeFromView(view, back);
        // Only the line with the switches, zoom and font is compared. The view settings carry no
        // window position or panel sizes, so the rest of back still holds defaults.
        QCOMPARE(Dump(back).section(u'\n', 1, 1), Dump(stored).section(u'\n', 1, 1));
    }

    // 150 and 500 are themselves allowed. A width below the range becomes 200, not the lower
    // limit, while one above it is cut to 500.
    void leftPanelAtStart_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("120") << 120 << 200;
        QTest::newRow("149") << 149 << 200;
        QTest::newRow("150") << 150 << 150;
        QTest::newRow("500") << 500 << 500;
        QTest::newRow("700") << 700 << 500;
    }
    void leftPanelAtStart() {
        QFETCH(int, stored);
        QFETCH(int, width);
        QCOMPARE(LeftPanelWidthAtStart(stored), width);
    }

    void placeOnScreens_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("placed");
        // Two screens side by side; the primary one has a panel at its top.
        QTest::newRow("on the primary") << QRect(10, 40, 800, 600) << QRect(10, 40, 800, 600);
        QTest::newRow("on the second") << QRect(2000, 100, 800, 600) << QRect(2000, 100, 800, 600);
        // The window covers x from -799 to 0, so a single column is on the primary screen. That is
        // enough for it to stay where it is.
        QTest::newRow("one pixel in") << QRect(-799, 40, 800, 600) << QRect(-799, 40, 800, 600);
        // A window on no screen keeps its size and goes to the top left corner of the primary
        // area, at y = 30 below the panel. The next row is also larger than that area and is cut
        // to 1920 by 1050.
        QTest::newRow("monitor gone") << QRect(5000, 100, 800, 600) << QRect(0, 30, 800, 600);
        QTest::newRow("gone and too big")
            << QRect(-3000, -2000, 2500, 1500) << QRect(0, 30, 1920, 1050);
    }
    void placeOnScreens() {
        QFETCH(QRect, window);
        QFETCH(QRect, placed);
        const QRect primary(0, 30, 1920, 1050);
        QCOMPARE(PlaceOnScreens(window, {primary, QRect(1920, 0, 1280, 1024)}, primary), placed);
    }

    void dataFolders() {
        // The per-user places follow the XDG variables; tests never touch the
        // real ones.
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        // The application name is part of both paths, so it has to be set, like the two variables,
        // before either path is asked for.
        QCoreApplication::setApplicationName(QStringLiteral("Quillet"));
        QCOMPARE(UserDataFolder(), home.filePath("data/Quillet/"));
        QCOMPARE(SettingsFilePath(), home.filePath("config/Quillet/Quillet.ini"));

        // First run: the folder is made, the shipped starting copies of the
        // files the program writes come in, never over the user's own, and
        // read-only shipped files (the help) stay where they are.
        QTemporaryDir shipped;
        for (const char* name : {"styles.xml", "DBGp.xml", "ShortHelp_en.xml"}) {
            QFile f(shipped.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("shipped ") + name);
            f.close();
            // QFile's copy takes the permissions along. With read-only sources, the check for
            // WriteOwner below holds only if PrepareDataFolder makes the copy writable afterwards.
            f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        const QString user = UserDataFolder();
        QVERIFY(QDir().mkpath(user));
        // The user's own styles.xml has to exist before PrepareDataFolder runs; it must still read
        // "mine" afterwards, while DBGp.xml, which the user lacks, is copied.
        QFile mine(user + "styles.xml");
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();
        PrepareDataFolder(user, shipped.path());
        auto read = [](const QString& path) {
            QFile f(path);
            // An unreadable file gives a text of its own, so that a failed comparison tells it
            // from an empty one.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        };
        QCOMPARE(read(user + "styles.xml"), QByteArray("mine"));
        QCOMPARE(read(user + "DBGp.xml"), QByteArray("shipped DBGp.xml"));
        QVERIFY(QFileInfo(user + "DBGp.xml").permissions() & QFile::WriteOwner);
        QVERIFY(!QFile::exists(user + "ShortHelp_en.xml"));

        // Neither this folder nor its parent exists, so the whole path has to be made before the
        // copies can go in.
        const QString fresh = home.filePath("elsewhere/Quillet/");
        PrepareDataFolder(fresh, shipped.path());
        QVERIFY(QFile::exists(fresh + "styles.xml"));
        // The variables belong to the whole process, and home is deleted when this slot ends, so
        // later slots must not be sent there.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    void backupKeepsTheDamagedFile() {
        const QString path = WriteIni("[General]\nLeft=oops\n");
        // The original is overwritten after this call, so the comparison at the end shows that the
        // backup holds the old bytes and does not follow the file.
        KeepBackup(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(FullIni);
        f.close();
        // With no file to keep, the call must simply come back and leave no empty backup behind.
        KeepBackup(FDir.filePath(QStringLiteral("absent.ini")));
        QFile bak(path + QStringLiteral(".bak"));
        QVERIFY(bak.open(QIODevice::ReadOnly));
        QCOMPARE(bak.readAll(), QByteArray("[General]\nLeft=oops\n"));
        QVERIFY(!QFile::exists(FDir.filePath(QStringLiteral("absent.ini.bak"))));
    }
};

// No window system is needed: QRect belongs to QtCore, so even the screen placement runs without a
// display.
QTEST_GUILESS_MAIN(TstAppSettings)
#include "tst_appsettings.moc"
