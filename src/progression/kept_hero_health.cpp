/*
 * Keeps a map of hero id to health used in the device's preferences, as JSON under a key for the
 * current player. Nothing is cached in memory: each call reads the map anew, and each change is
 * written back and saved at once. LayOver then puts a kept value over a hero record.
 */
#include "progression/kept_hero_health.h"

#include "base/json.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "platform/storage/preferences.h"

namespace KeptHeroHealth {
namespace {

constexpr std::string_view KeyPrefix = "__kept_hero_health__";

// Without a client or a user the key is the bare prefix.
std::string Key()
{
    const auto client = ClientManager::Instance();
    const auto user = client ? client->User() : nullptr;
    return std::string(KeyPrefix) + (user ? user->Id : "");
}

/// Hero id -> health used. What cannot be read is nothing kept: the server's records hold then.
base::Json Stored()
{
    base::Json stored = base::Json::TryParse(platform::Preferences::GetString(Key())).value_or(base::Json::Object());
    return stored.IsObject() ? stored : base::Json::Object();
}

void Store(const base::Json& kept)
{
    // An empty map removes its key, so ForgetAll finds no key and writes nothing when nothing is
    // kept.
    if (kept.Size() == 0)
        platform::Preferences::DeleteKey(Key());
    else
        platform::Preferences::SetString(Key(), kept.Write());
    // A game that is killed a moment later must still have it.
    platform::Preferences::Save();
}

}  // namespace

void Keep(std::string_view heroId, int healthUsed)
{
    base::Json kept = Stored();
    // An unchanged value costs no write to the device.
    if (kept[heroId] == base::Json(healthUsed))
        return;
    kept.Set(heroId, healthUsed);
    Store(kept);
}

void Follow(std::string_view heroId, int healthUsed)
{
    if (Kept(heroId))
        Keep(heroId, healthUsed);
}

void Counted(std::string_view heroId)
{
    Forget(heroId);
}

void Forget(std::string_view heroId)
{
    base::Json kept = Stored();
    if (kept.Remove(heroId))
        Store(kept);
}

void ForgetAll()
{
    if (platform::Preferences::HasKey(Key()))
        Store(base::Json::Object());
}

std::optional<int> Kept(std::string_view heroId)
{
    // This copy must outlive `used`, which points into it.
    const base::Json kept = Stored();
    const base::Json* used = kept.Find(heroId);
    if (!used || !used->IsInteger())
        return std::nullopt;
    return used->AsInt();
}

void LayOver(Character& hero)
{
    if (const auto used = Kept(hero.ID))
        hero.RainbowUsedHealth = *used;
}

}  // namespace KeptHeroHealth
