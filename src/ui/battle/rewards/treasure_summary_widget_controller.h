#pragma once

#include "progression/chests/treasure_config.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Button;
class Image;
class Text;
}

namespace UI {

/// The card of any reward that is no ability, companion or hero.
class TreasureSummaryWidgetController : public ScrollViewCell {
public:
    static void Describe(base::Type<TreasureSummaryWidgetController>& type);

    /// A blank card of the kind that suits the item. Empty where that is another widget.
    static Ref<TreasureSummaryWidgetController> CreateFor(const IConsumable& item, const Ref<SceneObject>& parent);

    void Init(const Ptr<TreasureConfig>& treasure);
    /// An item of which the player holds so many.
    void ShowStack(const Ptr<IConsumable>& item, int quantity);
    void ShowQuantity(bool show);
    bool IsQuantityVisible() const;
    void SetInteractable(bool interactable);
    void SetSmallDescriptionText();
    void OnClickCard();

    Ref<engine::Image> Icon;
    Ref<engine::Text> Name;
    Ref<engine::Text> Description;
    Ref<SceneObject> AmountObject;
    Ref<engine::Text> Amount;
    Ref<engine::Button> Button;
    /// Whether the popup that a tap opens leaves out how many the player owns.
    bool PopupHideExtras = false;

private:
    Ptr<TreasureConfig> _treasure;
};

}  // namespace UI

using UI::TreasureSummaryWidgetController;
