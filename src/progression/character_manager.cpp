/*
 * Holds the player's heroes, their ability cards and the companions, and keeps them in step with
 * what the server and the rewards bring. Updates change the live objects in place, so pointers to
 * them stay good. For the same reason the "before" state needs snapshots: a `Store...` method must
 * run ahead of the change, and the matching getter or `Has...Changed` method compares afterwards.
 * The selected hero is remembered on the signed-in user and in the device's preferences.
 */
#include "progression/character_manager.h"

#include "base/text.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/companion_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "platform/storage/preferences.h"
#include "progression/kept_hero_health.h"
#include "ui/framework/badges/notifications_manager.h"

namespace {

// A card is held by one of the heroes, so each hero is asked in turn and the first match is
// returned, or null if none has it.
Ptr<Ability> FindCard(const List<Ptr<Character>>& heroes, std::string_view id)
{
    for (const auto& hero : heroes) {
        if (const auto card = hero->GetAbilityFromId(id))
            return card;
    }
    return {};
}

Ptr<Companion> FindCompanion(const List<Ptr<Companion>>& companions, std::string_view id)
{
    return companions.Find([id](const auto& companion) { return companion->ID == id; });
}

Ptr<User> SignedInUser()
{
    const auto client = ClientManager::Instance();
    return client ? client->User() : nullptr;
}

}  // namespace

void CharacterManager::SelectCharacterById(std::string_view characterId)
{
    const auto hero = GetCharacterByID(characterId);
    // An unknown id leaves the earlier selection untouched, in memory and on the device.
    if (!hero)
        return;
    _selectedCharacter = hero;
    if (const auto user = SignedInUser())
        user->SelectedCharacter = hero->ID;
    platform::Preferences::SetString(KEY_PLAYER_PREFS_SELECTED_CHARACTER, hero->ID);
    platform::Preferences::Save();
}

void CharacterManager::SelectRememberedCharacter()
{
    // The device's own choice goes before the account's, which is used only when nothing is stored
    // here.
    const std::string stored = platform::Preferences::GetString(KEY_PLAYER_PREFS_SELECTED_CHARACTER);
    if (!stored.empty())
        SelectCharacterById(stored);
    else if (const auto user = SignedInUser())
        SelectCharacterById(user->SelectedCharacter);
}

Ptr<Character> CharacterManager::GetCharacterByID(std::string_view id) const
{
    return _characters.Find([id](const auto& hero) { return hero->ID == id; });
}

Ptr<Character> CharacterManager::FindCharacterById(std::string_view characterId) const
{
    // Only the id asked for is lowered, so "Knight" finds a hero whose id is "knight". A hero
    // whose id had capitals could not be found this way.
    return GetCharacterByID(base::ToLower(characterId));
}

Ptr<Character> CharacterManager::GetCharacterByClassType(GameplayCommon::ClassTypes classType) const
{
    // A hero's id is the name of its class.
    return FindCharacterById(EnumName(classType));
}

bool CharacterManager::IsCharacterUnlocked(std::string_view id) const
{
    const auto hero = GetCharacterByID(id);
    return hero && hero->Unlocked();
}

Ptr<Ability> CharacterManager::FindOwnedAbilityById(std::string_view abilityId) const
{
    return FindCard(_characters, abilityId);
}

Ptr<Companion> CharacterManager::FindOwnedCompanionById(std::string_view compId) const
{
    return FindCompanion(_companions, compId);
}

List<Ptr<Companion>> CharacterManager::GetCharacterCompanions(const Ptr<Character>& character) const
{
    List<Ptr<Companion>> companions;
    for (const std::string& id : character->SelectedCompanions) {
        // Selected ids that the player does not own are skipped, so the list can be shorter than
        // the selection and its positions need not match.
        if (const auto companion = FindOwnedCompanionById(id))
            companions.Add(companion);
    }
    return companions;
}

void CharacterManager::UpdateCharacters(const List<Ptr<Character>>& characters)
{
    for (const auto& hero : characters) {
        if (!HasCharacter(hero->ID))
            _characters.Add(hero);
        // A hero just added goes through this too, so that health kept on the device is laid over
        // it as over the others.
        UpdateCharacter(hero);
    }
    // The remembered hero can be selected only once it is in the list. A later update keeps the
    // selection, since the heroes are changed in place.
    if (!_selectedCharacter)
        SelectRememberedCharacter();
}

void CharacterManager::UpdateCharacter(const Ptr<Character>& updatedCharacter)
{
    if (const auto hero = updatedCharacter ? FindCharacterById(updatedCharacter->ID) : nullptr) {
        hero->Update(updatedCharacter);
        // This must follow `Update`, which could otherwise overwrite the health kept on the device
        // with a server value from before the last wave.
        KeptHeroHealth::LayOver(*hero);
    }
}

void CharacterManager::UnlockCharacterById(std::string_view id)
{
    if (const auto hero = GetCharacterByID(id))
        hero->SetUnlocked(true);
}

void CharacterManager::UnlockCharacterByRecipe(std::string_view recipeId)
{
    // The hero's id is the part before the first underscore: "knight_recipe_item" unlocks
    // "knight". Other recipes do nothing, and a hero's id must contain no underscore for this to
    // work.
    if (base::Contains(recipeId, "_recipe_item"))
        UnlockCharacterById(recipeId.substr(0, recipeId.find('_')));
}

