/*
 * Declares the command-line options and holds their values, with the initial values standing for
 * options that were not given. The parser keeps references to the fields, so the object that
 * `AddTo` was called on must stay where it is until parsing is over.
 */
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

/// What the command line of `zanth` and of `zanth-drive` says.
struct LaunchOptions {
    /// Reads "1280x720".
    static std::optional<glm::ivec2> ParseSize(std::string_view text);

    /// Declares the options to a `CLI::App`, which only the programs' main files know.
    template<class CommandLine>
    void AddTo(CommandLine& commandLine)
    {
        // The two literals are joined at compile time, so `ZANTH_VERSION` must be defined as a
        // quoted text.
        commandLine.set_version_flag("--version", "Zanth " ZANTH_VERSION);
        commandLine.add_option("--server", Server, "The server-configuration document; a built-in sandbox otherwise")
            ->type_name("URL");
        // The check sees the text before it is converted, and an empty answer accepts it. "0" is
        // refused, so the field is 0 only when the option is left out.
        commandLine
            .add_option("--socket-io", SocketIo,
                "The server's socket.io: 2 for 2.x, 4 for 3.x and 4.x (the setting server.socket_io otherwise; the "
                "built-in sandbox speaks 2)")
            ->type_name("2|4")
            ->check([](const std::string& text) { return text == "2" || text == "4" ? "" : "give 2 or 4"; });
        commandLine.add_option("--data-dir", DataDir, "Where to keep saved data and downloads")->type_name("DIR");
        // Bound to no variable, as `Size` is filled by `each`. The check is declared before it and
        // runs first, so a text that `ParseSize` refuses does not reach the dereference.
        commandLine.add_option("--size", "The size of the picture (1280x720)")
            ->type_name("WxH")
            ->expected(1)
            ->check([](const std::string& text) { return ParseSize(text) ? "" : "give it like 1280x720"; })
            ->each([this](const std::string& text) { Size = *ParseSize(text); });
        commandLine.add_option("--lang", Language, "The language, in place of the system's")->type_name("CODE");
        commandLine.add_flag("--no-tutorial", NoTutorial, "Skip the tutorial");
        commandLine.add_flag("--launcher", Launcher, "Start in the developer launcher");
    }

    // Empty when the option is not given, which means the built-in sandbox.
    std::string Server;
    /// 0 leaves it to the settings.
    int SocketIo = 0;
    std::string DataDir;
    // The help text of "--size" names this default; change both together.
    glm::ivec2 Size{1280, 720};
    // Empty leaves the choice to the system's language.
    std::string Language;
    bool NoTutorial = false;
    bool Launcher = false;
};
