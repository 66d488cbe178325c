#pragma once

#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class CardCellWidget;
class GuildPlayerInfoWidget;

/// One player's half of the versus screen.
class PVPVSPlayerController : public Component {
public:
    static void Describe(base::Type<PVPVSPlayerController>& type);

    /// The team is the lead, followed by its companions.
    void Init(const List<Ptr<Character>>& team, const std::string& name, const std::string& guildName,
        const std::string& guildIconId, int trophies);

private:
    void ShowLead(const Ptr<Character>& lead);

    Ref<engine::Image> _PlayerSprite;
    Ref<GuildPlayerInfoWidget> _PlayerInfoWidget;
    Ref<engine::Text> _MightText;
    List<Ref<CardCellWidget>> _Companions;
};

}  // namespace UI
