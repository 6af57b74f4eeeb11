// "Find..." and "Replace...": the one Find/Replace window, opened on the
// active document.
#include "ui/app/MainForm.h"
#include "ui/search/SearchForm.h"

#include <QAction>

namespace quillet {

void TMainFormQLT::CreateSearchCommands() {
    // As a child of the main window it is destroyed with it; both commands reuse this one window.
    SearchForm = new TSearchForm(this);
    connect(ItFind, &QAction::triggered, this, &TMainFormQLT::ItFindClick);
    connect(ItReplace, &QAction::triggered, this, &TMainFormQLT::ItReplaceClick);
}

void TMainFormQLT::ItFindClick() {
    if (TPHPEdit* e = ActiveEdit()) {
        // The flags combine into one mask, and those windows close before the search opens.
        // Without an active editor nothing closes or opens.
        CloseAuxWindows(awAbout | awShortHelp | awStyleConfigurator);
        SearchForm->Open(e, false);
    }
}

void TMainFormQLT::ItReplaceClick() {
    if (TPHPEdit* e = ActiveEdit()) {
        CloseAuxWindows(awAbout | awShortHelp | awStyleConfigurator);
        SearchForm->Open(e, true);
    }
}

} // namespace quillet
