#pragma once

#include "battle/actors/callout_info.h"
#include "engine/scene/component.h"
#include "ui/battle/actor_display.h"

class AbilityController;
class OutputData;

namespace engine {
class CanvasGroup;
class Text;
}

namespace QEL::Client::Gamedata {
struct CharacterData;
}

namespace UI {

class CalloutQueue;
class PropertyIconsController;

/// The bar that floats over a companion or an enemy. It also marks its actor as the target, and shows its callouts.
class EnemyUIController : public Component {
public:
    static constexpr char TARGET_UI[] = "UI/Hud/TargetUI3D";

    static void Describe(base::Type<EnemyUIController>& type);

    void Init(const Ref<ActorController>& actor);
    /// The id of the actor's character; empty before `Init`.
    std::string ID() const;
    /// Has the bar redrawn in the next frame.
    void MarkDirty() { _dirty = true; }

    /// The bar of a dead actor stays hidden.
    void ToggleDisplay(bool on);
    /// A hidden bar keeps up with its actor.
    void ToggleBar(bool show);
    void ToggleGroundReticle(bool on);
    void ToggleSelectArrow(bool on);
    void ShowInfoPopup();

    void OnActorOutputInfo(const Ptr<OutputData>& output);
    void OnActorCalloutInfo(const Ptr<CalloutInfo>& info);
    void OnActorCalloutInfo(const std::string& text);
    /// Names the ability above the bar.
    void OnActorAbilityStarted(const Ref<AbilityController>& ability);

    Ref<PropertyIconsController> PropertyIconsControl;
    Ref<engine::Text> Level;
    Ref<engine::Image> AffinityImage;
    Ref<SceneObject> BarContainer;
    Ref<SceneObject> HealthBar;  ///< Its x scale is the share, as is the shield bar's.
    Ref<engine::Text> HealthText;
    float HealthCritValue = ActorDisplay::CriticalHealth;
    Ref<SceneObject> HealthCritGlow;
    Ref<SceneObject> ShieldBar;
    Ref<engine::Text> ShieldText;
    Ref<SceneObject> BarObject;
    Ref<SceneObject> SelectGlow;
    Ref<SceneObject> SelectArrow;
    Ref<SceneObject> CalloutObject;
    Ref<engine::Image> CalloutImage;
    Ref<engine::Text> CalloutText;
    Ref<engine::CanvasGroup> CanvasGroup;
    bool FollowTarget = true;
    /// Whether reticle, glow and arrow may show at all.
    bool UseTargetReticle = true;

private:
    void Tick() override;
    void LateTick() override;
    void OnDestroyed() override;

    void UpdateDisplay();
    void ApplyActorRules();
    void ShowShield();
    void ShowHealth();
    void ShowTargeting();
    void RefreshInfoPopup();

    Ref<ActorController> _enemy;
    Ptr<QEL::Client::Gamedata::CharacterData> _enemyData;
    Ref<SceneObject> _targetReticle;
    Ref<engine::Image> _hpSprite;
    Ref<CalloutQueue> _callouts;
    Ref<IBattleInfoPopup> _infoPopup;
    int _shieldAmount = 0;  ///< The largest shield since there was last none.
    bool _dirty = false;
};

}  // namespace UI
