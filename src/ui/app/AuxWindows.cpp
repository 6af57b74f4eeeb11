// The one place that closes the auxiliary windows before a command opens its
// own or asks a question. Only a shown window is closed: closing the style
// configurator writes its file, which a hidden one must not do.
#include "ui/app/MainForm.h"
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
    // About and Short Help join here when those windows exist.
}

} // namespace quillet
