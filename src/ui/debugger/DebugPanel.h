// The debug panel below the editors: a tool bar with the debugging actions
// and, on its right, the status panel with the session's status; below them
// pages with their tabs at the bottom. The views of the engine's data add
// their pages in front of the last page, "Log", which lists what the
// debugger did and what went wrong with the engine.
#pragma once

#include <QFont>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;

namespace quillet {

class TDebugPanel : public QWidget {
    Q_OBJECT
public:
    explicit TDebugPanel(QWidget* parent = nullptr);

    // The nine buttons, in tool bar order.
    void SetButtons(const QList<QAction*>& actions);
    // Adds a page in front of "Log".
    void AddPage(QWidget* page, const QString& caption);

    void SetStatus(const QString& text);
    QString Status() const;
    void AddLogLine(const QString& line);
    QString LogText() const;

    QToolBar* ToolBar = nullptr;
    QLabel* StatusPanel = nullptr;
    QTabWidget* Pages = nullptr;
    QPlainTextEdit* LogView = nullptr;

    // Called after every resize (the main window holds the height's limits).
    std::function<void()> FOnResize;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

// The font of the panel's texts: Consolas at 13 pixels.
QFont DebugPanelFont();

} // namespace quillet
