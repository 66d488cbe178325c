/*
 * Fills one half of the versus screen from a team whose first entry is the lead. The lead gives
 * the might and the portrait, and the entries after it fill the companion cells in order.
 */
#include "ui/screens/social/match/pvp_vs_player_controller.h"

#include "base/type.h"
#include "battle/rules/might.h"
#include "client/data/model/heroes/companion.h"
#include "engine/scene/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/social/guild_player_info_widget.h"

namespace UI {

namespace {

// Suffixes of portrait names; ShowLead picks one at random.
constexpr std::array Moods{"_happy", "_neutral", "_surprised", "_angry"};

}  // namespace

void PVPVSPlayerController::Describe(base::Type<PVPVSPlayerController>& type)
{
    type.OptionalField("_PlayerSprite", &PVPVSPlayerController::_PlayerSprite)
        .OptionalField("_PlayerInfoWidget", &PVPVSPlayerController::_PlayerInfoWidget)
        .OptionalField("_MightText", &PVPVSPlayerController::_MightText)
        .Field("_Companions", &PVPVSPlayerController::_Companions);
}

void PVPVSPlayerController::Init(const List<Ptr<Character>>& team, const std::string& name,
    const std::string& guildName, const std::string& guildIconId, int trophies)
{
    if (_PlayerInfoWidget)
        _PlayerInfoWidget->Init(name, guildName, guildIconId, trophies);
    // The team must not be empty, as entry 0 is read without a test.
    ShowLead(team[0]);

    // Cells lag one behind the team, because entry 0 is the lead. With a team of three and three
    // cells, cells 0 and 1 take entries 1 and 2, and cell 2 is not touched.
    for (int cell = 0; cell < _Companions.Count() && team.HasIndex(cell + 1); ++cell) {
        const Ptr<Character>& companion = team[cell + 1];
        // A null companion leaves its cell untouched but still uses up the place, so those after
        // it do not move up.
        if (const auto card
            = companion ? Companion::CreateCompanionFromCharacter(companion, companion->Level) : nullptr) {
            _Companions[cell]->Object()->SetActive(true);
            _Companions[cell]->Init(card, true, CardCellWidget::ShowLevel);
        }
    }
}

void PVPVSPlayerController::ShowLead(const Ptr<Character>& lead)
{
    if (_MightText)
        _MightText->SetText(std::to_string(GameplayUtility::CalculateActorMight(lead)));
    if (!_PlayerSprite)
        return;

    // The bound follows the size of the list, so a suffix added there can be picked without a
    // change here.
    const char* mood = Moods[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Moods.size())))];
    // If no portrait is found for this mood, the picture already set remains.
    if (const auto portrait = UIManager::LoadSprite("Dialog_Bundle/Portraits/" + lead->ID + mood, true))
        _PlayerSprite->SetSprite(portrait);
}

}  // namespace UI
