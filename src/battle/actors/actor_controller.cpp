/*
 * Sets up a battle actor from its character data and sends out its events. Init loads stats first,
 * then builds the model, and only then the class, abilities, animation and AI that work with it.
 * Afterwards the actor listens to its own abilities until OnDestroyed takes it off their lists.
 * PostEvent stamps each event, records it for the current turn and passes it to listeners of any
 * actor, then to those of this one.
 */
#include "battle/actors/actor_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/actors/actor_specifications.h"
#include "battle/actors/classes/character_class_base.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/stat_growth.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/companion_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/random.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/actor/actor_root_motion.h"
#include "presentation/audio/actor_footstep_controller.h"

namespace {

// Rarity affects growth only for companions. Other classes get NoRarity, and so does a companion
// when the tables or its row are missing.
int GrowthRarity(const Character& character)
{
    if (character.GetCharacterData()->ClassType != GameplayCommon::ClassTypes::COMPANION || !Tables())
        return StatInfo::NoRarity;
    const auto companion = Tables()->Companions->FindByPK(character.ID);
    return companion ? companion->Rarity : StatInfo::NoRarity;
}

}  // namespace

void ActorController::Describe(base::Type<ActorController>& type)
{
    type.Base<Component>()
        .Field("ModelContainer", &ActorController::ModelContainer)
        .OptionalField("AttackWarningPos", &ActorController::AttackWarningPos)
        .Field("SinkCurve", &ActorController::SinkCurve)
        .Field("SinkIntoGroundTime", &ActorController::SinkIntoGroundTime)
        .Field("SpeedMod", &ActorController::SpeedMod);
}

// The order matters: later steps read what earlier ones set. Null data leaves the actor without
// any setup.
void ActorController::Init(const Ptr<Character>& data)
{
    if (!data)
        return;

    AddComponent<ActorFootstepController>();
    _propertiesControl = AddComponent<ActorPropertiesControl>();
    _propertiesControl->Init(this);
    // Must precede LoadStats, which reads the level, gems and class through it.
    _data = data;
    LoadStats();
    PopulateAffinityIcons();

    const Ref<BattleManager> battle = BattleManager::Instance();
    _actorIndex = battle->Factory()->GetActorIndex(this);
    CreateModel();
    _startPosition = battle->GetObjectStartPosition(OwnerID, PositionIndex);
    SetMana(STARTING_MANA);
    // Without root motion control the setup ends here: stats, model and mana are in place, but
    // there is no class, ability, animation or AI setup.
    if (!ActorRootMotionControl)
        return;
    ActorRootMotionControl->SetMotionTarget(Object());

    _actorClass = CharacterClassBase::ConstructCharacterClass(CharacterRow()->ClassType, Object());
    _actorClass->Init(this);
    InitAbilities();
    InitAnimation();
    InitAI();
    // An actor that runs to its starting position isn't put into the idle state here.
    if (!_actorSpec->RunToStartingPosition)
        ChangeState(ActorStates::IDLE);
    // Comes after InitAbilities, which loads the abilities, and at the very end, so this
    // registration brings no ability events from the setup itself.
    for (const Ref<AbilityController>& ability : AbilityControllers)
        ability->RegisterForEvents(this);
}

void ActorController::InitAbilities()
{
    LoadAbilityObjects(this);
    for (const Ref<AbilityController>& ability : AbilityControllers)
        ability->ClearCooldown();
    InitFirstEquippedAbilities();
}

void ActorController::InitAnimation()
{
    ActorAnimControl->Init(this);
    // Keeps the actors from breathing in step.
    if (const Ref<engine::Animator> animator = ModelAnimator())
        animator->SetFloat("idle_offset", engine::Random::Value());
}

