// The one seam through which the program asks the user anything: message
// boxes, file dialogs, input boxes, the colour and print dialogs. Production
// uses TQtPrompts; tests install a scripted implementation.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace quillet {

enum class TAnswer { Yes, No, Cancel, Ok };

enum class TQuestionButtons { YesNoCancel, YesNo, OkCancel };

struct TFileDialogRequest {
    QString Caption;
    QStringList Filters; // "Text (*.txt)" entries, 1-based index below
    int FilterIndex = 1; // in: initial filter; out: the chosen one
    QString FileName;    // in: proposed name; out: the chosen path
    // Save dialogs only: called when the user picks another type, with the new
    // 1-based index and the current name; returns the name to propose.
    std::function<QString(int, const QString&)> OnTypeChange;
};

class TPrompts {
public:
    virtual ~TPrompts() = default;
    // An error message box with an OK button.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    virtual void ShowInfo(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual TAnswer Ask(QWidget* parent, const QString& title, const QString& text,
                        TQuestionButtons buttons) = 0;
    // Both return false when the user cancels.
    virtual bool OpenFile(QWidget* parent, TFileDialogRequest& request) = 0;
    virtual bool SaveFile(QWidget* parent, TFileDialogRequest& request) = 0;
    virtual bool InputText(QWidget* parent, const QString& title, const QString& label,
                           QString& value) = 0;
    virtual bool ChooseColor(QWidget* parent, QColor& color) = 0;
    // The print dialog for the whole document (no page range or selection);
    // sets up printer and returns false when the user cancels.
    virtual bool PrintSetup(QWidget* parent, QPrinter& printer) = 0;
    // Shows one of the program's own dialogs modally and returns its result
    // (QDialog::Accepted or Rejected).
    virtual int RunDialog(QDialog& dialog);
};

// The prompts in force; TQtPrompts unless a test installed its own.
TPrompts& Prompts();
// Installs another implementation (not owned); nullptr restores the Qt one.
void SetPrompts(TPrompts* prompts);

} // namespace quillet
