#pragma once

#include <functional>
#include <iosfwd>

namespace drive {

/// What each command takes and does, for `--help`.
std::string CommandHelp();

/// Has the `Driver` carry out one command a line, and answers each with a last line "ok" or "error: why".
/// `startGame` is called before the first command, unless that shows something alone. Returns whether all went well.
bool RunCommands(std::istream& commands, std::ostream& answers, const std::function<void()>& startGame);

}  // namespace drive
