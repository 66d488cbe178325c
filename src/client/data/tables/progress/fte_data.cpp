/*
 * Finds tutorial sequences that could start, tests their conditions and delivers their steps in
 * order. A condition is a key with a value: item keys are checked against the inventory, the
 * others against things such as the player's level, currency, heroes, badges and finished
 * tutorials. Testing the conditions can change the selected hero, so it is more than a query and
 * should not be repeated freely.
 */
#include "client/data/tables/progress/fte_data.h"

#include "base/text.h"
#include "base/type.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/evolution_data.h"
#include "progression/character_manager.h"
#include "progression/event_battle_utility.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/badges/notifications_manager.h"

namespace QEL::Client::Gamedata {

namespace {

bool IsItemCondition(std::string_view key)
{
    return key.starts_with(FTEData::HAVEITEM) || key.starts_with(FTEData::HAVEANYITEM)
        || key.starts_with(FTEData::FIRSTITEM);
}

bool OwnsItem(const std::string& key, int count)
{
    // Takes what follows the "=", so "haveitem=abc" asks for "abc"; an empty id fails even for a
    // count of 0.
    const std::string id = key.substr(key.find('=') + 1);
    if (id.empty())
        return false;
    const auto inventory = InventoryManager::Instance();
    return (key.starts_with(FTEData::HAVEANYITEM) ? inventory->GetAnyQuantity(id) : inventory->GetQuantity(id))
        >= count;
}

Ptr<Character> HeroNamedBy(std::string_view key)
{
    // Callers pass keys whose prefix ends in an underscore, so there is a second part to take:
    // "gemequipped_abc" names the hero "abc".
    const std::string id = base::Split(key, '_')[1];
    return id.empty() ? nullptr : CharacterManager::Instance()->FindCharacterById(id);
}

// Fails and leaves the selection alone when the hero is missing or has evolved past level 0;
// otherwise selects the hero and holds.
bool SelectIfNotEvolved(const Ptr<Character>& hero)
{
    if (!hero || hero->GetEvolutionData()->Level > 0)
        return false;
    CharacterManager::Instance()->SelectCharacterById(hero->ID);
    return true;
}

// Tests one condition by its key. Some keys must match exactly, others by their prefix, and a key
// that no branch takes counts as met.
bool PlayerMeets(std::string_view key, int value)
{
    if (key == FTEData::PLAYERLEVEL)
        return CurrentPlayer::Level() >= value;
    if (key == FTEData::STORYTOCLAIM)
        return NotificationsManager::Instance()->GetNotificationsCountForType(NotificationType::STORY_QUESTS) >= value;
    // An end time of -1 fails the condition; the value plays no part.
    if (key == FTEData::ROADRUNNING)
        return EventBattleUtility::GetRainbowEventEndTime() != -1;
    if (key.starts_with(FTEData::UNFINISHED)) {
        const std::string_view id = key.substr(FTEData::UNFINISHED.size());
        return !id.empty() && !FtueManager::Instance()->IsFTEComplete(id);
    }
    if (key.starts_with(FTEData::HAVESOFTCURRENCY))
        return CurrentPlayer::Stat()->SoftCurrency >= value;
    if (key.starts_with(FTEData::CHARHASEVO))
        return SelectIfNotEvolved(HeroNamedBy(key));
    if (key.starts_with(FTEData::GEMEQUIPPED)) {
        const auto hero = HeroNamedBy(key);
        // Holds for a hero without gems; a missing hero fails.
        return hero && hero->Gems.IsEmpty();
    }
    return true;
}

}  // namespace

void FTEData::Describe(base::Type<FTEData>& type)
{
    type.Field("id", &FTEData::ID)
        .Field("checkpoint", &FTEData::Checkpoint)
        .Field("prereq_ids", &FTEData::Prereq_IDS)
        .Field("event_id", &FTEData::event_id)
        .Field("component_ids", &FTEData::ComponentIDs)
        .Field("turn_ready", &FTEData::WaitForPlayerTurnReady)
        .Field("dialogue", &FTEData::Dialogue)
        .Field("seq", &FTEData::Sequence)
        .Field("portrait_id", &FTEData::Speaker)
        .Field("speaker_id", &FTEData::SpeakerName)
        .Field("rot", &FTEData::rotation)
        .Field("radius", &FTEData::radius)
        .Field("arrow_bool", &FTEData::ShowArrow)
        .Field("mask_bool", &FTEData::ShowMask)
        .Field("pulse_bool", &FTEData::ShowPulse)
        .Field("allow_popup", &FTEData::AllowPopup)
        .Field("continue_sequence", &FTEData::ContinueSequence)
        .Field("skippable_ids", &FTEData::SkipIds)
        .Field("player_level_req", &FTEData::PlayerLevelReq)
        .Field("event_only", &FTEData::EventOnly)
        .Field("contextual_fte", &FTEData::ContextualEnabled)
        .Field("contextual_conditions", &FTEData::ContextualConditions)
        .Field("position", &FTEData::TemplateToLoad);
}

bool FTEData::ContextualConditionsMet() const
{
    bool checksItems = true;
    for (const auto& [key, json] : ContextualConditions) {
        const int value = json.IntOr(0);
        if (!(checksItems && IsItemCondition(key) ? OwnsItem(key, value) : PlayerMeets(key, value)))
            return false;
        // Once a "firstitem=" condition has held, later item keys go to PlayerMeets, where no
        // branch takes them and they pass. The order of the conditions therefore matters: after
        // "firstitem=a" with 1, "haveitem=b" with 5 holds without any b.
        if (key.starts_with(FIRSTITEM))
            checksItems = false;
    }
    return true;
}

List<Ptr<FTEData>> FTEWrapper::GetFTESequence(std::string_view id) const
{
    auto steps = FindMultipleByPK(id);
    steps.SortBy([](const auto& step) { return step->Sequence; });
    return steps;
}

List<Ptr<FTEData>> FTEWrapper::GetAvailableFTE(std::string_view id, bool isContextual) const
{
    return Items.FindAll([=](const auto& step) {
        // Asking for step 1 keeps the later steps of a sequence out. The id may match anywhere, so
        // "shop" finds "new_shop_intro".
        return step->Sequence == 1 && step->ContextualEnabled == isContextual && base::Contains(step->ID, id);
    });
}

}  // namespace QEL::Client::Gamedata
