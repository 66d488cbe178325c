#pragma once

#include "engine/scene/component.h"
#include "ui/framework/widgets/text/text_controller.h"

namespace engine {
class Image;
}

namespace UI {

class CardCellWidget;

/// The lobby's panel with the player, and the team that will fight.
class PVPPlayerInfoController : public Component {
public:
    static void Describe(base::Type<PVPPlayerInfoController>& type);

    void Init();
    /// Redraws the trophies and the team.
    void Refresh();
    void OnClickSelectCharacter();
    Ref<engine::Text> GetTrophiesText() const { return _PlayerTrophies; }

private:
    Routine PlayChainSound();

    Ref<engine::Image> _GuildIcon;
    Ref<TextController> _PlayerUsername;
    Ref<TextController> _GuildName;
    Ref<engine::Text> _PlayerTrophies;
    Ref<engine::Image> _SelectedCharacterIcon;
    Ref<engine::Text> _SelectedCharacterMight;
    List<Ref<CardCellWidget>> _Companions;
};

}  // namespace UI
