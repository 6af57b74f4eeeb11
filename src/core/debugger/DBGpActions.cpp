/*
 * Turns debugger actions into ordered lists of commands and sends nothing itself. Whatever lets
 * the script go on is placed after the setup it depends on and before the requests that read the
 * new state. For a single line, the engine's reported breakpoints are compared with the wanted
 * state, and only the difference becomes commands.
 */
#include "core/debugger/DBGpActions.h"

#include "core/debugger/DBGpUri.h"

namespace quillet {

std::vector<TDBGpCommand> SessionStartCommands(const TDBGpLimits& limits,
                                               const std::vector<TDocBreakPoints>& documents,
                                               bool breakAtFirst) {
    std::vector<TDBGpCommand> out = MiscCommands(limits);
    for (const TDocBreakPoints& d : documents)
        for (const int line : d.Lines)
            out.push_back(TDBGpCommand::BreakpointSet(d.Path, line));
    // Must stay last: a script already running could pass lines whose breakpoints are not set yet.
    out.push_back(breakAtFirst ? TDBGpCommand::StepInto() : TDBGpCommand::Run());
    return out;
}

std::vector<TDBGpCommand> RefreshCommands() {
    return {TDBGpCommand::ContextGet(1), TDBGpCommand::ContextGet(0),
            TDBGpCommand::BreakpointList(), TDBGpCommand::StackGet()};
}

std::vector<TDBGpCommand> ActionCommands(TDBGpAction action) {
    std::vector<TDBGpCommand> out;
    switch (action) {
    case daRun:
        out.push_back(TDBGpCommand::Run());
        break;
    case daStepInto:
        out.push_back(TDBGpCommand::StepInto());
        break;
    case daStepOver:
        out.push_back(TDBGpCommand::StepOver());
        break;
    case daStepOut:
        out.push_back(TDBGpCommand::StepOut());
        break;
    }
    // The refresh follows the run or step, so that it asks for the state after the move, not
    // before it.
    const std::vector<TDBGpCommand> refresh = RefreshCommands();
    out.insert(out.end(), refresh.begin(), refresh.end());
    return out;
}

std::vector<const TBreakPoint*> FindBreakPoints(const TBreakPointList& list, const QString& path,
                                                int line) {
    // The pointers refer into list and hold only while it is neither changed nor destroyed.
    std::vector<const TBreakPoint*> out;
    for (const TBreakPoint& b : list)
        if (b.State && !b.Temporary && b.LineNo == line && SameFile(UriToFile(b.FileName), path))
            out.push_back(&b);
    return out;
}

std::vector<TDBGpCommand> BreakPointCommands(const TBreakPointList& list, const QString& path,
                                             int line, bool wanted) {
    const std::vector<const TBreakPoint*> found = FindBreakPoints(list, path, line);
    std::vector<TDBGpCommand> out;
    if (wanted && found.empty())
        out.push_back(TDBGpCommand::BreakpointSet(path, line));
    // Several breakpoints may match one line, and one left behind would still stop the script. The
    // ids are written into the commands, so the result does not depend on list.
    if (!wanted)
        for (const TBreakPoint* b : found)
            out.push_back(TDBGpCommand::BreakpointRemove(b->Id));
    return out;
}

} // namespace quillet
