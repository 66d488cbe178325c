#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// Shows by how many places a row has risen or fallen.
class LeaderboardProgressIcon : public Component {
public:
    static void Describe(base::Type<LeaderboardProgressIcon>& type);

    void SetProgressValue(int progress);

private:
    static constexpr Vec3 _invertScale{1, -1, 1};

    Ref<engine::Image> _EqualIcon;
    /// A white arrow that points down.
    Ref<engine::Image> _ProgressIcon;
    Ref<engine::Text> _ProgressNumber;
};

}  // namespace UI
