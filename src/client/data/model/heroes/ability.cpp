/*
 * Joins a card's own record with the static row that its id finds in the tables, and answers
 * widgets from both. The target text and the three power figures need the ability's template, so
 * `Refresh` computes and keeps them; before its first success they are empty or zero. `Update`
 * takes over a newer record and ends in `Refresh`. Ownership, badges and level-ups are left to the
 * managers, which get the id or the card itself.
 */
#include "client/data/model/heroes/ability.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/rules/card_figures.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/card_level_data.h"
#include "core/asset_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_ui_helper.h"
#include "ui/framework/badges/notifications_manager.h"

namespace QEL::Client::Model {

using GameplayCommon::ActivationTypes;

namespace {

// Adaptive targeting wins over everything else, then secondary targets make it "ADJACENT", and the
// template's own target type counts last. The result completes a text id, as in
// "ID_TARGET_TYPE_ADJACENT".
std::string PatternOf(const AbilityController& controller)
{
    if (controller.UseAdaptiveTargetValues)
        return "ADAPTIVE";
    return controller.SecondaryTargets.IsEmpty() ? EnumName(controller.AbilityTargetType) : "ADJACENT";
}

}  // namespace

void Ability::Describe(base::Type<Ability>& type)
{
    type.Field("id", &Ability::Id)
        .Field("level", &Ability::Level)
        .Field("evo", &Ability::EvolutionName)
        .Field("acc", &Ability::Accumulated);
}

Ptr<Ability> Ability::ValueOf(const Ptr<AbilityData>& abilityData, int level)
{
    auto card = New<Ability>();
    card->Id = abilityData->ID;
    card->Level = level;
    return card;
}

std::string Ability::GetAbilityTargetRange(const Ref<AbilityController>& abilityController)
{
    // A self-cast has no range to name, so its line holds one text instead of range and pattern.
    if (abilityController->SelfCastOnly)
        return TargetLine(Localize("ID_TARGET_TYPE_SELFCAST"));
    return TargetLine(RangeAndPattern(abilityController->AbilityRangeType, PatternOf(*abilityController)));
}

std::string Ability::TargetLine(const std::string& targets)
{
    return Format(Localize("ID_7_3_1_TARGET_TYPE"), targets);
}

std::string Ability::RangeAndPattern(GameplayCommon::RangeTypes range, const std::string& pattern)
{
    return Localize("ID_RANGE_TYPE_" + EnumName(range)) + " " + Localize("ID_TARGET_TYPE_" + pattern);
}

bool Ability::AreTemplatesAvailable()
{
    // With bundles switched off the templates count as present, and the asset manager isn't asked
    // at all.
    return !AssetManager::useBundles || AssetManager::Instance()->GetBundle("abilities_bundle");
}

Ptr<AbilityData> Ability::GetAbilityData() const
{
    return Tables()->Abilities->FindByPK(Id);
}

void Ability::Update(const Ptr<Ability>& source)
{
    // The id is not taken over, so the caller has to match the cards first. A record at level 12
    // whose rarity ends at 10 is held as 10.
    Level = std::min<int>(source->Level, MaxLevel());
    EvolutionName = source->EvolutionName;
    Accumulated = source->Accumulated;
    // Has to come last, since the powers are worked out from the new level.
    Refresh();
}

void Ability::Refresh()
{
    // Without templates the figures keep their former values, so another `Refresh` is needed once
    // the bundle is there.
    if (!AreTemplatesAvailable())
        return;
    const auto controller = AbilityController::GetAbilityController(Id);
    if (!controller)
        return;

    // The power calls below receive the template and no card, so this card has to be in it before
    // they run.
    controller->SetAbilityBase(this);
    _targetText = GetAbilityTargetRange(controller);
    // A card at level 5 asks for 4, its own level and 6. The neighbours are not clamped, so a
    // level 1 card asks for level 0.
    _previousLevelPower = GameplayUtility::GetAbilityDefaultPowerValue(controller, Level - 1);
    _power = GameplayUtility::GetAbilityDefaultPowerValue(controller, GameplayUtility::OwnLevel);
    _nextLevelPower = GameplayUtility::GetAbilityDefaultPowerValue(controller, Level + 1);
}

// Like the other getters that read the row directly, this needs an id that has a row.
std::string Ability::LocalizedName() const
{
    return GetAbilityData()->GetLocalizedName();
}

std::string Ability::LocalizedDescription() const
{
    return GetAbilityData()->GetLocalizedDescription();
}

std::string Ability::Class() const
{
    return EnumName(GetAbilityData()->Class);
}

int Ability::Rarity() const
{
    return GetAbilityData()->Rarity;
}

int Ability::ManaCost() const
{
    return GetAbilityData()->ManaCost;
}

GameplayCommon::AffinityTypes Ability::AffinityType() const
{
    return GetAbilityData()->AffinityType;
}

int Ability::GetRequiredDuplicatesForRarity(int targetLevel) const
{
    // Tests the row before `Rarity` reads through it; an id without one needs 0 duplicates.
    if (!GetAbilityData() || Level > MaxLevel())
        return 0;
    return Tables()->AbilityLevelRequirements->RequiredDuplicatesForLevel(targetLevel, Rarity());
}

int Ability::MaxLevel() const
{
    const auto row = GetAbilityData();
    // The default cap lets `Update` clamp a card even when its id has no row.
    return row ? Tables()->AbilityLevelRequirements->MaxLevelForRarity(row->Rarity) : Gamedata::DefaultMaxCardLevel;
}

bool Ability::IsUnlocked() const
{
    // Ownership belongs to the id, not to this object: a preview card from `ValueOf` also counts
    // as unlocked if the player's characters hold that id.
    return CharacterManager::Instance()->GetAbilityFromCharacterById(Id) != nullptr;
}

bool Ability::IsNew() const
{
    return NotificationsManager::Instance()->GetNotificationsCountForID(NotificationType::ABILITIES, Id) > 0;
}

bool Ability::IsHidden() const
{
    return GetAbilityData()->ActivationType == ActivationTypes::HIDDEN;
}

bool Ability::HasBasicFrame() const
{
    return IsHidden() || GetAbilityData()->ActivationType == ActivationTypes::INNATE;
}

std::string Ability::IconPath() const
{
    return "AbilityIcons_Bundle/" + Id;
}

std::string Ability::CardFramePath() const
{
    // The part before the first underscore picks the frame: "lion_talent2" gives "card_bg_lion".
    // An id without an underscore is used whole.
    return "UI/CommonIcons/Card/card_bg_" + Id.substr(0, Id.find('_'));
}

std::string Ability::CardRingPath() const
{
    return HasBasicFrame() ? "UI/CommonIcons/Card/card_ring_basic" : "UI/CommonIcons/Card/card_ring";
}

std::string Ability::ButtonFramePath() const
{
    return HasBasicFrame() ? "UI/CommonIcons/Card/card_button_frame_basic" : "UI/CommonIcons/Card/card_button_frame";
}

std::string Ability::PowerIconPath() const
{
    return "UI/CommonIcons/Card/"
        + UI::AbilityUIHelper::GetSpriteNameByAbilityType(GetAbilityData()->AbilityType, AffinityType());
}

int Ability::PowerInlineIconPath() const
{
    return UI::AbilityUIHelper::GetInlineIconByAbilityType(GetAbilityData()->AbilityType, AffinityType());
}

void Ability::RemoveNewNotification()
{
    NotificationsManager::Instance()->RemoveNotification(NotificationType::ABILITIES, Id);
}

int Ability::UpgradeEssenceCost(int targetLevel) const
{
    return Tables()->AbilityCostRequirements->RequiredEssenceForLevel(targetLevel, Rarity());
}

int Ability::UpgradeXpReceived(int targetLevel) const
{
    return Tables()->AbilityUpgradeXp->GetXpReward(targetLevel, Rarity());
}

List<Ptr<Gamedata::PropertyData>> Ability::GetRelativePropertyData() const
{
    // Filled on first use and not renewed by `Refresh`. An empty list counts as not yet filled, so
    // a call made before the template exists does not spoil later ones.
    if (_properties.IsEmpty()) {
        if (const auto controller = AbilityController::GetAbilityController(Id))
            _properties = controller->GetAllPropertyData();
    }
    return _properties;
}

// Answers with the row of whichever card the shared template holds now, which need not be this
// object; none if there is no template or it holds no card.
Ptr<AbilityData> Ability::GetRelativeAbilitydata() const
{
    const auto controller = AbilityController::GetAbilityController(Id);
    return controller && controller->AbilityBase() ? controller->AbilityBase()->GetAbilityData() : nullptr;
}

void Ability::LevelUp(LevelUpCallback callback)
{
    CharacterManager::Instance()->LevelUpAbility(this, std::move(callback));
}

void Ability::LevelUpAll(LevelUpCallback callback)
{
    CharacterManager::Instance()->MaxLevelUpAbility(this, std::move(callback));
}

}  // namespace QEL::Client::Model
