#pragma once

#include "engine/scene/component.h"
#include "ui/framework/badges/notifications_manager.h"

namespace engine {
class Text;
}

namespace QEL::Events {

/// A badge: it shows while there is something new of its type, and says how much.
/// From its first frame on it recounts at every change, even while it is hidden.
class NotificationsListenerController : public Component {
public:
    static void Describe(base::Type<NotificationsListenerController>& type);

    virtual int GetNotificationCount() const;
    void UpdateNotification(const base::Value& config = {});

    Ref<engine::Text> NotificationCount;
    List<Ref<SceneObject>> NotificationObjects;
    Events::NotificationType NotificationType = {};

protected:
    using EntryTest = std::function<bool(const std::string& id, const base::Value& data)>;

    static int CountEntries(Events::NotificationType type, const EntryTest& counts);
    /// Letters and shops keep their entries once seen, with false as their data.
    static int CountUnseen(Events::NotificationType type);

    virtual std::string CountText(int count) const { return std::to_string(count); }

private:
    void OnStarted() override;
    void OnDestroyed() override;
};

}  // namespace QEL::Events

using QEL::Events::NotificationsListenerController;
