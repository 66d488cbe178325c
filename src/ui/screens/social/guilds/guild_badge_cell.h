/*
 * Declares a scroll cell that ties a badge's id to its image and to the delegate told of a tap;
 * the id is stored by value, so the reference from GetIconId lasts no longer than the cell.
 */
#pragma once

#include "base/delegate.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
}

namespace UI {

/// One badge of the badge picker.
class GuildBadgeCell : public ScrollViewCell {
public:
    static void Describe(base::Type<GuildBadgeCell>& type);

    void Init(const std::string& iconId, Delegate<std::string> onClickBadge);
    const std::string& GetIconId() const { return _iconId; }
    void OnClickBadge();

private:
    Ref<engine::Image> _Icon;
    Delegate<std::string> _onClickBadge;
    std::string _iconId;
};

}  // namespace UI
