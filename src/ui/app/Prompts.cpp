/*
 * Answers the program's prompts with Qt's modal dialogs and keeps the pointer that decides which
 * implementation is in force. Callers reach it through Prompts(), which follows Current; that
 * starts at the static QtPrompts and SetPrompts can redirect it. The file, text and colour prompts
 * write their results into the caller's arguments only after the user accepts, so a cancelled one
 * leaves them as they were.
 */
#include "ui/app/Prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace quillet {

namespace {

class TQtPrompts final : public TPrompts {
public:
    void ShowError(QWidget* parent, const QString& text) override {
        QMessageBox::critical(parent, QStringLiteral("Quillet"), text);
    }

    void ShowInfo(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::information(parent, title, text);
    }

    TAnswer Ask(QWidget* parent, const QString& title, const QString& text,
                TQuestionButtons buttons) override {
        // Each case offers only the buttons its caller can interpret, so a new TQuestionButtons
        // value needs its own case here.
        QMessageBox::StandardButtons set;
        switch (buttons) {
        case TQuestionButtons::YesNoCancel:
            set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case TQuestionButtons::YesNo:
            set = QMessageBox::Yes | QMessageBox::No;
            break;
        case TQuestionButtons::OkCancel:
            set = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        }
        switch (QMessageBox::question(parent, title, text, set)) {
        case QMessageBox::Yes:
            return TAnswer::Yes;
        case QMessageBox::No:
            return TAnswer::No;
        case QMessageBox::Ok:
            return TAnswer::Ok;
        // Cancel also stands for any result other than Yes, No or Ok.
        default:
            return TAnswer::Cancel;
        }
    }

    bool OpenFile(QWidget* parent, TFileDialogRequest& r) override {
        return RunFileDialog(parent, r, QFileDialog::AcceptOpen);
    }

    bool SaveFile(QWidget* parent, TFileDialogRequest& r) override {
        return RunFileDialog(parent, r, QFileDialog::AcceptSave);
    }

    bool InputText(QWidget* parent, const QString& title, const QString& label,
                   QString& value) override {
        // The flag, not the text, tells a cancel from an accepted empty input.
        bool ok = false;
        const QString v =
            QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, &ok);
        if (ok)
            value = v;
        return ok;
    }

    bool ChooseColor(QWidget* parent, QColor& color) override {
        const QColor c = QColorDialog::getColor(color, parent);
        // Qt reports a cancelled colour dialog as an invalid colour.
        if (!c.isValid())
            return false;
        color = c;
        return true;
    }

    bool PrintSetup(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dlg(&printer, parent);
        // Every line is printed: no page range, selection or current page.
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
        dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dlg.exec() == QDialog::Accepted;
    }

private:
    // Shared by OpenFile and SaveFile; r carries the proposal in and the choice out, and stays
    // untouched on cancel unless OnTypeChange itself alters it.
    static bool RunFileDialog(QWidget* parent, TFileDialogRequest& r,
                              QFileDialog::AcceptMode mode) {
        QFileDialog dlg(parent, r.Caption);
        dlg.setAcceptMode(mode);
        // Opening demands a file that exists, while saving accepts a new name.
        dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
        // Our own dialog, so that the type-change event can rewrite the name.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, false);
        dlg.setNameFilters(r.Filters);
        // FilterIndex counts from 1: with three filters, 3 selects r.Filters[2], while 0 or 4 is
        // skipped and the dialog keeps its default.
        if (r.FilterIndex >= 1 && r.FilterIndex <= r.Filters.size())
            dlg.selectNameFilter(r.Filters[r.FilterIndex - 1]);
        if (!r.FileName.isEmpty())
            dlg.selectFile(r.FileName);
        if (r.OnTypeChange) {
            // Connected after the initial filter and name are set, so the callback serves changes
            // made in the running dialog. Capturing dlg and r by reference works because the
            // connection ends with dlg, inside this call.
            QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                             [&dlg, &r](const QString& filter) {
                                 const int index = int(r.Filters.indexOf(filter)) + 1;
                                 const QStringList sel = dlg.selectedFiles();
                                 const QString current =
                                     sel.isEmpty() ? QString() : QFileInfo(sel[0]).fileName();
                                 // The callback gets the bare file name without its folder, or an
                                 // empty string when nothing is selected.
                                 dlg.selectFile(r.OnTypeChange(index, current));
                             });
        }
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        r.FileName = dlg.selectedFiles().first();
        // Back to counting from 1: the second filter is found at 1 and stored as 2, and a filter
        // not in the list gives 0.
        r.FilterIndex = int(r.Filters.indexOf(dlg.selectedNameFilter())) + 1;
        return true;
    }
};

TQtPrompts QtPrompts;
TPrompts* Current = &QtPrompts;

} // namespace

// Virtual but not pure, so an implementation can answer for a dialog without showing it.
int TPrompts::RunDialog(QDialog& dialog) {
    return dialog.exec();
}

TPrompts& Prompts() {
    return *Current;
}

// The installed object must outlive its use here, since only its address is kept.
void SetPrompts(TPrompts* prompts) {
    Current = prompts ? prompts : &QtPrompts;
}

} // namespace quillet
