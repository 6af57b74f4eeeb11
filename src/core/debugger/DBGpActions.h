// The command sequences of the debugger's actions: what a session start
// queues, what run and the steps queue with the requests that refresh the
// views behind them.
#pragma once

#include "core/debugger/DBGpCommand.h"
#include "core/debugger/DBGpConfig.h"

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

} // namespace quillet
