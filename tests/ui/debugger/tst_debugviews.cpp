// The debug views in the real window against a fake engine that answers with
// answers recorded from the real one (tests/data/dbgp/views_*.xml): the
// breakpoint strip and the engine's list, the context trees with pages,
// depth cuts and cut strings, watches, evaluation, stack, clearing.
#include "ui/debugger/DebugFixture.h"

#include "core/debugger/Base64.h"
#include "ui/app/TabControl.h"
#include "ui/debugger/ContextTreeView.h"
#include "ui/debugger/DebugListView.h"
#include "ui/debugger/DebugViews.h"
#include "ui/debugger/WatchForms.h"
#include "ui/editor/EditPaintBox.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace quillet;
using namespace quillet::test;

namespace {

const QByteArray ResponseHead = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<response "
                                "xmlns=\"urn:debugger_protocol_v1\" ";

// A breakpoint list with the given <breakpoint> elements.
QByteArray BreakPointList(const QByteArray& elements) {
    return ResponseHead + "command=\"breakpoint_list\" transaction_id=\"1\">" + elements +
           "</response>";
}

QByteArray LineBreakPoint(const QString& path, int line, const QByteArray& id) {
    return "<breakpoint type=\"line\" filename=\"" + FileToUri(path) + "\" lineno=\"" +
           QByteArray::number(line) + "\" state=\"enabled\" hit_count=\"0\" hit_value=\"0\" id=\"" +
           id + "\"></breakpoint>";
}

QStringList Rows(const QTreeWidget* view) {
    QStringList out;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < view->columnCount(); ++c)
            cells << view->topLevelItem(i)->text(c);
        out << cells.join(u'|');
    }
    return out;
}

QStringList Texts(const QAbstractItemModel* m, const QModelIndex& parent = {}) {
    QStringList out;
    for (int r = 0; r < m->rowCount(parent); ++r)
        out << m->index(r, 0, parent).data().toString();
    return out;
}

// The row whose text starts with prefix, below parent.
QModelIndex Find(const QAbstractItemModel* m, const QString& prefix,
                 const QModelIndex& parent = {}) {
    for (int r = 0; r < m->rowCount(parent); ++r)
        if (m->index(r, 0, parent).data().toString().startsWith(prefix))
            return m->index(r, 0, parent);
    return {};
}

} // namespace

class TstDebugViews : public QObject, TDebugWindow {
    Q_OBJECT

    TPHPEdit* FMain = nullptr;
    QString FMainPath;

    TDebugViews& V() { return *W().DebugViews; }

    void ClickStrip(TPHPEdit* e, int line, Qt::MouseButton button = Qt::LeftButton) {
        const int lh = e->FLineHeight;
        QTest::mousePress(e->FDebugBox, button, {}, QPoint(lh / 2, (line - 1) * lh + lh / 2));
        QTest::mouseRelease(e->FDebugBox, button, {}, QPoint(lh / 2, (line - 1) * lh + lh / 2));
    }
    // Waits for the engine to get these commands, in this order, after the
    // ones it had.
    bool Sent(const TFakeEngine& e, int before, const QStringList& commands) {
        return QTest::qWaitFor([&] { return e.Names().mid(before, commands.size()) == commands; },
                               5000) ||
               (qWarning() << e.Names().mid(before), false);
    }
    // The answers of the recorded stop inside a function.
    void Script(TFakeEngine& e) {
        e.Scripted.insert("context_get -c 0", {Recorded("views_local.xml")});
        e.Scripted.insert("context_get -c 1", {Recorded("views_global.xml")});
        e.Scripted.insert("stack_get", {Recorded("views_stack.xml")});
        e.Scripted.insert("property_get -n $big -p 1", {Recorded("views_big_page1.xml")});
        e.Scripted.insert("property_get -n $big -p 2", {Recorded("views_big_page2.xml")});
        e.Scripted.insert("property_get -n \"$deep[\\\"l1\\\"][\\\"l2\\\"][\\\"l3\\\"]\"",
                          {Recorded("views_deep.xml")});
        e.Scripted.insert("property_get -n $long -m 0", {Recorded("views_long_whole.xml")});
        e.Scripted.insert("property_get -n counter", {Recorded("views_error300.xml")});
        e.Scripted.insert("property_get -n counter -c 1", {Recorded("views_counter.xml")});
        e.Scripted.insert("property_get -n \"$arr['a b']\"", {Recorded("views_arr_quoted.xml")});
        e.Scripted.insert("property_get -n $missing", {Recorded("views_error300.xml")});
        e.Scripted.insert("property_get -n $missing -c 1", {Recorded("views_error300.xml")});
    }
    // A session of main.php whose engine answers from the recorded stop.
    std::unique_ptr<TFakeEngine> Scripted(std::deque<TStop> stops) {
        W().ItListen->trigger();
        auto e = std::make_unique<TFakeEngine>();
        Script(*e);
        e->Stops = std::move(stops);
        if (!e->Connect(FPort))
            return nullptr;
        e->SendInit(FMainPath);
        if (!e->WaitCommands(1) || !Idle())
            return nullptr;
        return e;
    }
    void AnswerDialog(const std::function<void(QDialog&)>& fill, int result = QDialog::Accepted) {
        FPrompts.DialogAnswers.enqueue([fill, result](QDialog& d) {
            fill(d);
            return result;
        });
    }
    void AddWatch(const QString& name) {
        AnswerDialog([name](QDialog& d) { d.findChild<QLineEdit*>("WatchEdit")->setText(name); });
        W().ItAddWatch->trigger();
    }

private slots:
    void init() {
        FPrompts.Asked.clear();
        FPrompts.DialogAnswers.clear();
        QVERIFY(Open());
        FMain = OpenFile(QStringLiteral("main.php"), TwelveLines());
        QVERIFY(FMain);
        FMainPath = FMain->GetDocPath();
    }
    void cleanup() {
        FForm.reset();
        QTest::qWait(20);
    }

