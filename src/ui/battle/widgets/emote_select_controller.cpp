/*
 * Builds the emote menu from the PvPEmotesData table and turns a click on an entry into a sent
 * emote. OnCreated makes the buttons, whose callbacks lead to OnEmoteSelected. That closes the
 * menu, sends the row's ID through BattleManager, tells the listener if there is one, and locks
 * the toggle button for the row's EmoteTime.
 */
#include "ui/battle/widgets/emote_select_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace CM = ConstantsManager::CM;

namespace UI {

void EmoteSelectController::Describe(base::Type<EmoteSelectController>& type)
{
    type.Base<Component>()
        .Field("ToggleButton", &EmoteSelectController::ToggleButton)
        .Field("SelectorAnim", &EmoteSelectController::SelectorAnim)
        .Field("CanvasGroup", &EmoteSelectController::CanvasGroup)
        .Field("ExpressionsRow", &EmoteSelectController::ExpressionsRow)
        .Field("TextTopRow", &EmoteSelectController::TextTopRow)
        .Field("TextBottomRow", &EmoteSelectController::TextBottomRow)
        .Method("Open", &EmoteSelectController::Open)
        .Method("Close", &EmoteSelectController::Close);
}

void EmoteSelectController::OnCreated()
{
    if (!Tables() || !Tables()->PvPEmotesData)
        return;

    // Captions go to the two rows by turns: of A, B and C, A and C land on top and B below. The
    // flag flips only after a button was really made, so a failed one leaves no gap, and
    // expressions do not disturb the order.
    bool onTop = true;
    for (const Ptr<PvPEmotesData>& row : Tables()->PvPEmotesData->Items) {
        if (row->IsEmote)
            AddButton(row, CM::EMOTES_EXPRESSION_BUTTON_TEMPLATE, ExpressionsRow);
        else if (AddButton(row, CM::EMOTES_TEXT_BUTTON_TEMPLATE, onTop ? TextTopRow : TextBottomRow))
            onTop = !onTop;
    }
}

bool EmoteSelectController::AddButton(
    const Ptr<PvPEmotesData>& row, std::string_view path, const Ref<SceneObject>& parent)
{
    const auto button = UIManager::Create<EmoteButtonController>(path, parent);
    if (!button)
        return false;
    // The button keeps this callback and the lambda holds a bare pointer to the menu, hence the
    // tie to the menu's lifetime.
    button->Init(row, WhileAlive(this, [this](const Ptr<PvPEmotesData>& chosen) { OnEmoteSelected(chosen); }));
    return true;
}

void EmoteSelectController::Open()
{
    SelectorAnim->Play(ANIM_IN);
    CanvasGroup->BlocksHits = true;
}

void EmoteSelectController::Close()
{
    SelectorAnim->Play(ANIM_OUT);
    // Closing plays a clip but does not deactivate the menu, so it must also stop catching hits
    // meant for what lies behind it.
    CanvasGroup->BlocksHits = false;
}

void EmoteSelectController::OnEmoteSelected(const Ptr<PvPEmotesData>& row)
{
    Close();
    BattleManager::Instance()->SendEmote(row->ID);
    if (_onSelect)
        _onSelect(row);

    ToggleButton->SetState(ButtonState::DISABLED);
    // EmoteDisplayController hides an emote after the same EmoteTime, so lock and bubble last
    // equally long.
    CallAfter(row->EmoteTime, [this] { ToggleButton->SetState(ButtonState::IDLE); });
}

}  // namespace UI
