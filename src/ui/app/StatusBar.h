// The main window's status bar: four fixed panels (caret line, caret column,
// encoding, messages) whose texts the editors and commands write by index.
#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

namespace quillet {

class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    static constexpr int PanelCount = 4;
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;

private:
    std::array<QLabel*, PanelCount> FPanels{};
};

} // namespace quillet
