#pragma once

#include "ui/battle/widgets/emote_button_controller.h"

namespace engine {
class CanvasGroup;
class ClipPlayer;
}

namespace UI {

class ButtonBaseController;

/// The menu from which the player sends the opponent an emote.
class EmoteSelectController : public Component {
public:
    static constexpr char ANIM_IN[] = "EmoteMenuIn";
    static constexpr char ANIM_OUT[] = "EmoteMenuOut";

    static void Describe(base::Type<EmoteSelectController>& type);

    /// There is only one listener.
    void RegisterSelectListener(EmoteButtonController::Callback callback) { _onSelect = std::move(callback); }
    void Open();
    void Close();
    /// The menu cannot be opened again while the emote shows.
    void OnEmoteSelected(const Ptr<PvPEmotesData>& row);

    Ref<ButtonBaseController> ToggleButton;
    Ref<engine::ClipPlayer> SelectorAnim;
    Ref<engine::CanvasGroup> CanvasGroup;
    Ref<SceneObject> ExpressionsRow;
    Ref<SceneObject> TextTopRow;
    Ref<SceneObject> TextBottomRow;

private:
    void OnCreated() override;
    bool AddButton(const Ptr<PvPEmotesData>& row, std::string_view path, const Ref<SceneObject>& parent);

    EmoteButtonController::Callback _onSelect;
};

}  // namespace UI
