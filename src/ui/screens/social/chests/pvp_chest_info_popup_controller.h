/*
 * Declares a popup that is both a window and the delegate of its own scroll view, so the list of
 * contents asks it for cells. The outside gives it a chest and a callback through `Init`; the
 * references to scene objects are bound by name in `Describe`. What it remembers between refreshes
 * is the chest, the visible button group and the state before the last action.
 */
#pragma once

#include "ui/framework/widgets/scrolling/i_scroll_view_delegate.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/hub/store/cells/chest_amount_contents_cell.h"
#include "ui/screens/social/chests/pvp_chest_slot_controller.h"

namespace UI {

class ButtonBaseController;

/// What a waiting chest holds, and the ways to get at it. The slots carry out the action, and the popup follows them.
class PVPChestInfoPopupController : public WindowController, public IScrollViewDelegate {
public:
    /// A button with two lines.
    struct ButtonView {
        static void Describe(base::Type<ButtonView>& type);

        Ref<ButtonBaseController> ButtonBase;
        Ref<engine::Text> TopText;
        Ref<engine::Text> BotText;
    };

    static void Describe(base::Type<PVPChestInfoPopupController>& type);

    // Call it before any click can arrive, as the click handlers use both the chest and the
    // callback.
    void Init(const Ptr<PVPChestConfig>& chestConfig, PVPChestSlotController::ChestAction onOpenChest);
    // Closes the popup when there is no chest or product to show.
    void Refresh() override;
    int GetScalingEmeraldCost() const;

    // The three handlers send the same message, without saying which button was pressed, so the
    // receiver has to go by the chest's state.
    void OnClickStartUnlock() { ChestActionCallback(); }
    void OnClickPayToUnlock() { ChestActionCallback(); }
    void OnClickOpen() { ChestActionCallback(); }
    void OnClickWatch();

    // One cell for each line of contents, so an index given to `SetCell` must be below this count.
    int CellCount() override { return _dropConfigs.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void GetDropTypeCount();
    void SetupChestState();
    void ShowIdle();
    void ShowOpening();
    void ShowVideoOffer();
    void ShowLocked();
    void ShowReady();
    void ShowButtons(const Ref<SceneObject>& group);
    void ShowPrice(int emeralds);
    Routine RefreshPriceLater();

    void ChestActionCallback();
    void OnChestsRefreshed(const base::Value& payload);
    // The popup gives way as soon as any chest is reported as being opened.
    void OnChestOpening() { Close(); }

    Ref<SceneObject> _StartUnlockGroup;
    Ref<SceneObject> _UnlockingGroup;
    Ref<SceneObject> _CantUnlockGroup;
    Ref<SceneObject> _ReadyGroup;
    Ref<SceneObject> _TimerGroup;
    Ref<SceneObject> _UnlockingMessageGroup;
    Ref<engine::Text> _ChestName;
    Ref<engine::Text> _ChestRank;
    ButtonView _BuyButton;
    ButtonView _WatchButton;
    Ref<ScrollView> _ContentsScrollView;
    Ref<engine::Image> _ChestIcon;
    Ref<engine::Text> _TimerStateText;
    Ref<TimerWidgetController> _Timer;
    Ref<engine::Text> _UnlockImmediateBtnText;
    Ref<TimerWidgetController> _WatchVideoTimer;
    Ref<SceneObject> _WatchVideoGroup;
    Ref<SceneObject> _BackgroundFXGroup;
    Ref<SceneObject> _ForegroundFXGroup;
    Ref<FXUIController> _FxController;

    // The one button group on show; null until the first state is set up.
    Ref<SceneObject> _currentButtonGroup;
    // Shared with the caller of `Init`, until a matching refresh puts a newer config in its place.
    Ptr<PVPChestConfig> _chestConfig;
    std::string _chestRank;
    PVPChestSlotController::ChestAction _chestActionCallback;
    // In seconds: how long `RefreshPriceLater` waits.
    float _refreshRate = 60;
    /// Before the last action, so that an effect plays only when the state has changed.
    PVPChestState _previousState = PVPChestState::IDLE;
    // Built once for each `Init`, and not changed by a refresh.
    List<ChestAmountContentsCell::Config> _dropConfigs;
};

}  // namespace UI
