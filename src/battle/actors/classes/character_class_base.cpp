/*
 * Runs an actor's special meter by turning battle events into virtual hooks. Init binds the
 * component to its actor and subscribes both to that actor and to the static event shared by all
 * actors; OnActorEvent then serves the hooks for the actor's own turns, hits and cards, and
 * OtherActorEvent those for abilities and deaths around it. The hooks of the hero classes call the
 * helpers further down, which change the meter, bonus effects and cards of _target. The meter
 * itself lives in the actor, so Init has to come before any of them.
 */
#include "battle/actors/classes/character_class_base.h"

#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/callout_info.h"
#include "battle/actors/classes/dizuzir_class.h"
#include "battle/actors/classes/jack_class.h"
#include "battle/actors/classes/lion_class.h"
#include "battle/actors/classes/scarcrow_class.h"
#include "battle/actors/classes/tinman_class.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/callouts/callout_controller.h"

using GameplayCommon::ClassTypes;

// Unlisted class types get a GenericClass, whose hooks do nothing, so the object ends up with a
// class component either way. A new hero needs a case both here and in
// GetMandatoryAbilityForClass.
Ref<CharacterClassBase> CharacterClassBase::ConstructCharacterClass(
    ClassTypes classType, const Ref<SceneObject>& object)
{
    switch (classType) {
    case ClassTypes::DIZUZIR:
        return object->AddComponent<DizuzirClass>();
    case ClassTypes::SCARECROW:
        return object->AddComponent<ScarcrowClass>();
    case ClassTypes::TINMAN:
        return object->AddComponent<TinmanClass>();
    case ClassTypes::LION:
        return object->AddComponent<LionClass>();
    case ClassTypes::JACK:
        return object->AddComponent<JackClass>();
    default:
        return object->AddComponent<GenericClass>();
    }
}

std::string CharacterClassBase::GetMandatoryAbilityForClass(ClassTypes classType)
{
    switch (classType) {
    case ClassTypes::DIZUZIR:
        return DizuzirClass::MANDATORY_ABILITY;
    case ClassTypes::SCARECROW:
        return ScarcrowClass::MANDATORY_ABILITY;
    case ClassTypes::TINMAN:
        return TinmanClass::MANDATORY_ABILITY;
    case ClassTypes::LION:
        return LionClass::MANDATORY_ABILITY;
    case ClassTypes::JACK:
        return JackClass::MANDATORY_ABILITY;
    default:
        return DEFAULT_MANDATORY_ABILITY;
    }
}

void CharacterClassBase::Init(const Ref<ActorController>& actor)
{
    if (!actor)
        return;
    // Set before anything else, because the handlers return early without it and ResetMeter
    // reaches the actor through it.
    _target = actor;
    actor->RegisterActorEventHandlers(this);
    ActorController::OnAnyActorEvent.Add(this, &CharacterClassBase::OtherActorEvent);
    ResetMeter();
}

void CharacterClassBase::OnDestroyed()
{
    if (_target)
        _target->UnregisterActorEventHandlers(this);
    // The shared event is static and outlives this component, so the handler is removed even when
    // _target is already empty.
    ActorController::OnAnyActorEvent.Remove(this, &CharacterClassBase::OtherActorEvent);
}

void CharacterClassBase::OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args)
{
    if (!actor || !_target)
        return;
    if (actor != _target)
        OtherActorEvent(actor, args);

    switch (args->ActorEvent) {
    case ActorEvents::TURN_READY:
        return TurnReady();
    case ActorEvents::TURN_COMPLETED:
        return TurnComplete();
    case ActorEvents::DAMAGED:
        return OnDamaged(actor, args);
    case ActorEvents::BLOCKED:
        return OnBlocked(actor, args);
    case ActorEvents::ABILITY_STARTED:
        return AbilityStarted(args->Ability);
    case ActorEvents::ABILITY_COMPLETED:
        return AbilityCompleted(args->Ability);
    default:
        return;
    }
}

// Reached through the shared event for the component's own actor too. A hook that cares whose
// event it is has to compare the actor or its owner itself.
void CharacterClassBase::OtherActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args)
{
    if (!actor || !_target)
        return;

    switch (args->ActorEvent) {
    case ActorEvents::KILLED:
        return OnOtherActorKilled(actor);
    case ActorEvents::ABILITY_STARTED:
        return OtherActorAbilityStarted(actor, args->Ability);
    case ActorEvents::ABILITY_COMPLETED:
        return OtherActorAbilityCompleted(actor, args->Ability);
    default:
        return;
    }
}

bool CharacterClassBase::CostsSpecial(const Ref<AbilityController>& ability)
{
    const Ptr<AbilityData> row = RowOf(ability);
    return row && row->SpecialCost > 0;
}

// The limit comes from the virtual GetMaxSpecial, so each class sets its own. False without an
// actor.
bool CharacterClassBase::IsMeterFull() const
{
    return _target && _target->CurrentSpecial() >= GetMaxSpecial();
}

void CharacterClassBase::EmptyMeter()
{
    _target->UseSpecial(GetMaxSpecial());
}

// Readiness is tested before the meter changes, so the card that fills it does not pay. With a
// limit of 3 and readiness at a full meter, a card adding 1 takes it from 2 to 3, and only the
// next card is asked for its cost. A card played while ready adds nothing, even if it costs
// nothing.
void CharacterClassBase::SpendOrCharge(const AbilityData& card)
{
    if (CanActivateSpecial())
        _target->UseSpecial(card.SpecialCost);
    else
        _target->FillSpecial(card.SpecialAdd);
}

void CharacterClassBase::RefreshBonus(std::string_view abilityID)
{
    const Ref<ActorPropertiesControl> effects = _target->PropertiesControl();
    const Ref<AbilityController> bonus = _target->GetAbility(abilityID);
    if (!effects || !bonus)
        return;

    // Old effects are recognised by their parent ability and removed first; otherwise activating
    // the card again would put a second set beside them.
    for (const auto& instance : effects->GetAllProperties()) {
        if (instance->Property && instance->Property->Parent() == bonus)
            effects->RemoveProperty(instance);
    }
    bonus->Activate(New<AbilityUseConfig>(_target));
}

void CharacterClassBase::ShowMaxCallout(const std::string& icon, const std::string& textID)
{
    const auto callout = New<UI::CalloutInfo>();
    callout->CalloutText = UI::CalloutController::GetCalloutText(icon, textID, "");
    callout->InfoType = UI::CalloutInfo::InfoTypes::BUFF;
    _target->CalloutInfo(callout);
}

// Both cards are looked up before either changes, so toID must name a card the actor can find
// while it is not equipped. Without a battle or HUD only the display step is skipped.
void CharacterClassBase::SwapCard(std::string_view fromID, std::string_view toID)
{
    const Ref<AbilityController> from = _target->GetAbility(fromID);
    const Ref<AbilityController> to = _target->GetAbility(toID);
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (battle && battle->BattleHud())
        battle->BattleHud()->SwapAbilityCard(from, to);
    _target->UnEquipAbility(from);
    _target->EquipAbility(to);
}
