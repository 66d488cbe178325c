#pragma once

#include "client/data/tables/store/gem_data.h"
#include "engine/scene/component.h"
#include "ui/framework/badges/counting_badges.h"

namespace engine {
class Image;
}

namespace UI {

class ButtonBaseController;

/// The tab of one family of gems, for which its gem of the first tier stands.
class GemButtonController : public Component {
public:
    using SelectAction = std::function<void(Ptr<::GemData>)>;
    using Buttons = List<Ref<GemButtonController>>;

    static void Describe(base::Type<GemButtonController>& type);
    /// One for each family, in the table's order.
    static Buttons CreateAll(
        const Ref<SceneObject>& parent, const SelectAction& onSelect, bool showCraftableNotification);
    static void MarkFamily(const Buttons& buttons, std::string_view type);

    void Init(const Ptr<::GemData>& gem, SelectAction onSelect, bool showCraftableNotification);
    void OnClick();
    void ToggleSelected(bool selected);

    Ptr<::GemData> GemData() const { return _gemData; }

    Ref<engine::Image> Icon;
    Ref<ButtonBaseController> ButtonBase;
    Ref<NotificationsGemsController> NotificationWidget;

private:
    Ptr<::GemData> _gemData;
    SelectAction _onSelect;
};

}  // namespace UI
