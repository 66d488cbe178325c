/*
 * Starts a program with its standard input and output tied to this process, exchanges lines with
 * it, and controls it by signals. The process id and the input descriptor are reset once used up,
 * which lets the destructor repeat a kill or a close that a test has already done.
 */
#include "tests/support/child_process.h"

#include "base/error.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

std::string ChildProcess::OwnProgram(std::string_view name)
{
    // The link names the running binary, so the sibling is found whatever the working directory
    // is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Unlike a pipe, a socket can be written to without a signal when the child has died.
    int input[2];
    // Close-on-exec keeps our ends out of the child; the copies made by dup2 below do not inherit
    // the flag.
    if (pipe2(ends, O_CLOEXEC) != 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
        throw base::Error("No pipe for " + command[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    const int failure = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While we held the writing end, reading would never meet the end of the output.
    close(ends[1]);
    close(input[0]);
    _input = input[1];
    // The destructor does not run when a constructor throws, so our ends are closed here.
    if (failure) {
        CloseInput();
        close(ends[0]);
        throw base::Error("Cannot start " + command[0]);
    }
    _output = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess()
{
    Kill();
    CloseInput();
    fclose(_output);
}

void ChildProcess::WriteLine(const std::string& line)
{
    const std::string bytes = line + '\n';
    if (send(_input, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw base::Error("The program no longer reads its input");
}

void ChildProcess::CloseInput()
{
    if (_input >= 0)
        close(std::exchange(_input, -1));
}

std::string ChildProcess::ReadLine()
{
    std::string line;
    for (int character; (character = fgetc(_output)) != EOF && character != '\n';)
        line += static_cast<char>(character);
    return line;
}

int ChildProcess::Wait()
{
    int status = 0;
    // Clearing the id keeps later signals from reaching a process that has been given the same
    // number.
    if (_id)
        waitpid(std::exchange(_id, 0), &status, 0);
    // An exit with 3 gives 3, a death by signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Stop()
{
    if (_id)
        kill(_id, SIGSTOP);
}

void ChildProcess::Continue()
{
    if (_id)
        kill(_id, SIGCONT);
}

void ChildProcess::Kill()
{
    // This signal ends a stopped process too, so the wait that follows cannot hang on one.
    if (_id)
        kill(_id, SIGKILL);
    Wait();
}
