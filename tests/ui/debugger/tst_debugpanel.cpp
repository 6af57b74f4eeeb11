// The debug panel and its commands: the Listen switch and its ports, the
// panel switch and size rule, the XDebug menu, the options dialog.
#include "ui/debugger/DebugFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

using namespace quillet;
using namespace quillet::test;

class TstDebugPanel : public QObject, TDebugWindow {
    Q_OBJECT

    QString Log() const { return FForm->DebugPanel->LogText(); }

    // Runs the options dialog through the prompts, shown as a modal run
    // shows it; answer presses a key or a button in it, which must close it.
    void RunOptions(const std::function<void(TDBGpConfigForm*)>& answer) {
        TDBGpConfigForm* d = W().DBGpConfigForm;
        bool closed = false;
        // The closure refers to closed on this stack frame, which holds as long as trigger() runs
        // the dialog before it returns. The check for an empty queue confirms that it did.
        FPrompts.DialogAnswers.enqueue([d, answer, &closed](QDialog& shown) {
            // Some other dialog is turned away here; closed then stays false and the last check
            // fails.
            if (&shown != d)
                return int(QDialog::Rejected);
            // The form is reused, so an Ok from an earlier run would still be its result. Clearing
            // it makes a dialog that was never answered count as cancelled.
            d->setResult(QDialog::Rejected);
            d->show();
            answer(d);
            // Read before hide(), which would make the form invisible in every case. The hide()
            // keeps a form that the answer failed to close from staying on screen.
            closed = !d->isVisible();
            d->hide();
            return d->result();
        });
        W().ItDebugOptions->trigger();
        QVERIFY(FPrompts.DialogAnswers.isEmpty());
        QVERIFY2(closed, "the answer left the options dialog open");
    }

private slots:
    void init() {
        FPrompts.Asked.clear();
        QVERIFY(Open());
    }
    void cleanup() {
        FForm.reset();
        QTest::qWait(20);
    }

