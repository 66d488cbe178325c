#pragma once

#include "base/enum.h"
#include "base/ordered_map.h"
#include "base/value.h"

namespace QEL::Events {

enum class NotificationType {
    NONE,
    QUESTS,
    DAILY_QUESTS,
    STORY_QUESTS,
    ABILITIES,
    MAIL,
    STORE,
    PRISM_SHOP,
    CHARACTERS,
    INVENTORY,
    GACHA,
    GEM_CRAFTING,
    COMPANIONS,
    ARENA,
    GUILDS,
    ABILITIES_UPGRADABLE,
    COMPANIONS_UPGRADABLE,
    FIZZ_CHAT
};
DESCRIBE_ENUM(NotificationType, NONE, QUESTS, DAILY_QUESTS, STORY_QUESTS, ABILITIES, MAIL, STORE, PRISM_SHOP,
    CHARACTERS, INVENTORY, GACHA, GEM_CRAFTING, COMPANIONS, ARENA, GUILDS, ABILITIES_UPGRADABLE, COMPANIONS_UPGRADABLE,
    FIZZ_CHAT);

/// What the badges count: for each type, the ids of what is new, each with optional data. Every change is saved for
/// the signed-in user and announced as "NOTIFICATIONS_UPDATED". `NONE` holds nothing.
class NotificationsManager : public base::Object {
public:
    /// After a restart, data that was a record is a `base::Json`.
    using Entries = OrderedMap<std::string, base::Value>;

    static constexpr std::string_view NOTIFICATION_PREFIX = "NOTIFICATION_TYPE_";

    /// The first use loads the badges of the user who is signed in then; no later one does.
    static Ref<NotificationsManager> Instance();
    static std::string NotificationKey(NotificationType type);

    /// Adds the entry, or replaces its data.
    void StoreNewNotification(NotificationType type, std::string_view id, const base::Value& data = {});
    void RemoveNotification(NotificationType type, std::string_view id);
    void RemoveAllNotifications(NotificationType type);

    const Entries& GetNotificationsForType(NotificationType type) const;
    base::Value GetNotificationForID(NotificationType type, std::string_view id) const;
    int GetNotificationsCountForType(NotificationType type) const;
    /// 1 or 0.
    int GetNotificationsCountForID(NotificationType type, std::string_view id) const;

private:
    void Load();
    void Publish(NotificationType type);

    OrderedMap<NotificationType, Entries> _notifications;
};

}  // namespace QEL::Events

using QEL::Events::NotificationsManager;
using QEL::Events::NotificationType;
