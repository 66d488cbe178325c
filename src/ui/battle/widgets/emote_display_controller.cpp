/*
 * Shows an emote as a caption or as an expression object, and plays the outro once the row's
 * EmoteTime is over. PlayEmote clears the earlier emote, switches the bubbles, fills the one in
 * use, and then starts the intro and the delayed hide. The expression on show is kept in _emote so
 * that the next call can destroy it.
 */
#include "ui/battle/widgets/emote_display_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace UI {

void EmoteDisplayController::Describe(base::Type<EmoteDisplayController>& type)
{
    type.Base<Component>()
        .Field("EmoteAnim", &EmoteDisplayController::EmoteAnim)
        .Field("TextBubble", &EmoteDisplayController::TextBubble)
        .Field("EmoteBubble", &EmoteDisplayController::EmoteBubble)
        .Field("EmoteText", &EmoteDisplayController::EmoteText)
        .Field("EmoteContainer", &EmoteDisplayController::EmoteContainer);
}

void EmoteDisplayController::PlayEmote(const std::string& id, const std::string& hero)
{
    if (const Ptr<PvPEmotesData> row = Tables()->PvPEmotesData->FindByPK(id))
        PlayEmote(row, hero);
    else
        base::LogError("Could not find emote id in gamedata: {}", id);
}

void EmoteDisplayController::PlayEmote(const Ptr<PvPEmotesData>& row, const std::string& hero)
{
    if (!row)
        return;
    // Ends the earlier emote's pending hide, which would otherwise cut the new one short: with an
    // EmoteTime of 3, an emote that starts at 2 would vanish at 3.
    StopAllRoutines();
    Destroy(_emote);

    EmoteBubble->SetActive(row->IsEmote);
    TextBubble->SetActive(!row->IsEmote);
    if (row->IsEmote)
        ShowExpression(row->GetEmoteTemplate(hero));
    else
        EmoteText->SetText(row->GetHeroEmote(hero));

    EmoteAnim->Play(ANIM_IN);
    CallAfter(row->EmoteTime, [this] { HideEmote(); });
}

void EmoteDisplayController::ShowExpression(const Ref<SceneObject>& expression)
{
    _emote = expression;
    if (!expression)
        return;
    expression->SetParent(EmoteContainer, engine::KeepPose::Local);
    if (const auto motion = expression->GetComponent<engine::ClipPlayer>())
        motion->Play();
}

void EmoteDisplayController::HideEmote()
{
    // This only plays the clip; the expression stays attached until the next PlayEmote destroys
    // it.
    EmoteAnim->Play(ANIM_OUT);
}

}  // namespace UI
