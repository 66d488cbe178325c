#pragma once

#include "client/data/tables/social/pvp_emotes_data.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}

namespace UI {

/// The speech bubble in which one side's emote shows for a while. A new emote replaces the one that is up.
class EmoteDisplayController : public Component {
public:
    static constexpr char ANIM_IN[] = "EmoteIn";
    static constexpr char ANIM_OUT[] = "EmoteOut";

    static void Describe(base::Type<EmoteDisplayController>& type);

    void PlayEmote(const std::string& id, const std::string& hero);
    void PlayEmote(const Ptr<PvPEmotesData>& row, const std::string& hero);
    void HideEmote();

    Ref<engine::ClipPlayer> EmoteAnim;
    Ref<SceneObject> TextBubble;
    Ref<SceneObject> EmoteBubble;
    Ref<engine::Text> EmoteText;
    Ref<SceneObject> EmoteContainer;

private:
    void ShowExpression(const Ref<SceneObject>& expression);

    Ref<SceneObject> _emote;
};

}  // namespace UI
