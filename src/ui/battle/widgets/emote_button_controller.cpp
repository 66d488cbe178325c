/*
 * Sets up one menu button from a table row, as a caption or as a face, and hands that row back
 * through the callback on a click. Init stores row and callback before its early returns, so a
 * button that gets no face still answers clicks.
 */
#include "ui/battle/widgets/emote_button_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"

namespace UI {

void EmoteButtonController::Describe(base::Type<EmoteButtonController>& type)
{
    type.Base<Component>()
        .OptionalField("EmoteContainer", &EmoteButtonController::EmoteContainer)
        .OptionalField("EmoteText", &EmoteButtonController::EmoteText)
        .Method("OnClick", &EmoteButtonController::OnClick);
}

void EmoteButtonController::Init(const Ptr<PvPEmotesData>& row, Callback onClick)
{
    _data = row;
    _onClick = std::move(onClick);
    if (!row->IsEmote) {
        EmoteText->SetText(row->GetButtonName());
        return;
    }

    const Ref<CharacterManager> heroes = CharacterManager::Instance();
    // Without a manager or a selected hero there is no face to choose.
    const Ptr<Character> hero = heroes ? heroes->SelectedCharacter() : nullptr;
    if (!hero || !EmoteContainer)
        return;
    if (const Ref<SceneObject> face = row->GetEmoteTemplate(hero->ID))
        face->SetParent(EmoteContainer, engine::KeepPose::Local);
}

void EmoteButtonController::OnClick()
{
    if (_onClick)
        _onClick(_data);
}

}  // namespace UI
