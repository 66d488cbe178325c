/*
 * Fills a hero's header from the hero's data and the team's statistics. Init paints it all in one
 * go; UpdateCharacterMight can then be called alone when the might changes, and PlayMightPulse
 * plays the animation without touching the number. Since the template may lack any part, each one
 * is tested before use.
 */
#include "ui/screens/hub/heroes/character_display_info_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/rules/might.h"
#include "client/data/model/current_player.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/event_battle_utility.h"
#include "ui/battle/heroes/hero_looks.h"
#include "ui/battle/rewards/team_xp.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"

namespace UI {

void CharacterDisplayInfoController::Describe(base::Type<CharacterDisplayInfoController>& type)
{
    using Header = CharacterDisplayInfoController;
    type.Base<Component>()
        .OptionalField("CharacterName", &Header::CharacterName)
        .OptionalField("CharacterLevel", &Header::CharacterLevel)
        .OptionalField("CharacterMight", &Header::CharacterMight)
        .OptionalField("CharacterImage", &Header::CharacterImage)
        .OptionalField("CharacterAffinity", &Header::CharacterAffinity)
        .OptionalField("CharacterXPProgress", &Header::CharacterXPProgress)
        .OptionalField("MightPulse", &Header::MightPulse)
        .OptionalField("CharacterHealthBar", &Header::CharacterHealthBar)
        .OptionalField("CharacterHealthText", &Header::CharacterHealthText)
        .OptionalField("CharacterHealthImage", &Header::CharacterHealthImage);
}

void CharacterDisplayInfoController::Init(const Ptr<Character>& character, const Ptr<UserStat>& stat)
{
    const Ptr<CharacterData> data = character->GetCharacterData();
    if (CharacterName)
        CharacterName->SetText(data->GetLocalizedName());
    if (CharacterImage)
        CharacterImage->SetSprite(UIManager::LoadSprite(data->GetIcon()));
    if (CharacterAffinity)
        CharacterAffinity->SetSprite(HeroLooks::AffinityIcon(*data));
    // The player's own statistics are looked up only when none were passed in.
    ShowTeam(stat ? *stat : *CurrentPlayer::Stat());
    // ShowEventHealth uses the bar without a test, so this check has to stay. Without a bar, the
    // health text and image are left alone too.
    if (CharacterHealthBar)
        ShowEventHealth(*character);
    UpdateCharacterMight(character);
}

void CharacterDisplayInfoController::ShowTeam(const UserStat& stat)
{
    // The label, the fill and the level come from the same TeamXp, so they agree with each other.
    const TeamXp team{stat.Level, stat.XP};
    if (CharacterLevel)
        CharacterLevel->SetText(std::to_string(team.Level));
    if (CharacterXPProgress)
        CharacterXPProgress->Set(team.Fill(), team.Label());
}

void CharacterDisplayInfoController::ShowEventHealth(const Character& character)
{
    const int max = character.GetMaxHealth();
    // The health used can be more than the maximum: with 1200 used of 1000, the result is 0 and
    // not -200.
    const int left = std::max(max - EventBattleUtility::GetCharacterHealthUsed(character.ID), 0);
    // The casts avoid integer division, which would give 0 for anything below full health. With
    // 250 used of 1000, the share is 0.75 and the text "750/1000". A maximum of 0 gives an empty
    // bar instead of a division by zero.
    const float share = max > 0 ? static_cast<float>(left) / static_cast<float>(max) : 0;
    CharacterHealthBar->Set(share);
    if (CharacterHealthText)
        CharacterHealthText->SetText(Format("{0}/{1}", left, max));
    if (CharacterHealthImage)
        CharacterHealthImage->SetColor(UIColorsHelper::GetHealthColor(share));
}

void CharacterDisplayInfoController::UpdateCharacterMight(const Ptr<Character>& character)
{
    // Without a label `_might` is not calculated, and CharacterMightValue keeps its last value, 0
    // at first.
    if (!CharacterMight)
        return;
    _might = GameplayUtility::CalculateActorMight(character, character->Evolution);
    CharacterMight->SetText(std::to_string(_might));
}

void CharacterDisplayInfoController::PlayMightPulse()
{
    if (!MightPulse)
        return;
    // Stopping first makes a call during a running pulse start it over.
    MightPulse->Stop();
    MightPulse->Play();
}

}  // namespace UI
