/*
 * Plays campaign battles in a chain whose position lives in statics, because the component itself
 * goes away with each battle. `OnStarted` keeps the rows that have a battle, then starts one at
 * once if `DemoIndex` is above 0; otherwise `Tick` draws a list to pick from. Both ways end in
 * `StartBattle`, which moves the index on for the next `Open`.
 */
#include "app/launcher/demo_flow.h"

#include "app/launcher/debug_widgets.h"
#include "app/launcher/node_battle.h"
#include "base/log.h"
#include "base/type.h"
#include "client/data/gamedata_manager.h"
#include "core/utils.h"
#include "engine/scene/frame.h"
#include "progression/character_manager.h"

REGISTER_TYPE(DemoFlow);

namespace {

constexpr auto FirstHero = "tinman";
constexpr auto SecondHero = "lion";
constexpr std::array<const char*, DemoFlow::MAX_DEMOINDEX + 1> _selectedCharacterList
    = {FirstHero, FirstHero, FirstHero, SecondHero, SecondHero, SecondHero, SecondHero, FirstHero};

// The statics outlive the component, so they are put back by hand.
const engine::ShutdownStep ForgetProgress{[] {
    DemoFlow::DemoIndex = 0;
    DemoFlow::LastFightWon = false;
}};

}  // namespace

void DemoFlow::Open()
{
    SceneObject::Create("ProtoDemoFlow")->AddComponent<DemoFlow>();
}

void DemoFlow::OnStarted()
{
    DebugWidgets::PaintBackgroundBlack();
    if (!Tables() || !Tables()->Campaign || Tables()->Campaign->Items.IsEmpty()) {
        base::LogError("Could not find campaigns for demo flow!");
        return;
    }
    // A tale, a treasure or a gate has no battle to play.
    _loadedCampaigns = Tables()->Campaign->Items.FindAll([](const Ptr<CampaignData>& row) { return row->GetBattle(); });
    if (_loadedCampaigns.IsEmpty()) {
        base::LogError("Could not find campaigns for demo flow!");
        return;
    }
    if (DemoIndex <= 0)
        return;

    const int last = LastIndex();
    // After the eighth battle the index is 8 and wraps to 0. A loss then steps back to 7; a win
    // goes on to battle 0 without the list.
    if (DemoIndex > last)
        DemoIndex = 0;
    if (!LastFightWon)
        DemoIndex = DemoIndex > 0 ? DemoIndex - 1 : last;
    StartBattle();
}

void DemoFlow::Tick()
{
    if (DemoIndex > 0)
        return;

    QEL::Stavik::Utils::DebugFontUpdate();
    DebugGui::BeginScroll();
    for (int row = 0; row <= LastIndex(); ++row) {
        if (DebugGui::Button(_loadedCampaigns[row]->GetLocalizedName(), {.Width = 600, .Height = 100})) {
            DemoIndex = row;
            StartBattle();
        }
    }
    DebugGui::End();
}

int DemoFlow::LastIndex() const
{
    // An empty list gives -1, so the loop in `Tick` draws no row.
    return std::min(MAX_DEMOINDEX, _loadedCampaigns.Count() - 1);
}

void DemoFlow::StartBattle()
{
    _selectedCampaign = _loadedCampaigns[DemoIndex];
    // Battles 3 to 6 are fought with the second hero, the others with the first.
    _selectedCharacter = _selectedCharacterList[std::clamp(DemoIndex, 0, MAX_DEMOINDEX)];
    CharacterManager::Instance()->SelectCharacterById(_selectedCharacter);
    EnterNodeBattle(_selectedCampaign);
    ++DemoIndex;
    Destroy(Object());
}
