/*
 * Turns the exception being handled into a log entry whose context names the place, and the
 * culprit's type and object path where they are known.
 */
#include "engine/scene/guarded.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::string Context(std::string_view place, const Entity* culprit)
{
    std::string context = fmt::format("In {}", place);
    if (culprit && culprit->FindType())
        context += fmt::format(" of {}", culprit->FindType()->Name());
    if (culprit && culprit->Object())
        context += fmt::format(" on {}", culprit->Object()->Path());
    return context;
}

}  // namespace

void LogCurrentException(std::string_view place, const Entity* culprit)
{
    // Rethrowing is how a function outside the catch block learns the exception's type. With no
    // exception being handled, `throw` would end the program.
    try {
        throw;
    } catch (const std::exception& exception) {
        base::LogException(exception, Context(place, culprit));
    } catch (...) {
        base::LogError("{}: an unknown exception", Context(place, culprit));
    }
}

}  // namespace engine
