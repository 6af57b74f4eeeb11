// The editor's structure work and reference links: the two timers that run
// the structure scanner after the text has been quiet, the publish of a
// finished tree into the Class View, and the link and jump of reference
// navigation. What to do at each tick is the core's decision
// (TStructureWork); this file only drives the timers and the view.
#include "core/editor/References.h"
#include "ui/app/ClassView.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QCoreApplication>
#include <QTimer>

namespace quillet {

void TPHPEdit::InitStructure() {
    TStructureWork& work = FModel.FStructure;
    // A run over a large file lets input, timers and a close of this
    // editor run every hundred lines, as a text pass does.
    work.Scanner().FOnYield = [] { QCoreApplication::processEvents(); };
    connect(FTreeTimer, &QTimer::timeout, this, &TPHPEdit::ProcTreeTimer);
    connect(FClassFuncTimer, &QTimer::timeout, this, &TPHPEdit::ProcClassFunc);
}

void TPHPEdit::StructurePassEnd() {
    // A pass ended by the close schedules nothing for a closing editor.
    if (FModel.FScanner.Terminated())
        return;
    TStructureWork& work = FModel.FStructure;
    work.FClassFuncWaitTick = 0;
    FClassFuncTimer->start();
    if (FClassView && !work.FSuspendTree) {
        work.FTreeScanWaitTick = 0;
        FTreeTimer->start();
    }
}

void TPHPEdit::StartTreeWait() {
    FModel.FStructure.FTreeScanWaitTick = 0;
    FTreeTimer->start();
}

namespace {

// Follows a tick's answer on its timer; true when a run is due now.
bool RunDue(QTimer* timer, TStructureWork::TTick tick) {
    if (tick == TStructureWork::tkWait)
        return false;
    timer->stop();
    return tick == TStructureWork::tkRun;
}

} // namespace

void TPHPEdit::ProcTreeTimer() {
    TStructureWork& work = FModel.FStructure;
    if (!RunDue(FTreeTimer, work.TreeTick(FClassView != nullptr)))
        return;
    // The view stays attached while the run is in progress (hiding the
    // Class View detaches only editors that are not in a run).
    if (work.RunTree() && FClassView)
        FClassView->Publish(work.Tree());
    Update();
}

void TPHPEdit::ProcClassFunc() {
    if (RunDue(FClassFuncTimer, FModel.FStructure.ClassFuncTick()))
        FModel.FStructure.RunClassFunc();
}

void TPHPEdit::SetFollowRef(int Line, int PosFrom, int PosTo, const QString& Ident, bool Move) {
    FFollowRefLine = Line;
    FFollowRefPosFrom = PosFrom;
    FFollowRefPosTo = PosTo;
    FFollowStr = Ident;
    FFollowRef = Move;
    FPaintBox->Invalidate();
}

void TPHPEdit::RefJumpTo(int, int Y, int BackDocID, int BackY) {
    // A declaration line from a list older than the text: the last line.
    const int line = RefTargetLine(Y, FModel.GetLineCount());
    ScrollTo(line);
    FHorzScrollBar->setValue(0);
    FBackDocID = BackDocID;
    FBackY = BackY;
    FBackRefY = line;
    Update();
}

} // namespace quillet
