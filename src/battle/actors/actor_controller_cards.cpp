/*
 * Builds an actor's pool of abilities and deals its hand from it. LoadAbilityObjects fills
 * AbilityControllers, InitFirstEquippedAbilities deals the first hand, and UnEquipAbility and
 * EquipNextAbility then rotate cards through it. The hand, the next card and the card last put
 * away together decide what can be drawn. Draws use a deterministic random sequence, so peers stay
 * in step only if they make the same draws, in the same order, over equally sorted lists. Enemies,
 * companions and FTE classes do not rotate and keep their first hand.
 */
#include "base/text.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/classes/character_class_base.h"
#include "battle/flow/battle_manager.h"
#include "client/data/model/heroes/character.h"
#include "core/asset_manager.h"
#include "core/random_utility.h"

using GameplayCommon::ActivationTypes;
using GameplayCommon::ClassTypes;

namespace {

/// The selected cards, then the hidden abilities of the character's class.
List<Ptr<Ability>> CardsForBattle(const Character& character)
{
    List<Ptr<Ability>> cards;
    for (const Ptr<Ability>& card : character.Abilities) {
        if (card && character.Selected.Contains(card->Id))
            cards.AddUnique(card);
    }
    // A hidden ability whose id is already in the list is left out, so a selected card is not
    // replaced or doubled by its hidden row.
    for (const Ptr<AbilityData>& row : Tables()->Abilities->GetCharacterHiddenAbilities(character.GetCharacterData())) {
        if (row && !cards.Any([&row](const Ptr<Ability>& card) { return card->Id == row->ID; }))
            cards.Add(Ability::ValueOf(row, 1));
    }
    return cards;
}

/// A child ability is as strong as its parent.
void PassLevelToChildren(const Ref<AbilityController>& parent, const ActorController::Abilities& abilities)
{
    // Children are matched by the name of their scene object, and a child that was not loaded is
    // skipped.
    for (const GamedataKeyValueStringInteger& weight : RowOf(parent)->ChildAbilityWeights) {
        const Ref<AbilityController> child = abilities.Find(
            [&weight](const Ref<AbilityController>& ability) { return ability->Object()->Name() == weight.Key; });
        if (child)
            child->AbilityBase()->Level = parent->AbilityBase()->Level;
    }
}

bool IsActiveCard(const Ref<AbilityController>& ability)
{
    return HasActivation(ability, ActivationTypes::ACTIVE);
}

bool IsPlayable(const Ref<AbilityController>& ability)
{
    return IsActiveCard(ability) || HasActivation(ability, ActivationTypes::INNATE);
}

int TotalManaCost(const ActorController::Abilities& abilities)
{
    int total = 0;
    for (const Ref<AbilityController>& ability : abilities)
        total += RowOf(ability)->ManaCost;
    return total;
}

/// Peers sort ids as a dictionary does: "_" before digits before letters, in any case.
std::string DictionaryKey(const Ref<AbilityController>& ability)
{
    // A space sorts before digits, and digits before letters, while a plain "_" would sort after
    // the digits. So "Fire_2" becomes "fire 2" and comes before "fire2". Changing this key on one
    // peer alone would change which card a draw gives.
    return base::Replace(base::ToLower(IdOf(ability)), "_", " ");
}

// Each position swaps with itself or a later one. With five cards the first step picks from
// indices 0 to 4 and the last can only pick 4, but it still asks for a random number. The upper
// bound has to be exclusive, since it is the size of the deck.
void Shuffle(ActorController::Abilities& deck)
{
    for (int i = 0; i < deck.Count(); ++i) {
        const int other = RandomUtility::RandRange_Deterministic(i, deck.Count());
        std::swap(deck[i], deck[other]);
    }
}

void LogDraw(const Ref<AbilityController>& ability)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (battle && ability)
        battle->battleWaveStats.LogAbilityDrawn(ability->AbilityBase());
}

}  // namespace

void ActorController::LoadAbilityObjects(const Ref<ActorController>& parent)
{
    const Abilities loaded = AbilityController::LoadAbilities(CardsForBattle(*_data), parent);
    for (const Ref<AbilityController>& ability : loaded) {
        // What was loaded but is neither hidden nor selected gets no place in the pool, and its
        // asset is released at once.
        if (HasActivation(ability, ActivationTypes::HIDDEN) || _data->Selected.Contains(IdOf(ability)))
            AbilityControllers.AddUnique(ability);
        else
            AssetManager::Instance()->UnloadAsset(AbilityController::TemplateId(IdOf(ability)));
        // Searches everything that was loaded rather than AbilityControllers, because children
        // later in the list have not been added there yet.
        PassLevelToChildren(ability, loaded);
    }
}

Ref<AbilityController> ActorController::GetAbility(std::string_view id) const
{
    // The row is tested first so that an ability without one is passed over before its id is read.
    return AbilityControllers.Find(
        [id](const Ref<AbilityController>& ability) { return RowOf(ability) && IdOf(ability) == id; });
}

Ref<AbilityController> ActorController::GetInnateAbility() const
{
    return AbilityControllers.Find(
        [](const Ref<AbilityController>& ability) { return HasActivation(ability, ActivationTypes::INNATE); });
}

ActorController::Abilities ActorController::GetVisibleAbilities() const
{
    const bool showHidden = BattleManager::LoadedFromDebugQuickStart || BattleManager::RandomizeCards;
    return AbilityControllers.FindAll([showHidden](const Ref<AbilityController>& ability) {
        return RowOf(ability) && (showHidden || !HasActivation(ability, ActivationTypes::HIDDEN));
    });
}

