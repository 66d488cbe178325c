/*
 * Turns logged errors into test failures unless a living ExpectedError accepts them. A log hook
 * asks the registered expectations about each error; they register themselves when built and leave
 * when destroyed. One lock guards the list and the counts, as errors may come from other threads.
 */
#include "tests/support/expected_error.h"

#include "base/log.h"
#include "base/text.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

std::recursive_mutex expectationsLock;
std::vector<ExpectedError*> expectations;

bool IsExpected(const std::string& message)
{
    const std::scoped_lock lock(expectationsLock);
    bool expected = false;
    // Each expectation sees the message, even after a match: "disk full" counts for one that wants
    // "disk" and for another that wants "full".
    for (ExpectedError* expectation : expectations)
        expected |= expectation->Accept(message);
    return expected;
}

const base::LogHook failOnError([](const base::LogEntry& entry) {
    if (entry.Level >= base::LogLevel::Error && !IsExpected(entry.Message))
        ADD_FAILURE_AT(entry.Place.file_name(), static_cast<int>(entry.Place.line())) << "Logged: " << entry.Message;
});

}  // namespace

ExpectedError::ExpectedError(std::string text)
    : _text(std::move(text))
{
    const std::scoped_lock lock(expectationsLock);
    expectations.push_back(this);
}

ExpectedError::~ExpectedError()
{
    const std::scoped_lock lock(expectationsLock);
    std::erase(expectations, this);
    EXPECT_GT(_count, 0) << "No error containing \"" << _text << "\" was logged";
}

int ExpectedError::Count() const
{
    const std::scoped_lock lock(expectationsLock);
    return _count;
}

// Takes no lock itself; IsExpected holds it during the call.
bool ExpectedError::Accept(const std::string& message)
{
    const bool matches = base::Contains(message, _text);
    _count += matches ? 1 : 0;
    return matches;
}
