#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

namespace UI {

/// A player's name, guild and trophies. A template may leave out any of them.
class GuildPlayerInfoWidget : public Component {
public:
    /// As the trophies: their text stays as it is.
    static constexpr int NoTrophies = -1;

    static void Describe(base::Type<GuildPlayerInfoWidget>& type);

    /// The default badge for an id without one.
    static Ptr<engine::Sprite> Badge(const std::string& guildIconId);

    void Init(const std::string& name, const std::string& guildName, const std::string& guildIconId, int trophies);

private:
    Ref<engine::Text> _PlayerUsernameTxt;
    Ref<engine::Text> _GuildNameTxt;
    Ref<engine::Image> _GuildIcon;
    Ref<engine::Text> _TrophyCountTxt;
};

}  // namespace UI
