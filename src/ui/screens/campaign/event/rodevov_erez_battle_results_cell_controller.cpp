/*
 * Shows one hero's row after a won wave: it draws the health left, animates the bar and text to
 * the healed value, and stores the result. EventBattleUtility keeps health as the amount used, not
 * the amount left, so values are converted on the way in and out. Init changes that stored state,
 * so a second call for the same hero could heal again.
 */
#include "ui/screens/campaign/event/rodevov_erez_battle_results_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/model/heroes/character.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/event_battle_utility.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"
#include "ui/framework/widgets/display/ui_material_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/text/rich_text_extension.h"
#include "ui/screens/campaign/event/event_text.h"

namespace UI {

void RodevovErezBattleResultsCellController::Describe(base::Type<RodevovErezBattleResultsCellController>& type)
{
    using Self = RodevovErezBattleResultsCellController;
    type.Base<Component>()
        .Field("CharacterName", &Self::CharacterName)
        .Field("CharacterImage", &Self::CharacterImage)
        .OptionalField("FXController", &Self::FXController)
        .Field("HealthBar", &Self::HealthBar)
        .OptionalField("HealthBarImage", &Self::HealthBarImage)
        .Field("HealthText", &Self::HealthText)
        .OptionalField("ImageMaterialController", &Self::ImageMaterialController);
}

void RodevovErezBattleResultsCellController::Init(const Ptr<Character>& character, float healPercentage)
{
    const int max = character->GetMaxHealth();
    // Clamped in case more health is stored as used than the hero has: a maximum of 200 with 230
    // used gives 0, not -30.
    const int current = std::max(max - EventBattleUtility::GetCharacterHealthUsed(character->ID), 0);

    if (const Ptr<CharacterData> data = character->GetCharacterData())
        CharacterName->SetText(data->GetLocalizedName());
    if (const auto portrait
        = UIManager::LoadSprite(ConstantsManager::CM::PORTRAITS_DIR + ("icon_levelup_" + character->ID)))
        CharacterImage->SetSprite(portrait);

    const auto desaturate = [this](float amount) {
        if (ImageMaterialController)
            ImageMaterialController->SetDesaturation(amount);
    };
    // Exactly 1 is the one share that also brings back a fallen hero. With another share the row
    // stops here, before the stored health is written or the effect is played.
    if (current == 0 && healPercentage != 1.0F) {
        // A fallen hero stays so until a revive potion.
        desaturate(1);
        HealthBar->Set(0);
        HealthText->SetText(EventText::Health(0, max));
        return;
    }

    desaturate(0);
    const float fraction = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0;
    HealthBar->Set(fraction);
    HealthText->SetText(EventText::Health(current, max));

    // For example, a maximum of 200 with 150 used leaves 50; a share of 0.25 adds 50, so the bar
    // grows from 0.25 to 0.5 and the stored use drops to 100. The cast drops fractions, and the
    // maximum is the cap.
    const int healed
        = std::min(static_cast<int>(static_cast<double>(max) * healPercentage + static_cast<double>(current)), max);
    const float healedFraction = max > 0 ? static_cast<float>(healed) / static_cast<float>(max) : 0;
    // The colour already fits the healed share while the bar still grows towards it.
    if (HealthBarImage)
        HealthBarImage->SetColor(UIColorsHelper::GetHealthColor(healedFraction));
    HealthBar->Grow(healedFraction);
    RichTextExtension::Animate(HealthText, EventText::Health(healed, max), HealthBar->AnimConstantTime, false);

    EventBattleUtility::SetCharacterHealthUsed(character->ID, max - healed);

    if (FXController) {
        FXController->ECString = Format(CHARACTER_STAT_UP_EC, character->ID);
        FXController->PlayEC();
    }
}

}  // namespace UI
