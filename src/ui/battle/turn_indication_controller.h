#pragma once

#include "engine/scene/component.h"

class ActorController;

namespace engine {
class ClipPlayer;
class Image;
class Text;
}

/// The banner that says whose turn has come in a match.
class TurnIndicationController : public Component {
public:
    static void Describe(base::Type<TurnIndicationController>& type);
    static std::string GetBannerPathFromOwnerID(std::string_view ownerID);

    void UpdateAndPlay(const Ref<ActorController>& actor);

    Ref<engine::ClipPlayer> TurnStartAnimation;
    Ref<engine::Text> TurnText;
    Ref<engine::Image> TurnBannerImage;
};
