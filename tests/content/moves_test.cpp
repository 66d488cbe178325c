/*
 * Plays the moves of cards with real effects on a stage of six figures and counts the hits that
 * land. The fixture sets up the figures, HitsOf picks a card's targets among them, and Play runs
 * the move frame by frame and compares the hits heard with the hits expected. One test does so for
 * the starter cards, one watches a single character's motes through the callback for each frame,
 * and one takes pictures on request.
 */
#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/render/renderer.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/camera/super_cam_manager.h"
#include "tests/support/effect_test.h"
#include "tests/support/gamedata_test.h"
#include "tests/support/ui_test.h"

namespace {

using Card = Ref<AbilityController>;
using GameplayCommon::TargetTypes;

Card CardOf(std::string_view id)
{
    return engine::Content::Template(AbilityController::TemplateId(id))->GetComponent<AbilityController>();
}

/// With three figures on each side.
int TargetCount(const Card& card)
{
    // Two is the answer for every target type not named here.
    switch (card->AbilityTargetType) {
    case TargetTypes::SINGLE:
    case TargetTypes::RANDOM:
        return 1;
    case TargetTypes::TRIPLE:
    case TargetTypes::AOE:
        return 3;
    default:
        return 2;
    }
}

/// Plays the game's own effects on the game's own stage.
class MovesTest : public EffectTest {
protected:
    MovesTest()
    {
        stage = Instantiate("LevelLayouts/default_layout")->FindChild("stage0");
        // HitsOf relies on this order: indices 0 to 2 are the players and 3 to 5 the opponents.
        for (const char* place : {"player0", "player1", "player2", "opponent0", "opponent1", "opponent2"})
            figures.Add(Instantiate("characters_bundle/chr_tinman", stage->FindChild("3")->FindChild(place)));
    }

    List<Ptr<FXHitData>> HitsOf(const Card& card) const
    {
        const int side = card->AbilityFactionType == GameplayCommon::FactionTypes::ENEMY ? 3 : 0;
        const int spread = card->AbilityTargetType == TargetTypes::RANDOM ? 3 : TargetCount(card);
        Objects targets;
        // Hits go round the side's figures. A TRIPLE card with a PrimaryTargetCount of 2 gives six
        // hits, on 0, 1, 2, 0, 1, 2 counted from the side's first. A RANDOM card with 4 gives
        // four, on 0, 1, 2, 0, as its spread is 3 though its target count is 1.
        for (int hit = 0; hit < TargetCount(card) * card->PrimaryTargetCount; ++hit)
            targets.Add(figures[side + hit % spread]);
        const List<Ptr<FXHitData>> hits = HitsOn(targets);
        // The first hit is on the side's first figure, so the other two serve as its secondary
        // targets.
        if (!card->SecondaryTargets.IsEmpty())
            hits[0]->secondaryTargetList = {figures[side + 1], figures[side + 2]};
        return hits;
    }

    /// Plays the move for as long as its clip lasts, which is as long as the battle waits for it.
    void Play(const Card& card, const Ref<SceneObject>& caster, const std::function<void()>& onFrame = {})
    {
        SCOPED_TRACE(card->MoveId);
        const Ref<Move> move = FXManager::Instance()->LoadMove(card->MoveId, caster, AssetStorage::TEMPORARY);
        ASSERT_TRUE(move && move->targetAnim);
        move->RegisterListener(Heard->Object());
        move->SetTargets(HitsOf(card));
        // The listener is shared by all moves of a test, so hits of the card before must not be
        // counted for this one.
        Heard->Hits.Clear();
        move->Play();
        // The clip has to be in its slot before the trigger starts the state that plays it.
        caster->GetComponent<ActorAnimationControl>()->ReplaceClip(move->targetAnim, "Ability0");
        caster->GetComponent<engine::Animator>()->SetTrigger("ability0");
        while (move->currentState == FXBase::FXState::PLAYING) {
            move->UpdateState(engine::Time::Delta());
            RunFrames();
            if (onFrame)
                onFrame();
        }

        const int needed = card->CategorizeHitsByTargetType ? card->PrimaryTargetCount : move->targetList.Count();
        // Each id must land exactly as often as it has targets: a hit with two secondary targets
        // is heard three times, a plain one once. Both a missing hit and a doubled one fail.
        for (int id = 0; id < needed; ++id)
            EXPECT_EQ(Heard->HitIds().Count([id](int landed) { return landed == id; }),
                1 + move->targetList[id]->secondaryTargetList.Count())
                << "hit " << id;
        // This comes after the count, so a hit that lands only now cannot make up for being late.
        RunMove(move);
    }

