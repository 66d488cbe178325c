/*
 * Keeps the floating bars of actors in _actorDisplays, keyed by UniqueGameID, and sends interface
 * updates either to the HUD or to the actor's bar. CreateActorUIDisplay gives no bar to an actor
 * that is a PC or the enemy player, since those are served by the HUD. Everyone else is looked up
 * through GetActorDisplay, and an update for an actor without a bar is dropped. A bar can be
 * switched off or hidden and still keep its entry; only the destroy methods take it out of the
 * map.
 */
#include "battle/flow/battle_manager.h"

#include "battle/actors/actor_controller.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/heroes/character.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/widgets/enemy_ui_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

/// A destroyed bar lasts until the frame's end, and waits for it here.
constexpr Vec3 OutOfSight{99999, 99999, 0};

}  // namespace

void BattleManager::CreateActorUIDisplay(const Ref<ActorController>& actor)
{
    if (!actor || !actor->CharacterBase() || actor->IsPC() || ActorIsEnemyPlayer(actor))
        return;
    // An actor that is revived before its body has gone still has its bar, which nothing would ever remove.
    DestroyActorUIDisplay(actor->UniqueGameID);

    const Ref<SceneObject> object = UIManager::LoadPrefab(ConstantsManager::CM::ENEMY_BAR_TEMPLATE);
    WindowsManager::Instance()->AddToCanvas(object, UILayer::SCREEN);
    object->SetAsFirstSibling();

    const auto bar = object->GetComponent<UI::EnemyUIController>();
    // The bar is bound to its actor before it enters the map, so loops over the map do not meet a
    // bar without one.
    bar->Init(actor);
    _actorDisplays.Add(actor->UniqueGameID, bar);
}

void BattleManager::DisableActorUIDisplay(int uid)
{
    if (const auto bar = _actorDisplays.Get(uid))
        bar->ToggleBar(false);
}

void BattleManager::DestroyActorUIDisplay(int uid)
{
    if (const auto bar = _actorDisplays.Get(uid)) {
        bar->Object()->SetPosition(OutOfSight);
        Destroy(bar->Object());
    }
    // Runs even when the lookup found no bar, so an entry whose bar is already gone does not stay
    // behind.
    _actorDisplays.Remove(uid);
}

void BattleManager::DestroyActorDisplays()
{
    for (const int uid : _actorDisplays.Keys())
        DestroyActorUIDisplay(uid);
}

Ref<UI::EnemyUIController> BattleManager::GetActorDisplay(const Ref<ActorController>& actor) const
{
    return actor ? _actorDisplays.Get(actor->UniqueGameID) : nullptr;
}

bool BattleManager::IsShownOnHud(const Ref<ActorController>& actor) const
{
    return actor && (actor == GetPlayerActor(true) || ActorIsEnemyPlayer(actor));
}

// Only marks the widget as stale, which lets OnActorTurnReady call it for the whole pool. Without
// a HUD the bars are not marked either.
void BattleManager::UpdateActorUI(const Ref<ActorController>& actor)
{
    if (!_hud || !actor)
        return;
    if (actor == _player || ActorIsEnemyPlayer(actor))
        _hud->MarkDirty();
    else if (const auto bar = GetActorDisplay(actor))
        bar->MarkDirty();
}

void BattleManager::ToggleAllHeathBars(bool on)
{
    for (const auto& bar : _actorDisplays.Values()) {
        bar->ToggleDisplay(on);
        // The reticle and the arrow go off whatever the value of on, so showing the bars again
        // does not bring back old target marks.
        bar->ToggleGroundReticle(false);
        if (bar->SelectArrow)
            bar->SelectArrow->SetActive(false);
    }
}

void BattleManager::HideActorDisplays()
{
    for (const auto& bar : _actorDisplays.Values())
        bar->ToggleDisplay(false);
}

void BattleManager::ShowActorDisplays()
{
    for (const auto& bar : _actorDisplays.Values()) {
        bar->ToggleDisplay(true);
        bar->MarkDirty();
    }
}

void BattleManager::OnActorOutputInfo(const Ref<ActorController>& actor, const Ptr<OutputData>& output)
{
    // With no HUD, a HUD actor falls through to the bar lookup, finds none there, and the output
    // is dropped.
    if (_hud && IsShownOnHud(actor))
        _hud->OnActorOutputInfo(actor, output);
    else if (const auto bar = GetActorDisplay(actor))
        bar->OnActorOutputInfo(output);
}

void BattleManager::OnActorCalloutInfo(const Ref<ActorController>& actor, const Ptr<UI::CalloutInfo>& callout)
{
    if (_hud && IsShownOnHud(actor))
        _hud->OnActorCalloutInfo(actor, callout);
    else if (const auto bar = GetActorDisplay(actor))
        bar->OnActorCalloutInfo(callout);
}

void BattleManager::OnActorCalloutInfo(const Ref<ActorController>& actor, const std::string& text)
{
    if (_hud && IsShownOnHud(actor))
        _hud->OnActorCalloutInfo(actor, text);
    else if (const auto bar = GetActorDisplay(actor))
        bar->OnActorCalloutInfo(text);
}
