#pragma once

#include "client/data/tables/social/pvp_emotes_data.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

/// One entry of the emote menu: a face of the player's hero, or the caption of a line.
class EmoteButtonController : public Component {
public:
    using Callback = std::function<void(const Ptr<PvPEmotesData>&)>;

    static void Describe(base::Type<EmoteButtonController>& type);

    void Init(const Ptr<PvPEmotesData>& row, Callback onClick);
    void OnClick();

    Ref<SceneObject> EmoteContainer;
    Ref<engine::Text> EmoteText;

private:
    Ptr<PvPEmotesData> _data;
    Callback _onClick;
};

}  // namespace UI
