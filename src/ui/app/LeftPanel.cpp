/*
 * Builds the left panel's tab control and switches its pages, which stay in the control while
 * their tabs are hidden.
 */
#include "ui/app/LeftPanel.h"

namespace quillet {

TLeftPanel::TLeftPanel(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("LeftPanel"));
    setTabPosition(QTabWidget::South);
    setDocumentMode(true);
    setMinimumWidth(MinWidth);
    setMaximumWidth(MaxWidth);
}

int TLeftPanel::AddPage(QWidget* page, const QString& caption) {
    return addTab(page, caption);
}

void TLeftPanel::ShowPage(QWidget* page, bool shown) {
    const int i = indexOf(page);
    // indexOf gives -1 for a widget that was not added.
    if (i < 0)
        return;
    setTabVisible(i, shown);
    if (shown)
        setCurrentIndex(i);
}

} // namespace quillet
