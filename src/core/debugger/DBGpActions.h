// The command sequences of the debugger's actions: what a session start
// queues, what run and the steps queue with the requests that refresh the
// views behind them.
#pragma once

#include "core/debugger/DBGpCommand.h"
#include "core/debugger/DBGpConfig.h"
#include "core/debugger/DBGpResponse.h"

#include <vector>

namespace quillet {

// One open document's breakpoint lines (1-based, in the order added).
struct TDocBreakPoints {
    QString Path;
    std::vector<int> Lines;
};

enum TDBGpAction { daRun, daStepInto, daStepOver, daStepOut };

// The limits, one breakpoint_set per line of every document in order, then
// step_into (break at the first line) or run.
std::vector<TDBGpCommand> SessionStartCommands(const TDBGpLimits& limits,
                                               const std::vector<TDocBreakPoints>& documents,
                                               bool breakAtFirst);
// The requests behind every action and a tab change: the global context,
// the local context, the breakpoint list and the stack.
std::vector<TDBGpCommand> RefreshCommands();
// The action's command followed by the refresh requests.
std::vector<TDBGpCommand> ActionCommands(TDBGpAction action);

// The engine breakpoints of a document's line: same file (canonical paths of
// the URIs) and line. One-shot breakpoints of "Run to cursor" are not the
// user's and are left out: temporary ones, and disabled ones, which is what
// they become once hit (the client disables nothing else).
std::vector<const TBreakPoint*> FindBreakPoints(const TBreakPointList& list, const QString& path,
                                                int line);
// What brings the engine in step with a strip click: wanted says whether the
// line now has its circle. A breakpoint_set when it is wanted and the engine
// has none, a breakpoint_remove for each one it has when it is not; empty
// when the engine already agrees.
std::vector<TDBGpCommand> BreakPointCommands(const TBreakPointList& list, const QString& path,
                                             int line, bool wanted);

} // namespace quillet
