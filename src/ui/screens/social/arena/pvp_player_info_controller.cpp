/*
 * Shows the player's name, guild and trophies next to the selected hero with its might and
 * companions. Init paints everything and plays the entrance sound, while Refresh repaints only the
 * trophies and what depends on the hero. Refresh is also the callback of the hero selection popup,
 * so a new choice appears here when that popup closes.
 */
#include "ui/screens/social/arena/pvp_player_info_controller.h"

#include "base/type.h"
#include "battle/rules/might.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/companion.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/arena/pvp_character_select_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

constexpr auto ChainSound = "ui_chain_drop";
// Counted from the start of the first sound, as PlaySound is not awaited.
constexpr float SecondChainDelay = 0.9f;

}  // namespace

void PVPPlayerInfoController::Describe(base::Type<PVPPlayerInfoController>& type)
{
    using Self = PVPPlayerInfoController;
    type.Field("_GuildIcon", &Self::_GuildIcon)
        .Field("_PlayerUsername", &Self::_PlayerUsername)
        .Field("_GuildName", &Self::_GuildName)
        .Field("_PlayerTrophies", &Self::_PlayerTrophies)
        .Field("_SelectedCharacterIcon", &Self::_SelectedCharacterIcon)
        .Field("_SelectedCharacterMight", &Self::_SelectedCharacterMight)
        .Field("_Companions", &Self::_Companions)
        .Method("OnClickSelectCharacter", &Self::OnClickSelectCharacter);
}

void PVPPlayerInfoController::Init()
{
    const Ref<ClientManager> client = ClientManager::Instance();
    // Without a client or a loaded user there is no nickname to read, so the widget is left as it
    // was, and silent.
    if (!client || !client->User())
        return;

    const Ptr<UserStat> stat = CurrentPlayer::Stat();
    // An empty guild id means no guild. The name then falls back to a localized text, and no badge
    // is looked up.
    const bool inGuild = !stat->GuildId.empty();
    _PlayerUsername->SetText(client->User()->Nickname);
    _GuildName->SetText(inGuild ? stat->GuildId : Localize("ID_17_NO_GUILD"));
    // With no guild, or with a badge that cannot be loaded, the icon keeps its present sprite.
    if (const auto badge = inGuild ? UIManager::LoadSprite(CM::GUILDS_ICONS_DIR + stat->GuildIcon) : nullptr)
        _GuildIcon->SetSprite(badge);
    Refresh();
    // Started here and not in Refresh, so that changing the hero does not play the chains again.
    StartRoutine(PlayChainSound());
}

Routine PVPPlayerInfoController::PlayChainSound()
{
    AudioManager::PlaySound(ChainSound);
    co_await Seconds(SecondChainDelay);
    AudioManager::PlaySound(ChainSound);
}

void PVPPlayerInfoController::Refresh()
{
    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    _PlayerTrophies->SetText(std::to_string(CurrentPlayer::Stat()->Trophies));
    // The file name is built from the hero's ID, so a new hero needs an icon named to match.
    _SelectedCharacterIcon->SetSprite(UIManager::LoadSprite("UI/CommonIcons/icon_" + hero->ID));
    _SelectedCharacterMight->SetText(std::to_string(GameplayUtility::CalculateActorMight(hero)));

    const List<Ptr<Companion>> companions = CharacterManager::Instance()->GetCharacterCompanions(hero);
    // Goes over the slots, not the companions. With three slots and two companions, the third slot
    // is hidden; companions beyond the last slot are not shown.
    for (int i = 0; i < _Companions.Count(); ++i) {
        // Set in both directions, because a slot hidden for one hero may be needed again for the
        // next.
        _Companions[i]->Object()->SetActive(companions.HasIndex(i));
        if (companions.HasIndex(i))
            _Companions[i]->Init(companions[i], true, CardCellWidget::ShowLevel);
    }
}

void PVPPlayerInfoController::OnClickSelectCharacter()
{
    // The popup calls back on closing, after it has kept or restored the hero, so Refresh reads
    // the final selection.
    WindowsManager::Open<PVPCharacterSelectController>(CM::PVP_SELECT_CHARACTER, UILayer::POPUP)
        ->Init({this, &PVPPlayerInfoController::Refresh});
}

}  // namespace UI
