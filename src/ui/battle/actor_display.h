#pragma once

#include "base/list.h"
#include "engine/scene/routine.h"
#include "ui/battle/i_battle_info_popup.h"

namespace engine {
class ClipPlayer;
class Image;
class SceneObject;
class Sprite;
}

namespace QEL::Client::Gamedata {
struct AbilityData;
}

/// What the heroes' panels and the floating bars do alike.
namespace UI::ActorDisplay {

/// The share of health at and below which a bar glows, unless its template says otherwise.
inline constexpr float CriticalHealth = 0.2f;
inline constexpr float HealthTintSeconds = 0.2f;

/// Whether the battle is one against another player.
bool InMatch();

/// 0 of nothing.
float Share(int amount, int whole);
/// "900/1000".
std::string OutOf(int amount, int whole);
Routine FadeHealthTint(Ref<engine::Image> fill, float fromShare, float toShare, float seconds);

/// Plays the clip from its start, even if it is playing.
void Replay(const Ref<engine::ClipPlayer>& player, std::string_view clip);
void LightPips(const List<Ref<engine::ClipPlayer>>& pips, int count, std::string_view onClip, std::string_view offClip);

/// One of the small icons of cards, such as "heal" or "attack_str"; none when it is missing.
Ptr<engine::Sprite> LoadCardIcon(std::string_view name);
/// The name of the icon for what the card does; empty unless it attacks, heals or shields.
std::string TypeIconName(const QEL::Client::Gamedata::AbilityData& card);

/// Whether the actor shows as the target. Against the AI, only the player's own choice does.
bool IsMarked(const Ref<ActorController>& actor);
/// The line, in the space of the screen layer, below which the HUD leaves the top of the screen free.
float HudLine(const Ref<engine::SceneObject>& screenLayer);
/// Moves something on the screen layer down until it is that far below what the HUD has along the top.
void KeepBelowHud(const Ref<engine::SceneObject>& object, float clearance);
/// Lays a reticle on the ground under the actor. It starts hidden.
Ref<engine::SceneObject> CreateReticle(std::string_view path, const Ref<ActorController>& actor);

/// Empty while the tutorial forbids popups.
Ref<IBattleInfoPopup> OpenInfoPopup(const Ref<ActorController>& actor, bool asCompanionCard);

}  // namespace UI::ActorDisplay