    Ref<SceneObject> stage;
    Objects figures;
};

TEST_F(MovesTest, EveryCardLandsAllItsHitsInTimeAndLeavesNothingBehind)
{
    // At the fastest battle speed and the lowest frame rate the last hit lands latest: if it came after the clip,
    // the thrower's next move would take its move away, and its projectile's hit with it.
    engine::Time::SetTargetFrameRate(15);
    // One frame then covers 3/15, or 0.2, seconds of game time.
    engine::Time::SetScale(3);
    RunFrames();
    const base::Json document = GamedataTest::StarterDocument();
    for (const base::Json& row : document["abilities"]["items"].Items()) {
        if (const Card card = CardOf(row["id"].AsText()); card->ActivateMoveAndAnim)
            Play(card, figures[1]);
    }
    RunFor(2);
    // Inactive objects count as well, so an effect that was merely switched off is still found.
    EXPECT_FALSE(engine::FindComponent<FXBase>(IncludeInactive));
    EXPECT_FALSE(engine::FindComponent<FXTransform>(IncludeInactive));
}

TEST_F(MovesTest, TheMotesAboutJackAtHisHeightGoIntoTheBurningGlassAndComeBack)
{
    const Ref<SceneObject> jack
        = Instantiate("characters_bundle/chr_jack_evo3", stage->FindChild("3")->FindChild("player0"));
    RunFrames();
    const Ref<engine::Renderer> motes = jack->FindDescendant("Motes")->GetComponent<engine::Renderer>();
    ASSERT_TRUE(motes && motes->IsEnabled());
    bool hidden = false;
    // One frame with the motes off is enough, as the flag stays set once it is true.
    Play(CardOf("jack_burningglass"), jack, [&] { hidden = hidden || !motes->IsEnabled(); });
    EXPECT_TRUE(hidden);
    RunFrames();
    EXPECT_TRUE(motes->IsEnabled());
}

TEST_F(MovesTest, Pictures)
{
    const char* wanted = std::getenv("ZANTH_MOVES");
    if (!wanted)
        GTEST_SKIP() << "ZANTH_MOVES names no cards or effects to take pictures of";
    Instantiate("arenas/lantern_wood");
    Spawn<SuperCamManager>();
    SuperCamManager::InitializeCamera(stage, SuperCamManager::DEFAULT_IDLE_SEQUENCE, true);
    for (const std::string& id : base::Split(wanted, ',')) {
        int frame = 0;
        const auto shoot = [&] {
            // Every third frame is kept, so the 45 frames of an effect give 15 pictures, numbered
            // 03 to 45.
            if (++frame % 3 == 0)
                UiTest::Snapshot(fmt::format("{}_{:02}", id, frame));
        };
        if (id.starts_with("ec_")) {
            const Ref<FX> effect = FXManager::Instance()->LoadFX(id + "_default", figures[0], AssetStorage::TEMPORARY);
            effect->Play();
            while (frame < 45) {
                RunFrames();
                shoot();
            }
            // The effect may have removed itself by now, so its object is asked for only while it
            // is there.
            Destroy(effect ? effect->Object() : nullptr);
            continue;
        }
        const Card card = CardOf(id);
        const float gap = engine::Distance(figures[0]->Parent()->Position(), figures[3]->Position());
        // Moves the caster forward until MinUseDistance is left: with a gap of 5 and a distance of
        // 2 it stands at 3. Where the distance exceeds the gap it stays at 0 rather than stepping
        // back.
        figures[0]->SetLocalPosition({0, 0, std::max(gap - card->MinUseDistance, 0.0f)});
        Play(card, figures[0], shoot);
        RunFor(1);
    }
}

}  // namespace
