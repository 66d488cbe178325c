/*
 * Checks what log hooks are told, and that an error logged in a test fails it unless an
 * ExpectedError announced it.
 */
#include "base/log.h"

#include "base/error.h"
#include "tests/support/expected_error.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Log, TellsHooksWhereAnErrorWasRaised)
{
    std::vector<LogEntry> heard;
    const LogHook hook([&](const LogEntry& entry) {
        heard.push_back(entry);
        // Logging inside the hook must not call it again; two entries are expected, not an endless
        // recursion.
        LogInfo("from inside the hook");
    });
    const ExpectedError expected("broken");
    const Error error("broken");
    LogException(error, "Loading");
    LogWarning("{} of {}", 1, "two");

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Message, "Loading: broken");
    EXPECT_EQ(heard[0].Place.line(), error.Place().line());
    EXPECT_EQ(heard[1].Message, "1 of two");
    // Counts source lines: the warning must stay exactly two lines below the construction of the
    // error.
    EXPECT_EQ(heard[1].Place.line(), error.Place().line() + 2);
}

TEST(Log, AnErrorFailsTheTestUnlessItIsExpected)
{
    // With no arguments the braces are plain text, not a field.
    EXPECT_NONFATAL_FAILURE(LogError("a {surprise}"), "a {surprise}");
    EXPECT_NONFATAL_FAILURE(ExpectedError("never comes"), "never comes");
}

}  // namespace
}  // namespace base
