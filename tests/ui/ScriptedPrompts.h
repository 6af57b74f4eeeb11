// Prompts answered from a script, for widget tests: each question pops the
// next queued answer and is recorded, so a test can check what was asked.
#pragma once

#include "ui/app/Prompts.h"

#include <QDialog>
#include <QPrinter>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace quillet {

class TScriptedPrompts : public TPrompts {
public:
    TScriptedPrompts() { SetPrompts(this); }
    ~TScriptedPrompts() override { SetPrompts(nullptr); }

    QQueue<TAnswer> Answers;
    // Each file dialog takes the next name; an empty name cancels it.
    QQueue<QString> FileNames;
    QStringList Asked; // "title|text" of every question and error
    QList<TFileDialogRequest> Dialogs;
    // Each print dialog prints to the next PDF file; an empty name cancels.
    QQueue<QString> PrintFiles;
    QStringList PrintedDocNames;
    // The program's own dialogs: each takes the next answer, which may fill
    // the dialog's fields and returns its result; without one it is
    // cancelled. Every dialog shown is recorded as "dialog|title".
    QQueue<std::function<int(QDialog&)>> DialogAnswers;

    void ShowError(QWidget*, const QString& text) override { Asked << "error|" + text; }
    void ShowInfo(QWidget*, const QString& title, const QString& text) override {
        Asked << title + "|" + text;
    }
    TAnswer Ask(QWidget*, const QString& title, const QString& text, TQuestionButtons) override {
        Asked << title + "|" + text;
        return Answers.isEmpty() ? TAnswer::Cancel : Answers.dequeue();
    }
    bool OpenFile(QWidget*, TFileDialogRequest& r) override { return File(r); }
    bool SaveFile(QWidget*, TFileDialogRequest& r) override { return File(r); }
    bool InputText(QWidget*, const QString&, const QString&, QString&) override { return false; }
    bool ChooseColor(QWidget*, QColor&) override { return false; }
    bool PrintSetup(QWidget*, QPrinter& printer) override {
        PrintedDocNames << printer.docName();
        const QString file = PrintFiles.isEmpty() ? QString() : PrintFiles.dequeue();
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(file);
        return true;
    }
    int RunDialog(QDialog& d) override {
        Asked << "dialog|" + d.windowTitle();
        return DialogAnswers.isEmpty() ? int(QDialog::Rejected) : DialogAnswers.dequeue()(d);
    }

private:
    bool File(TFileDialogRequest& r) {
        Dialogs << r;
        const QString name = FileNames.isEmpty() ? QString() : FileNames.dequeue();
        if (name.isEmpty())
            return false;
        r.FileName = name;
        return true;
    }
};

} // namespace quillet
