/*
 * Drives a child process by lines of text: a command goes in, and its output is read up to a line
 * that says `ok`. The command line is built once and names the same data folder at each restart,
 * so saves carry over and consent is given only in the constructor.
 */
#include "tests/support/peer.h"

#include "base/error.h"

Peer::Peer(std::string program, std::string server, std::vector<std::string> options)
    : _command{std::move(program), "--no-tutorial", "--data-dir", _folder.Path()}
{
    if (!server.empty())
        _command.insert(_command.end(), {"--server", std::move(server)});
    _command.insert(_command.end(), options.begin(), options.end());
    Restart();
    for (const char* command : {"wait ConsentToggle", "run 1", "tap ConsentToggle", "tap ConsentButton", "run 5"})
        Do(command);
}

void Peer::Restart()
{
    Kill();
    _process.emplace(_command);
}

std::string Peer::End()
{
    std::string printed;
    // An empty line counts as a failure too, not as output.
    for (std::string line; (line = _process->ReadLine()) != "ok"; printed += line + '\n') {
        if (line.empty() || line.starts_with("error"))
            throw base::Error("A peer has failed: " + line);
    }
    return printed;
}

bool Peer::Shows(std::string_view text)
{
    const std::string tree = Do("tree");
    for (size_t start = 0, end; start < tree.size(); start = end + 1) {
        // `End()` closes every line with a newline, so this search succeeds. Without one, `end +
        // 1` would wrap to 0 and the loop would start over.
        end = tree.find('\n', start);
        const std::string_view line = std::string_view(tree).substr(start, end - start);
        if (const size_t tab = line.rfind('\t'); tab != line.npos && line.substr(tab + 1) == text)
            return true;
    }
    return false;
}

bool Peer::Quit()
{
    _process->CloseInput();
    return _process->Wait() == EXIT_SUCCESS;
}
