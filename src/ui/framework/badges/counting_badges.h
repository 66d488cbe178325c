#pragma once

#include "client/data/gameplay_common.h"
#include "ui/framework/badges/notifications_listener_controller.h"

// The badges that count in a way of their own.

namespace QEL::Events {

/// Counts the cards of one hero class.
class NotificationsCharacterAbilityController : public NotificationsListenerController {
public:
    void SetType(GameplayCommon::ClassTypes classType, Events::NotificationType notificationType);
    int GetNotificationCount() const override;

private:
    GameplayCommon::ClassTypes _classType = {};
};

/// Counts the gems of one type that the player could craft now.
class NotificationsGemsController : public NotificationsListenerController {
public:
    void SetType(std::string type) { _type = std::move(type); }
    int GetNotificationCount() const override;

private:
    std::string _type;
};

/// Counts the unread letters.
class NotificationsMailController : public NotificationsListenerController {
public:
    int GetNotificationCount() const override { return CountUnseen(Events::NotificationType::MAIL); }
};

/// Counts the prism shops that the player has not seen.
class NotificationsPrismController : public NotificationsListenerController {
public:
    int GetNotificationCount() const override { return CountUnseen(Events::NotificationType::PRISM_SHOP); }
};

/// Counts the gacha's tokens.
class NotificationsGachaController : public NotificationsListenerController {
public:
    int GetNotificationCount() const override;
};

/// Counts several types together; without a list, its own type.
class NotificationsMultipleTypesController : public NotificationsListenerController {
public:
    static void Describe(base::Type<NotificationsMultipleTypesController>& type);

    int GetNotificationCount() const override;

    List<Events::NotificationType> NotificationTypeList;

protected:
    virtual bool Counts(Events::NotificationType) const { return true; }
};

/// The loadout button's badge, which says nothing of companions until the tutorial has brought them in.
class NotificationsMultiLoadoutController : public NotificationsMultipleTypesController {
private:
    bool Counts(Events::NotificationType type) const override;
};

/// Shows a mark in place of a number.
class NotificationsFizzChatController : public NotificationsListenerController {
private:
    std::string CountText(int count) const override { return count > 0 ? "!" : ""; }
};

}  // namespace QEL::Events

using QEL::Events::NotificationsCharacterAbilityController;
using QEL::Events::NotificationsGemsController;
