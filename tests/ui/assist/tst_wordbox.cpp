// The completion box in a real main window: Ctrl+Space through the key hook,
// keys on the list as keystroke stories (typing narrows and types,
// Backspace, Left and Right, Escape, Enter with and without a selection),
// the double-click, "No offers", the drag of the edges, the activation of
// the main window, the screen edges and an editor that goes away.
#include "ui/EditWindow.h"

#include "ui/assist/HintWindows.h"
#include "ui/assist/WordBox.h"
#include "ui/assist/WordBoxForm.h"
#include "ui/editor/EditPaintBox.h"

#include <QFrame>
#include <QtTest>

using namespace quillet;

class TstWordBox : public QObject, public TEditWindow {
    Q_OBJECT

    TWordBoxForm* Box() const { return FForm->WordBoxForm; }
    TWordBox* List() const { return FForm->WordBoxForm->ListBox; }
    QString Text() const { return Lines(FEdit->Model()); }

    void CtrlSpace() { QTest::keyClick(FEdit, Qt::Key_Space, Qt::ControlModifier); }
    // The document's text with the caret, opened at its end.
    bool OpenAt(const QString& text, TScanMode mode = smPHP) {
        FForm->ChangeScanMode(mode);
        const QStringList lines = text.split(u'|');
        SetText(text, TPos{int(lines.last().size()) + 1, int(lines.size()) - 1});
        CtrlSpace();
        return Box()->isVisible();
    }
    void Keys(const QList<QKeyCombination>& keys) {
        for (const QKeyCombination k : keys)
            QTest::keyClick(List(), k.key(), k.keyboardModifiers());
    }
    void Type(const QString& text) { QTest::keyClicks(List(), text); }
    // A mouse event on the box's panel with the left button down (or up).
    void PanelMouse(QEvent::Type type, QPoint at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, Box()->Panel->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Box()->Panel, &e);
    }

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    void typingNarrowsAndTypes() {
        QVERIFY(OpenAt("<?php str"));
        QCOMPARE(List()->model()->rowCount(), 88);
        QCOMPARE(List()->SelectedRow(), -1);
        QCOMPARE(QApplication::focusWidget(), List());
        Type("_repl");
        QCOMPARE(Text(), QStringLiteral("<?php str_repl"));
        QCOMPARE(List()->Completion.PREF_, QStringLiteral("str_repl"));
        QCOMPARE(List()->model()->rowCount(), 1);
        // The first Down selects the first entry, not the second.
        Keys({Qt::Key_Down});
        QCOMPARE(List()->SelectedRow(), 0);
        Keys({Qt::Key_Return});
        QVERIFY(!Box()->isVisible());
        QCOMPARE(Text(), QStringLiteral("<?php str_replace"));
        QCOMPARE(FEdit->Model().CaretPos(), (TPos{18, 0}));
        QCOMPARE(QApplication::focusWidget(), FEdit);
        // One Undo takes the word back to what was typed.
        FForm->ItUndo->trigger();
        QCOMPARE(Text(), QStringLiteral("<?php str_repl"));
    }

    void navigation() {
        QVERIFY(OpenAt("<?php str"));
        Keys({Qt::Key_End});
        QCOMPARE(List()->SelectedRow(), 87);
        Keys({Qt::Key_Down});
        QCOMPARE(List()->SelectedRow(), 87);
        Keys({Qt::Key_Home, Qt::Key_Up});
        QCOMPARE(List()->SelectedRow(), 0);
        Keys({Qt::Key_PageDown});
        QVERIFY(List()->SelectedRow() > 1);
        // Keys with no meaning on the list do nothing.
        Keys({Qt::Key_F5, QKeyCombination(Qt::ControlModifier, Qt::Key_C)});
        QVERIFY(Box()->isVisible());
        QCOMPARE(Text(), QStringLiteral("<?php str"));
    }

    void backspaceClosesDeletingNothing() {
        QVERIFY(OpenAt("<?php str"));
        Keys({Qt::Key_Backspace});
        QVERIFY(!Box()->isVisible());
        QCOMPARE(Text(), QStringLiteral("<?php str"));
        QCOMPARE(FEdit->Model().CaretPos(), (TPos{10, 0}));
    }

    void typingWhatNothingHoldsClosesAndTypes() {
        QVERIFY(OpenAt("<?php str"));
        Type("(");
        QVERIFY(!Box()->isVisible());
        QCOMPARE(Text(), QStringLiteral("<?php str("));
    }

    void leftAndRight() {
        QVERIFY(OpenAt("<?php str_re"));
        QCOMPARE(List()->model()->rowCount(), 2); // str_repeat, str_replace
        Keys({Qt::Key_Left});
        QVERIFY(Box()->isVisible());
        QCOMPARE(FEdit->Model().CaretPos(), (TPos{12, 0}));
        QCOMPARE(List()->Completion.PREF_, QStringLiteral("str_r"));
        QCOMPARE(List()->model()->rowCount(), 3); // and str_rot13
        Keys({Qt::Key_Right});
        QCOMPARE(List()->Completion.PREF_, QStringLiteral("str_re"));
        QCOMPARE(List()->model()->rowCount(), 2);
        // Left back to the prefix's start offers everything; once more closes.
        for (int i = 0; i < 6; ++i)
            Keys({Qt::Key_Left});
        QVERIFY(Box()->isVisible());
        QCOMPARE(List()->Completion.PREF_, QString());
        Keys({Qt::Key_Left});
        QVERIFY(!Box()->isVisible());
        QCOMPARE(FEdit->Model().CaretPos(), (TPos{6, 0}));
        QCOMPARE(Text(), QStringLiteral("<?php str_re"));
    }

    void escapeAndEnterUnselected() {
        QVERIFY(OpenAt("<?php str"));
        Keys({Qt::Key_Escape});
        QVERIFY(!Box()->isVisible());
        CtrlSpace();
        QVERIFY(Box()->isVisible());
        Keys({Qt::Key_Return});
        QVERIFY(!Box()->isVisible());
        QCOMPARE(Text(), QStringLiteral("<?php str"));
        QCOMPARE(FEdit->Model().GetUndoCount(), 0);
    }

    void doubleClick() {
        QVERIFY(OpenAt("<p>di", smHTML));
        // Below the two entries, with nothing selected: nothing happens.
        const QPoint below(10, List()->viewport()->height() - 3);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, below);
        QVERIFY(Box()->isVisible());
        QCOMPARE(Text(), QStringLiteral("<p>di"));
        // On the second entry: it goes in.
        const QRect second = List()->visualRect(List()->model()->index(1, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(!Box()->isVisible());
        QCOMPARE(Text(), QStringLiteral("<p><div></div>"));
    }

    void noOffers() {
        FForm->ChangeScanMode(smTXT);
        SetText("abc", TPos{4, 0});
        CtrlSpace();
        QVERIFY(!Box()->isVisible());
        TBoxHint* hint = Box()->BoxHint;
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->Text, QStringLiteral("No offers"));
        QCOMPARE(hint->size(), QSize(60, 17));
        QCOMPARE(hint->Timer->interval(), 1000);
        QVERIFY(hint->Timer->isSingleShot());
        QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), 3000);
        // The key reached nothing else.
        QCOMPARE(Text(), QStringLiteral("abc"));
    }

    // Ctrl+Space while the box shows does not open it again (the list takes
    // the key and does nothing).
    void ctrlSpaceOnTheList() {
        QVERIFY(OpenAt("<?php str"));
        Type("l");
        QTest::keyClick(List(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(Box()->isVisible());
        QCOMPARE(List()->Completion.PREF_, QStringLiteral("strl"));
    }

    void dragPast499() {
        QVERIFY(OpenAt("<?php str"));
        QCOMPARE(Box()->size(), QSize(200, 100));
        const int y = 40;
        // Within 5 pixels of the right edge.
        PanelMouse(QEvent::MouseButtonPress, QPoint(197, y));
        QVERIFY(Box()->LDragging);
        PanelMouse(QEvent::MouseMove, QPoint(197 + 298, y));
        QCOMPARE(Box()->width(), 498);
        QCOMPARE(FForm->AssistSettings.BoxW, 498);
        PanelMouse(QEvent::MouseMove, QPoint(495 + 5, y)); // would be 503
        QCOMPARE(Box()->width(), 498);
        PanelMouse(QEvent::MouseMove, QPoint(495 + 1, y)); // 499
        QCOMPARE(Box()->width(), 499);
        PanelMouse(QEvent::MouseMove, QPoint(496 + 1, y)); // 500
        QCOMPARE(Box()->width(), 499);
        QCOMPARE(FForm->AssistSettings.BoxW, 499);
        QCOMPARE(List()->geometry(), QRect(3, 3, 499 - 7, 100 - 7));
        PanelMouse(QEvent::MouseButtonRelease, QPoint(496, y));
        QVERIFY(!Box()->LDragging);
        // The bottom edge, down to 101.
        PanelMouse(QEvent::MouseButtonPress, QPoint(100, 97));
        QVERIFY(Box()->BDragging);
        PanelMouse(QEvent::MouseMove, QPoint(100, 97 - 50));
        QCOMPARE(Box()->height(), 100); // 50 is no height
        PanelMouse(QEvent::MouseMove, QPoint(100, 97 + 100));
        QCOMPARE(Box()->height(), 200);
        QCOMPARE(FForm->AssistSettings.BoxH, 200);
        PanelMouse(QEvent::MouseButtonRelease, QPoint(100, 197));
    }

    void activation() {
        FForm->AssistSettings.BoxW = 350;
        FForm->AssistSettings.BoxH = 40;
        QVERIFY(OpenAt("<?php str"));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(FForm, &activate);
        QVERIFY(!Box()->isVisible());
        QCOMPARE(Box()->size(), QSize(350, 100));
        // The stored values stay as they are.
        QCOMPARE(FForm->AssistSettings.BoxH, 40);
    }

    void staysOnTheScreen() {
        const QRect area = CaretAtScreenCorner(QStringLiteral("str"));
        QVERIFY(!area.isEmpty());
        CtrlSpace();
        QVERIFY(Box()->isVisible());
        const QRect box = Box()->geometry();
        QVERIFY2(area.contains(box), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(box.x())
                                                    .arg(box.y())
                                                    .arg(box.width())
                                                    .arg(box.height())));
        // Above the caret line: the box's bottom is not below its top.
        QVERIFY(box.bottom() < CaretLineTop());
    }

    // The box closes when its editor is no longer the one shown; keys then
    // reach no document.
    void editorGoes() {
        QVERIFY(OpenAt("<?php str"));
        TPHPEdit* first = FEdit;
        FForm->ItNewClick();
        QVERIFY(FForm->ActiveEdit() != first);
        QVERIFY(!Box()->isVisible());
        // A key that still reaches the list inserts into no document.
        Keys({Qt::Key_Down, Qt::Key_Return});
        QCOMPARE(Lines(first->Model()), QStringLiteral("<?php str"));
        QCOMPARE(Lines(FForm->ActiveEdit()->Model()), QString());

        // Opened in the second document, whose tab then closes.
        FEdit = FForm->ActiveEdit();
        QVERIFY(OpenAt("<?php str"));
        FEdit->CommitModify();
        FForm->ItClose->trigger();
        QTRY_VERIFY(FForm->PHPEdits.back() == nullptr);
        QVERIFY(!Box()->isVisible());
        FEdit = first;
    }
};

QTEST_MAIN(TstWordBox)
#include "tst_wordbox.moc"