int ActorController::GetAggregateAbilityMana() const
{
    // Adds up the whole pool, not just the hand, and leaves out abilities that are neither active
    // nor innate.
    return TotalManaCost(AbilityControllers.FindAll(IsPlayable));
}

int ActorController::GetUnusableAbilityMana() const
{
    // Sums the full cost of what is too expensive right now. With 3 mana and costs of 2, 3 and 5
    // the result is 5, because a cost equal to the mana can be paid.
    return TotalManaCost(AbilityControllers.FindAll([this](const Ref<AbilityController>& ability) {
        return IsPlayable(ability) && RowOf(ability)->ManaCost > CurrentMana();
    }));
}

bool ActorController::RotatesHand() const
{
    const ClassTypes classType = CharacterRow()->ClassType;
    return classType != ClassTypes::ENEMY && classType != ClassTypes::COMPANION && classType != ClassTypes::FTE;
}

Ref<AbilityController> ActorController::MandatoryAbility() const
{
    return GetAbility(CharacterClassBase::GetMandatoryAbilityForClass(CharacterRow()->ClassType));
}

// The peers may have loaded a hero's cards in different orders, so every draw starts from this one.
ActorController::Abilities ActorController::AbilitiesById() const
{
    Abilities sorted = AbilityControllers;
    sorted.SortBy(DictionaryKey);
    return sorted;
}

void ActorController::InitFirstEquippedAbilities()
{
    // DealHand only appends, so an old hand has to be cleared first.
    ClearEquipped();
    if (!IsCompanion() && BattleManager::LoadingPrevGameData) {
        // The replay is about to set the real hand, so no draw may be used up here.
        if (const Ref<AbilityController> next = DealHand(AbilityControllers))
            _nextAbilityToEquip = next;
    } else if (!RotatesHand()) {
        _equippedAbilities = AbilityControllers.FindAll(IsPlayable);
        // The minimum keeps resize from filling a short hand with empty entries when there are
        // fewer playable abilities than HAND_SIZE.
        _equippedAbilities.resize(std::min(_equippedAbilities.Count(), HAND_SIZE));
    } else {
        // Sorting, shuffling, dealing and choosing the next card must keep this order on all
        // peers. The card that DealHand returns is ignored here, because the next card is a random
        // draw of its own.
        Abilities deck = AbilitiesById();
        Shuffle(deck);
        DealHand(deck);
        SetNextAbilityToEquip(GetNextAbilityEquipCandidate());
    }
}

// Puts the mandatory ability in first, then fills the hand in deck order and returns the first
// card that no longer fits, or nothing if the deck runs out. If the hand held 4, a mandatory card
// and six other active cards would give the mandatory one plus three more, and the fourth would be
// returned.
Ref<AbilityController> ActorController::DealHand(const Abilities& deck)
{
    if (const Ref<AbilityController> mandatory = MandatoryAbility())
        _equippedAbilities.Add(mandatory);
    for (const Ref<AbilityController>& card : deck) {
        if (!IsActiveCard(card) || _equippedAbilities.Contains(card))
            continue;
        if (_equippedAbilities.Count() >= HAND_SIZE)
            return card;
        _equippedAbilities.Add(card);
    }
    return {};
}

Ref<AbilityController> ActorController::GetNextAbilityEquipCandidate() const
{
    if (!RotatesHand())
        return {};
    // The card last put away is barred, so it cannot come straight back. Sorting by id makes the
    // same random index mean the same card on each peer.
    const Abilities candidates = AbilitiesById().FindAll([this](const Ref<AbilityController>& card) {
        return IsActiveCard(card) && card != _lastAbilityUnequipped && !_equippedAbilities.Contains(card);
    });
    // Leaves before the draw, since an empty range holds no valid index.
    if (candidates.IsEmpty())
        return {};
    return candidates[RandomUtility::RandRange_Deterministic(0, candidates.Count())];
}

void ActorController::SetNextAbilityToEquip(const Ref<AbilityController>& ability)
{
    // A candidate that fails this test leaves the previous next card in place.
    if (RotatesHand() && IsActiveCard(ability))
        _nextAbilityToEquip = ability;
}

void ActorController::EquipNextAbility()
{
    if (!RotatesHand())
        return;
    // The waiting card must enter the hand before a new one is chosen. Otherwise it would still
    // count as a candidate and could be chosen again.
    EquipAbility(_nextAbilityToEquip);
    SetNextAbilityToEquip(GetNextAbilityEquipCandidate());
    if (IsPC())
        LogDraw(_nextAbilityToEquip);
}

void ActorController::EquipAbility(const Ref<AbilityController>& ability)
{
    // AddUnique tells whether the card was really added, so a card that is already in the hand is
    // not logged as drawn.
    if (RotatesHand() && RowOf(ability) && _equippedAbilities.AddUnique(ability))
        LogDraw(ability);
}

void ActorController::UnEquipAbility(const Ref<AbilityController>& ability)
{
    // Rotation needs the hand, the next card and at least one more. With a hand of 4 that means 6
    // abilities: with only 5, once a card was put away and the next one drawn, the sole card left
    // outside the hand would be the barred one.
    const bool hasCardsToSpare = AbilityControllers.Count() > HAND_SIZE + 1;
    if (!RotatesHand() || !RowOf(ability) || !hasCardsToSpare || !_equippedAbilities.Contains(ability))
        return;
    // Stored first, because `ability` may be the very element that is removed.
    _lastAbilityUnequipped = ability;
    _equippedAbilities.Remove(_lastAbilityUnequipped);
}
