/*
 * Loads the settings file on first use and follows dotted paths through it. Overrides change only
 * the tree in memory, so Reset undoes them by dropping it. One mutex guards the tree, and Root
 * expects its caller to hold it.
 */
#include "platform/storage/settings.h"

#include "base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

#include <fmt/core.h>

#include <mutex>

namespace platform::Settings {
namespace {

using base::Json;

constexpr std::string_view FileName = "settings.yaml";

std::mutex settingsLock;
std::optional<Json> loaded;

Json& Root()
{
    // If reading or parsing throws, nothing is kept and the next use tries again.
    if (!loaded)
        loaded = Json::ParseYaml(ReadFile(Folders::Content() / FileName), FileName);
    return *loaded;
}

}  // namespace

Json Get(std::string_view path)
{
    const std::scoped_lock lock(settingsLock);
    const Json* value = &Root();
    for (const std::string& key : base::Split(path, '.'))
        value = &(*value)[key];
    return *value;
}

std::string GetString(std::string_view path)
{
    // Get takes the lock; holding it here as well would lock the mutex twice on one thread.
    const Json value = Get(path);
    if (value.IsNull())
        throw base::Error(fmt::format("{} has no \"{}\"", FileName, path));
    return value.AsText();
}

void Override(std::string_view path, Json value)
{
    const std::scoped_lock lock(settingsLock);
    Json* setting = &Root();
    for (const std::string& key : base::Split(path, '.'))
        setting = &setting->Edit(key);
    *setting = std::move(value);
}

void Reset()
{
    const std::scoped_lock lock(settingsLock);
    loaded.reset();
}

}  // namespace platform::Settings
