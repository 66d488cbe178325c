/*
 * Joins a companion's record with its companion row, the character row behind that, and the
 * templates of that character's abilities. It keeps no ability cards: they are built on demand
 * from `AbilityRows`, which puts the base ability first. Health and the target text are worked out
 * when first asked for, while `Refresh`, the last step of `Update`, renews health and might.
 * Ability templates are shared, so the methods that read one put a card of this companion into it
 * first.
 */
#include "client/data/model/heroes/companion.h"

#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/rules/might.h"
#include "client/data/localization/localize.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/card_level_data.h"
#include "progression/character_manager.h"
#include "ui/framework/badges/notifications_manager.h"

namespace QEL::Client::Model {

void Companion::Describe(base::Type<Companion>& type)
{
    type.Field("id", &Companion::ID).Field("level", &Companion::Level).Field("acc", &Companion::Accumulated);
}

Ptr<Companion> Companion::ValueOf(const Ptr<CompanionData>& companionData, int level)
{
    return ValueOf(companionData->GetCharacterData(), level);
}

Ptr<Companion> Companion::ValueOf(const Ptr<CharacterData>& characterData, int level)
{
    auto companion = New<Companion>();
    // The id comes from the character row even when the caller started from a companion row.
    // `GetCompanionData` later searches the companions with it, so both tables need the same key.
    companion->ID = characterData->ID;
    companion->Level = level;
    return companion;
}

Ptr<Companion> Companion::CreateCompanionFromCharacter(const Ptr<Character>& character, int level)
{
    // Takes just the character's row; its own level has no influence on the companion's.
    return ValueOf(character->GetCharacterData(), level);
}

Ptr<Character> Companion::CreateCompanionCharacter(const Ptr<Companion>& companion)
{
    auto character = Character::CreateCharacter(companion->GetCharacterData()->ID, companion->Level);
    // The character gets the companion's level but its cards stay at 1, unlike those of
    // `GetCompanionAbilities`, which are at the companion's level.
    for (const auto& row : companion->AbilityRows())
        character->AddSelectedCard(row, 1);
    return character;
}

void Companion::CopyCompanion(const Ptr<Companion>& source)
{
    // Takes over the record alone; the kept figures don't change here.
    ID = source->ID;
    Level = source->Level;
    Accumulated = source->Accumulated;
}

void Companion::Update(const Ptr<Companion>& source)
{
    Level = source->Level;
    Accumulated = source->Accumulated;
    // The badge is judged on this object, not on `source`, so the new level and count must be in
    // place before. The id isn't copied, so `source` has to be a record of the same companion.
    if (IsUpgradable())
        NotificationsManager::Instance()->StoreNewNotification(NotificationType::COMPANIONS_UPGRADABLE, ID);
    else
        NotificationsManager::Instance()->RemoveNotification(NotificationType::COMPANIONS_UPGRADABLE, ID);
    Refresh();
}

void Companion::Refresh()
{
    // Without templates all four figures keep their former values.
    if (!Ability::AreTemplatesAvailable())
        return;
    _health = GetCompanionHealth();
    // At level 7 this asks for the companion's own level, then 6 and 8. The neighbours are not
    // clamped to the valid range.
    _might = GameplayUtility::CalculateCompanionMight(this, GameplayUtility::OwnLevel);
    _previousLevelMight = GameplayUtility::CalculateCompanionMight(this, Level - 1);
    _nextLevelMight = GameplayUtility::CalculateCompanionMight(this, Level + 1);
}

Ptr<CompanionData> Companion::GetCompanionData() const
{
    return Tables()->Companions->FindByPK(ID);
}

Ptr<CharacterData> Companion::GetCharacterData() const
{
    const auto row = GetCompanionData();
    return row ? row->GetCharacterData() : nullptr;
}

int Companion::GetCompanionHealth() const
{
    // The path runs from the character row to its evolution and on to that one's stats. If either
    // of the last two is missing the answer is the `UnknownHealth` marker, not 0.
    const auto evolution = Tables()->Evolution->FindByPK(GetCharacterData()->EvoLookup);
    const auto stats = evolution ? Tables()->Stats->FindByPK(evolution->Stat) : nullptr;
    return stats ? stats->Growth(StatDataType::Health, Level, StatInfo::NoRarity) : UnknownHealth;
}

int Companion::GetHealth() const
{
    // The marker means not worked out yet. A failed lookup returns it again, so the next call
    // makes another attempt.
    if (_health == UnknownHealth)
        _health = GetCompanionHealth();
    return _health;
}

List<Ptr<AbilityData>> Companion::AbilityRows() const
{
    const auto character = GetCharacterData();
    auto rows = character->Abilities();
    // Empty rows go first and the base ability is put in front afterwards, so the list has at
    // least one entry and callers may take `front` without a check.
    rows.RemoveAll([](const auto& row) { return !row; });
    rows.Insert(0, Tables()->Abilities->FindByPK(character->BaseAbility));
    return rows;
}

Ptr<Ability> Companion::RefreshedCard(const Ptr<AbilityData>& row) const
{
    auto card = Ability::ValueOf(row, Level);
    // A new card has no figures until this call. As a side effect the ability's template, if
    // available, now holds this card.
    card->Refresh();
    return card;
}

Ptr<Ability> Companion::GetCompanionBaseAbility() const
{
    return RefreshedCard(AbilityRows().front());
}

List<Ptr<Ability>> Companion::GetCompanionAbilities() const
{
    return AbilityRows().Map([this](const auto& row) { return RefreshedCard(row); });
}

std::string Companion::LocalizedName() const
{
    return GetCharacterData()->GetLocalizedName();
}

std::string Companion::LocalizedDescription() const
{
    return GetCharacterData()->GetLocalizedDescription();
}

std::string Companion::Class() const
{
    return EnumName(GetCharacterData()->ClassType);
}

int Companion::Rarity() const
{
    const auto row = GetCompanionData();
    // An id without a companion row counts as common, so the level cap, costs and rewards that
    // depend on rarity can still be looked up.
    return row ? row->Rarity : Gamedata::CommonRarity;
}

std::string Companion::TargetType() const
{
    // Kept from the first call on; `Update` and `Refresh` leave it alone, as it doesn't show the
    // level.
    if (_targetText.empty())
        _targetText = Ability::TargetLine(DescribeTargets());
    return _targetText;
}

std::string Companion::DescribeTargets() const
{
    // The base ability alone describes the companion. Without its template the text is the plain
    // single-target one, with no range in front.
    const auto controller = AbilityController::GetAbilityController(GetCharacterData()->BaseAbility);
    if (!controller)
        return Localize("ID_TARGET_TYPE_SINGLE");
    // The template may still hold another owner's card, so this companion's goes in before the
    // targeting is read.
    controller->SetAbilityBase(GetCompanionBaseAbility());
    // Secondary targets play no part here, whereas an ability card with them is shown as
    // "ADJACENT".
    const std::string pattern
        = controller->UseAdaptiveTargetValues ? "ADAPTIVE" : EnumName(controller->AbilityTargetType);
    return Ability::RangeAndPattern(controller->AbilityRangeType, pattern);
}

GameplayCommon::AffinityTypes Companion::AffinityType() const
{
    return GetCharacterData()->AffinityType;
}

int Companion::GetRequiredDuplicatesForRarity(int targetLevel) const
{
    // The result is never 0: levels above the cap give 1, and so does a 0 from the table, while a
    // 20 passes unchanged.
    if (targetLevel > MaxLevel())
        return 1;
    const int required = Tables()->CompanionLevelRequirements->RequiredDuplicatesForLevel(targetLevel, Rarity());
    return required != 0 ? required : 1;
}

int Companion::MaxLevel() const
{
    return Tables()->CompanionLevelRequirements->MaxLevelForRarity(Rarity());
}

bool Companion::IsUnlocked() const
{
    return CharacterManager::Instance()->GetPlayerCompanionById(ID) != nullptr;
}

bool Companion::IsNew() const
{
    return NotificationsManager::Instance()->GetNotificationsCountForID(NotificationType::COMPANIONS, ID) > 0;
}

std::string Companion::IconPath() const
{
    return CompanionData::IconFor("UI_Bundle/UI/CommonIcons/Characters/icon_", ID);
}

void Companion::RemoveNewNotification()
{
    NotificationsManager::Instance()->RemoveNotification(NotificationType::COMPANIONS, ID);
}

int Companion::UpgradeEssenceCost(int targetLevel) const
{
    return Tables()->CompanionCostRequirements->RequiredEssenceForLevel(targetLevel, Rarity());
}

int Companion::UpgradeXpReceived(int targetLevel) const
{
    return Tables()->CompanionUpgradeXp->GetXpReward(targetLevel, Rarity());
}

List<Ptr<Gamedata::PropertyData>> Companion::GetRelativePropertyData() const
{
    List<Ptr<Gamedata::PropertyData>> effects;
    // The effects come in the order of the rows, base ability first, and are gathered anew on each
    // call. Every template visited is left holding a level 1 card, so code that reads one
    // afterwards has to put its own card in again.
    for (const auto& row : AbilityRows()) {
        if (const auto controller = AbilityController::GetAbilityController(row->ID)) {
            controller->SetAbilityBase(Ability::ValueOf(row, 1));
            effects.AddRange(controller->GetAllPropertyData());
        }
    }
    return effects;
}

// The manager carries out the upgrade and gets the callback; nothing in this object changes here.
void Companion::LevelUp(LevelUpCallback callback)
{
    CharacterManager::Instance()->LevelUpCompanion(this, std::move(callback));
}

void Companion::LevelUpAll(LevelUpCallback callback)
{
    CharacterManager::Instance()->MaxLevelUpCompanion(this, std::move(callback));
}

void CompanionWrapper::Describe(base::Type<CompanionWrapper>& type)
{
    type.Field("companions", &CompanionWrapper::Companions);
}

}  // namespace QEL::Client::Model
