#pragma once

#include "base/json.h"

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace sandbox {

/// Something that a test makes go wrong with a request.
struct Fault {
    enum class Kind { Fail, Stall, Drop, LoseAnswer, Replace };

    Kind What = Kind::Fail;
    /// The error record, the seconds to stall, or the text of the answer.
    base::Json Detail{};
};

/// The faults that wait for the next requests to a path. The path "*" stands for all of them, documents included.
class Faults {
public:
    static constexpr int Always = std::numeric_limits<int>::max();

    /// Answers with an error of that status, without serving the request.
    void Fail(std::string path, int status, int times = 1);
    /// The same with a whole error record.
    void FailWith(std::string path, base::Json error, int times = 1);
    /// Serves the request only after that many seconds. Simulated time runs on meanwhile.
    void Stall(std::string path, double seconds, int times = 1);
    /// Closes the connection without serving the request.
    void Drop(std::string path, int times = 1);
    /// Serves the request, then closes the connection without answering.
    void LoseAnswer(std::string path, int times = 1);
    /// Answers with this text in place of an envelope, without serving the request.
    void Replace(std::string path, std::string answer, int times = 1);
    /// Fails every request to a path with a status, from the text "PATH=STATUS" as a command line gives it.
    /// Throws `std::invalid_argument` for any other text.
    void Refuse(std::string_view pathAndStatus);
    /// Makes that share of the requests that nothing else was planned for fail, stall or be dropped, at random.
    /// The seed makes the draws repeatable, as far as the requests come in the same order.
    void AtRandom(double share, uint32_t seed);
    void Clear()
    {
        _waiting.clear();
        _share = 0;
    }

    /// The oldest fault that waits for the path.
    std::optional<Fault> Take(std::string_view path);

private:
    struct Waiting {
        std::string Path;
        Fault Planned;
        int Times;
    };

    std::optional<Fault> Draw();

    std::vector<Waiting> _waiting;
    double _share = 0;
    std::mt19937 _dice;
};

}  // namespace sandbox
