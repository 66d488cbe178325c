#pragma once

#include "client/response_error.h"
#include "tests/support/engine_test.h"

#include <variant>

/// Catches the end of a call to the back end.
///
///     Answer<Ptr<User>> answer;
///     Users()->CheckDailyRewards(answer.Done());
///     EXPECT_EQ(answer.Result()->MonthlyLogins, 1);
template<class... T>
class Answer {
public:
    using Value = std::tuple_element_t<0, std::tuple<T..., std::monostate>>;

    Completion<T...> Done() const
    {
        return [state = _state](
                   Ptr<ResponseError> error, T... result) { *state = {state->Calls + 1, error, Value(result...)}; };
    }

    /// These run frames until the answer is there. `Result` and `Wait` fail the test when it is an error.
    Ptr<ResponseError> Error() const
    {
        EngineTest::RunUntil([this] { return Calls() > 0; }, Patience);
        return _state->Error;
    }

    Value Result() const
    {
        Wait();
        return _state->Result;
    }

    void Wait() const { EXPECT_FALSE(Error()) << Error()->statusCode << " " << Error()->message; }

    int Calls() const { return _state->Calls; }

private:
    /// Enough for three attempts that all time out.
    static constexpr double Patience = 300;

    struct State {
        int Calls = 0;
        Ptr<ResponseError> Error;
        Value Result{};
    };

    Ptr<State> _state = New<State>();
};
