// A shown, active main window with one new document, for tests that drive
// the editor through the window's real input paths and commands.
#pragma once

#include "core/editor/EditFixture.h"
#include "ui/app/MainForm.h"
#include "ui/editor/PHPEdit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace quillet {

// Test classes derive from it next to QObject.
struct TEditWindow {
    QTemporaryDir FData; // the window's data folder
    std::unique_ptr<TMainFormQLT> FOwnedForm;
    TMainFormQLT* FForm = nullptr;
    TPHPEdit* FEdit = nullptr;

    TEditorModel& M() { return FEdit->Model(); }

    // Returns false when the window did not come up.
    bool Open() {
        FOwnedForm = std::make_unique<TMainFormQLT>(FData.path());
        FForm = FOwnedForm.get();
        FForm->show();
        if (!QTest::qWaitForWindowActive(FForm))
            return false;
        FForm->ItNewClick();
        FEdit = FForm->ActiveEdit();
        if (!FEdit)
            return false;
        FEdit->setFocus();
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == FEdit; });
    }
    void Close() {
        FEdit = nullptr;
        FForm = nullptr;
        FOwnedForm.reset();
    }

    // The document holds these lines ("|" separates them), the caret stands
    // at `caret`, nothing is selected and the scan is done.
    void SetText(const QString& lines, TPos caret = TPos{}) {
        Load(M(), lines, caret);
        FEdit->Rescan(0);
        FEdit->ReCalcScrollRange();
        FEdit->Update();
    }
};

} // namespace quillet
