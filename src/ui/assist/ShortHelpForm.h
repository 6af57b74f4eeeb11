// "Short Help": the keyboard commands in a small window that stays on top,
// made once and shown by the Help menu.
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace quillet {

class TShortHelpForm : public QWidget {
    Q_OBJECT
public:
    explicit TShortHelpForm(QWidget* owner);
    QPlainTextEdit* Memo = nullptr;
    // The window's lines, as shown.
    static const QStringList& Lines();
    // Shows the window centred on the desktop (not modal).
    void ShowCentred();
};

} // namespace quillet
