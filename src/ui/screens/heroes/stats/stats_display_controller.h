#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/stat_data.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace UI {

/// The rows of a hero's or a companion's statistics.
class StatsDisplayController : public Component {
public:
    static void Describe(base::Type<StatsDisplayController>& type);

    /// With a hero, each row shows the bonus of the gems; otherwise what `nextLevel` adds, unless that is 0.
    /// `rarity` is a companion's, or `StatInfo::NoRarity`. Animated values count up from the level before.
    void SetStats(int level, const List<Ptr<StatInfo>>& stats, const Ptr<Character>& chr,
        const List<Ptr<GemData>>& gems, int nextLevel, int rarity, bool animate);

    Ref<SceneObject> StatsGroup;
    Color Row1;
    Color Row2;
};

}  // namespace UI

using UI::StatsDisplayController;