    // Any button toggles the clicked line; a removed line comes back at the
    // end of the list; below the text nothing happens; without a session
    // only the circles change.
    void stripClicks() {
        ClickStrip(FMain, 3);
        QCOMPARE(FMain->FDebugBreakPointArray, std::vector<int>{3});
        ClickStrip(FMain, 5);
        ClickStrip(FMain, 3);
        QCOMPARE(FMain->FDebugBreakPointArray, std::vector<int>{5});
        ClickStrip(FMain, 3);
        QCOMPARE(FMain->FDebugBreakPointArray, (std::vector<int>{5, 3}));
        ClickStrip(FMain, 13); // the text has twelve lines
        ClickStrip(FMain, 7, Qt::RightButton);
        QCOMPARE(FMain->FDebugBreakPointArray, (std::vector<int>{5, 3, 7}));
        // Scrolled, the strip's first row is the first visible line.
        FMain->resize(FMain->width(), FMain->FLineHeight * 6);
        QVERIFY(QTest::qWaitFor([&] { return FMain->FVertScrollBar->maximum() > 0; }));
        FMain->FVertScrollBar->setValue(2);
        ClickStrip(FMain, 1);
        QCOMPARE(FMain->FDebugBreakPointArray, (std::vector<int>{5, 7}));
        QVERIFY(FPrompts.Asked.isEmpty());
    }

    // Stopped: a click sets the breakpoint in the clicked document's file and
    // reads the list back; the view shows it; the next click removes it by
    // the engine's id. An engine breakpoint of another file on the same line
    // stays.
    void clicksWhileStopped() {
        TPHPEdit* other = OpenFile(QStringLiteral("other b.php"), TwelveLines());
        const QString otherPath = other->GetDocPath();
        other->FDebugBreakPointArray = {5};
        W().TabControl->SelectTab(FMain->FID());
        auto e = Connect(FMainPath, {{FMainPath, 2}});
        QVERIFY(e);
        QVERIFY(Idle());
        e->Scripted.insert("breakpoint_list",
                           {BreakPointList(LineBreakPoint(otherPath, 5, "8001") +
                                           LineBreakPoint(FMainPath, 5, "7001"))});

        int before = e->Commands.size();
        ClickStrip(FMain, 5);
        QVERIFY(Sent(
            *e, before,
            {"breakpoint_set -t line -f " + QString::fromLatin1(FileToUri(FMainPath)) + " -n 5",
             "breakpoint_list"}));
        QVERIFY(Idle());
        QCOMPARE(Rows(V().BreakPointsView), QStringList({"line|5|0", "line|5|0"}));

        before = e->Commands.size();
        ClickStrip(FMain, 5);
        QVERIFY(Sent(*e, before, {"breakpoint_remove -d 7001", "breakpoint_list"}));
        QVERIFY(Idle());
        QCOMPARE(e->Names().size(), before + 2);

        // The other document's circle goes: its own engine breakpoint goes.
        e->Scripted.insert("breakpoint_list",
                           {BreakPointList(LineBreakPoint(otherPath, 5, "8001"))});
        Server().UpdateTabs();
        QVERIFY(Idle());
        before = e->Commands.size();
        ClickStrip(other, 5);
        QVERIFY(Sent(*e, before, {"breakpoint_remove -d 8001", "breakpoint_list"}));
        QVERIFY(Idle());
    }

