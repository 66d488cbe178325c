#pragma once

#include "base/enum.h"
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

/// The badges that tell the player of something new.
class NotificationsManager {
public:
    static Ptr<NotificationsManager> Instance();

    void StoreNewNotification(NotificationType type, const std::string& id, const base::Value& data = {});
    void RemoveNotification(NotificationType type, const std::string& id);
    int GetNotificationsCountForID(NotificationType type, const std::string& id) const;
};

}  // namespace QEL::Events

using QEL::Events::NotificationsManager;
using QEL::Events::NotificationType;
