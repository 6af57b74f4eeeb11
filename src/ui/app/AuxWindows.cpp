// The one place that closes the auxiliary windows before a command opens its
// own or asks a question. Only a shown window is closed: closing the style
// configurator writes its file, which a hidden one must not do.
#include "ui/app/MainForm.h"
#include "ui/assist/AboutBox.h"
#include "ui/assist/ShortHelpForm.h"
#include "ui/editor/StyleConfigurator.h"
#include "ui/search/SearchForm.h"

namespace quillet {

void TMainFormQLT::CloseAuxWindows(unsigned which) {
    const auto closeShown = [](QWidget* w) {
        if (w && w->isVisible())
            w->close();
    };
    if (which & awSearch)
        closeShown(SearchForm);
    if (which & awStyleConfigurator)
        closeShown(StyleConfigurator);
    if (which & awShortHelp)
        closeShown(ShortHelpForm);
    if (which & awAbout)
        closeShown(AboutBox);
}

} // namespace quillet
