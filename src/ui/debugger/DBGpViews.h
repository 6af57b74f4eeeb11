// What the debugger client needs from the rest of the program, as two small
// interfaces: the workspace of open documents (the main window) and the
// views of the debug panel that show the engine's answers (context trees,
// watches, stack, breakpoints). Every view hook does nothing by default, so
// the client works, and is tested, without the views.
#pragma once

#include "core/debugger/DBGpContextTree.h"
#include "core/debugger/DBGpSession.h"

#include <QMetaType>
#include <QString>

#include <vector>

namespace quillet {

// One watch: an expression, for the document it was added in. Id stays the
// watch's own for the program's run, so a row and an answer find their
// watch whatever was deleted before it.
struct TWatch {
    QString FileName;
    QString WatchName;
    int Id = 0;
};

// What a command carries to its answer (TDBGpCommand::Tag). The answers of
// property_get are matched by transaction, never by name: the engine names
// "counter" "$counter" and sends errors without a name.
struct TWatchTag {
    int WatchId = 0;
    int Generation = 0; // of the watch rows it was asked for
    QString WatchName;
    bool Global = false; // asked in the global context, after error 300
};
struct TEvalTag {
    QString Expression; // as typed
};
struct TTreeTag {
    int Context = 0; // the tree: 0 local, 1 global
    TContextFetch Fetch;
};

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
    // property_get of a watch or of a tree node: sent's Tag says which.
    virtual void PropertyAnswer(TDBGpWSocket* /*conn*/, const TDBGpResponse& /*answer*/,
                                const TDBGpSent& /*sent*/) {}
    virtual void EvalAnswer(TDBGpWSocket* /*conn*/, const TDBGpResponse& /*answer*/,
                            const TDBGpSent& /*sent*/) {}
    // A document without session was selected: the trees, the stack and the
    // breakpoint view empty (the watch rows follow the document anyway).
    virtual void ClearContexts() {}
    // Trees, watches, stack and breakpoint view empty.
    virtual void ClearViews() {}
    // The watch rows of the active document, in list order; their values
    // follow as the answers to property_get tagged with this generation.
    virtual void ShowWatches(const std::vector<TWatch>& /*watches*/, int /*generation*/) {}
};

} // namespace quillet

Q_DECLARE_METATYPE(quillet::TWatchTag)
Q_DECLARE_METATYPE(quillet::TEvalTag)
Q_DECLARE_METATYPE(quillet::TTreeTag)
