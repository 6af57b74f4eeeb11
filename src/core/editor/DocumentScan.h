// Opening a document the way the editor does, without the editor: the
// lines from the file with the longest line counted, the line records made
// ready for the first pass in the document's scan mode, and that pass.
// quillet-scan, the benchmarks, the fuzz target and the tests start from the
// editor's own state after opening a file.
#pragma once

#include "core/editor/EditorModel.h"
#include "core/syntax/KeywordLists.h"
#include "core/syntax/StructureScanner.h"

#include <QByteArray>
#include <QString>

namespace quillet {

// Everything up to the first pass. Raises EFileError as LoadDocumentFile
// does, and the model keeps its text then.
void LoadDocument(TEditorModel& model, const QString& path, TScanMode mode,
                  const TKeywordLists& lists);
// The same from a file's bytes.
void LoadDocumentBytes(TEditorModel& model, const QByteArray& bytes, TScanMode mode,
                       const TKeywordLists& lists);
// LoadDocument and the first full pass.
void LoadAndScan(TEditorModel& model, const QString& path, TScanMode mode,
                 const TKeywordLists& lists);

// The model's lines as the structure runs read them.
class TModelLines final : public TLineSource {
public:
    explicit TModelLines(const TEditorModel& model) : FModel(model) {}
    int LineCount() const override { return FModel.GetLineCount(); }
    TLineText Line(int y) const override {
        return y >= 0 && y < FModel.GetLineCount() ? FModel.Line(y) : TLineText();
    }

private:
    const TEditorModel& FModel;
};

} // namespace quillet
