/*
 * Declares the list cell for one place that yields a card. The location stays with the cell for
 * the click, while `CellConfig` is a passing bundle of display values that lets campaign nodes and
 * the gacha share one way of filling the widgets.
 */
#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/screens/heroes/card_popups/ability_card_locations_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class AbilityCellController;
class StarRatingWidgetController;

/// One place where a card can be found.
class AbilityCardLocationCell : public ScrollViewCell {
public:
    using LocationSlotConfig = AbilityCardLocationsController::LocationSlotConfig;
    using ClickCallback = std::function<void(const LocationSlotConfig&)>;

    struct CellConfig {
        std::string ImagePath;
        bool Unlocked = false;
        // Stays at -1 for a place that has no rating.
        int StarRating = -1;
        std::string TitleText;
        std::string SubtitleText;
        std::string EnergyText = {};
    };

    static void Describe(base::Type<AbilityCardLocationCell>& type);

    void Init(const LocationSlotConfig& location, const Ptr<Ability>& ability, ClickCallback onClick);
    void OnClickSlot();

private:
    void SetupCell(const CellConfig& config);

    Ref<engine::Image> LocationImage;
    Ref<engine::Image> Lock;
    Ref<StarRatingWidgetController> StarsController;
    Ref<engine::Text> ChapterText;
    Ref<engine::Text> LocationNameText;
    Ref<engine::Text> EnergyText;
    Ref<SceneObject> EnergyGroup;
    Ref<AbilityCellController> AbilityCell;
    ClickCallback _onAbilityLocationSlotClicked;
    // Held by value, so the click does not depend on the list's own entry still being there.
    LocationSlotConfig _locationConfig;
};

}  // namespace UI
