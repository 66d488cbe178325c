#pragma once

#include "client/data/model/heroes/i_card.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class AbilityRarityGem;

/// A small ability or companion card with its level or a quantity. A tap opens its popup.
class CardCellWidget : public ScrollViewCell {
public:
    /// In place of a quantity.
    static constexpr int ShowLevel = -1;

    static void Describe(base::Type<CardCellWidget>& type);

    /// Without `showProgress` the popup leaves out the bar of duplicates, as for another player's card.
    void Init(const Ptr<ICard>& data, bool showProgress = true, int quantity = ShowLevel);
    void ToggleLabel(bool visible);
    void SetInteractable(bool interactable);
    void OnClick();

    Ref<AbilityRarityGem> RarityGem;
    Ref<engine::Image> Icon;
    Ref<engine::Image> Frame;
    Ref<engine::Text> LevelText;
    Ref<SceneObject> LabelGroup;

private:
    Ptr<ICard> _card;
    bool _showProgress = true;
};

}  // namespace UI

using UI::CardCellWidget;
