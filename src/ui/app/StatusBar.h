// The main window's status bar: four fixed panels (caret line, caret column,
// encoding, messages) whose texts the editors and commands write by index,
// and a progress bar at the right end while a long load or scan runs.
#pragma once

#include <QStatusBar>

#include <array>

class QLabel;
class QProgressBar;

namespace quillet {

class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    static constexpr int PanelCount = 4;
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;

    // Shows the work of owner (an editor) as caption and percent; one owner
    // at a time, the latest wins. EndProgress hides it if owner's is shown.
    void ShowProgress(const QObject* owner, const QString& caption, int percent);
    void EndProgress(const QObject* owner);
    bool ProgressShown() const;
    QString ProgressText() const;

private:
    std::array<QLabel*, PanelCount> FPanels{};
    QProgressBar* FProgress = nullptr;
    const QObject* FProgressOwner = nullptr;
    QMetaObject::Connection FOwnerGone;
};

} // namespace quillet
