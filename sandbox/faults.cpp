/*
 * Keeps a list of planned faults and hands them out request by request. The planning methods
 * append entries; Take uses the first one that fits the path and has uses left, and only without
 * one does Draw roll for a random fault. Used-up entries stay in the list with a count of 0 until
 * Clear.
 */
#include "sandbox/faults.h"

#include "sandbox/refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr double LongestStall = 40;

}  // namespace

void Faults::Fail(std::string path, int status, int times)
{
    const Refusal refusal(status >= Status::ServerError ? "ID_ERROR_SERVER_UNAVAIL" : "ID_ERROR_REFUSED", status);
    FailWith(std::move(path), refusal.ToJson(), times);
}

void Faults::Refuse(std::string_view pathAndStatus)
{
    // The last equals sign splits the text, so a path may hold others: "/a=b=503" gives "/a=b" and
    // 503.
    const size_t equals = pathAndStatus.rfind('=');
    const std::string status = equals == std::string_view::npos ? "" : std::string(pathAndStatus.substr(equals + 1));
    // Three digits at most, so std::stoi cannot overflow. Without an equals sign the status is
    // empty and fails here too.
    const bool isStatus = !status.empty() && status.size() <= 3
        && std::ranges::all_of(status, [](char c) { return c >= '0' && c <= '9'; });
    if (equals == 0 || !isStatus)
        throw std::invalid_argument(fmt::format("\"{}\" is no PATH=STATUS", pathAndStatus));
    Fail(std::string(pathAndStatus.substr(0, equals)), std::stoi(status), Always);
}

void Faults::FailWith(std::string path, base::Json error, int times)
{
    _waiting.push_back({std::move(path), {Fault::Kind::Fail, std::move(error)}, times});
}

void Faults::Stall(std::string path, double seconds, int times)
{
    _waiting.push_back({std::move(path), {Fault::Kind::Stall, seconds}, times});
}

void Faults::Drop(std::string path, int times)
{
    _waiting.push_back({std::move(path), {Fault::Kind::Drop}, times});
}

void Faults::LoseAnswer(std::string path, int times)
{
    _waiting.push_back({std::move(path), {Fault::Kind::LoseAnswer}, times});
}

void Faults::Replace(std::string path, std::string answer, int times)
{
    _waiting.push_back({std::move(path), {Fault::Kind::Replace, std::move(answer)}, times});
}

void Faults::AtRandom(double share, uint32_t seed)
{
    _share = share;
    _dice.seed(seed);
}

std::optional<Fault> Faults::Take(std::string_view path)
{
    // A "*" entry has no lower rank than an exact path: whichever was planned first is taken.
    const auto found = std::ranges::find_if(_waiting,
        [&](const Waiting& waiting) { return waiting.Times > 0 && (waiting.Path == path || waiting.Path == "*"); });
    if (found == _waiting.end())
        return Draw();
    --found->Times;
    return found->Planned;
}

std::optional<Fault> Faults::Draw()
{
    // The roll runs from 0 up to but not including 1, so a share of 1 always hits. A share of 0
    // returns before any roll.
    if (_share <= 0 || std::uniform_real_distribution<double>()(_dice) >= _share)
        return std::nullopt;
    switch (std::uniform_int_distribution<int>(0, 2)(_dice)) {
    case 0:
        return Fault{Fault::Kind::Fail, Refusal("ID_ERROR_SERVER_UNAVAIL", Status::ServerError).ToJson()};
    case 1:
        return Fault{Fault::Kind::Stall, std::uniform_real_distribution<double>(1, LongestStall)(_dice)};
    default:
        return Fault{Fault::Kind::Drop};
    }
}

}  // namespace sandbox
