/*
 * Lays out a hero's gem sockets and opens the popup that fills or empties one. Show turns the
 * equipped gems and the evolution's allowance into a fixed row of slot entries, from which the
 * scroll view builds its cells. A click on a cell comes back through OnSlotSelected, and the popup
 * it opens is given an action that refreshes the tab, so the row is rebuilt from the hero after a
 * change.
 */
#include "ui/screens/heroes/management/character_management_gems_controller.h"

#include "base/format.h"
#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/evolution_data.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/gems/character_gem_remove_controller.h"
#include "ui/screens/heroes/gems/character_gem_select_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

constexpr auto SoundBank = "Gem";

/// Names the later evolution whose last socket this is, if there is one.
std::string LockText(const EvolutionData& current, int socket)
{
    // Only an evolution's last socket matches. If a later evolution of level 2 unlocks 4 sockets,
    // socket 3 is labelled with the number 3; a socket that is last for none of them gets an empty
    // text.
    for (Ptr<EvolutionData> later = current.GetNextEvoData(); later; later = later->GetNextEvoData()) {
        if (later->GemSlotsUnlocked - 1 == socket)
            return Format(Localize("ID_8_3_3_EVO"), later->Level + 1);
    }
    return {};
}

}  // namespace

void CharacterManagementGemsController::Describe(base::Type<CharacterManagementGemsController>& type)
{
    type.Base<CharacterManagementTab>()
        .Field("GemsView", &CharacterManagementGemsController::GemsView)
        .Method("OnClickInfo", &CharacterManagementGemsController::OnClickInfo);
}

void CharacterManagementGemsController::OnCreated()
{
    CharacterManagementTab::OnCreated();
    GemsView->SetDelegate(this);
    // The bank stays loaded for as long as the tab exists. The manager may be absent, in which
    // case loading is skipped.
    if (const auto audio = AudioManager::Instance())
        audio->LoadAudioBank(SoundBank);
}

void CharacterManagementGemsController::OnDestroyed()
{
    CharacterManagementTab::OnDestroyed();
    if (const auto audio = AudioManager::Instance())
        audio->UnloadAudioBank(SoundBank);
}

void CharacterManagementGemsController::Show(const Ptr<Character>& hero)
{
    const List<Ptr<GemData>> equipped = hero->GetEquippedGems();
    const Ptr<EvolutionData> evolution = hero->GetEvolutionData();
    // An excess is only logged. The loop below tests for a gem before it looks at the allowance,
    // so the extra gems still show as unlocked.
    if (equipped.Count() > evolution->GemSlotsUnlocked)
        base::LogError("Character has more equipped gems than allowed. But I'll allow it. For now.");

    _gemSlots.Clear();
    // With 2 gems and 4 sockets allowed, sockets 0 and 1 hold gems, 2 and 3 are open, and 4 and 5
    // are locked. Only socket 2 is guided, since the search through the earlier slots lets just
    // the first open one be marked.
    for (int socket = 0; socket < SocketCount; ++socket) {
        if (equipped.HasIndex(socket))
            _gemSlots.Add({.Gem = equipped[socket], .Unlocked = true});
        else if (socket < evolution->GemSlotsUnlocked)
            _gemSlots.Add({.Unlocked = true, .Guided = !_gemSlots.Any([](const auto& slot) { return slot.Guided; })});
        else
            _gemSlots.Add({.LockText = LockText(*evolution, socket)});
    }
    GemsView->SetDirty();
}

void CharacterManagementGemsController::OnClickInfo()
{
    Alert::Show({.Title = Localize("ID_8_1_CHARACTER_MANAGEMENT"),
        .Message = Localize("ID_8_1_CHARACTER_MANAGEMENT_GEM_DESC")});
}

void CharacterManagementGemsController::OnSlotSelected(const Ptr<GemData>& gem)
{
    if (gem) {
        WindowsManager::Open<CharacterGemRemoveController>(CM::CHARACTER_MANAGEMENT_REMOVE_GEM_TEMPLATE, UILayer::POPUP)
            ->Init(Hero(), gem, RefreshWithSound("gem_remove"));
    } else {
        WindowsManager::Open<CharacterGemSelectController>(CM::CHARACTER_MANAGEMENT_SELECT_GEM_TEMPLATE, UILayer::POPUP)
            ->Init(Hero(), Management()->UserInventory(), RefreshWithSound("gem_add"));
    }
}

WindowController::Action CharacterManagementGemsController::RefreshWithSound(std::string sound)
{
    // The popup runs this after the method has returned, so the sound's name is moved into the
    // closure instead of being referred to.
    return WhileAlive(this, [this, sound = std::move(sound)] {
        Refresh();
        AudioManager::PlaySound(sound);
    });
}

std::string CharacterManagementGemsController::GetCellPath(int)
{
    return CM::CHARACTER_GEM_SLOT_TEMPLATE;
}

void CharacterManagementGemsController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // Cell and slot share an index, so _gemSlots must keep the socket order in which Show filled
    // it.
    cell->GetComponent<CharacterGemSlotController>()->Init(
        _gemSlots[index], WhileAlive(this, [this](Ptr<GemData> gem) { OnSlotSelected(gem); }));
}

}  // namespace UI
