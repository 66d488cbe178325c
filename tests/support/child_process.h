#pragma once

#include <cstdio>
#include <string>
#include <vector>

/// Another program, which runs until it ends or this goes out of scope.
class ChildProcess {
public:
    /// The path of one of our own programs, such as "zanth-sandbox".
    static std::string OwnProgram(std::string_view name);

    /// The program is looked for on the PATH. Throws when it cannot be started.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the next line that it prints. Empty once it has ended.
    std::string ReadLine();
    void WriteLine(const std::string& line);
    /// Lets it find the end of its standard input.
    void CloseInput();
    /// Waits until it ends, and returns its exit status.
    int Wait();
    /// Ends it without warning, as a crash would.
    void Kill();
    /// Stops it where it stands, as a machine that hangs would, and lets it go on.
    void Stop();
    void Continue();

private:
    int _id = 0;
    int _input = -1;
    FILE* _output = nullptr;
};
