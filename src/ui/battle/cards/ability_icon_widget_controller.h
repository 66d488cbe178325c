#pragma once

#include "client/data/model/heroes/ability.h"
#include "ui/framework/widgets/display/icon_widget_base_controller.h"

namespace UI {

/// An ability's picture in its ring, or an empty slot for one.
class AbilityIconWidgetController : public IconWidgetBaseController {
public:
    static void Describe(base::Type<AbilityIconWidgetController>& type);

    void Init(const Ptr<Ability>& ability);
    void InitEmpty(bool locked);

    Ref<engine::Image> RarityItem;
    Ref<engine::Image> FrameItem;
    Ref<SceneObject> LockItem;

private:
    void ShowFrame(std::string_view ring, bool hasRarity, bool locked);
};

}  // namespace UI

using UI::AbilityIconWidgetController;
