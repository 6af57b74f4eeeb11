// The Class View in the main window: the skeleton and its pictures, the
// publish of a finished run, the waits of the editor's timers (driven here
// tick by tick), showing and hiding, the keys on its items, the left panel
// and the last close.
#include "ui/TestFiles.h"
#include "ui/app/ClassView.h"
#include "ui/app/FileExplorer.h"
#include "ui/app/LeftPanel.h"
#include "ui/app/MainForm.h"
#include "ui/app/StatusBar.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

namespace {

using TT = TStructureTree;

// Ticks of 150 ms until the waits are over: 2.1 s and 1.05 s.
constexpr int TreeTicks = 14;
constexpr int NameTicks = 7;

void Ticks(TPHPEdit* e, int tree, int names) {
    for (int i = 0; i < tree; ++i)
        e->ProcTreeTimer();
    for (int i = 0; i < names; ++i)
        e->ProcClassFunc();
}

// The captions below a skeleton node as the view shows them.
QStringList Rows(const TClassView* view, int node) {
    const TClassViewModel* m = view->Model();
    const QModelIndex parent = m->IndexOf(node);
    QStringList rows;
    for (int r = 0; r < m->rowCount(parent); ++r)
        rows << m->index(r, 0, parent).data().toString();
    return rows;
}

QModelIndex ItemIndex(const TClassView* view, int group, int row) {
    const TClassViewModel* m = view->Model();
    return m->index(row, 0, m->IndexOf(group));
}

const QByteArray ClassFile = "<?php\n"
                             "class Shop {\n"
                             "  const OPEN = 1;\n"
                             "  function sell($item) { $price = 2; }\n"
                             "}\n"
                             "function total($a) {}\n"
                             "$cart = new Shop();\n"
                             "total($cart); total(1); total(2);\n";

// A class on line 1 and enough lines after it for a run to yield.
QByteArray LongFile(const QByteArray& className) {
    return "<?php\nclass " + className + " {}\n" + QByteArray("$v = 1;\n").repeated(250);
}

} // namespace

class TstClassView : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QTemporaryDir FData; // the windows' data folder

    // A window with the file open and scanned.
    TPHPEdit* Open(TMainFormQLT& w, const QString& name, const QByteArray& bytes) {
        w.OpenOrActivate(WriteTestFile(FDir, name, bytes));
        return w.ActiveEdit();
    }

