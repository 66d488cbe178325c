#include "ui/framework/badges/notifications_manager.h"

#include "base/not_built.h"

namespace QEL::Events {

Ptr<NotificationsManager> NotificationsManager::Instance()
{
    static const auto instance = New<NotificationsManager>();
    return instance;
}

void NotificationsManager::StoreNewNotification(NotificationType type, const std::string& id, const base::Value& data)
{
    NOT_BUILT();
}

void NotificationsManager::RemoveNotification(NotificationType type, const std::string& id)
{
    NOT_BUILT();
}

int NotificationsManager::GetNotificationsCountForID(NotificationType type, const std::string& id) const
{
    NOT_BUILT();
    return 0;
}

}  // namespace QEL::Events