    // A single bad entry refuses the whole text: "9000,65536" gives no port at all, though its
    // first entry is in range. Blanks around a number are allowed, an empty entry is not.
    void parsePorts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("ports");
        QTest::newRow("one") << "9100" << true << QList<int>{9100};
        QTest::newRow("two with blanks") << " 9100 , 9101" << true << QList<int>{9100, 9101};
        QTest::newRow("zero") << "0" << false << QList<int>{};
        QTest::newRow("too large") << "9000,65536" << false << QList<int>{};
        QTest::newRow("word") << "xdebug" << false << QList<int>{};
        QTest::newRow("empty entry") << "9000," << false << QList<int>{};
    }
    void parsePorts() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QList<int>, ports);
        // The 1 is a marker: a refused text must leave the caller's list as it was, so it is still
        // there afterwards, while an accepted text replaces it.
        std::vector<quint16> parsed = {1};
        QString error;
        QCOMPARE(TDBGpServer::ParsePorts(text, parsed, &error), ok);
        QList<int> got;
        for (quint16 p : parsed)
            got << p;
        QCOMPARE(got, ok ? ports : QList<int>{1});
        QCOMPARE(error.isEmpty(), ok);
    }

    // Captions, shortcuts and the panel's buttons: one action per item and
    // button, so their check marks cannot disagree.
    void menuAndButtons() {
        QStringList items;
        for (QAction* a : W().DebugMenu->actions())
            if (!a->isSeparator())
                items << a->text() + u'|' + a->shortcut().toString();
        QCOMPARE(W().DebugMenu->title(), "&XDebug");
        QCOMPARE(items, QStringList({"&Listen|", "Run|F9", "Run To Cursor|F4", "Trace Into|F7",
                                     "Step Over|F8", "Step Out|Shift+F8", "Add Watch|Shift+F5",
                                     "Evaluate|Shift+F6", "&Options|"}));
        QStringList hints;
        // Separators are not filtered out here as they are for the menu, so the tool bar has to
        // hold just these nine actions.
        for (QAction* a : W().DebugPanel->ToolBar->actions())
            hints << a->toolTip();
        QCOMPARE(hints, QStringList({"Listen", "Run", "Run to cursor", "Trace Into", "Step Over",
                                     "Step Out", "Add Watch", "Eval", "Options"}));
        QCOMPARE(W().ItDebugger->toolTip(), "Debug");
        QVERIFY(W().ItAddWatch->isEnabled());
        QVERIFY(W().ItEvaluate->isEnabled());
        QVERIFY(W().ItRun->isEnabled());
        QStringList pages;
        for (int i = 0; i < W().DebugPanel->Pages->count(); ++i)
            pages << W().DebugPanel->Pages->tabText(i);
        QCOMPARE(pages, QStringList({"Global context", "Local context", "Watches", "Stack",
                                     "Breakpoints", "Log"}));
        QCOMPARE(W().DebugPanel->Pages->currentIndex(), 0);
        QCOMPARE(W().DebugPanel->StatusPanel->width(), 141);
        QCOMPARE(W().DebugPanel->StatusPanel->font().pixelSize(), 13);
    }

    // Listen from the menu shows the panel; a second click ends every
    // session and clears the breakpoints, the band and the status.
    void listenTwiceClearsEverything() {
        TPHPEdit* main = [this] {
            const QString path = WriteTestFile(FDir, QStringLiteral("main.php"), TwelveLines());
            W().OpenOrActivate(path);
            return W().ActiveEdit();
        }();
        main->FDebugBreakPointArray = {3};
        QVERIFY(!W().DebugPanel->isVisible());
        // Connect() starts listening itself, so the panel is hidden before this call and visible
        // after it, with both switches checked.
        auto e = Connect(main->GetDocPath(), {{main->GetDocPath(), 3}});
        QVERIFY(e);
        QVERIFY(W().DebugPanel->isVisible());
        QVERIFY(W().ItDebugger->isChecked());
        QVERIFY(W().ItListen->isChecked());
        QVERIFY(Log().contains(QStringLiteral("Listening on 127.0.0.1, port %1").arg(FPort)));
        QVERIFY(Idle());
        QCOMPARE(main->FDebugCurLine, 3);

        // The checks up to the status do not wait, so the client has to clear all this within the
        // trigger itself. Only the closing of the engine's side is waited for.
        W().ItListen->trigger();
        QVERIFY(!W().ItListen->isChecked());
        QVERIFY(!Server().Listening());
        QCOMPARE(main->FDebugBreakPointArray, std::vector<int>{});
        QCOMPARE(main->FDebugCurLine, -1);
        QCOMPARE(main->FDebugConnectionID, -1);
        QVERIFY(Server().Connections().empty());
        QCOMPARE(W().DebugPanel->Status(), "");
        QVERIFY(e->WaitClosed());
        TFakeEngine late;
        // Two outcomes are right: the connect fails because nothing listens, or it gets through at
        // socket level and is closed again.
        QVERIFY(!late.Connect(FPort) || late.WaitClosed());

        W().ItListen->trigger();
        QVERIFY(W().ItListen->isChecked());
        QVERIFY(Server().Listening());
        // Hiding the panel stops too.
        W().ItDebugger->trigger();
        QVERIFY(!W().DebugPanel->isVisible());
        QVERIFY(!W().ItDebugger->isChecked());
        QVERIFY(!W().ItListen->isChecked());
        QVERIFY(!Server().Listening());
        QCOMPARE(FPrompts.Asked, QStringList());
    }

    // A port that is taken is skipped; only when none opens is the user told.
    void portsInUse() {
        QTcpServer taken;
        // Port 0 lets the system pick a free port. The socket holds it for the whole test, so the
        // debugger's own attempt to listen there fails.
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        Server().FPorts = {taken.serverPort(), FPort};
        W().ItListen->trigger();
        QVERIFY(Server().Listening());
        QVERIFY(W().ItListen->isChecked());
        QVERIFY(Log().contains(
            QStringLiteral("Cannot listen on 127.0.0.1 port %1").arg(taken.serverPort())));
        QCOMPARE(FPrompts.Asked, QStringList());
        // Switches Listen off again, so that the next trigger starts a new attempt instead of
        // stopping the current one.
        W().ItListen->trigger();

        Server().FPorts = {taken.serverPort()};
        W().ItListen->trigger();
        QVERIFY(!Server().Listening());
        QVERIFY(!W().ItListen->isChecked());
        QCOMPARE(FPrompts.Asked.size(), 1);
        // Only the start is compared; the wording of the reason after the colon is left open.
        QVERIFY(FPrompts.Asked[0].startsWith(
            QStringLiteral("error|The debugger cannot listen on 127.0.0.1, port %1: ")
                .arg(taken.serverPort())));
    }

    // 150 pixels at first; never lower than 150 nor higher than half the
    // window.
    void panelSize() {
        W().resize(900, 600);
        W().ItDebugger->trigger();
        QVERIFY(QTest::qWaitFor([&] { return W().DebugPanel->height() == 150; }, 2000));
        QCOMPARE(W().DebuggerSettings.BebHeight, 150);
        // Splitter sizes are shares of the room there is, so these two ask for a nearly closed
        // panel and the next two for a nearly full one; the size rule holds them at 150 and at
        // half the window.
        W().BottomSplitter->setSizes({1000, 10});
        QCOMPARE(W().DebugPanel->height(), 150);
        W().BottomSplitter->setSizes({10, 1000});
        QCOMPARE(W().DebugPanel->height(), W().height() / 2);
        QCOMPARE(W().DebuggerSettings.BebHeight, W().height() / 2);
        // Smaller, but still with room for the pages and the editors above.
        W().resize(900, 500);
        // The panel stood at 300, half of 600. In a window of 500 the limit drops to 250, and the
        // panel and its saved height have to follow without a drag.
        QVERIFY(QTest::qWaitFor([&] { return W().DebugPanel->height() == 250; }, 2000));
        QCOMPARE(W().DebuggerSettings.BebHeight, 250);
        W().ItDebugger->trigger();
        QVERIFY(!W().DebugPanel->isVisible());
        QVERIFY(!W().ViewSettings.ShowDebugger);
    }

    // Half the window is rounded down: 601 / 2 is 300. Where the two limits cross, the upper one
    // wins: in a window of 250, half is 125, below the minimum of 150, and 125 is the result.
    void clampPanelHeight_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("held");
        QTest::newRow("low") << 100 << 600 << 150;
        QTest::newRow("inside") << 200 << 600 << 200;
        QTest::newRow("high") << 400 << 600 << 300;
        QTest::newRow("odd window") << 400 << 601 << 300;
        QTest::newRow("window too low for both") << 150 << 250 << 125;
    }
    void clampPanelHeight() {
        QFETCH(int, height);
        QFETCH(int, window);
        QFETCH(int, held);
        QCOMPARE(ClampDebugPanelHeight(height, window), held);
    }

    // Without a file the dialog shows the defaults; Ok keeps the values in
    // DBGp.xml, sends them to a running session and sets the first-line
    // switch; Cancel and Escape forget the changes.
    void optionsOkAndCancel() {
        const QString file = DBGpConfigPath(FData.path());
        // Makes sure the dialog starts from the defaults; the Cancel that follows must not create
        // the file either.
        QFile::remove(file);
        RunOptions([](TDBGpConfigForm* d) {
            QCOMPARE(d->Limits(), TDBGpLimits());
            QVERIFY(!d->CheckBoxBreakAtFirst->isChecked());
            d->SpinDepth->setValue(7);
            d->BitBtn1->click();
        });
        QVERIFY(!QFile::exists(file));
        QCOMPARE(W().DBGpConfigForm->Limits(), TDBGpLimits());

        const QString path = WriteTestFile(FDir, QStringLiteral("main.php"), TwelveLines());
        W().OpenOrActivate(path);
        auto e = Connect(path, {{path, 2}});
        QVERIFY(e);
        QVERIFY(Idle());
        const int before = e->Commands.size();
        RunOptions([](TDBGpConfigForm* d) {
            d->SpinDepth->setValue(5);
            d->CheckBoxBreakAtFirst->setChecked(true);
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(W().DebuggerSettings.BreakAtFirst);
        QVERIFY(Server().FDebFirstLine);
        QVERIFY(Idle());
        // All three limits go out again although only the depth changed, and nothing else does: no
        // step and no requests for the views.
        QCOMPARE(e->Names().mid(before),
                 QStringList({"feature_set -n max_depth -v 5", "feature_set -n max_children -v 15",
                              "feature_set -n max_data -v 512"}));
        // Index 3 is the fourth line. Splitting at the line feed leaves the carriage return in
        // place, so the comparison also checks for a CRLF line end.
        const QList<QByteArray> lines = ReadTestFile(file).split('\n');
        QCOMPARE(lines.value(3), "    <Depth>5</Depth>\r");

        RunOptions([](TDBGpConfigForm* d) {
            QCOMPARE(d->SpinDepth->value(), 5);
            QVERIFY(d->CheckBoxBreakAtFirst->isChecked());
            d->SpinDepth->setValue(9);
            d->CheckBoxBreakAtFirst->setChecked(false);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // The unsaved 9 is gone: the next session start sends the file's 5.
        QVERIFY(W().DebuggerSettings.BreakAtFirst);
        QCOMPARE(W().DBGpConfigForm->SpinDepth->value(), 5);
    }

    // A limits file that cannot be written is reported in the log.
    void optionsWriteFailure() {
        // An ordinary file in the place of the folder makes the write fail whatever rights the
        // user has, since no path can exist below it.
        const QString blocker = WriteTestFile(FDir, QStringLiteral("not-a-folder"), "x");
        W().DBGpConfigForm->SetFolder(blocker);
        RunOptions([](TDBGpConfigForm* d) { d->BitBtn2->click(); });
        QVERIFY2(Log().contains("Cannot write " + DBGpConfigPath(blocker)), qPrintable(Log()));
        // The one entry is the dialog itself: the failure brings up no error prompt.
        QCOMPARE(FPrompts.Asked, QStringList({"dialog|DBGp Configuration"}));
    }
};

QTEST_MAIN(TstDebugPanel)
#include "tst_debugpanel.moc"
