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
    _loadedCampaigns = Tables()->Campaign->Items;
    if (DemoIndex <= 0)
        return;

    if (DemoIndex > MAX_DEMOINDEX)
        DemoIndex = 0;
    if (!LastFightWon)
        DemoIndex = DemoIndex > 0 ? DemoIndex - 1 : MAX_DEMOINDEX;
    StartBattle();
}

void DemoFlow::Tick()
{
    if (DemoIndex > 0)
        return;

    QEL::Stavik::Utils::DebugFontUpdate();
    DebugGui::BeginScroll();
    for (int row = 0; row < _loadedCampaigns.Count() && row <= MAX_DEMOINDEX; ++row) {
        if (DebugGui::Button(_loadedCampaigns[row]->GetLocalizedName(), {.Width = 600, .Height = 100})) {
            DemoIndex = row;
            StartBattle();
        }
    }
    DebugGui::End();
}

void DemoFlow::StartBattle()
{
    _selectedCampaign = _loadedCampaigns[DemoIndex];
    _selectedCharacter = _selectedCharacterList[std::clamp(DemoIndex, 0, MAX_DEMOINDEX)];
    CharacterManager::Instance()->SelectCharacterById(_selectedCharacter);
    EnterNodeBattle(_selectedCampaign);
    ++DemoIndex;
    Destroy(Object());
}
