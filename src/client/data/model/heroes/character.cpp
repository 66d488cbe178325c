/*
 * Holds a hero as ids and numbers, and looks up the rows behind them whenever stats, gems or
 * talents are asked for. Records are either read through the described fields or built for
 * opponents and previews, where `CreateCharacter` comes first and a populating function adds the
 * cards. A hero that is kept takes newer records through `Update`, which sets the badges and then
 * lets `CopyCharacter` merge, so cards already held stay the same objects. Two flags beside
 * `Selected` keep a list that was absent apart from one that was empty.
 */
#include "client/data/model/heroes/character.h"

#include "base/type.h"
#include "battle/rules/stat_growth.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/companion.h"
#include "progression/character_manager.h"
#include "ui/framework/badges/notifications_manager.h"

namespace QEL::Client::Model {

namespace {

// The base card comes on top of these, so `PopulateEnemyAbilities` adds at most nine.
constexpr int MaxInitialEnemyCards = 8;

/// The n of an id such as "lion_talent2".
std::optional<int> TalentNumber(std::string_view cardId)
{
    // In "lion_talent2" the marker starts at 5 and is 6 long, so the number is read from position
    // 11 and gives 2. An id without the marker is no talent.
    constexpr std::string_view Marker = "talent";
    const size_t position = cardId.find(Marker);
    return position == cardId.npos ? std::nullopt : base::ParseInt(cardId.substr(position + Marker.size()));
}

bool PlayerOwns(const std::string& characterId)
{
    // Without a manager nobody counts as owned, so characters can be copied before it exists.
    const auto heroes = CharacterManager::Instance();
    return heroes && heroes->HasCharacter(characterId);
}

}  // namespace

void Character::Describe(base::Type<Character>& type)
{
    // The selected cards go through a pair of functions, not a plain field, because the call of
    // the setter is what shows that the record held them. `AfterRead` then draws the conclusion.
    type.Field("gamedata_id", &Character::ID)
        .Field("_id", &Character::PlayerId)
        .Field("level", &Character::Level)
        .Field("evo", &Character::Evolution)
        .Field("xp", &Character::XP)
        .Field("atyp", &Character::AffinityType)
        .Field("abilities", &Character::Abilities)
        .Property("sel_abilities", &Character::SelectedAsKnown, &Character::SetSelectedAsKnown)
        .Field("sel_companions", &Character::SelectedCompanions)
        .Field("gems", &Character::Gems)
        .Field("skins", &Character::AvailableSkins)
        .Field("sel_skin", &Character::SelectedSkin)
        .Field("talent_level", &Character::TalentLevel)
        .Field("talent_xp", &Character::TalentXp)
        .Field("rainbow_used_health", &Character::RainbowUsedHealth)
        .Field("unlocked", &Character::SpecialCharacterUnlocked)
        .AfterRead(&Character::AfterRead);
}

std::optional<List<std::string>> Character::SelectedAsKnown() const
{
    // Both conditions are needed: once cards have been chosen here the list is reported, even if
    // the record lacked it.
    if (_selectedMissing && Selected.IsEmpty())
        return std::nullopt;
    return Selected;
}

void Character::SetSelectedAsKnown(const std::optional<List<std::string>>& ids)
{
    // A call without a value counts like no call at all, and it empties the selection.
    _selectedHeard = ids.has_value();
    Selected = ids.value_or(List<std::string>{});
}

void Character::AfterRead()
{
    // The exchange also resets the flag, so a second read into the same object starts as unheard.
    // If the list is absent then, the setter isn't called, the flag is still false and the list
    // counts as missing.
    _selectedMissing = !std::exchange(_selectedHeard, false);
}

Ptr<Character> Character::CreateCharacter(std::string_view id, int level)
{
    const auto row = Tables()->Characters->FindByPK(id);
    if (!row)
        return {};
    auto character = New<Character>();
    character->ID = row->ID;
    character->PlayerId = "opponent";
    character->Level = level;
    character->Evolution = row->EvoLookup;
    return character;
}

Ptr<Character> Character::PopulateCharacterAbilities(Ptr<Character> character)
{
    if (!character)
        return {};
    const auto row = character->GetCharacterData();
    // The loop follows the table's list, not `AbilityIDs`, so the table sets the order. Cards that
    // the row names neither as base nor in `AbilityIDs` are left out.
    for (const auto& card : Tables()->Abilities->GetCharacterAbilities(row)) {
        if (card->ID == row->BaseAbility || row->AbilityIDs.Contains(card->ID))
            character->AddSelectedCard(card, 1);
    }
    return character;
}

Ptr<Character> Character::PopulateEnemyAbilities(Ptr<Character> character)
{
    if (!character)
        return {};
    const auto row = character->GetCharacterData();
    character->AddSelectedCard(Tables()->Abilities->FindByPK(row->BaseAbility), 1);
    const auto initial = row->Abilities();
    for (int i = 0; i < std::min(initial.Count(), MaxInitialEnemyCards); ++i)
        character->AddSelectedCard(initial[i], 1);

    // A second pass, because the level depends on the rarity, which each card looks up by its own
    // id. It covers all cards of the character, including those it had before the call.
    for (const auto& card : character->Abilities)
        card->Level = GameplayUtility::CharacterLevelToAbilityLevel(character->Level, card->Rarity());
    return character;
}

Ptr<Character> Character::CreateById(std::string_view id, int level)
{
    return PopulateCharacterAbilities(CreateCharacter(id, level));
}

// Keeps the card and its id in step in both lists; `row` must not be none.
void Character::AddSelectedCard(const Ptr<AbilityData>& row, int level)
{
    Abilities.Add(Ability::ValueOf(row, level));
    Selected.Add(row->ID);
}

void Character::StoreUpgradableAbilityNotification(const Ptr<Ability>& ability)
{
    // The badge is also removed when it no longer applies, so one set by an earlier record doesn't
    // linger.
    if (ability->IsUpgradable())
        NotificationsManager::Instance()->StoreNewNotification(NotificationType::ABILITIES_UPGRADABLE, ability->Id);
    else
        NotificationsManager::Instance()->RemoveNotification(NotificationType::ABILITIES_UPGRADABLE, ability->Id);
}

void Character::CopyCharacter(const Ptr<Character>& source)
{
    ID = source->ID;
    PlayerId = source->PlayerId;
    // Reads `ID`, which therefore has to be copied first. For an owned hero the record's level is
    // ignored: with the player at 12, a record that says 3 gives 12. Others keep the record's
    // level.
    Level = PlayerOwns(ID) ? CurrentPlayer::Level() : source->Level.GetValue();
    Evolution = source->Evolution;
    XP = source->XP;
    Selected = source->Selected;
    // Goes with `Selected`; without it `SelectedAsKnown` could answer differently for the copy.
    _selectedMissing = source->_selectedMissing;
    Gems = source->Gems;
    AvailableSkins = source->AvailableSkins;
    SelectedSkin = source->SelectedSkin;
    TalentLevel = source->TalentLevel;
    TalentXp = source->TalentXp;
    _unlockedTalents = source->_unlockedTalents;
    // Stores the worked-out answer, not the bare flag, so a base character's copy holds true even
    // if the source's flag was false.
    SpecialCharacterUnlocked = source->Unlocked();
    RainbowUsedHealth = source->RainbowUsedHealth;
    // Cards that the source lacks are kept. Those that are new here are added as the same objects,
    // so both characters share them afterwards and a change to one shows in the other.
    for (const auto& card : source->Abilities) {
        if (card)
            MergeCard(card);
    }
}

void Character::Update(const Ptr<Character>& source)
{
    // This pass must precede `CopyCharacter`, which drops the answer of `MergeCard`; after it
    // every card would look held and none would get a new badge.
    for (const auto& card : source->Abilities) {
        if (!card)
            continue;
        StoreUpgradableAbilityNotification(card);
        if (MergeCard(card))
            NotificationsManager::Instance()->StoreNewNotification(NotificationType::ABILITIES, card->Id);
    }
    // Merges the cards a second time. The new ones now find themselves and are updated from
    // themselves, which clamps their level and works out their figures.
    CopyCharacter(source);
}

bool Character::MergeCard(const Ptr<Ability>& card)
{
    // Updating in place lets everyone who keeps a pointer to the held card see the new values.
    if (const auto held = GetAbilityFromId(card->Id)) {
        held->Update(card);
        return false;
    }
    Abilities.Add(card);
    return true;
}

bool Character::Unlocked() const
{
    const auto row = GetCharacterData();
    // A character without a row stays locked, whatever its flag says.
    return row && (row->IsBaseCharacter() || SpecialCharacterUnlocked);
}

Ptr<CharacterData> Character::GetCharacterData() const
{
    return Tables()->Characters->FindByPK(ID);
}

Ptr<EvolutionData> Character::GetEvolutionData() const
{
    return Tables()->Evolution->FindByPK(Evolution);
}

Ptr<StatData> Character::GetStatData() const
{
    // A record that names no evolution uses the one in its character row. The rows looked up on
    // the way must exist.
    const auto evolution = Tables()->Evolution->FindByPK(Evolution.empty() ? GetCharacterData()->EvoLookup : Evolution);
    return Tables()->Stats->FindByPK(evolution->Stat);
}

List<Ptr<GemData>> Character::GetEquippedGems() const
{
    List<Ptr<GemData>> gems;
    // Ids without a row are skipped, so the result can be shorter than `Gems`; the sums below
    // simply leave those gems out.
    for (const std::string& id : Gems) {
        if (const auto gem = Tables()->Gems->FindByPK(id))
            gems.Add(gem);
    }
    return gems;
}

int Character::GetTotalEquippedGemsAsCommon() const
{
    int total = 0;
    for (const auto& gem : GetEquippedGems())
        total += gem->GetCommonGemQuantity();
    return total;
}

int Character::GetGemValueByStatDataType(StatDataType statDataType) const
{
    return GetGemValueByStatDataType(statDataType, GetEquippedGems());
}

int Character::GetGemValueByStatDataType(StatDataType statDataType, const List<Ptr<GemData>>& equippedGems)
{
    int total = 0;
    for (const auto& gem : equippedGems)
        total += gem->BonusTo(statDataType);
    return total;
}

int Character::GetMaxHealth() const
{
    const auto stats = GetStatData();
    // Gems add a flat amount after growth: 900 grown and 150 from gems give 1050. The floor
    // catches negative sums, so 100 with a bonus of -120 gives 0.
    const int grown = GameplayUtility::CalculateActorStatGrowth(
        GetCharacterData()->ClassType, stats->HealthBase, stats->HealthMax, CurrentPlayer::Level(), StatInfo::NoRarity);
    return std::max(grown + GetGemValueByStatDataType(StatDataType::Health), 0);
}

Ptr<Ability> Character::GetAbilityFromId(std::string_view id) const
{
    return Abilities.Find([id](const auto& card) { return card && card->Id == id; });
}

List<Ptr<Ability>> Character::GetAbilitiesFromIds(const List<std::string>& ids) const
{
    List<Ptr<Ability>> cards;
    // The result follows the order of `ids`, and an id given twice yields the same card twice.
    for (const std::string& id : ids) {
        if (const auto card = GetAbilityFromId(id))
            cards.Add(card);
    }
    return cards;
}

const List<Ptr<Ability>>& Character::GetUnlockedTalentAbilities()
{
    // The list is rebuilt on each call and returned by reference, so the next call replaces what
    // an earlier caller still refers to. At `TalentLevel` 2, "talent1" and "talent2" get in and
    // "talent3" does not.
    _unlockedTalents.Clear();
    for (const auto& row : Tables()->Abilities->GetCharacterAbilities(GetCharacterData())) {
        if (const auto number = TalentNumber(row->ID); number && *number <= TalentLevel)
            _unlockedTalents.Add(Ability::ValueOf(row, 1));
    }
    return _unlockedTalents;
}

void CharacterWrapper::Describe(base::Type<CharacterWrapper>& type)
{
    type.Field("characters", &CharacterWrapper::Characters).Field("companions", &CharacterWrapper::Companions);
}

}  // namespace QEL::Client::Model
