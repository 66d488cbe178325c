#pragma once

#include "battle/rules/effects/active_property.h"
#include "battle/rules/hazards/hazard_controller.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

/// The rules of the arena and the potions taken into it. Passive ones change the actors when the battle starts; the
/// others modify numbers on request. Without a manager or an actor, the static calls change nothing.
class HazardManager : public Component {
public:
    static constexpr char ICON_TAG[] = "<icon>";
    static constexpr char MOD_TAG[] = "<mod>";
    static constexpr char DURATION_TAG[] = "<dur>";
    static constexpr char RED_MOD[] = "<color=red><mod></color>";
    static constexpr char GREEN_MOD[] = "<color=green><mod></color>";

    static Ref<HazardManager> Instance() { return _instance; }

    void Init(const List<std::string>& hazardStrings, const List<std::string>& consumables);
    void AddPassiveAbilities(const List<Ref<ActorController>>& actors);
    bool HasProperties() const { return !_abilities.IsEmpty(); }
    const List<Ptr<HazardController>>& Hazards() const { return _hazards; }

    /// The damage that `target` deals with an effect. Every hazard that fits applies.
    static int ProcessHazards(int input, const Ref<ActorController>& target, const Ref<AbilityController>& ability,
        const Ptr<PropertyController>& property);
    /// The first hazard of the kind decides: it scales critical and incoming damage, and replaces a critical roll or a
    /// gain of mana or special.
    static int ProcessHazards(int input, const Ref<ActorController>& target, GameplayCommon::HazardTypes htype);
    /// The expiry of a new instance. A duration hazard gives the turn itself, not a length.
    static int ProcessHazards(int input, const Ref<ActorController>& target, const Ptr<ActiveProperty>& a);
    /// At the start of the actor's turn.
    static void CountHazardDurations(const Ref<ActorController>& target);

    static Ptr<HazardController> GetFirstHazard();
    /// The icons for the actor's status bar, each with the turns that it has left.
    static ActivePropertyMap GetActiveComsumables(const Ref<ActorController>& target);

    // For screens, inside battles and outside them

    /// Skips the ids without a row.
    static List<Ptr<HazardData>> ParseHazardDatas(const List<std::string>& ids);
    static std::string GetHazardLocalizedTitle(const Ptr<HazardController>& controller, bool color);
    static List<std::string> GetHazardLocalizedTitles(const List<std::string>& hazardStrings, bool color);
    static Ptr<engine::Sprite> GetHazardIcon(const Ptr<HazardController>& controller);
    static List<Ptr<engine::Sprite>> GetHazardIcons(const List<std::string>& hazardStrings);
    /// The name that an icon has on the sheet of inline icons: "element_fire" is "fire".
    static std::string PropertyIconTemplateToCallout(std::string_view s);
    static void PreloadIconIndexDictionary();

    static inline OrderedMap<std::string, int> IconBonusIndexDict;
    Ptr<HazardController> FirstHazard;

protected:
    void OnCreated() override { _instance = this; }

private:
    /// The modifiers that are for the actor and have not run out.
    static List<Ptr<HazardController>> HazardsOn(const Ref<ActorController>& actor);

    static inline Ref<HazardManager> _instance;

    List<Ptr<HazardController>> _abilities;
    List<Ptr<HazardController>> _hazards;
};