private slots:
    void skeletonAndPictures() {
        TMainFormQLT w(FData.path());
        TClassView* view = w.ClassTreeView;
        QVERIFY(view);
        QCOMPARE(Rows(view, -1), (QStringList{"PHP", "HTML", "JavaScript", "CSS"}));
        QCOMPARE(Rows(view, TT::snPHP),
                 (QStringList{"Constants", "Variables", "Classes", "Functions", "Traits",
                              "Interfaces", "Includes"}));
        QCOMPARE(Rows(view, TT::snJavaScript), (QStringList{"Variables", "Classes", "Functions"}));
        for (int n = 0; n < TT::SkeletonCount; ++n)
            QVERIFY(view->isExpanded(view->Model()->IndexOf(n)));

        // Sixteen different pictures of 16 x 16, the selected one the same.
        QList<QImage> seen;
        for (const QIcon& icon : view->Model()->Images()) {
            const QImage img = icon.pixmap(16, 16).toImage();
            QCOMPARE(img.size(), QSize(16, 16));
            QVERIFY(!seen.contains(img));
            seen << img;
            QCOMPARE(icon.pixmap(16, 16, QIcon::Selected).toImage(), img);
        }
        const QModelIndex classes = view->Model()->IndexOf(TT::snPHPClasses);
        QCOMPARE(classes.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage(), seen[3]);
        QCOMPARE(view->Model()->flags(classes) & Qt::ItemIsEditable, Qt::NoItemFlags);
    }

    void leftPanel() {
        TMainFormQLT w(FData.path());
        w.resize(900, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.LeftPanel->tabPosition(), QTabWidget::South);
        QCOMPARE(w.LeftPanel->tabText(0), QStringLiteral("Class View"));
        QCOMPARE(w.LeftPanel->width(), 200);
        const int total = w.LeftSplitter->sizes()[0] + w.LeftSplitter->sizes()[1];
        // The splitter keeps the panel within 150 to 500 pixels.
        for (const auto& [ask, held] : {std::pair{100, 150}, {700, 500}, {320, 320}}) {
            w.LeftSplitter->setSizes({ask, total - ask});
            w.LeftPanelResize();
            QCOMPARE(w.LeftPanel->width(), held);
        }
        // A wider window widens the text, not the panel.
        w.resize(1100, 500);
        QTRY_COMPARE(w.LeftSplitter->sizes()[0], 320);
    }

    void runPublishesAfterTheWait() {
        TMainFormQLT w(FData.path());
        TPHPEdit* e = Open(w, "shop.php", ClassFile);
        QCOMPARE(e->FClassView, w.ClassTreeView);
        QVERIFY(e->FTreeTimer->isActive());
        QVERIFY(e->FClassFuncTimer->isActive());

        Ticks(e, TreeTicks - 1, NameTicks - 1);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{});
        QCOMPARE(e->Model().FStructure.Scanner().FPHPUserClassList.Count(), 0);
        QVERIFY(e->FTreeTimer->isActive());
        Ticks(e, 1, 1);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Shop"});
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPFunctions), QStringList{"total"});
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPVariables), QStringList{"$cart"});
        QCOMPARE(e->Model().FStructure.Scanner().FPHPUserClassList.Count(), 1);
        QVERIFY(!e->FTreeTimer->isActive());
        QVERIFY(!e->FClassFuncTimer->isActive());
    }

    // Groups keep what the user did with them; items come back collapsed.
    void publishKeepsGroupsAndCollapsesItems() {
        TMainFormQLT w(FData.path());
        TPHPEdit* e = Open(w, "shop.php", ClassFile);
        Ticks(e, TreeTicks, 0);
        TClassView* view = w.ClassTreeView;
        const QModelIndex shop = ItemIndex(view, TT::snPHPClasses, 0);
        view->expand(shop);
        view->collapse(view->Model()->IndexOf(TT::snPHPFunctions));
        view->setCurrentIndex(shop);

        e->StartTreeWait();
        Ticks(e, TreeTicks, 0);
        QCOMPARE(Rows(view, TT::snPHPClasses), QStringList{"Shop"});
        QVERIFY(!view->isExpanded(ItemIndex(view, TT::snPHPClasses, 0)));
        QVERIFY(!view->isExpanded(view->Model()->IndexOf(TT::snPHPFunctions)));
        QVERIFY(view->isExpanded(view->Model()->IndexOf(TT::snPHPClasses)));
        QVERIFY(view->SelectedLevel() < 2);
    }

    // Until a run ends the view shows the previous tree.
    void oldTreeShowsDuringARun() {
        TMainFormQLT w(FData.path());
        QByteArray text = "<?php\nfunction first() {}\n";
        for (int i = 0; i < 300; ++i)
            text += "$x" + QByteArray::number(i) + " = 1;\n";
        TPHPEdit* e = Open(w, "long.php", text);
        Ticks(e, TreeTicks, 0);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPVariables).size(), 300);

        QStringList during;
        e->Model().FStructure.Scanner().FOnYield = [&] {
            if (during.isEmpty())
                during = Rows(w.ClassTreeView, TT::snPHPFunctions);
        };
        e->Model().InsertTextBlock(QStringLiteral("function second() {}\r\n"), 2, 1);
        e->Model().AfterTextChange(2);
        Ticks(e, TreeTicks, 0);
        QCOMPARE(during, QStringList{"first"});
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPFunctions), (QStringList{"first", "second"}));
    }

    void keyResetsTheWaits() {
        TMainFormQLT w(FData.path());
        TPHPEdit* e = Open(w, "shop.php", ClassFile);
        Ticks(e, TreeTicks - 1, NameTicks - 1);
        // Any key anywhere in the window, here one that changes nothing.
        QTest::keyClick(w.ClassTreeView, Qt::Key_Shift);
        Ticks(e, TreeTicks - 1, NameTicks - 1);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{});
        QCOMPARE(e->Model().FStructure.Scanner().FPHPUserClassList.Count(), 0);
        Ticks(e, 1, 1);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Shop"});
        QCOMPARE(e->Model().FStructure.Scanner().FPHPUserClassList.Count(), 1);
    }

    // The document left behind stops its tree work; the one chosen starts
    // its wait afresh.
    void tabSwitchMovesTheWait() {
        TMainFormQLT w(FData.path());
        TPHPEdit* a = Open(w, "shop.php", ClassFile);
        TPHPEdit* b = Open(w, "other.php", "<?php\nclass Other {}\n");
        Ticks(b, TreeTicks, 0);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Other"});

        Ticks(a, TreeTicks, 0); // suspended while b is active
        QVERIFY(!a->FTreeTimer->isActive());
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Other"});

        w.TabControl->SelectTab(a->FID());
        QVERIFY(a->FTreeTimer->isActive());
        Ticks(a, TreeTicks - 1, 0);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Other"});
        Ticks(a, 1, 0);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Shop"});
    }

    // Hidden, the view is detached and a tick stops without a run; shown
    // again, it is attached and the active document's tree follows.
    void hideAndShow() {
        TMainFormQLT w(FData.path());
        w.show();
        TPHPEdit* e = Open(w, "shop.php", ClassFile);
        // With the file explorer's page shown the panel stays for it.
        w.ItClassView->trigger();
        QVERIFY(!w.ViewSettings.ShowClassView);
        QVERIFY(!w.ItClassView->isChecked());
        QVERIFY(w.LeftPanel->isVisible());
        QCOMPARE(w.LeftPanel->currentWidget(), static_cast<QWidget*>(w.ShellTree));
        QVERIFY(!w.LeftPanel->isTabVisible(w.LeftPanel->indexOf(w.ClassTreeView)));
        w.ItFileExplorer->trigger();
        QVERIFY(!w.LeftPanel->isVisible());
        QVERIFY(!e->FClassView);
        Ticks(e, TreeTicks, 0);
        QVERIFY(!e->FTreeTimer->isActive());
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{});
        // A new document gets no view while it is hidden.
        w.ItNewClick();
        QVERIFY(!w.ActiveEdit()->FClassView);
        w.TabControl->SelectTab(e->FID());

        w.ItClassView->trigger();
        QVERIFY(w.ViewSettings.ShowClassView);
        QVERIFY(w.ItClassView->isChecked());
        QVERIFY(w.LeftPanel->isVisible());
        QCOMPARE(w.LeftPanel->currentWidget(), w.ClassTreeView);
        for (TPHPEdit* d : w.PHPEdits)
            QCOMPARE(d->FClassView, w.ClassTreeView);
        QVERIFY(e->FTreeTimer->isActive());
        Ticks(e, TreeTicks, 0);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Shop"});
    }

    // An editor in a run when the view is hidden keeps it and publishes.
    void hideDuringARun() {
        TMainFormQLT w(FData.path());
        TPHPEdit* e = Open(w, "long.php", LongFile("Late"));
        int yields = 0;
        e->Model().FStructure.Scanner().FOnYield = [&] {
            if (yields++ == 0)
                w.ItClassViewClick();
        };
        Ticks(e, TreeTicks, 0);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Late"});
        QCOMPARE(e->FClassView, w.ClassTreeView);
        w.ItClassViewClick(); // shown
        w.ItClassViewClick(); // hidden: now it goes
        QVERIFY(!e->FClassView);
    }

    void enterAndArrowsOnItems() {
        TMainFormQLT w(FData.path());
        TPHPEdit* e = Open(w, "shop.php", ClassFile);
        Ticks(e, TreeTicks, 0);
        TClassView* view = w.ClassTreeView;
        view->setFocus();
        view->setCurrentIndex(ItemIndex(view, TT::snPHPFunctions, 0)); // total

        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(w.StatusBar->PanelText(3), QStringLiteral("4 matches found"));
        QVERIFY(e->Model().FFindTreeItem);
        QCOMPARE(e->Model().FFindTreeStr, QStringLiteral("total"));
        QCOMPARE(e->Model().SelectedRange().Anchor, (TPos{10, 5}));
        QCOMPARE(e->Model().SelectedRange().End, (TPos{15, 5}));

        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(e->Model().SelectedRange().Anchor, (TPos{1, 7}));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(e->Model().SelectedRange().Anchor, (TPos{15, 7}));
        // Backwards from the end of an occurrence that occurrence comes
        // first, selected towards its start; then the one before.
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(e->Model().SelectedRange().End, (TPos{15, 7}));
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(e->Model().SelectedRange().End, (TPos{1, 7}));
        QCOMPARE(view->currentIndex(), ItemIndex(view, TT::snPHPFunctions, 0));

        // A double click does what Enter does.
        w.StatusBar->SetPanelText(3, QString());
        view->setCurrentIndex(ItemIndex(view, TT::snPHPClasses, 0)); // Shop
        emit view->doubleClicked(view->currentIndex());
        QCOMPARE(w.StatusBar->PanelText(3), QStringLiteral("2 matches found"));

        // On a group the arrows collapse and expand, and Enter opens nothing.
        const QModelIndex group = view->Model()->IndexOf(TT::snPHPClasses);
        view->setCurrentIndex(group);
        w.StatusBar->SetPanelText(3, QString());
        QTest::keyClick(view, Qt::Key_Left);
        QVERIFY(!view->isExpanded(group));
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(view->isExpanded(group));
        QTest::keyClick(view, Qt::Key_Return);
        emit view->doubleClicked(group);
        QCOMPARE(w.StatusBar->PanelText(3), QString());
    }

    void lastCloseClearsTheGroups() {
        TMainFormQLT w(FData.path());
        TPHPEdit* a = Open(w, "shop.php", ClassFile);
        Open(w, "other.php", "<?php\nclass Other {}\n");
        w.TabControl->SelectTab(a->FID());
        Ticks(a, TreeTicks, 0);
        w.TabControl->CloseTab(w.ActivDocID);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Shop"});
        w.TabControl->CloseTab(w.ActivDocID);
        for (int g = 0; g < TT::SkeletonCount; ++g)
            if (w.ClassTreeView->Model()->Tree().Level(g) == 1)
                QCOMPARE(Rows(w.ClassTreeView, g), QStringList{});
        QCOMPARE(Rows(w.ClassTreeView, TT::snCSS), QStringList{"Selectors"});
    }

    // A close inside a run: the editor outlives the run, which publishes
    // nothing, so the closed document's names do not come back.
    void closeDuringARun() {
        TMainFormQLT w(FData.path());
        TPHPEdit* e = Open(w, "long.php", LongFile("Gone"));
        const int id = e->FID();
        Ticks(e, TreeTicks, 0);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{"Gone"});
        e->StartTreeWait();
        bool aliveInRun = false;
        e->Model().FStructure.Scanner().FOnYield = [&] {
            if (w.TabControl->GetTabCount() == 0)
                return;
            w.TabControl->CloseTab(id);
            w.CloseTimerTab(w.DocCloseTimer[size_t(id)]);
            aliveInRun = w.PHPEdits[size_t(id)] == e;
        };
        Ticks(e, TreeTicks, 0);
        QVERIFY(aliveInRun);
        QCOMPARE(Rows(w.ClassTreeView, TT::snPHPClasses), QStringList{});
        QCOMPARE(w.PHPEdits[size_t(id)], e);
        w.CloseTimerTab(w.DocCloseTimer[size_t(id)]);
        QVERIFY(!w.PHPEdits[size_t(id)]);
    }
};

QTEST_MAIN(TstClassView)
#include "tst_classview.moc"