    // While the script runs a click waits; at the next stop it reaches the
    // engine. Two clicks on one line while it runs send nothing for it.
    void clicksDuringRun() {
        auto e = Connect(FMainPath, {{FMainPath, 2}, {FMainPath, 4}});
        QVERIFY(e);
        QVERIFY(Idle());
        e->HoldRuns = true;
        W().ItRun->trigger();
        QVERIFY(QTest::qWaitFor([&] { return e->Held(); }));
        const int before = e->Commands.size();
        ClickStrip(FMain, 6);
        ClickStrip(FMain, 8);
        ClickStrip(FMain, 8);
        QTest::qWait(50);
        QCOMPARE(e->Commands.size(), before);
        QCOMPARE(FMain->FDebugBreakPointArray, std::vector<int>{6});
        e->Release();
        QVERIFY(Idle());
        const QStringList after = e->Names().mid(before);
        QCOMPARE(after.filter("breakpoint_"),
                 QStringList({"breakpoint_list",
                              "breakpoint_set -t line -f " +
                                  QString::fromLatin1(FileToUri(FMainPath)) + " -n 6",
                              "breakpoint_list"}));
        QCOMPARE(FMain->FDebugCurLine, 4);
    }

    // The list's fields as the engine's list gives them: no hit condition
    // reads ">=", a line that is no number 0, "disabled" turns State off.
    void breakPointFill() {
        auto e = Connect(FMainPath, {{FMainPath, 2}});
        QVERIFY(e);
        QVERIFY(Idle());
        e->Scripted.insert(
            "breakpoint_list",
            {BreakPointList("<breakpoint type=\"line\" filename=\"file:///a.php\" lineno=\"x\" "
                            "state=\"disabled\" hit_count=\"2\" id=\"1\"></breakpoint>"
                            "<breakpoint type=\"conditional\" lineno=\"9\" hit_count=\"y\" "
                            "id=\"2\"><expression>$a &gt; 1</expression></breakpoint>")});
        Server().UpdateTabs();
        QVERIFY(Idle());
        const TBreakPointList& list = Server().FActivDoc->BreakPointList();
        QCOMPARE(list.size(), size_t(2));
        QCOMPARE(list[0].LineNo, 0);
        QVERIFY(!list[0].State);
        QCOMPARE(list[0].HitCondition, ">=");
        QCOMPARE(list[1].Expression, "$a > 1");
        QCOMPARE(Rows(V().BreakPointsView), QStringList({"line|0|2", "conditional|9|0"}));
    }

