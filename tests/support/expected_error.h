#pragma once

#include <string>

/// Any error that reaches the log fails the running test. This declares one that should: while it lives, errors
/// containing the text are accepted, and the test fails if none came.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;

    /// How many matching errors have been logged so far.
    int Count() const;

    /// Counts the message if it matches.
    bool Accept(const std::string& message);

private:
    std::string _text;
    int _count = 0;
};