void ActorController::LoadStats()
{
    const GameplayCommon::ClassTypes classType = CharacterRow()->ClassType;
    const int rarity = GrowthRarity(*_data);
    const Ptr<StatData> stats = _data->GetStatData();
    const List<Ptr<GemData>> gems = _data->GetEquippedGems();
    // Growth comes from the stat's base and maximum, the level, class and rarity; the equipped
    // gems' value is added on top.
    const auto valueOf = [&](StatDataType type) {
        const Ptr<StatInfo> range = stats->GetInfo(type);
        return GameplayUtility::CalculateActorStatGrowth(classType, range->Base, range->Max, _data->Level, rarity)
            + Character::GetGemValueByStatDataType(type, gems);
    };

    // The Initial fields keep the starting values apart from the current ones; for health,
    // MaxHealth does this.
    InitialInitiative = Initiative = valueOf(StatDataType::Initiative);
    Health = MaxHealth = valueOf(StatDataType::Health);
    InitialStrength = Strength = valueOf(StatDataType::Strength);
    InitialDefense = Defense = valueOf(StatDataType::Defense);
    InitialEvasion = Evasion = valueOf(StatDataType::Evasion);
    InitialLuck = Luck = valueOf(StatDataType::Luck);
}

// Init doesn't post this event itself, so whoever sets up the actor has to call this afterwards.
void ActorController::InitComplete()
{
    PostEvent(ActorEvents::INITIALIZED);
}

void ActorController::Tick()
{
    DriftBack();
}

void ActorController::OnDestroyed()
{
    // Routines stop first, so none goes on working with the actor while it is taken apart.
    StopAllRoutines();
    for (const Ref<AbilityController>& ability : AbilityControllers) {
        if (ability)
            ability->UnregisterForEvents(this);
    }
}

// Null before Init has received data; Name needs the row and must not be called earlier.
Ptr<CharacterData> ActorController::CharacterRow() const
{
    return _data ? _data->GetCharacterData() : nullptr;
}

std::string ActorController::Name() const
{
    return CharacterRow()->FriendlyName;
}

// Gives for example "[ID=lion, PI=2, UID=7, Owner=1]".
std::string ActorController::ToString() const
{
    if (!_data)
        return "[ActorController]";
    return Format("[ID={0}, PI={1}, UID={2}, Owner={3}]", _data->ID, PositionIndex, UniqueGameID, OwnerID);
}

// A prefix for log lines, such as "lion(2)->", with ERROR in place of the id before Init.
std::string ActorController::DebugHandle() const
{
    return Format("{0}({1})->", _data ? _data->ID : "ERROR", PositionIndex);
}

void ActorController::RegisterActorEventHandlers(const Ref<IBattleActorListener>& listener)
{
    if (!listener)
        return;
    // Listeners are called in order, and one that registers again goes to the end.
    UnregisterActorEventHandlers(listener);
    OnActorEvent.Add(listener, &IBattleActorListener::OnActorEvent);
}

void ActorController::UnregisterActorEventHandlers(const Ref<IBattleActorListener>& listener)
{
    OnActorEvent.Remove(listener, &IBattleActorListener::OnActorEvent);
}

void ActorController::PostEvent(ActorEvents event)
{
    PostEvent(New<ActorEventArgs>(event));
}

void ActorController::PostEvent(const Ptr<ActorEventArgs>& args)
{
    // While an earlier game is being loaded, events are dropped entirely: neither recorded nor
    // sent.
    if (BattleManager::LoadingPrevGameData)
        return;

    // Overwrites the caller's object, and the history below keeps that same object, so a new one
    // is needed for each event.
    args->Source = this;
    args->Phase = _actionPhase;
    // Clearing before the add makes TURN_READY the first entry of the new turn's history.
    if (args->ActorEvent == ActorEvents::TURN_READY)
        _prevEventsLastTurn.Clear();
    _prevEventsLastTurn.Add(args);

    // Sent after recording, so a handler that looks at the history finds this event there already.
    OnAnyActorEvent(this, args);
    OnActorEvent(this, args);
}
