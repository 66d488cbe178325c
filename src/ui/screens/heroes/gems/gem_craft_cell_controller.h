#pragma once

#include "client/data/tables/store/gem_data.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Animator;
class Image;
class Text;
}

namespace UI {

class GemCraftController;

/// One tier of a family in the forge's list, with how many of it could be crafted.
class GemCraftCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<GemCraftCellController>& type);

    void Init(const Ptr<GemData>& gem, const Ref<GemCraftController>& parent);
    void SetCraftable();
    void SetSelected(bool selected);
    void OnClick();

    Ref<engine::Image> Icon;
    Ref<engine::Animator> CellAnimator;
    Ref<engine::Text> GemNameText;
    Ref<engine::Text> LockLevelText;
    Ref<engine::Text> CraftableText;
    Ref<SceneObject> NotificationWidget;

private:
    Ref<GemCraftController> _parent;
    Ptr<GemData> _gemData;
};

}  // namespace UI
