// The application-wide key handling: every key press of the program passes
// here before the menu shortcuts and the focused control see it.
#include "ui/app/ClassView.h"
#include "ui/app/MainForm.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QKeyEvent>

namespace quillet {

// A key event travels from the window to the focus widget and, while it is
// ignored, on to that widget's parents; the filter sees each stop. The hook
// acts at the first widget only.
bool TMainFormQLT::FirstStop(QWidget* w, const QKeyEvent* e) {
    if (FKeyTrail.Event == e && FKeyTrail.Type == e->type() && FKeyTrail.Receiver &&
        FKeyTrail.Receiver != w && w->isAncestorOf(FKeyTrail.Receiver))
        return false;
    FKeyTrail = TKeyTrail{e, e->type(), w};
    return true;
}

bool TMainFormQLT::AppKeyHook(QObject* watched, QKeyEvent* e) {
    if (!watched->isWidgetType())
        return false; // the window passes it on to its focus widget
    auto* w = static_cast<QWidget*>(watched);
    if (!FirstStop(w, e))
        return false;
    BeginUserEdit = true;
    TPHPEdit* edit = ActiveEdit();
    // The structure runs wait for the typing to stop.
    if (edit)
        edit->ResetStructureWaits();
    // Any key ends the function help, before the key does anything else.
    CloseHelpHint();

    // The rows below are for keys typed into this window: a key in a dialog
    // (a file name field, say) never edits the document behind it.
    if (!edit || w->window() != this)
        return false;

    // While the scan pass has not reached the caret line the key is
    // dropped, menu shortcuts included.
    if (edit->CurrentScanLineNo() < edit->Model().CaretPos().Y) {
        e->accept();
        return true;
    }
    if (e->type() != QEvent::KeyPress)
        return false;

    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    const int key = e->key();
    constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

    if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
        ShowFunctionHelp();
        return true;
    }
    if (key == Qt::Key_Space && mods == Qt::ControlModifier) {
        ShowWordBox();
        return true;
    }
    if (key == Qt::Key_Delete && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // With a selection the Delete command takes the key; without one
        // the character right of the caret goes, and the key goes on to
        // the editor.
        if (!edit->TextSelected())
            edit->Model().DeleteChar();
        return false;
    }
    if (mods == ctrlShift && (key == Qt::Key_U || key == Qt::Key_I)) {
        if (key == Qt::Key_U)
            edit->Model().ShiftBlockLeft();
        else
            edit->Model().ShiftBlockRight();
        edit->Update();
        return true;
    }
    if (mods == Qt::ControlModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        if (key == Qt::Key_Up)
            edit->ScrollLineUp();
        else
            edit->ScrollLineDown();
        return true;
    }
    if (mods == Qt::ControlModifier && keypad && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        (key == Qt::Key_Plus ? ItZoomIn : ItZoomOut)->trigger();
        return true;
    }
    // On an item of the Class View, Left and Right step through its
    // occurrences and Enter opens it; roots and groups keep the tree's own
    // collapse and expand.
    if (w == ClassTreeView && ClassTreeView->SelectedLevel() >= 2) {
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            ClassViewStep(key == Qt::Key_Right);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ClassTreeViewDblClick();
            return true;
        }
    }
    return false;
}

} // namespace quillet
