// Reference navigation through the main window's hook, driven with the
// pointer events a user makes: Ctrl over a name shows the link, Ctrl and a
// click jump to the declaration, the gutter's arrow leads back.
#include "ui/TestFiles.h"
#include "ui/app/MainForm.h"
#include "ui/app/TabControl.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

namespace {

// Filler lines, so that a declaration can stand far below its call.
QByteArray Filler(int from, int to) {
    QByteArray b;
    for (int i = from; i < to; ++i)
        b += "// line " + QByteArray::number(i) + "\n";
    return b;
}

// Line 1 calls compute(), declared on line 80 of 121.
const QByteArray CallFile = "<?php\n"
                            "$r = compute(3); // compute it\n" +
                            Filler(2, 80) + "function compute($n) { return $n * 2; }\n" +
                            Filler(81, 121);

QPoint CellPoint(const TPHPEdit* e, int col, int line) {
    return QPoint((col - e->FHorsStartPos) * e->FCharWidth + e->FCharWidth / 2,
                  (line - e->FStartLine) * e->FLineHeight + e->FLineHeight / 2);
}

void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::KeyboardModifiers mods) {
    QMouseEvent ev(type, at, target->mapToGlobal(at), button,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                   mods);
    QApplication::sendEvent(target, &ev);
    QCoreApplication::sendPostedEvents();
}

void CtrlMove(QWidget* target, QPoint at) {
    Send(target, QEvent::MouseMove, at, Qt::NoButton, Qt::ControlModifier);
}

void CtrlClick(QWidget* target, QPoint at) {
    Send(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::ControlModifier);
    Send(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::ControlModifier);
}

void ReleaseCtrl(QWidget* target) {
    QKeyEvent ev(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}

// A click on the back arrow in the number gutter.
void ClickArrow(TPHPEdit* e) {
    e->NumMouseMove(2, (e->FBackRefY - e->FStartLine) * e->FLineHeight + 2);
    QVERIFY(e->FRefArrowBackActiv);
    e->NumClick();
}

} // namespace

class TstRefNavigation : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QTemporaryDir FData; // the window's data folder
    std::unique_ptr<TMainFormQLT> FForm;

    // An open, scanned document whose user lists are collected.
    TPHPEdit* Open(const QString& name, const QByteArray& bytes) {
        FForm->OpenOrActivate(WriteTestFile(FDir, name, bytes));
        TPHPEdit* e = FForm->ActiveEdit();
        e->Model().FStructure.RunClassFunc();
        return e;
    }

