/*
 * Builds the text panels and lends the single progress bar to one owner at a time. ShowProgress
 * makes its caller the owner, and EndProgress hides the bar only for that owner, so an editor that
 * has lost the bar cannot hide another's progress. FProgressOwner is the state both share with the
 * two progress queries.
 */
#include "ui/app/StatusBar.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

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
    FProgress = new QProgressBar(this);
    FProgress->setRange(0, 100);
    FProgress->setFixedWidth(200);
    FProgress->setTextVisible(true);
    addPermanentWidget(FProgress);
    FProgress->hide();
}

void TStatusBar::ShowProgress(const QObject* owner, const QString& caption, int percent) {
    if (owner != FProgressOwner) {
        // An owner destroyed mid-work takes its progress with it.
        disconnect(FOwnerGone);
        // The captured pointer is only compared with FProgressOwner, not dereferenced, as the
        // owner is already being destroyed when this runs. Repeated calls by one owner keep the
        // same connection.
        FOwnerGone =
            connect(owner, &QObject::destroyed, this, [this, owner] { EndProgress(owner); });
        FProgressOwner = owner;
    }
    FProgress->setFormat(caption + QStringLiteral(" %p%"));
    // Keeps the value within the bar's range: 130 shows as 100 and -5 as 0.
    FProgress->setValue(std::clamp(percent, 0, 100));
    FProgress->show();
}

void TStatusBar::EndProgress(const QObject* owner) {
    if (owner != FProgressOwner)
        return;
    disconnect(FOwnerGone);
    FProgressOwner = nullptr;
    FProgress->hide();
}

bool TStatusBar::ProgressShown() const {
    return FProgressOwner != nullptr;
}

// Empty without an owner, because the hidden bar still holds its last format and value.
QString TStatusBar::ProgressText() const {
    return FProgressOwner ? FProgress->text() : QString();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index >= 0 && index < PanelCount)
        FPanels[index]->setText(text);
}

QString TStatusBar::PanelText(int index) const {
    return index >= 0 && index < PanelCount ? FPanels[index]->text() : QString();
}

} // namespace quillet
