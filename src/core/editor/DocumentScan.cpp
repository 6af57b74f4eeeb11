/*
 * Fills a model with a document's lines, then readies its scanner with the keyword lists and scan
 * mode. Both loaders share that preparation, and only LoadAndScan goes on to run the pass.
 */
#include "core/editor/DocumentScan.h"

#include "core/text/DocumentFile.h"

namespace quillet {

namespace {
void PrepareScanner(TEditorModel& model, TScanMode mode, const TKeywordLists& lists) {
    TScanner& scanner = model.FScanner;
    scanner.AssignScanList(lists);
    scanner.SetScanMode(mode);
    scanner.PrepareForLoad();
}
} // namespace

void LoadDocument(TEditorModel& model, const QString& path, TScanMode mode,
                  const TKeywordLists& lists) {
    model.LoadFromFile(path);
    // Not reached when the load raises, so the text kept then is not prepared for another mode.
    PrepareScanner(model, mode, lists);
}

void LoadDocumentBytes(TEditorModel& model, const QByteArray& bytes, TScanMode mode,
                       const TKeywordLists& lists) {
    TStringList lines;
    LoadDocumentBuffer(bytes, lines);
    model.LoadLines(std::move(lines));
    PrepareScanner(model, mode, lists);
}

void LoadAndScan(TEditorModel& model, const QString& path, TScanMode mode,
                 const TKeywordLists& lists) {
    LoadDocument(model, path, mode, lists);
    model.FScanner.GoScan();
}

} // namespace quillet
