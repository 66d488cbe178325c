#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace UI {

/// The base of the widgets whose icon is loaded in the background.
class IconWidgetBaseController : public Component {
public:
    static void Describe(base::Type<IconWidgetBaseController>& type);

    /// The old picture stays until the new one arrives.
    void SetIcon(const std::string& path);

    Ref<engine::Image> Icon;

private:
    std::string _wantedPath;
};

}  // namespace UI

using UI::IconWidgetBaseController;
