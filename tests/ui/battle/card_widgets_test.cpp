/*
 * Places real card templates in a scene, feeds them abilities and companions from the game tables,
 * and checks the texts, sprites and active states that result. The fixture turns a table row into
 * a card and hands back a view that has had its Init; the tests then call Init again or drive the
 * progress bar below the card. What moves over time is read only after the UI has been given time
 * to run.
 */
#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/battle_test.h"
#include "ui/battle/callouts/status_icon_controller.h"
#include "ui/battle/cards/ability_button_view.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/cards/ability_progress_bar_controller.h"
#include "ui/battle/cards/card_art.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_card.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"

namespace {

using BarOptions = AbilityProgressBarController::BarOptions;

class CardWidgets : public BattleTest {
public:
    static Ptr<Ability> Card(std::string_view id, int level = 1)
    {
        return Ability::ValueOf(Tables()->Abilities->FindByPK(id), level);
    }

    // The view comes back initialised but not settled, so a test that takes a snapshot has to call
    // Settle first.
    Ref<AbilityCardView> PlaceCard(const Ptr<ICard>& card, CardMode mode = CardMode::STORE)
    {
        const auto view = Place<AbilityCardView>("use: ui_bundle/UI/Hud/AbilityCardView");
        view->Init(card, mode);
        return view;
    }
};

TEST_F(CardWidgets, EveryCardHasAPictureOfItsOwnAndFitsBothFaces)
{
    const Ref<SceneObject> page = Place("Grid: {CellSize: [124, 172], Columns: 10, Spacing: 3}");
    for (const Ptr<AbilityData>& row : Tables()->Abilities->Items) {
        EXPECT_TRUE(UIManager::LoadSprite(row->GetIcon(), true)) << row->ID;
        // Skips the drawing but not the icon check above, which still runs for the rows after the
        // grid has its 40 children.
        if (row->AbilityType == GameplayCommon::AbilityTypes::NONE || page->ChildCount() == 40)
            continue;
        // Children 0 to 29 use the full card and 30 to 39 the tray button. Both are created as
        // AbilityBase, so one Init call serves either face.
        const char* path = page->ChildCount() < 30 ? "UI/Hud/AbilityCardView" : "UI/7.0_Abilities/AbilityTrayButton";
        UIManager::Create<AbilityBase>(path, page)->Init(Card(row->ID), CardMode::STORE);
    }
    Settle();
    Snapshot("cards");
}

TEST_F(CardWidgets, KeepsItsFaceUntilTheTypeOfCardChanges)
{
    const auto view = PlaceCard(Card("dizuzir_wingdust"));
    // This reference also probes the object's lifetime: it must still hold after Init with a
    // second ability, and turn false once a companion needs a different face.
    const Ref<UICard> face = view->GetComponentInChildren<UICard>();
    EXPECT_EQ(face->ManaText->GetText(), "3");
    EXPECT_EQ(face->GetComponentsInChildren<UI::StatusIconController>().Count(), 2) << "its element, and blinding";
    Settle();
    Snapshot("card");

    view->Init(Card("dizuzir_warmwick"), CardMode::STORE);
    Settle();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->CardNameText->GetText(), "Warm Wick");

    view->Init(Companion::ValueOf(Tables()->Companions->FindByPK("comp_burr"), 1), CardMode::STORE);
    Settle();
    EXPECT_FALSE(face);
    EXPECT_TRUE(view->GetComponentInChildren<UICard>()->AffinityObj->IsActiveSelf());
    EXPECT_FALSE(view->GetComponentInChildren<UICard>()->ManaObj->IsActiveSelf());
}

TEST_F(CardWidgets, AFaceWithoutAPlaceForStatusIconsShowsNone)
{
    // Stands in for the companion face with an ability face that lacks its StatusGroup. It has to
    // be registered before PlaceCard creates the view.
    AddTemplate(
        "UI/7.0_Abilities/Card_Companion", "{use: ui_bundle/UI/7.0_Abilities/Card_Ability, remove: [StatusGroup]}");
    const auto view = PlaceCard(Companion::ValueOf(Tables()->Companions->FindByPK("comp_morel"), 1));
    EXPECT_EQ(TextOf("CardNameText"), "Dame Morel");
    EXPECT_FALSE(view->GetComponentInChildren<UI::StatusIconController>(IncludeInactive));
}

TEST_F(CardWidgets, TheBarShowsTheDuplicatesAndTurnsGreenWithEnough)
{
    const auto bar = PlaceCard(Card("lion_boathook"))->GetAbilityProgressBar();
    const auto fill = bar->GetComponent<UI::ProgressBarWidgetController>();
    const struct {
        int owned, required;
        const char* text;
        float fraction;
    } cases[] = {{3, 5, "3/5", 0.6f}, {5, 5, "5/5", 1}, {7, 5, "7/5", 1}, {0, 5, "0/5", 0}, {4, -1, "x4", 1}};
    for (const auto& [owned, required, text, fraction] : cases) {
        bar->SetBar(owned, required);
        EXPECT_EQ(fill->Text->GetText(), text);
        EXPECT_FLOAT_EQ(fill->Fraction(), fraction) << text;
        EXPECT_EQ(bar->BarSprite->GetSprite() == UI::CardArt::Named("card_bar_green"), fraction == 1) << text;
    }
}

TEST_F(CardWidgets, TheBarCountsAPrizeUpAndNeverHangsOnALowerTarget)
{
    const auto view = PlaceCard(Card("lion_boathook"));
    const auto bar = view->GetAbilityProgressBar();
    const auto fill = bar->GetComponent<UI::ProgressBarWidgetController>();
    int completions = 0;

    bar->SetBar(2, 5);
    // The second argument is the gain, not the end value: 2 owned plus 4 won ends at 6, past the
    // target of 5.
    view->StartRoutine(bar->TreasureUpdateBar(2, 4, 5, [&] { ++completions; }));
    RunFor(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fill->Text->GetText(), "6/5");

    bar->SetBar(4, 5);
    // The target of 1 lies below the 4 on display, so there is nothing to count up. The routine
    // must finish inside StartRoutine, as no time runs before the checks, and leave the bar at 1/5
    // = 0.2.
    view->StartRoutine(bar->UpdateBar(BarOptions::Grow, 1, 5, [&] { ++completions; }));
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(fill->Fraction(), 0.2f);
}

}  // namespace
