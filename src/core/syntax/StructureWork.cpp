/*
 * Decides on each timer tick whether a structure run may start, and carries out the tree run.
 * Nothing here sets the wait counters back, so once past the quiet time each further tick decides
 * anew until ResetWaits is called.
 */
#include "core/syntax/StructureWork.h"

namespace quillet {

TStructureWork::TStructureWork(const TScanner& text, const TStringList& lines)
    : FText(text), FLines(lines), FStructure(text.LineStates(), FLines) {
    FStructure.FPassGeneration = [this] { return FText.PassGeneration(); };
    FStructure.FTerminated = [this] { return FText.Terminated(); };
    FStructure.FTreeSuspended = [this] { return FSuspendTree; };
}

TStructureWork::TTick TStructureWork::TreeTick(bool hasView) {
    FTreeScanWaitTick += TimerInterval;
    // At 150 ms a tick, the 14th (2100) is the first to get past 2000.
    if (FTreeScanWaitTick <= TreeQuiet)
        return tkWait;
    if (FText.Terminated() || !hasView || FSuspendTree)
        return tkStop;
    if (FStructure.InScanTree()) {
        // The run is behind the text: it ends at its next line, and the
        // next tick starts a fresh one.
        FStructure.LineNoTr = int(FText.LineStates().size());
        return tkWait;
    }
    return FText.InScan() ? tkWait : tkRun;
}

TStructureWork::TTick TStructureWork::ClassFuncTick() {
    FClassFuncWaitTick += TimerInterval;
    if (FClassFuncWaitTick <= ClassFuncQuiet)
        return tkWait;
    if (FText.Terminated())
        return tkStop;
    return FText.InScan() || FStructure.InScanClassFunc() ? tkWait : tkRun;
}

bool TStructureWork::RunTree() {
    // A call from inside a run's yield must not reset the scanner under that run.
    if (FStructure.InScanTree())
        return false;
    FStructure.ResetTreeScaner();
    FLastTreeEnd = FStructure.ScanTree(FTree);
    return FLastTreeEnd != sreTerminated && FLastTreeEnd != sreBusy;
}

} // namespace quillet
