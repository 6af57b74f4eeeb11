// Loading and saving the editor's document: the file work is the core's, the
// caret, scrolling, status panel and Encoding menu are the view's.
#include "core/text/DocumentFile.h"
#include "ui/app/StatusBar.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

namespace quillet {

void TPHPEdit::ShowEncoding() {
    FCommands.ShowEncoding(FModel.EncodingStr());
}

void TPHPEdit::LoadFromFile(const QString& fileName) {
    // Events run now and then while the file is read, so the window answers
    // through the load of a very large file, and Escape or closing the tab
    // can stop it. The text stays empty and read-only until the load ends.
    FLoading = true;
    FLoadStopped = false;
    QElapsedTimer sinceYield;
    sinceYield.start();
    const TLoadProgress progress = [&](qint64 done, qint64 total) {
        if (sinceYield.elapsed() >= YieldMs) {
            ShowProgress(QStringLiteral("Loading"), total > 0 ? int(done * 100 / total) : 100);
            QCoreApplication::processEvents();
            sinceYield.restart();
        }
        return !FLoadStopped && !FModel.FTerminate;
    };
    {
        const auto loadEnded = qScopeGuard([this] {
            FLoading = false;
            EndProgress();
        });
        FModel.LoadFromFile(fileName, progress);
    }
    ShowEncoding();

    FVertScrollBar->setValue(0);
    FHorzScrollBar->setValue(0);
    FVertScrollBar->setMaximum(FModel.GetLineCount());
    FModel.FScanner.PrepareForLoad();
    FOpenTimer->start();
    CanResize();
    FNumBox->update();
    GoScan();
}

void TPHPEdit::ShowProgress(const QString& caption, int percent) {
    if (FCommands.FStatusBar)
        FCommands.FStatusBar->ShowProgress(this, caption, percent);
}

void TPHPEdit::EndProgress() {
    if (FCommands.FStatusBar)
        FCommands.FStatusBar->EndProgress(this);
}

void TPHPEdit::ScanYield() {
    // Only a pass that lasts shows its progress, and only for the document
    // in view; the bar is written a few times a second at most.
    if (isVisible() && FPassClock.isValid() && FPassClock.elapsed() >= ScanProgressAfterMs &&
        (!FProgressClock.isValid() || FProgressClock.elapsed() >= 100)) {
        const int lines = std::max(1, GetLineCount());
        ShowProgress(QStringLiteral("Scanning"), int(qint64(CurrentScanLineNo()) * 100 / lines));
        FProgressClock.start();
    }
    QCoreApplication::processEvents();
}

void TPHPEdit::TransCode(const QString& encoding) {
    if (!FModel.TransCode(encoding))
        return;
    ShowEncoding();
    Modify();
    Rescan(0);
}

void TPHPEdit::SaveToFile(const QString& fileName) {
    FModel.SaveToFile(fileName);
}

} // namespace quillet
