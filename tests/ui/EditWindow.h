// A shown, active main window with one new document, for tests that drive
// the editor through the window's real input paths and commands.
#pragma once

#include "core/editor/EditFixture.h"
#include "ui/app/MainForm.h"
#include "ui/editor/PHPEdit.h"

#include <QApplication>
#include <QScreen>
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

    // For the popups at a screen edge: the window's bottom right corner on
    // its screen's, and a PHP document whose caret, at the end of lastLine
    // after 60 short lines and 120 blanks, is scrolled into view near that
    // corner. Returns the screen's available area.
    QRect CaretAtScreenCorner(const QString& lastLine) {
        const QRect area = FForm->screen()->availableGeometry();
        FForm->move(area.right() - FForm->width() + 1, area.bottom() - FForm->height() + 1);
        if (!QTest::qWaitFor([&] { return FForm->geometry().bottom() >= area.bottom() - 10; }))
            return QRect();
        QString text;
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("<?php // %1|").arg(i);
        const QString last = QString(120, u' ') + lastLine;
        FForm->ChangeScanMode(smPHP);
        SetText(text + last, TPos{int(last.size()) + 1, 60});
        FEdit->ValignWindowIfCursorHide();
        FEdit->AlignWindowIfCursorHide();
        return area;
    }
    // The top of the caret line on the screen.
    int CaretLineTop() const {
        const int row = FEdit->Model().CaretPos().Y - FEdit->FStartLine;
        return FEdit->mapToGlobal(QPoint(0, row * FEdit->FLineHeight)).y();
    }
};

} // namespace quillet
