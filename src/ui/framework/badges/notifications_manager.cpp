/*
 * Holds the badge entries in memory and mirrors them to the preferences, as one JSON object per
 * type. The first `Instance()` creates the manager and loads every type but `NONE`; after that,
 * queries read memory only. A change to a type's entries ends in `Publish`, which rewrites that
 * type's whole text, saves it and then tells the badges. A type that is not in the map is ignored
 * by the writers and reads as empty.
 */
#include "ui/framework/badges/notifications_manager.h"

#include "base/json_binding.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/scene/frame.h"
#include "platform/storage/preferences.h"

namespace QEL::Events {
namespace {

using base::Json;
using base::Value;

Ptr<NotificationsManager> _instance;

const engine::ShutdownStep ForgetBadges{[] { _instance = nullptr; }};

Json RecordToJson(const Value& record)
{
    if (record.Is<Json>())
        return record.As<Json>();
    // A record is written by its type description. One without a description becomes an empty
    // object, which keeps the id and so the count, but not the fields.
    const base::TypeInfo* type = record.Held()->FindType();
    return type ? base::WriteJson(type->AddressIn(record.Held()), *type) : Json::Object();
}

Json DataToJson(const Value& data)
{
    switch (data.GetKind()) {
    case Value::Kind::None:
        return nullptr;
    case Value::Kind::Bool:
        return data.As<bool>();
    case Value::Kind::Integer:
        return data.As<int64_t>();
    case Value::Kind::Real:
        return data.As<double>();
    case Value::Kind::Text:
        return data.As<std::string>();
    case Value::Kind::Object:
        return RecordToJson(data);
    }
}

// Bools come back as bools, so a letter marked `false` before a restart is still told from an
// unread one by `CountUnseen`.
Value DataFromJson(const Json& json)
{
    if (json.IsNull())
        return {};
    if (json.IsBool())
        return json.AsBool();
    if (json.IsString())
        return json.AsString();
    return New<Json>(json);
}

/// Damaged text counts as no badges.
NotificationsManager::Entries ParseEntries(std::string_view text)
{
    NotificationsManager::Entries entries;
    const std::optional<Json> stored = Json::TryParse(text);
    // Valid JSON that is not an object, such as `[1]`, also gives no entries.
    if (stored && stored->IsObject()) {
        for (const auto& [id, data] : stored->Members())
            entries.Set(id, DataFromJson(data));
    }
    return entries;
}

}  // namespace

Ref<NotificationsManager> NotificationsManager::Instance()
{
    if (!_instance) {
        _instance = New<NotificationsManager>();
        _instance->Load();
    }
    return _instance;
}

std::string NotificationsManager::NotificationKey(NotificationType type)
{
    // The prefix already ends in an underscore, so user `42` and `MAIL` give
    // `NOTIFICATION_TYPE__42_MAIL`. Entries saved under one form of the key are not found under
    // another.
    const auto client = ClientManager::Instance();
    const std::string userId = client && client->User() ? client->User()->Id : "";
    return fmt::format("{}_{}_{}", NOTIFICATION_PREFIX, userId, EnumName(type));
}

void NotificationsManager::Load()
{
    for (const NotificationType type : base::EnumValues<NotificationType>()) {
        // The type gets its map entry even when nothing was saved for it. Without one,
        // `StoreNewNotification` would drop whatever it is given for that type.
        if (type != NotificationType::NONE)
            _notifications.Set(type, ParseEntries(platform::Preferences::GetString(NotificationKey(type))));
    }
}

void NotificationsManager::StoreNewNotification(NotificationType type, std::string_view id, const Value& data)
{
    Entries* entries = _notifications.Find(type);
    // Storing an id again without data, where it had none, changes nothing and so is neither saved
    // nor announced. Storing `true` over `true` still is.
    if (!entries || (entries->Contains(id) && !entries->At(id) && !data))
        return;
    entries->Set(id, data);
    Publish(type);
}

void NotificationsManager::RemoveNotification(NotificationType type, std::string_view id)
{
    Entries* entries = _notifications.Find(type);
    // `Remove` tells whether the id was there; an unknown one causes no save and no broadcast.
    if (entries && entries->Remove(id))
        Publish(type);
}

void NotificationsManager::RemoveAllNotifications(NotificationType type)
{
    if (Entries* entries = _notifications.Find(type)) {
        entries->Clear();
        Publish(type);
    }
}

void NotificationsManager::Publish(NotificationType type)
{
    // Needs a type that is in the map, which the callers have made sure of with `Find`. The
    // broadcast comes last, so listeners recount when the change is both in memory and saved.
    Json stored = Json::Object();
    for (const auto& [id, data] : _notifications.At(type))
        stored.Set(id, DataToJson(data));
    platform::Preferences::SetString(NotificationKey(type), stored.Write());
    platform::Preferences::Save();
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::NOTIFICATIONS_UPDATED);
}

const NotificationsManager::Entries& NotificationsManager::GetNotificationsForType(NotificationType type) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Entries None;
    const Entries* entries = _notifications.Find(type);
    return entries ? *entries : None;
}

Value NotificationsManager::GetNotificationForID(NotificationType type, std::string_view id) const
{
    return GetNotificationsForType(type).Get(id);
}

int NotificationsManager::GetNotificationsCountForType(NotificationType type) const
{
    return GetNotificationsForType(type).Count();
}

int NotificationsManager::GetNotificationsCountForID(NotificationType type, std::string_view id) const
{
    return GetNotificationsForType(type).Contains(id) ? 1 : 0;
}

}  // namespace QEL::Events
