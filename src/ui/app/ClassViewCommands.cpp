// The Class View's commands: showing and hiding it, and opening its items
// in the active document with the editor's name search.
#include "ui/app/ClassView.h"
#include "ui/app/LeftPanel.h"
#include "ui/app/MainForm.h"
#include "ui/app/StatusBar.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QTabWidget>

namespace quillet {

void TMainFormQLT::ItClassViewClick() {
    if (ViewSettings.ShowClassView) {
        ViewSettings.ShowClassView = false;
        ItClassView->setChecked(false);
        LeftPanel->ShowPage(ClassTreeView, false);
        // An editor in a run keeps the view until its run has published;
        // a later hide detaches it.
        for (TPHPEdit* e : PHPEdits)
            if (e && !e->InScanTree())
                e->FClassView = nullptr;
    } else {
        ViewSettings.ShowClassView = true;
        ItClassView->setChecked(true);
        LeftPanel->ShowPage(ClassTreeView, true);
        for (TPHPEdit* e : PHPEdits)
            if (e && !e->FClassView)
                e->FClassView = ClassTreeView;
    }
    ShowLeftPanel();
    if (ViewSettings.ShowClassView)
        if (TPHPEdit* e = ActiveEdit())
            e->StartTreeWait();
}

void TMainFormQLT::ClassTreeViewDblClick() {
    // Roots and groups name no text.
    if (ClassTreeView->SelectedLevel() <= 1)
        return;
    TPHPEdit* e = ActiveEdit();
    if (!e || TabControl->GetTabCount() == 0)
        return;
    const QString name = ClassTreeView->SelectedCaption();
    const TState state = ClassTreeView->SelectedState();
    e->FindAndSelectAll(name, state);
    e->FindFirst(state, name);
    StatusBar->SetPanelText(3, QString::number(e->CalcAll(state, name)) +
                                   QStringLiteral(" matches found"));
}

void TMainFormQLT::ClassViewStep(bool forward) {
    TPHPEdit* e = ActiveEdit();
    if (!e || ClassTreeView->SelectedLevel() <= 1)
        return;
    const QString name = ClassTreeView->SelectedCaption();
    const TState state = ClassTreeView->SelectedState();
    e->FindAndSelectAll(name, state);
    e->Find(int(state), name, true, true, forward);
}

} // namespace quillet
