/*
 * Declares the calendar cell and the plain Config that its owner fills for it; Init draws a
 * Config, while Claim later switches the look without one.
 */
#pragma once

#include "client/data/i_consumable.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class ClipPlayer;
class Text;
}

namespace UI {

class ItemCellWidgetController;

/// One day of the login calendar.
class DailyLoginCellController : public ScrollViewCell {
public:
    struct Config {
        int Day = 0;
        // May hold several: the cell draws the first, and the login window adds all of them to the
        // rewards that it reveals.
        List<Ptr<IConsumable>> Items;
        bool SpecialBorder = false;
        bool Claimed = false;
        // The login window never sets this together with Claimed.
        bool Claimable = false;
    };

    static constexpr auto CLIP_WIDGET_STATE_DEFAULT = "DailyLoginWidget_Default";
    static constexpr auto CLIP_WIDGET_STATE_SPECIAL = "DailyLoginWidget_Special";
    static constexpr auto CLIP_WIDGET_STATE_CLAIMED = "DailyLoginWidget_Claimed";

    static void Describe(base::Type<DailyLoginCellController>& type);

    void Init(const Config& config);
    /// Changes only its look.
    void Claim() { ShowState(true, false, CLIP_WIDGET_STATE_CLAIMED); }
    void OnClick();

private:
    void ShowState(bool claimed, bool claimable, std::string_view clip);

    Ref<engine::Text> _DayText;
    Ref<ItemCellWidgetController> _ItemCell;
    Ref<SceneObject> _Glow;
    Ref<SceneObject> _CheckMark;
    Ref<engine::ClipPlayer> _WidgetAnimation;
};

}  // namespace UI

using UI::DailyLoginCellController;