    // The trees from the recorded stop: a step replaces only what changed and
    // keeps an expanded array open; pages, a depth cut and a cut string are
    // fetched on the user's request.
    void contextTrees() {
        auto e = Scripted({{FMainPath, 11}, {FMainPath, 12}});
        QVERIFY(e);
        TContextTreeView* local = V().LocalTreeView;
        QAbstractItemModelTester tester(local->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QAbstractItemModel* m = local->model();
        QCOMPARE(Texts(m),
                 QStringList({"$arr = {array} [2]", "$big = {array} [40]", "$deep = {array} [1]",
                              QStringLiteral("$greeting = Grüße €"),
                              "$later = ", QStringLiteral("$long = ") + QString(512, u'x') + u'…',
                              "$n = 41", "$p = {Point} [3]"}));
        QCOMPARE(Texts(m, Find(m, "$arr")),
                 QStringList({"a b = blank", QStringLiteral("ключ = значение")}));
        QCOMPARE(Texts(m, Find(m, "$p")),
                 QStringList({QStringLiteral("label = Grüße €"), "tags = {array} [2]", "x = 1"}));
        QVERIFY(Find(V().GlobalTreeView->model(), "$_SERVER = {array} [10]").isValid());

        // 40 elements: pages of 15 behind "… N more".
        const QModelIndex big = Find(m, "$big");
        local->expand(big);
        QCOMPARE(m->rowCount(big), 16);
        emit local->activated(m->index(15, 0, big));
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount(big) == 31; }));
        QCOMPARE(m->index(30, 0, big).data().toString(), QStringLiteral("… 10 more"));
        emit local->activated(m->index(30, 0, big));
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount(big) == 40; }));
        QVERIFY(e->Names().contains("property_get -n $big -p 2"));

        // Five levels: l3 was cut by the depth limit and is fetched when
        // opened.
        const QModelIndex l3 = Find(m, "l3", Find(m, "l2", Find(m, "l1", Find(m, "$deep"))));
        QVERIFY(l3.isValid());
        QVERIFY(m->hasChildren(l3));
        QCOMPARE(m->rowCount(l3), 0);
        local->expand(l3);
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount(l3) == 1; }));
        const QModelIndex l5 = Find(m, "l5", Find(m, "l4", l3));
        QCOMPARE(Texts(m, l5), QStringList{"l6 = bottom"});

        // A cut string: a double click shows it whole.
        emit local->activated(Find(m, "$long"));
        QVERIFY(QTest::qWaitFor(
            [&] { return Find(m, "$long").data().toString().endsWith(QString(600, u'x')); }));

        // A step that changes $n: the other nodes stay, the expanded array
        // with its pages stays expanded and asks for its pages again.
        e->Scripted.insert("context_get -c 0", {Recorded("views_local_after_step.xml")});
        const QPersistentModelIndex arr = Find(m, "$arr");
        local->expand(arr);
        const QPersistentModelIndex bigKept = big;
        const int before = e->Commands.size();
        W().ItStepOver->trigger();
        QVERIFY(Idle());
        QVERIFY(arr.isValid() && local->isExpanded(arr));
        QVERIFY(bigKept.isValid() && local->isExpanded(bigKept));
        QCOMPARE(m->rowCount(bigKept), 40);
        QVERIFY(e->Names().mid(before).contains("property_get -n $big -p 1"));
        QVERIFY(Find(m, "$n = 42").isValid());
        QVERIFY(!Find(m, "$n = 41").isValid());
        QCOMPARE(FMain->FDebugCurLine, 12);

        // Ctrl+C copies the node's line.
        local->setCurrentIndex(Find(m, "$n"));
        QTest::keyClick(local, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "$n = 42");

        // The stack, each field as the engine sent it.
        QCOMPARE(Rows(V().StackView),
                 QStringList({"0|file:///tmp/qdbgp/views.php|12|work|file",
                              "1|file:///tmp/qdbgp/views.php|15|{main}|file"}));
        V().StackView->setCurrentItem(V().StackView->topLevelItem(1));
        QTest::keyClick(V().StackView, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "1\tfile:///tmp/qdbgp/views.php\t15\t{main}\tfile");

        // A document without session empties the trees and lists; back at
        // the script they are asked for again; Stop empties all.
        OpenFile(QStringLiteral("plain.php"), "<?php\n");
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(V().GlobalTreeView->model()->rowCount(), 0);
        QCOMPARE(V().StackView->topLevelItemCount(), 0);
        W().TabControl->SelectTab(FMain->FID());
        QVERIFY(Idle());
        QVERIFY(m->rowCount() > 0);
        QCOMPARE(V().StackView->topLevelItemCount(), 2);
        W().ItListen->trigger();
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(V().StackView->topLevelItemCount(), 0);
        QCOMPARE(V().BreakPointsView->topLevelItemCount(), 0);
    }

    // Error 301 (no stack frame) empties the local tree.
    void error301ClearsLocal() {
        auto e = Scripted({{FMainPath, 11}, {FMainPath, 12}});
        QVERIFY(e);
        QVERIFY(V().LocalTreeView->model()->rowCount() > 0);
        e->Scripted.insert("context_get -c 0",
                           {ResponseHead +
                            "command=\"context_get\" transaction_id=\"1\"><error "
                            "code=\"301\"><message>depth</message></error></response>"});
        W().ItStepOver->trigger();
        QVERIFY(Idle());
        QCOMPARE(V().LocalTreeView->model()->rowCount(), 0);
        QVERIFY(V().GlobalTreeView->model()->rowCount() > 0);
    }

    // Watches: one per pair and document, shown for the active document;
    // answers matched by transaction (the engine names "counter" "$counter"),
    // a global inside a function asked again in the global context, quoted
    // names, a missing name left empty; "Delete watch" removes the row's own
    // watch.
    void watches() {
        auto e = Scripted({{FMainPath, 11}});
        QVERIFY(e);

        AddWatch(QStringLiteral("counter"));
        AddWatch(QStringLiteral("$arr['a b']"));
        AddWatch(QStringLiteral("$missing"));
        AddWatch(QStringLiteral("counter")); // the same pair again
        AddWatch(QStringLiteral("   "));     // nothing to watch
        FPrompts.DialogAnswers.enqueue([](QDialog& d) {
            d.findChild<QLineEdit*>("WatchEdit")->setText("$cancelled");
            return int(QDialog::Rejected);
        });
        W().ItAddWatch->trigger();
        QVERIFY(Idle());
        QCOMPARE(FPrompts.Asked.count("dialog|Add watch"), 6);
        QCOMPARE(Rows(V().WatchesView),
                 QStringList({"counter|7|int", "$arr['a b']|blank|string", "$missing||"}));
        QVERIFY(e->Names().contains("property_get -n counter -c 1"));

        // Another document: its own watches, the same expression included.
        TPHPEdit* other = OpenFile(QStringLiteral("other.php"), TwelveLines());
        QCOMPARE(Rows(V().WatchesView), QStringList());
        AddWatch(QStringLiteral("counter"));
        AddWatch(QStringLiteral("$o"));
        QCOMPARE(Server().FWatchList.size(), size_t(5));
        QCOMPARE(Rows(V().WatchesView), QStringList({"counter||", "$o||"}));
        V().WatchesView->setCurrentItem(V().WatchesView->topLevelItem(0));
        V().pmDeleteWatch->trigger();
        QCOMPARE(Rows(V().WatchesView), QStringList({"$o||"}));

        W().TabControl->SelectTab(FMain->FID());
        QVERIFY(Idle());
        QCOMPARE(Rows(V().WatchesView),
                 QStringList({"counter|7|int", "$arr['a b']|blank|string", "$missing||"}));
        V().WatchesView->setCurrentItem(V().WatchesView->topLevelItem(1));
        V().pmDeleteWatch->trigger();
        QStringList left;
        for (const TWatch& w : Server().FWatchList)
            left << QFileInfo(w.FileName).fileName() + u':' + w.WatchName;
        QCOMPARE(left, QStringList({"main.php:counter", "main.php:$missing", "other.php:$o"}));
        QCOMPARE(other->GetDocPath(), FDir.filePath("other.php"));
        // The pop-up menu holds both items.
        QCOMPARE(V().WatchesMenu->actions().size(), 2);
        QCOMPARE(V().pmAddWatch->text(), "Add watch");
        QCOMPARE(V().pmDeleteWatch->text(), "Delete watch");
    }

    // Evaluation: one row named as typed, with the engine's value and type;
    // an error shows its message; an array its count.
    void evaluation_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("row");
        QTest::newRow("bytes of UTF-8") << QStringLiteral("strlen('ä')") << QByteArray("eval.xml")
                                        << QStringLiteral("strlen('ä')|2|int");
        QTest::newRow("syntax error")
            << "1 +" << QByteArray("views_eval_error.xml") << "1 +|error evaluating code|error";
        QTest::newRow("array") << "$arr" << QByteArray("views_eval_array.xml")
                               << "$arr|{array} [2]|array";
    }
    void evaluation() {
        QFETCH(QString, expression);
        QFETCH(QByteArray, answer);
        QFETCH(QString, row);
        auto e = Connect(FMainPath, {{FMainPath, 2}});
        QVERIFY(e);
        QVERIFY(Idle());
        e->Scripted.insert("eval -- " + QString::fromLatin1(Base64EncodeText(expression)),
                           {Recorded(QString::fromLatin1(answer))});
        AnswerDialog([&](QDialog& d) { d.findChild<QLineEdit*>("EvalEdit")->setText(expression); });
        QStringList shown;
        AnswerDialog([&](QDialog& d) {
            shown = Rows(d.findChild<QTreeWidget*>("EvalListView"));
            shown << d.windowTitle();
        });
        W().ItEvaluate->trigger();
        QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
        QCOMPARE(shown, QStringList({row, "Eval"}));
        QCOMPARE(FPrompts.Asked, QStringList({"dialog|Eval", "dialog|Eval"}));
    }

    // Enter is Ok, Escape is Cancel; the dialogs open with an empty box.
    void dialogKeys() {
        TAddWatchForm* d = V().AddWatchForm;
        SetPrompts(nullptr); // the real dialogs, answered by keys
        auto press = [&](Qt::Key key) {
            QTimer::singleShot(0, d, [d, key] {
                QVERIFY(d->isVisible());
                QCOMPARE(d->WatchEdit->text(), QString());
                QTest::keyClicks(d->WatchEdit, "$x");
                QTest::keyClick(d->WatchEdit, key);
            });
            return d->Ask();
        };
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(d->WatchEdit->text(), "$x");
        QVERIFY(!press(Qt::Key_Escape));
        QVERIFY(d->sizeHint() == d->size());
        SetPrompts(&FPrompts);
        QCOMPARE(d->windowTitle(), "Add watch");
        QCOMPARE(V().AddEvalForm->windowTitle(), "Eval");
        QCOMPARE(V().AddEvalForm->OkBtn->text(), "Ok");
        QCOMPARE(V().AddEvalForm->CancelBtn->text(), "Cancel");
    }
};

QTEST_MAIN(TstDebugViews)
#include "tst_debugviews.moc"
