/*
 * Declares the component behind one chest slot: the widgets bound by name, the clip for each
 * state, and the delegate through which the slot's owner hears of a tap. The slot keeps the shared
 * config rather than a copy of its state, so State() follows later changes to that object.
 */
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "ui/screens/social/chests/pvp_chest_config.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}

namespace UI {

class FXUIController;
class TimerWidgetController;

/// One of the lobby's places for a chest.
class PVPChestSlotController : public Component {
public:
    using ChestState = PVPChestState;
    using Config = PVPChestConfig;
    using ChestAction = Delegate<const Ptr<Config>&, const std::string& /*rankId*/>;

    static constexpr auto CHEST_IN_ANIM = "PVPRewardChestIn";
    static constexpr auto CHEST_EMPTY = "PVPRewardChestEmpty";
    static constexpr auto CHEST_IDLE = "PVPRewardChestIdle";
    static constexpr auto CHEST_LOCKED = "PVPRewardChestLocked";
    static constexpr auto CHEST_OPENING = "PVPRewardChestOpening";
    static constexpr auto CHEST_READY = "PVPRewardChestReady";

    static void Describe(base::Type<PVPChestSlotController>& type);

    void Init(const Ptr<Config>& config, ChestAction onOpenChest);
    ChestState State() const { return _config ? _config->State : ChestState::EMPTY; }
    void OnClickChest();
    void OpenPopup();

    Ref<engine::ClipPlayer> SlotAnimation;
    Ref<engine::ClipPlayer> StateAnimation;
    Ref<engine::Image> ChestIcon;
    Ref<engine::Text> ChestDesc;
    Ref<engine::Text> LockedText;
    Ref<TimerWidgetController> TimerWidget;
    Ref<engine::Text> TapToUnlockTime;
    Ref<FXUIController> FXController;

private:
    void ShowState();
    void OnTimerExpired();

    Ptr<Config> _config;
    // Taken from the product's recipe name in Init and passed on when a ready chest is tapped. It
    // keeps its former value when the new config has no product.
    std::string _chestRank;
    ChestAction _onOpenChest;
};

}  // namespace UI
