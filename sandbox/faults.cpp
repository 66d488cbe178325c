#include "sandbox/faults.h"

#include "sandbox/refusal.h"

#include <algorithm>

namespace sandbox {

void Faults::Fail(std::string path, int status, int times)
{
    const Refusal refusal(status >= Status::ServerError ? "ID_ERROR_SERVER_UNAVAIL" : "ID_ERROR_REFUSED", status);
    FailWith(std::move(path), refusal.ToJson(), times);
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

std::optional<Fault> Faults::Take(std::string_view path)
{
    const auto found = std::ranges::find_if(_waiting,
        [&](const Waiting& waiting) { return waiting.Times > 0 && (waiting.Path == path || waiting.Path == "*"); });
    if (found == _waiting.end())
        return std::nullopt;
    --found->Times;
    return found->Planned;
}

}  // namespace sandbox
