/*
 * Builds the row of family tabs for a gem window and lights the one in use. CreateAll makes the
 * buttons and gives them the owner's callback, a tap passes the tab's gem to it, and the owner
 * calls MarkFamily to move the glow.
 */
#include "ui/screens/heroes/gems/gem_button_controller.h"

#include "base/text.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/ui/image.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

void GemButtonController::Describe(base::Type<GemButtonController>& type)
{
    type.Base<Component>()
        .Field("Icon", &GemButtonController::Icon)
        .Field("ButtonBase", &GemButtonController::ButtonBase)
        .OptionalField("NotificationWidget", &GemButtonController::NotificationWidget)
        .Method("OnClick", &GemButtonController::OnClick);
}

GemButtonController::Buttons GemButtonController::CreateAll(
    const Ref<SceneObject>& parent, const SelectAction& onSelect, bool showCraftableNotification)
{
    Buttons buttons;
    for (const auto& gem : Tables()->Gems->Items) {
        // A family is known by its first tier, so one with no gem of tier 1 gets no tab.
        if (gem->Tier != 1)
            continue;
        const auto button
            = UIManager::Create<GemButtonController>(ConstantsManager::CM::GEM_MENU_BUTTON_TEMPLATE, parent);
        button->Init(gem, onSelect, showCraftableNotification);
        buttons.Add(button);
    }
    return buttons;
}

void GemButtonController::MarkFamily(const Buttons& buttons, std::string_view type)
{
    // Sets the others back to idle as well, so a type that no button has leaves the whole row
    // unlit.
    for (const Ref<GemButtonController>& button : buttons)
        button->ToggleSelected(button->GemData()->Type == type);
}

void GemButtonController::Init(const Ptr<::GemData>& gem, SelectAction onSelect, bool showCraftableNotification)
{
    _gemData = gem;
    _onSelect = std::move(onSelect);
    // The icon's name has the type in lower case: a type of Ruby would load icon_ruby.
    Icon->SetSprite(UIManager::LoadSprite("UI/CommonIcons/Gems/icon_" + base::ToLower(gem->Type)));
    if (NotificationWidget) {
        NotificationWidget->SetType(gem->Type);
        NotificationWidget->Object()->SetActive(showCraftableNotification);
    }
}

void GemButtonController::OnClick()
{
    if (!_onSelect)
        return;
    // The callback may mark the row anew, so this tab's own glow is set after it.
    _onSelect(_gemData);
    ToggleSelected(true);
}

void GemButtonController::ToggleSelected(bool selected)
{
    ButtonBase->SetState(selected ? ButtonState::GLOW : ButtonState::IDLE);
}

}  // namespace UI
