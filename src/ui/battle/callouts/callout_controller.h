#pragma once

#include "base/ordered_map.h"
#include "battle/actors/callout_info.h"
#include "client/data/gameplay_common.h"
#include "engine/scene/component.h"

class ActorController;
class OutputData;
struct HazardController;

namespace engine {
class Animator;
class Image;
class Text;
}

namespace UI {

class HazardCalloutController;

/// A text that floats up from an actor, or a wave's banner. It destroys itself when its animation has played.
class CalloutController : public Component {
public:
    using CalloutInfo = UI::CalloutInfo;

    static constexpr char BONUS_CALLOUT[] = "ID_CALLOUT_BONUS";
    static constexpr char HEALED_CALLOUT[] = "ID_CALLOUT_HEALED";
    static constexpr char SHIELD_CALLOUT[] = "ID_CALLOUT_SHIELD";
    static constexpr char NULLIFIED_CALLOUT[] = "ID_CALLOUT_NULLIFIED";
    static constexpr char DRAINED_CALLOUT[] = "ID_CALLOUT_DRAINED";
    static constexpr char RESISTED_CALLOUT[] = "ID_CALLOUT_RESISTED";
    static constexpr char DODGE_CALLOUT[] = "ID_CALLOUT_DODGE";
    static constexpr char MANA_CALLOUT[] = "ID_CALLOUT_MANA";
    // Names on the sheet of inline icons.
    static constexpr char BUFF[] = "buff";
    static constexpr char DEBUFF[] = "debuff";
    static constexpr char NULLIFY[] = "nullify";
    static constexpr char ABSORB[] = "absorb";
    static constexpr char MELEE_REDUCTION[] = "meleereduc";
    static constexpr char RANGED_REDUCTION[] = "rangereduc";
    // What a family's `Callout` may be in place of such a name.
    static constexpr char HIDE_CALLOUT[] = "hide";
    static constexpr char TEXT_ONLY_CALLOUT[] = "textonly";

    static void Describe(base::Type<CalloutController>& type);

    // Showing

    static void PreloadCalloutPrefabs();
    /// Empty while the battle is neither running nor in its fight phase. Use a `CalloutQueue` to space them out.
    static Ref<CalloutController> ShowCalloutInfo(const Ptr<CalloutInfo>& info, const Ref<ActorController>& target);
    /// A zero position keeps the template's own. `offset` raises it by about so many times its height.
    static Ref<CalloutController> ShowText(const std::string& templateName, Vec3 position, int offset,
        const std::string& text, std::function<void()> onComplete);
    /// Projects a point onto the main canvas.
    static Vec3 ActorPositionToCalloutPosition(Vec3 actorTopPosition);
    void PlayAnimation(const std::string& trigger, std::function<void()> onComplete);
    /// Adds the line of a hazard to a banner.
    void DisplayHazard(const Ptr<HazardController>& hazard);

    // Wording

    static void PreloadIconIndexDictionary();
    /// The tag of an inline icon; empty when the sheet has none of that name.
    static std::string GetIconByFamily(std::string_view name);
    /// The element, then how the target took it; empty when it took it like any other.
    static std::string GetElementalDamageIcon(const Ptr<OutputData>& output);
    /// Empty for all but mana.
    static std::string GetCalloutText(const Ptr<CalloutInfo>& info);
    /// The icon and the word of the effect's family. `NULL_` stands for the effect's own type.
    static std::string GetCalloutText(const Ptr<OutputData>& output, GameplayCommon::PropertyTypes type, bool iconOnly);
    static std::string GetCalloutText(const Ptr<OutputData>& output, bool iconOnly);
    /// The family's icon, then the value, then the localised text.
    static std::string GetCalloutText(const std::string& family, const std::string& locID, const std::string& value);

    /// The percent of its damage that a dodged hit still deals.
    static inline int DamageBlock = 80;
    static inline OrderedMap<std::string, int> IconBonusIndexDict;

    Ref<engine::Animator> TextAnimator;
    Ref<engine::Text> DynamicText;
    Ref<engine::Image> DynamicIcon;
    Ref<HazardCalloutController> HazardCallout;
    Ptr<CalloutInfo> Info;  ///< Only a burst has one.
    Ref<ActorController> TargetActor;
    Vec3 PreviousActorPosition{0};

private:
    void Tick() override;

    static Ref<CalloutController> Spawn(std::string_view templateName);
    static Ref<CalloutController> ShowBurst(CalloutInfo::InfoTypes kind, const Ref<ActorController>& target);
    void PlaceOver(const Ref<ActorController>& actor);
    void KeepClearOfBar(const Ref<ActorController>& actor);
    struct Surroundings;

    /// Stands a burst's word where it lies over no bar, number or other word.
    void PlaceWord();
    /// What a burst's word keeps clear of on the layer, with `reach` half its extent; `now`, the time.
    Surroundings SurroundingsOf(const Ref<SceneObject>& layer, Vec2 reach, float now) const;
    /// The top and the bottom of the actor's floating bar, in the callout's parent; none without one.
    std::optional<std::pair<float, float>> BarSpan(const Ref<ActorController>& actor) const;
    void PlayOnce(std::function<void()> onComplete = {});

    /// Of a burst: the fighter struck, its number, and where the template puts its word.
    Ref<ActorController> _struck;
    Ref<CalloutController> _number;
    std::optional<Vec3> _wordHome;
    bool _wordPlacedAgain = false;
    float _shownAt = 0;
    /// How far a critical's number and burst stand above their place, to leave the word room below the number.
    float _lift = 0;
};

}  // namespace UI
