/*
 * Switches a hub button between locked and open. `SetLocked` sets the lock, the badge and the
 * engine button, and keeps the alert that `OnClickLocked` shows later.
 */
#include "ui/screens/hub/home/hub_button_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

namespace UI {

void HubButtonController::Describe(base::Type<HubButtonController>& type)
{
    type.Base<Component>()
        .Field("LockGroup", &HubButtonController::LockGroup)
        .Field("LockText", &HubButtonController::LockText)
        .Field("Name", &HubButtonController::Name)
        .OptionalField("NotifierBadge", &HubButtonController::NotifierBadge)
        .Method("OnClickLocked", &HubButtonController::OnClickLocked);
}

void HubButtonController::SetLocked(bool locked, int level, std::optional<Alert::Config> alertConfig)
{
    // Replaced on each call, so `std::nullopt` drops an earlier alert and makes `OnClickLocked` do
    // nothing.
    _alertConfig = std::move(alertConfig);
    if (NotifierBadge)
        NotifierBadge->SetActive(!locked);
    LockGroup->SetActive(locked);
    if (locked && level > 0)
        LockText->SetText(Format(Localize("ID_GLOBAL_LEVEL_NUM"), level));
    Button()->SetInteractable(!locked);
    // Sent last, so that the listeners find the lock and the button already in their new state.
    SendMessage("OnLockedStateChanged");
}

// Looked up once, inactive objects included, and then kept.
Ref<engine::Button> HubButtonController::Button()
{
    // The lock's own button comes later among the children.
    if (!_button)
        _button = GetComponentInChildren<engine::Button>(engine::IncludeInactive);
    return _button;
}

void HubButtonController::OnClickLocked()
{
    if (_alertConfig)
        Alert::Show(*_alertConfig);
}

}  // namespace UI
