// Loading and saving the editor's document: the file work is the core's, the
// caret, scrolling, status panel and Encoding menu are the view's.
#include "core/text/DocumentFile.h"
#include "ui/app/StatusBar.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace quillet {

void TPHPEdit::ShowEncoding() {
    const QString& name = FModel.EncodingStr();
    if (FCommands.FStatusBar)
        FCommands.FStatusBar->SetPanelText(2, name);
    if (!FCommands.FEncodingMenu)
        return;
    for (const TDocumentEncoding& e : DocumentEncodings) {
        if (e.Name != name)
            continue;
        for (QAction* a : FCommands.FEncodingMenu->actions())
            if (a->isCheckable() && a->text() == e.RadioCaption)
                a->setChecked(true);
    }
}

void TPHPEdit::LoadFromFile(const QString& fileName) {
    FModel.LoadFromFile(fileName);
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
