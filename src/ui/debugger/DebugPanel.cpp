/*
 * Stacks a tool bar with a fixed-width status label beside it over a tab widget that takes the
 * remaining height. The constructor adds the log page itself, and AddPage later finds its
 * insertion point from that page, so the log stays last. The remaining setters pass text straight
 * to the label and the log; Status and LogText read it back from those widgets, as no separate
 * copy is kept here.
 */
#include "ui/debugger/DebugPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace quillet {

namespace {
// A long session writes many lines; the oldest go first.
constexpr int MaxLogLines = 5000;
} // namespace

QFont DebugPanelFont() {
    QFont f(QStringLiteral("Consolas"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(13);
    return f;
}

TDebugPanel::TDebugPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DebugPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 2, 0);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("DebugToolBar"));
    ToolBar->setIconSize(QSize(16, 16));
    top->addWidget(ToolBar, 1);
    StatusPanel = new QLabel(this);
    StatusPanel->setObjectName(QStringLiteral("DebugStatusPanel"));
    StatusPanel->setFixedWidth(141);
    StatusPanel->setFont(DebugPanelFont());
    StatusPanel->setFrameShape(QFrame::Panel);
    StatusPanel->setFrameShadow(QFrame::Sunken);
    StatusPanel->setAlignment(Qt::AlignCenter);
    top->addWidget(StatusPanel);
    layout->addLayout(top);

    Pages = new QTabWidget(this);
    Pages->setTabPosition(QTabWidget::South);
    Pages->setDocumentMode(true);
    LogView = new QPlainTextEdit(this);
    LogView->setObjectName(QStringLiteral("DebugLog"));
    LogView->setReadOnly(true);
    LogView->setFont(DebugPanelFont());
    // The limit counts text blocks, so a message with line breaks in it uses up several of them.
    LogView->setMaximumBlockCount(MaxLogLines);
    LogView->setLineWrapMode(QPlainTextEdit::NoWrap);
    Pages->addTab(LogView, QStringLiteral("Log"));
    layout->addWidget(Pages, 1);
}

void TDebugPanel::SetButtons(const QList<QAction*>& actions) {
    // Clearing only takes the actions off the bar and does not delete them, so a second call
    // replaces the buttons.
    ToolBar->clear();
    ToolBar->addActions(actions);
}

void TDebugPanel::AddPage(QWidget* page, const QString& caption) {
    // Inserting at the log's own index pushes the log one place right, so pages keep the order of
    // the calls: the first goes in at 0, the second at 1, with the log then at 2.
    Pages->insertTab(Pages->indexOf(LogView), page, caption);
}

void TDebugPanel::SetStatus(const QString& text) {
    StatusPanel->setText(text);
}

QString TDebugPanel::Status() const {
    return StatusPanel->text();
}

void TDebugPanel::AddLogLine(const QString& line) {
    LogView->appendPlainText(line);
}

QString TDebugPanel::LogText() const {
    return LogView->toPlainText();
}

void TDebugPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (FOnResize)
        FOnResize();
}

} // namespace quillet
