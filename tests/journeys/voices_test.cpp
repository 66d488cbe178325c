#include "fx/actor/actor_animation_control.h"
#include "presentation/audio/audio_emitter.h"
#include "presentation/audio/audio_manager.h"
#include "tests/support/campaign_battle_test.h"
#include "tests/support/heroes_test.h"
#include "ui/screens/heroes/management/character_view_controller.h"

namespace {

/// Where a line of that hero sounds, if it does.
Ref<AudioEmitter> Saying(std::string_view hero, std::string_view line)
{
    const Ref<AudioEvent> voice
        = AudioEvent::Load(fmt::format("audio_bundle/Events/General/AudioEvent_chr_{}_voice_{}.prefab", hero, line));
    const auto plays = [&](const Ref<AudioEmitter>& emitter) { return voice && emitter->GetIsPlaying(voice); };
    return engine::FindComponents<AudioEmitter>().Find(plays);
}

bool Says(std::string_view hero, std::string_view line)
{
    return Saying(hero, line) != nullptr;
}

using VoicesInBattle = CampaignBattleTest;

TEST_F(VoicesInBattle, TheLeadSaysBothItsLinesWhenItGrowsBored)
{
    StartInHub();
    EnterBattle();
    const std::string hero = Ally()->ActorAnimControl->UniqueMoveID;
    bool looked = false;
    // Every few seconds someone grows bored, and the lead among them before long.
    ASSERT_TRUE(RunUntil([&] { return (looked = looked || Says(hero, "idle")) && Says(hero, "stretch"); }, 240))
        << hero;
    // The stretch's line is on an emitter of its own, which stays as long as the figure.
    EXPECT_EQ(Saying(hero, "stretch")->Object()->Parent(), AudioManager::Instance()->instanceRoot);
}

using VoicesOnTheHeroesScreen = HeroesTest;

TEST_F(VoicesOnTheHeroesScreen, TheHeroSaysItsLineAsItFidgetsButNeverStretchesAloud)
{
    StartInHub();
    OpenHeroes();
    bool stretched = false;
    EXPECT_TRUE(RunUntil([&] {
        stretched = stretched || Says("dizuzir", "stretch");
        return Says("dizuzir", "idle");
    }));
    RunFor(3);
    EXPECT_FALSE(stretched || Says("dizuzir", "stretch"));
}

}  // namespace
