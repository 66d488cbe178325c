/*
 * Presents a hero's evolution with the old and new statistics and might, and reports when it is
 * dismissed. `Init` fills the popup but starts no counting; that is left to `CountUp`, which
 * relies on the values set there. A tap on close ends the popup and then runs the callback.
 */
#include "ui/screens/heroes/level_up/evo_up_popup_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"

namespace UI {

void EvoUpPopupController::Describe(base::Type<EvoUpPopupController>& type)
{
    type.Base<WindowController>()
        .Field("Name", &EvoUpPopupController::Name)
        .Field("Level", &EvoUpPopupController::Level)
        .Field("Stats", &EvoUpPopupController::Stats)
        .Field("Might", &EvoUpPopupController::Might)
        .Field("Row1Color", &EvoUpPopupController::Row1Color)
        .Field("Row2Color", &EvoUpPopupController::Row2Color)
        .Method("OnClickClose", &EvoUpPopupController::OnClickClose);
}

void EvoUpPopupController::Init(
    int level, const Ptr<Character>& oldCharacter, const Ptr<Character>& newCharacter, Action onClose)
{
    Level->SetText(std::to_string(level));
    _onClose = std::move(onClose);
    // The level and the callback are set first, so the popup can still be closed properly without
    // a new character. With one, the old character is required too.
    if (!newCharacter)
        return;

    Name->SetText(
        Format(Localize("ID_1_CHARACTER_EVOUP_HEADER"), newCharacter->GetCharacterData()->GetLocalizedName()));
    Stats->SetEvoStats(oldCharacter, newCharacter, oldCharacter->Level, newCharacter->Level, Row1Color, Row2Color);
    Might->SetMight(oldCharacter, newCharacter, true);
}

Routine EvoUpPopupController::CountUp()
{
    // The statistics wait until the might has finished counting.
    co_await Might->FlashAndCount();
    Stats->PlayStatsAnimation({}, true);
}

void EvoUpPopupController::OnClickClose()
{
    Close();
    // Emptied before it is called, so another tap can't run it twice.
    if (const Action onClose = std::exchange(_onClose, {}))
        onClose();
}

}  // namespace UI
