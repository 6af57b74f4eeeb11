#include "ui/app/StatusBar.h"

#include <QLabel>

namespace quillet {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    static constexpr int Widths[PanelCount] = {100, 100, 100, 50};
    setSizeGripEnabled(true);
    for (int i = 0; i < PanelCount; ++i) {
        FPanels[i] = new QLabel(this);
        FPanels[i]->setFrameShape(QFrame::Panel);
        FPanels[i]->setFrameShadow(QFrame::Sunken);
        if (i < PanelCount - 1) {
            FPanels[i]->setFixedWidth(Widths[i]);
            addWidget(FPanels[i]);
        } else {
            // The message panel takes the rest of the bar.
            FPanels[i]->setMinimumWidth(Widths[i]);
            addWidget(FPanels[i], 1);
        }
    }
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index >= 0 && index < PanelCount)
        FPanels[index]->setText(text);
}

QString TStatusBar::PanelText(int index) const {
    return index >= 0 && index < PanelCount ? FPanels[index]->text() : QString();
}

} // namespace quillet
