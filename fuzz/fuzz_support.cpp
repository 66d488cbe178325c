#include "fuzz/fuzz_support.h"

#include "base/log.h"

#include <cstdio>
#include <cstdlib>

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
    // Bad input is expected to be reported, and a line for each would slow the fuzzer down.
    base::SetPrintedLogLevel(base::LogLevel::Exception);
    fuzz::SetUpFuzzing();
    return 0;
}
