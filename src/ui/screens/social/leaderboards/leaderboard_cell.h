#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class LeaderboardProgressIcon;

/// What the rows of all boards show: the place, with a medal for the first three, and the latest movement.
class LeaderboardCell : public ScrollViewCell {
public:
    static void Describe(base::Type<LeaderboardCell>& type);

    void InitBase(int position, int posChange);

protected:
    /// Lights the row of the player, or of the player's guild.
    void Highlight(bool on);

private:
    Ref<engine::Text> _PositionText;
    Ref<engine::Image> _PositionIcon;
    Ref<LeaderboardProgressIcon> _ProgressIcon;
    Ref<SceneObject> _ColorLayer;
};

}  // namespace UI
