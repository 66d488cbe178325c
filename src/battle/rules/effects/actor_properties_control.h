#pragma once

#include <functional>
#include <optional>

#include "battle/actors/actor_events.h"
#include "battle/rules/effects/active_property.h"
#include "engine/scene/component.h"

/// The effects that stand on one actor. Here they land and stack, tick at the start of its turn and expire.
class ActorPropertiesControl : public Component, public IBattleActorListener {
public:
    using ActiveProperty = ::ActiveProperty;
    using Instances = List<Ptr<ActiveProperty>>;
    using Types = List<GameplayCommon::PropertyTypes>;

    enum class ControlStates { IDLE, CHECK_RECUR };

    /// As a row's `Duration` and as an expiry.
    static constexpr int NeverExpires = -1;
    static constexpr float RECUR_INTERVAL_TIME = 0.5f;

    void Init(const Ref<ActorController>& target);

    /// Lands an output. A row's `Stack` counts the instances beyond the first, and a shield always ends the old ones.
    void AddProperty(
        const Ptr<OutputData>& outputInfo, const Ptr<PropertyController>& e, const Ref<ActorController>& source);
    /// Keeps the instance for its row's duration, if it has one.
    void AddProperty(const Ptr<OutputData>& output, const Ptr<ActiveProperty>& newActiveProperty);
    void AddAffinityActiveProperty(const std::string& id);
    void SetActiveProperties(ActivePropertyMap properties) { _activeProperties = std::move(properties); }

    void RemoveProperty(Ptr<ActiveProperty> instance);
    /// Removes the effect's oldest instance.
    void RemoveProperty(const Ptr<PropertyController>& property);
    void RemoveProperties(std::string_view id);
    void RemoveProperties(const Instances& instances);
    void RemoveAllProperties();

    void OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args) override;
    void HandleStatusDamagePhase(const Ref<ActorController>& actor);
    void HandleBuffCheckPhase(const Ref<ActorController>& actor);
    /// Ticks the recurring effects, the helpful ones first. With `filterTypes`, effects of all other types that expire
    /// in this turn are then removed.
    Routine CheckRecur(std::optional<Types> filterTypes, std::function<void()> cb);
    void ClearExpired(const Types& ignoreTypes = {});
    /// No instance is interrupted in the battle turn that made it.
    void CheckInterruptibleProperties(ActorEvents actorEvent);

    // These four include the entries that only show an icon.
    const ActivePropertyMap& GetActive() const { return _activeProperties; }
    const ActivePropertyMap& CurrentProperties() const { return _activeProperties; }
    Instances GetAllProperties() const { return _activeProperties.Keys(); }
    int Count() const { return _activeProperties.Count(); }

    Instances GetProperties(std::string_view id) const;
    bool Contains(std::string_view id) const { return CountById(id) > 0; }
    int CountById(std::string_view id) const { return GetProperties(id).Count(); }
    /// These two go by the class of the family, not its id.
    int CountByFamily(std::string_view family) const;
    int CountByFamilies(const List<std::string>& families) const;
    List<std::string> GetActiveFamilies() const;
    List<std::string> GetActiveIDs() const;
    /// The ids of the effects removed since the actor's last `TURN_READY`.
    const List<std::string>& PropertiesRemovedLastTurn() const { return _propertiesRemovedLastTurn; }

    Ref<ActorController> Target;
    ControlStates State = ControlStates::IDLE;

protected:
    void OnDestroyed() override;

private:
    /// The entries that have an effect.
    Instances Effects() const;
    Routine RunStatusEffects(std::optional<Types> filterTypes);
    int ExpiryAfter(int duration) const;
    bool ExpiresNow(const Ptr<ActiveProperty>& instance) const;
    void Renew(std::string_view id, int expiry);

    ActivePropertyMap _activeProperties;
    List<std::string> _propertiesRemovedLastTurn;
};
