// exit_status.h - the one table of exit statuses of the panel host's
// programs, orrin-host (every command) and orrin-panel:
//   0  done as asked
//   1  a verdict or comparison said no (render --compare: the picture differs)
//   2  bad usage or an input that cannot be read (an option, a script line,
//      a Panel.cfg that cannot be used, a module that does not load)
//   3  done, but something was left out (each on standard error)
#pragma once

namespace orrin::host {

enum ExitStatus : int {
    kExitDone = 0,
    kExitSaidNo = 1,
    kExitBadInput = 2,
    kExitLeftOut = 3,
};

// The table as each program's usage ends it.
inline constexpr const char* kExitStatusUsage =
    "exit status: 0 done as asked; 1 a verdict or comparison said no; 2 bad usage or an\n"
    "unreadable input; 3 done, but something was left out (named on standard error)\n";

}  // namespace orrin::host
