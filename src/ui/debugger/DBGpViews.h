// What the debugger client needs from the rest of the program, as two small
// interfaces: the workspace of open documents (the main window) and the
// views of the debug panel that show the engine's answers (context trees,
// watches, stack, breakpoints). Every view hook does nothing by default, so
// the client works, and is tested, without the views.
#pragma once

#include "core/debugger/DBGpSession.h"

#include <QString>

#include <vector>

namespace quillet {

class TPHPEdit;
class TDBGpWSocket;

class TDBGpWorkspace {
public:
    virtual ~TDBGpWorkspace() = default;
    // The open documents in workspace order; closing ones are left out.
    virtual std::vector<TPHPEdit*> DebugDocuments() const = 0;
    // The document with this ID, nullptr for a closed or closing one.
    virtual TPHPEdit* DebugDocument(int docID) const = 0;
    // The selected document, nullptr when no tab is open.
    virtual TPHPEdit* ActiveDocument() const = 0;
    // Selects the document's tab; the tab selection hands it back to the
    // client (TDBGpServer::DebugChoiceTab).
    virtual void SelectDocument(TPHPEdit* edit) = 0;
    // Opens a file in a new tab and selects it; nullptr, with the reason in
    // error, when it cannot be read.
    virtual TPHPEdit* OpenDocument(const QString& path, QString& error) = 0;
};

class TDBGpViews {
public:
    virtual ~TDBGpViews() = default;
    // context_get: "1" the global context, "0" the local one.
    virtual void ContextAnswer(TDBGpWSocket* /*conn*/, const TDBGpResponse& /*answer*/) {}
    // Error 301 for context_get: no stack frame, the local tree empties.
    virtual void ClearLocalContext() {}
    // breakpoint_list; the connection's BreakPointList() holds the list.
    virtual void BreakPointListAnswer(TDBGpWSocket* /*conn*/, const TDBGpResponse& /*answer*/) {}
    virtual void StackAnswer(TDBGpWSocket* /*conn*/, const TDBGpResponse& /*answer*/) {}
    // property_get of a watch: sent's Tag holds the watch's index.
    virtual void PropertyAnswer(TDBGpWSocket* /*conn*/, const TDBGpResponse& /*answer*/,
                                const TDBGpSent& /*sent*/) {}
    virtual void EvalAnswer(TDBGpWSocket* /*conn*/, const TDBGpResponse& /*answer*/,
                            const TDBGpSent& /*sent*/) {}
    // Both context trees empty (a document without session was selected).
    virtual void ClearContexts() {}
    // Trees, watches, stack and breakpoint view empty.
    virtual void ClearViews() {}
    // The watch rows of the active document: indexes into the watch list,
    // in list order; their values follow as property_get answers.
    virtual void ShowWatches(const std::vector<int>& /*watches*/) {}
};

} // namespace quillet
