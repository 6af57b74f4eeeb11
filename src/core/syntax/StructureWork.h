// The structure work of one editor: its structure scanner over the text
// scanner's records, the tree its ScanTree runs fill, and the two waits that
// keep the runs off the typing path. The editor's timers tick every
// TimerInterval milliseconds and ask TreeTick and ClassFuncTick what to do;
// every decision is made here, so it is tested without a display.
//
// A run yields through Scanner().FOnYield. The editor must outlive a run in
// progress (InRun()): a close waits for it, as it waits for a text pass.
#pragma once

#include "core/syntax/Scanner.h"
#include "core/syntax/StructureScanner.h"
#include "core/syntax/StructureTree.h"
#include "core/text/StringList.h"

namespace quillet {

class TStructureWork {
public:
    static constexpr int TimerInterval = 150;
    // Milliseconds of quiet before a tree run and a name run start.
    static constexpr int TreeQuiet = 2000;
    static constexpr int ClassFuncQuiet = 1000;

    // Both stay owned by the editor. A run ends when text's pass restarts,
    // when text is terminated (the document is closing) and, for the tree,
    // when FSuspendTree is set.
    TStructureWork(const TScanner& text, const TStringList& lines);
    TStructureWork(const TStructureWork&) = delete;
    TStructureWork& operator=(const TStructureWork&) = delete;

    // What a tick asks of its timer: go on waiting, stop, or stop and run.
    enum TTick { tkWait, tkStop, tkRun };

    // Milliseconds waited since the last reset.
    int FTreeScanWaitTick = 0;
    int FClassFuncWaitTick = 0;
    // The document is not the active one: no tree run starts for it and a
    // run in progress ends at its next line.
    bool FSuspendTree = false;

    // A key press or the end of a text pass: both waits start again.
    void ResetWaits() {
        FTreeScanWaitTick = 0;
        FClassFuncWaitTick = 0;
    }

    // One tick of the tree timer; hasView: a Class View is attached. After
    // the quiet time: without a view or while suspended the timer stops; a
    // run in progress is ended at its next line and the timer stays on, so
    // that a fresh run follows; a text pass in progress is waited for.
    TTick TreeTick(bool hasView);
    // One tick of the name timer: after its quiet time it runs unless a
    // text pass or a name run is in progress.
    TTick ClassFuncTick();

    // One ScanTree from line 0 into Tree(). True when the tree is to be
    // shown: a run that ended because the document is closing shows
    // nothing, and neither does a run refused as busy.
    bool RunTree();
    // One ScanClassFunc; the lists change only when it finishes.
    TStructureRunEnd RunClassFunc() { return FStructure.ScanClassFunc(); }
    // A run of either kind is in progress (inside one of its yields).
    bool InRun() const { return FStructure.InScanTree() || FStructure.InScanClassFunc(); }
    bool InScanTree() const { return FStructure.InScanTree(); }

    TStructureScanner& Scanner() { return FStructure; }
    const TStructureScanner& Scanner() const { return FStructure; }
    // The tree the runs fill; a view that shows it takes it over whole
    // (swapping its own in), so the storage is used again by the next run.
    TStructureTree& Tree() { return FTree; }
    TStructureRunEnd LastTreeEnd() const { return FLastTreeEnd; }

private:
    const TScanner& FText;
    TStringListLines FLines;
    TStructureScanner FStructure;
    TStructureTree FTree;
    TStructureRunEnd FLastTreeEnd = sreFinished;
};

} // namespace quillet
