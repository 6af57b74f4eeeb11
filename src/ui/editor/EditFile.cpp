// Loading and saving the editor's document: the file work is the core's, the
// caret, scrolling, status panel and Encoding menu are the view's.
#include "core/text/DocumentFile.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QTimer>

namespace quillet {

void TPHPEdit::ShowEncoding() {
    FCommands.ShowEncoding(FModel.EncodingStr());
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