private slots:
    void init() {
        FForm = std::make_unique<TMainFormQLT>(FData.path());
        FForm->resize(900, 600);
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    void cleanup() { FForm.reset(); }

    void ctrlClickJumpsAndTheArrowLeadsBack() {
        TPHPEdit* e = Open("call.php", CallFile);
        QWidget* text = e->FPaintBox;
        CtrlMove(text, CellPoint(e, 8, 1));
        QVERIFY(e->FFollowRef);
        QCOMPARE(e->FFollowRefLine, 1);
        QCOMPARE(e->FFollowRefPosFrom, 6);
        QCOMPARE(e->FFollowRefPosTo, 13);
        QCOMPARE(e->FFollowStr, QStringLiteral("compute"));
        text->repaint();
        QCOMPARE(text->cursor().shape(), Qt::PointingHandCursor);

        // The press goes to the jump, not to the editor.
        CtrlClick(text, CellPoint(e, 8, 1));
        QCOMPARE(FForm->ActiveEdit(), e);
        QCOMPARE(e->GetVertScrollPos(), 80);
        QCOMPARE(e->FHorsStartPos, 0);
        QCOMPARE(e->Model().CaretPos(), (TPos{1, 80}));
        QCOMPARE(e->FBackRefY, 80);
        QCOMPARE(e->FBackY, 1);
        QCOMPARE(e->FBackDocID, e->FID());
        ReleaseCtrl(text);
        QTest::keyClicks(e, QStringLiteral("X"));
        QCOMPARE(e->Model().Line(80).toString().left(9), QStringLiteral("Xfunction"));

        ClickArrow(e);
        QCOMPARE(e->FBackRefY, -1);
        QCOMPARE(e->Model().CaretPos(), (TPos{1, 1}));
        QVERIFY(e->GetVertScrollPos() <= 1);
        QTest::keyClicks(e, QStringLiteral("Y"));
        QCOMPARE(e->Model().Line(1).toString().left(3), QStringLiteral("Y$r"));
    }

    // Only a user's name in PHP code is a link; everything else, and a
    // pointer outside the text area, takes the link away.
    void whatIsALink_data() {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<bool>("link");
        QTest::newRow("the call") << QPoint(6, 1) << true;
        QTest::newRow("the declaration") << QPoint(12, 80) << true;
        QTest::newRow("a variable") << QPoint(2, 1) << false;
        QTest::newRow("in a comment") << QPoint(24, 1) << false;
        QTest::newRow("a keyword") << QPoint(3, 80) << false;
        QTest::newRow("past the line's end") << QPoint(40, 1) << false;
        QTest::newRow("left of column 1") << QPoint(0, 1) << false;
    }
    void whatIsALink() {
        QFETCH(QPoint, cell);
        QFETCH(bool, link);
        TPHPEdit* e = Open("call.php", CallFile);
        e->ScrollTo(cell.y() > 40 ? 70 : 0);
        QWidget* text = e->FPaintBox;
        CtrlMove(text, CellPoint(e, cell.x(), cell.y()));
        QCOMPARE(e->FFollowRef, link);
        if (link)
            QCOMPARE(e->FFollowStr, QStringLiteral("compute"));
        else
            QCOMPARE(FForm->Refs.RefIdentName, QString());

        // A Ctrl move over the gutter clears any link.
        e->ScrollTo(0);
        CtrlMove(text, CellPoint(e, 6, 1));
        QVERIFY(e->FFollowRef);
        CtrlMove(e->FNumBox, QPoint(5, 5));
        QVERIFY(!e->FFollowRef);
        QCOMPARE(FForm->Refs.RefIdentName, QString());
    }

    // Releasing Ctrl takes the link away at once; the same word is offered
    // again only after the pointer has been over another one.
    void releasingCtrl() {
        TPHPEdit* e = Open("call.php", CallFile);
        QWidget* text = e->FPaintBox;
        CtrlMove(text, CellPoint(e, 8, 1));
        QVERIFY(e->FFollowRef);
        ReleaseCtrl(text);
        QVERIFY(!e->FFollowRef);
        QCOMPARE(FForm->Refs.RefIdentName, QStringLiteral("compute"));
        CtrlMove(text, CellPoint(e, 9, 1));
        QVERIFY(!e->FFollowRef);
        CtrlMove(text, CellPoint(e, 2, 1)); // $r
        CtrlMove(text, CellPoint(e, 9, 1));
        QVERIFY(e->FFollowRef);

        // Without a link Ctrl and a click reach the editor.
        ReleaseCtrl(text);
        CtrlMove(text, CellPoint(e, 2, 1));
        CtrlClick(text, CellPoint(e, 3, 1));
        // A press takes the nearer cell edge: after the middle of column 3.
        QCOMPARE(e->Model().CaretPos(), (TPos{4, 1}));
    }

    void jumpIntoAnotherDocument() {
        TPHPEdit* decl = Open("decl.php", "<?php\n" + Filler(1, 30) + "class Store {}\n");
        TPHPEdit* use = Open("use.php", "<?php\n" + Filler(1, 40) + "$s = new Store();\n");
        QCOMPARE(FForm->ActiveEdit(), use);
        use->ScrollTo(30);
        CtrlMove(use->FPaintBox, CellPoint(use, 11, 40));
        QVERIFY(use->FFollowRef);
        CtrlClick(use->FPaintBox, CellPoint(use, 11, 40));
        QCOMPARE(FForm->ActiveEdit(), decl);
        QCOMPARE(decl->Model().CaretPos(), (TPos{1, 30}));
        QCOMPARE(decl->FBackDocID, use->FID());
        QCOMPARE(decl->FBackY, 40);
        ReleaseCtrl(decl);

        // The origin became shorter meanwhile: the arrow leads to its end.
        use->Model().DeleteTextBlock(TPos{1, 20}, TPos{1, 41});
        use->Model().AfterTextChange(20);
        const int last = use->GetLineCount() - 1;
        ClickArrow(decl);
        QCOMPARE(FForm->ActiveEdit(), use);
        QCOMPARE(use->Model().CaretPos(), (TPos{1, last}));
    }

    // The user lists are older than the text: the jump goes to the last
    // line instead of beyond it.
    void declarationLineBeyondTheText() {
        TPHPEdit* e = Open("call.php", CallFile);
        e->Model().DeleteTextBlock(TPos{1, 50}, TPos{1, e->GetLineCount() - 1});
        e->Model().AfterTextChange(50);
        const int last = e->GetLineCount() - 1;
        QCOMPARE(last, 50);
        CtrlMove(e->FPaintBox, CellPoint(e, 8, 1));
        CtrlClick(e->FPaintBox, CellPoint(e, 8, 1));
        QCOMPARE(e->Model().CaretPos(), (TPos{1, last}));
        QCOMPARE(e->FBackRefY, last);
    }

    void closedDeclaringDocument() {
        TPHPEdit* decl = Open("decl.php", "<?php\nclass Store {}\n");
        TPHPEdit* use = Open("use.php", "<?php\n$s = new Store();\n");
        CtrlMove(use->FPaintBox, CellPoint(use, 11, 1));
        QVERIFY(use->FFollowRef);
        FForm->TabControl->CloseTab(decl->FID());
        CtrlClick(use->FPaintBox, CellPoint(use, 11, 1));
        QCOMPARE(FForm->ActiveEdit(), use);
        QCOMPARE(use->FBackRefY, -1);
        // A closing document's names are no link any more.
        ReleaseCtrl(use->FPaintBox);
        CtrlMove(use->FPaintBox, CellPoint(use, 2, 1));
        CtrlMove(use->FPaintBox, CellPoint(use, 11, 1));
        QVERIFY(!use->FFollowRef);
    }
};

QTEST_MAIN(TstRefNavigation)
#include "tst_refnavigation.moc"
