#include "fuzz/fuzz_support.h"

#include "base/log.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace fuzz {

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);
    return lines;
}

void Require(bool holds, std::string_view what)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    // Bad input is expected to be reported, and a line for each would slow the fuzzer down. An error, though, says
    // that the game thinks itself at fault: each place that logs one is told once.
    base::SetPrintedLogLevel(base::LogLevel::Exception);
    static const base::LogHook errors([](const base::LogEntry& entry) {
        static std::set<std::string> places;
        if (entry.Level >= base::LogLevel::Error && places.insert(entry.PlaceText()).second)
            std::fprintf(stderr, "Logged error at %s: %s\n", entry.PlaceText().c_str(), entry.Message.c_str());
    });
    fuzz::SetUpFuzzing();
    return 0;
}
