// Reference navigation in the main window: Ctrl over a name of the active
// text area shows a link to its declaration, Ctrl and a click jump there.
// The pointer's events only post the work: the editor takes the pointer's
// position first, and the jump runs outside the click.
#include "ui/app/MainForm.h"
#include "ui/app/TabControl.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace quillet {

bool TMainFormQLT::RefMouseHook(QObject* watched, QMouseEvent* e) {
    // The window sees a pointer event before its widget does; the widget's
    // turn is the one that tells where the pointer is.
    if (!watched->isWidgetType() || !(e->modifiers() & Qt::ControlModifier))
        return false;
    TPHPEdit* edit = ActiveEdit();
    if (!edit)
        return false;
    const bool overText = watched == edit->FPaintBox;
    if (e->type() == QEvent::MouseMove) {
        if (overText)
            QCoreApplication::postEvent(this, new QEvent(QEvent::Type(evFollowLink)));
        else if (edit->FFollowRef || !Refs.RefIdentName.isEmpty())
            ClearFollowLink(edit);
        return false;
    }
    if (e->button() != Qt::LeftButton || !overText || !edit->FFollowRef)
        return false;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(evJumpToRef)));
    return true;
}

void TMainFormQLT::RefCtrlRelease() {
    // The word and its line stay: the same word is offered again only after
    // the pointer has been over another one.
    for (TPHPEdit* e : PHPEdits)
        if (e && e->FFollowRef)
            e->SetFollowRef(0, 0, 0, Refs.RefIdentName, false);
}

void TMainFormQLT::ClearFollowLink(TPHPEdit* edit) {
    edit->SetFollowRef(0, 0, 0, QString(), false);
    Refs.Clear();
}

void TMainFormQLT::FollowLink() {
    TPHPEdit* edit = ActiveEdit();
    if (!edit)
        return;
    const TPos cell = RefCellAt(edit->FMouseX, edit->FMouseY, edit->FCharWidth, edit->FLineHeight,
                                edit->FHorsStartPos, edit->GetVertScrollPos());
    // Documents being closed count as closed.
    std::vector<TRefDoc> docs;
    for (TPHPEdit* e : PHPEdits)
        if (e && !e->Model().FTerminate)
            docs.push_back(TRefDoc{e->FID(), &e->Model().FStructure.Scanner()});
    TRefLink link;
    switch (Refs.FollowLink(edit->Model(), ActivDocID, cell.X, cell.Y, docs, link)) {
    case TReferences::foKeep:
        break;
    case TReferences::foClear:
        edit->SetFollowRef(0, 0, 0, QString(), false);
        break;
    case TReferences::foShow:
        edit->SetFollowRef(link.Line, link.PosFrom, link.PosTo, link.Ident, true);
        break;
    }
}

void TMainFormQLT::JumpToRef() {
    TPHPEdit* target = nullptr;
    for (TPHPEdit* e : PHPEdits)
        if (e && !e->Model().FTerminate && e->FID() == Refs.RefDocID)
            target = e;
    if (!target)
        return;
    if (target->FID() != ActivDocID) {
        TabControl->SelectTab(target->FID());
        TabControl->Update();
    }
    target->RefJumpTo(Refs.RefX, Refs.RefObject, Refs.RefActivDocID, Refs.RefY);
    // A selection left elsewhere would be replaced by the next key.
    target->HideSelection();
    target->SetCursor(1, target->FBackRefY);
    target->setFocus();
}

} // namespace quillet