void CharacterManager::UpdateCharactersWithAbilities(const OrderedMap<std::string, int>& abilities)
{
    for (const auto& [id, duplicates] : abilities) {
        // For an owned card the number is added: 3 held and 2 gained make 5. A card not yet owned
        // is created with those 2 as its count.
        if (const auto card = FindOwnedAbilityById(id))
            card->Accumulated += duplicates;
        else
            AddAbility(id, duplicates);
    }
}

void CharacterManager::AddAbility(std::string_view id, int duplicates)
{
    const auto row = Tables()->Abilities->FindByPK(id);
    const auto hero = row ? GetCharacterByClassType(row->Class) : nullptr;
    // A card needs a hero to hold it, so one with no table row, or whose class has no hero in the
    // list, is passed over.
    if (!hero)
        return;
    const auto card = New<Ability>();
    card->Id = row->ID;
    card->Level = 1;
    card->Accumulated = duplicates;
    hero->Abilities.Add(card);
    // Only a new card gets this badge; more copies of an owned one do not.
    NotificationsManager::Instance()->StoreNewNotification(NotificationType::ABILITIES, row->ID);
}

void CharacterManager::UpdateCompanions(const OrderedMap<std::string, int>& companions)
{
    for (const auto& [id, duplicates] : companions) {
        if (const auto companion = FindOwnedCompanionById(id))
            companion->Accumulated += duplicates;
        else
            AddCompanion(id, duplicates);
    }
}

// Companions belong to the player and not to a hero, so the table row alone decides whether one
// can be added.
void CharacterManager::AddCompanion(std::string_view id, int duplicates)
{
    const auto row = Tables()->Companions->FindByPK(id);
    if (!row)
        return;
    const auto companion = New<Companion>();
    companion->ID = row->ID;
    companion->Accumulated = duplicates;
    _companions.Add(companion);
    NotificationsManager::Instance()->StoreNewNotification(NotificationType::COMPANIONS, row->ID);
}

void CharacterManager::DecrementCardAccumulated(std::string_view id)
{
    // Companions are searched first, so a card is touched only if no owned companion has the id.
    // An id found in neither changes nothing.
    if (const auto companion = FindOwnedCompanionById(id))
        --companion->Accumulated;
    else if (const auto card = FindOwnedAbilityById(id))
        --card->Accumulated;
}

void CharacterManager::UpdateUpgradableNotifications()
{
    UpdateAbilityNotifications();
    UpdateCompanionNotifications();
}

void CharacterManager::UpdateAbilityNotifications()
{
    for (const auto& hero : _characters) {
        for (const auto& card : hero->Abilities)
            Character::StoreUpgradableAbilityNotification(card);
    }
}

void CharacterManager::UpdateCompanionNotifications()
{
    const auto badges = NotificationsManager::Instance();
    for (const auto& companion : _companions) {
        // The badge is set or removed for each companion, so a repeated call also clears those
        // that can no longer be upgraded.
        if (companion->IsUpgradable())
            badges->StoreNewNotification(NotificationType::COMPANIONS_UPGRADABLE, companion->ID);
        else
            badges->RemoveNotification(NotificationType::COMPANIONS_UPGRADABLE, companion->ID);
    }
}

void CharacterManager::StoreCurrentCharacters()
{
    // New objects are made because keeping the pointers would show the updated values on both
    // sides of a comparison. Each call replaces the previous snapshot.
    _previousCharacters = _characters.Map([](const auto& hero) { return New<Character>(hero); });
    _previousCompanions = _companions.Map([](const auto& companion) { return New<Companion>(companion); });
}

Ptr<Ability> CharacterManager::GetAbilityFromPreviousCharacterById(std::string_view id) const
{
    return FindCard(_previousCharacters, id);
}

Ptr<Companion> CharacterManager::GetPreviousCompanionById(std::string_view id) const
{
    return FindCompanion(_previousCompanions, id);
}

void CharacterManager::StoreOldTeamConfig()
{
    const auto stat = ClientManager::Instance()->UserStat();
    // Level, experience and league are copied out as values, so later changes to the user's
    // statistics do not reach them. A client with statistics must exist by now.
    _oldTeamConfig = New<TeamConfig>(TeamConfig{stat->Level, stat->XP, stat->League});
}

void CharacterManager::StoreCurrentSelectedAbilities()
{
    // Cleared first, so that a hero no longer in the list leaves no old selection behind.
    _previousSelectedAbilities.Clear();
    for (const auto& hero : _characters)
        _previousSelectedAbilities.Set(hero->ID, hero->Selected);
}

bool CharacterManager::HasSelectedAbilitiesChanged(std::string_view characterId) const
{
    const auto* before = _previousSelectedAbilities.Find(characterId);
    const auto hero = GetCharacterByID(characterId);
    // Without a snapshot for this hero, or without the hero, the answer is "not changed". The
    // snapshot must therefore be taken before the player starts to edit.
    return before && hero && *before != hero->Selected;
}

void CharacterManager::StoreCurrentSelectedCompanions()
{
    _previousSelectedCompanions.Clear();
    for (const auto& hero : _characters)
        _previousSelectedCompanions.Set(hero->ID, hero->SelectedCompanions);
}

bool CharacterManager::HasSelectedCompanionsChanged(const Ptr<Character>& character) const
{
    const auto* before = _previousSelectedCompanions.Find(character->ID);
    // The selection compared is that of the object passed in, not of the hero in the list, so the
    // caller decides which state is tested.
    return before && *before != character->SelectedCompanions;
}
