// The exit statuses of the command line, shared by every command.
#pragma once

namespace yolt::cli {

inline constexpr int kExitSuccess = 0;  // something was (or would be) renamed, nothing failed
inline constexpr int kExitFailure = 1;  // a file failed, or the run was refused as too large
inline constexpr int kExitUsage = 2;    // the command line or the rule is wrong
inline constexpr int kExitNothing = 3;  // nothing was a target, or there was nothing to undo

}  // namespace yolt::cli
