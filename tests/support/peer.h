#pragma once

#include "base/json.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

#include <optional>

/// A real game in a process of its own, driven by `zanth-drive`'s commands. Its time passes only during commands, so
/// two can be kept in step.
class Peer {
public:
    /// Starts it against the server, or its built-in sandbox when that is empty, and agrees to the consent prompt.
    /// `options` go on its command line.
    Peer(std::string program, std::string server, std::vector<std::string> options = {});

    /// Kills it, and starts it again with what it has saved.
    void Restart();
    void Kill() { _process.reset(); }
    void Begin(const std::string& command) { _process->WriteLine(command); }
    /// What the command has printed. Throws when it failed.
    std::string End();
    std::string Do(const std::string& command)
    {
        Begin(command);
        return End();
    }

    base::Json Battle() { return base::Json::Parse(Do("battle")); }
    /// Whether some object on its screen shows exactly this text.
    bool Shows(std::string_view text);
    /// Whether an object whose path holds `name` shows text or takes a tap.
    bool Has(std::string_view name) { return Do("tree").find(name) != std::string::npos; }

    /// False when the game has logged an error.
    bool Quit();

private:
    TempFolder _folder;
    std::vector<std::string> _command;
    std::optional<ChildProcess> _process;
};
