/*
 * Declares the hero panel, whose private fields fall into two groups: those with a leading capital
 * are bound from the template by `Describe`, and the rest are set at run time by `Init` and the
 * updates. The update calls take no figures, as they read them from `_player`.
 */
#pragma once

#include "engine/scene/component.h"
#include "ui/battle/actor_display.h"

class AbilityController;

namespace engine {
class Text;
}

namespace QEL::Stavik::UI {
class TextController;
}

namespace UI {

class AbilityCardView;
class PlayerImageController;
class ProgressBarWidgetController;
class PropertyIconsController;

/// The panel of a lead hero: portrait, health, shield, special meter and effects. It also announces what was played.
class PlayerBattleHudController : public Component {
public:
    static constexpr char CLIP_NOTIFICATION_LEFT[] = "HUDNotificationInLeft";
    static constexpr char CLIP_NOTIFICATION_RIGHT[] = "HUDNotificationInRight";

    static void Describe(base::Type<PlayerBattleHudController>& type);

    // Call it before the updates; until then `UpdateHealth` and `UpdateSpecialPips` return without
    // doing anything. `ally` decides the side that notifications come from and whether a played
    // card keeps its progress bar.
    void Init(const Ref<ActorController>& player, bool ally, const std::string& playerName);
    Ref<ActorController> Player() const { return _player; }

    void UpdateHealth();
    void UpdateSpecialPips();
    void UpdatePropertyIcons();
    void OnAbilityPlayed(const Ref<AbilityController>& a);
    void OnPlayerDamaged();

private:
    void InitInternal();
    void ShowHealth(float share);
    void ShowShield();
    Routine ChangeColor(float prevHp, float hp);
    void ShowPlayedCard(const Ref<AbilityController>& ability);

    Ref<QEL::Stavik::UI::TextController> _PlayerName;
    Ref<engine::Text> _PlayerLevel;
    Ref<engine::Image> _PlayerAffinity;
    Ref<engine::Image> _PlayerImage;
    Ref<PlayerImageController> _PlayerImageController;
    Ref<ProgressBarWidgetController> _PlayerHealthBar;
    Ref<ProgressBarWidgetController> _PlayerShieldBar;
    // A share of health from 0 to 1, and the glow is on at this value or below. `Describe` lets
    // the template set it.
    float _HealthCritValue = ActorDisplay::CriticalHealth;
    Ref<SceneObject> _HealthCritGlow;
    Ref<SceneObject> _SpecialPipsContainer;
    Ref<engine::Image> _SpecialIcon;
    Ref<engine::ClipPlayer> _NotificationAnimator;
    Ref<engine::Image> _NotificationImage;
    Ref<engine::Text> _NotificationText;
    Ref<engine::ClipPlayer> _CardAnimator;
    Ref<AbilityCardView> _CardView;
    Ref<PropertyIconsController> _PropertyIconsController;

    Ref<ActorController> _player;
    bool _ally = false;
    // Holds one player for each special pip, in the order of creation.
    List<Ref<engine::ClipPlayer>> _specialPipAnimators;
    // The health bar's own image, or null if it has none; then no colour fade is started.
    Ref<engine::Image> _hpSprite;
    // They start full, so that the bars of a wounded hero drain when they first show.
    float _lastHPRatio = 1;
    float _lastShieldRatio = 1;
};

}  // namespace UI
