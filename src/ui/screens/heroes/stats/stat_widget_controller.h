#pragma once

#include "client/data/constants/ui_constants.h"
#include "client/data/tables/battle/stat_data.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

namespace UI {

/// One statistic of a hero or a companion, with what a gem or the next level adds.
class StatWidgetController : public Component {
public:
    struct Options {
        /// Where an animated value counts up from.
        int PreviousValue = 0;
        bool Animate = false;
        std::string DeltaFormat = ConstantsManager::CM::INLINE_POSITIVE_DELTA_FORMAT;
        /// Transparent black leaves the row without a background.
        Color RowColor{0, 0, 0, 1};
    };

    static void Describe(base::Type<StatWidgetController>& type);
    /// The id of the statistic's name.
    static std::string NameId(const StatInfo& statInfo);
    static Ptr<engine::Sprite> IconOf(const StatInfo& statInfo);

    void Set(const Ptr<StatInfo>& statInfo, int value, int delta) { Set(statInfo, value, delta, Options()); }
    void Set(const Ptr<StatInfo>& statInfo, int value, int delta, const Options& options);

    Ref<engine::Text> Name;
    Ref<engine::Text> Value;
    Ref<engine::Image> Icon;
    Ref<engine::Image> Background;
};

}  // namespace UI

using UI::StatWidgetController;
