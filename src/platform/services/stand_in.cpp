#include "platform/services/stand_in.h"

#include "platform/storage/settings.h"
#include "platform/timer.h"

#include <deque>

namespace platform::StandIn {
namespace {

constexpr size_t MostCallsKept = 512;

struct Call {
    std::string Name;
    base::Json Arguments;
};

std::deque<Call> calls;
std::vector<Timer> dueAnswers;
Session session;

}  // namespace

Session& State()
{
    return session;
}

void Record(std::string_view call, base::Json arguments)
{
    // Tested before the push, so the log stays within 512: the 513th call drops the first.
    if (calls.size() == MostCallsKept)
        calls.pop_front();
    calls.push_back({std::string(call), std::move(arguments)});
}

List<base::Json> Calls(std::string_view call)
{
    List<base::Json> found;
    for (const Call& recorded : calls) {
        if (recorded.Name == call)
            found.Add(recorded.Arguments);
    }
    return found;
}

void Answer(std::function<void()> answer, double afterSeconds)
{
    // Handles of answers that have run are dropped, so that the list does not grow with them.
    std::erase_if(dueAnswers, [](const Timer& timer) { return !timer.IsPending(); });
    dueAnswers.push_back(Timer::After(afterSeconds, std::move(answer)));
}

std::string SandboxUrl()
{
    constexpr std::string_view Loopback = "http://127.0.0.1:";
    const std::string server = Settings::GetString("server.configuration_url");
    // The search for a slash starts after the prefix, past the two in the scheme. With port 8080
    // and the path "/config", the result ends at 8080.
    return server.starts_with(Loopback) ? server.substr(0, server.find('/', Loopback.size())) : "";
}

void Reset()
{
    // Dropping a handle would leave its timer running.
    for (const Timer& timer : std::exchange(dueAnswers, {}))
        timer.Cancel();
    calls.clear();
    session = {};
}

}  // namespace platform::StandIn
