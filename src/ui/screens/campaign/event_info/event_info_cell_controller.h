#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// One illustrated paragraph of an event's rules.
class EventInfoCellController : public ScrollViewCell {
public:
    struct Config {
        std::string EventLocID;
        /// Below the folder of the common icons.
        std::string ImgPath;
    };

    static void Describe(base::Type<EventInfoCellController>& type);

    void Init(const Config& cellConfig);

private:
    Ref<engine::Text> _EventInfoText;
    Ref<engine::Image> _EventInfoImg;
};

}  // namespace UI

using UI::EventInfoCellController;
