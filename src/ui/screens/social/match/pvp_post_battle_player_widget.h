/*
 * Declares the plate that the window after a match uses twice, once for each player. Its owner
 * calls Init first and AnimateStars afterwards.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class GuildPlayerInfoWidget;
class StarRatingWidgetController;

/// One player's half of the screen after a match.
class PVPPostBattlePlayerWidget : public Component {
public:
    static void Describe(base::Type<PVPPostBattlePlayerWidget>& type);

    void Init(bool won, const std::string& name, const std::string& guildName, const std::string& guildIconId,
        int starCount, const std::string& characterId, int trophies);
    // The callback must not be empty, since it may be called directly.
    void AnimateStars(const std::function<void()>& onComplete);

private:
    Ref<StarRatingWidgetController> _StarRatingWidget;
    Ref<engine::Text> _OutcomeTxt;
    Ref<engine::Image> _CharacterImage;
    Ref<GuildPlayerInfoWidget> _PlayerInfo;
    // Kept by Init for AnimateStars to read.
    int _starCount = 0;
};

}  // namespace UI
