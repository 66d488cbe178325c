/*
 * Checks the client's record of heroes, cards and companions against the sandbox server. The tests
 * share one pattern: Give grants items or experience, a call on Heroes() changes something, and
 * the objects fetched beforehand are read again, so they also show that the caches update those
 * objects in place. Two of them turn on the snapshot that the StoreCurrent calls take, which later
 * drops and loadouts are compared with. Several end by comparing the caches with the server's
 * state.
 */
#include "app/setup.h"
#include "client/data/consumables.h"
#include "client/data/model/account/user.h"
#include "tests/support/progression_test.h"

namespace {

using Consumables::Types;
using HeroCache = ProgressionTest;

TEST_F(HeroCache, RemembersTheSelectedHeroOnThisDevice)
{
    EXPECT_EQ(Heroes()->SelectedCharacter()->ID, "dizuzir");
    Heroes()->SelectCharacterById("lion");
    // An ID that no hero has must leave the earlier choice alone: "lion" is still selected after
    // the next login.
    Heroes()->SelectCharacterById("nobody");
    LogInAgain();
    EXPECT_EQ(Heroes()->SelectedCharacter(), Heroes()->GetCharacterByClassType(GameplayCommon::ClassTypes::LION));
    EXPECT_EQ(Manager()->User()->SelectedCharacter, "lion");
}

TEST_F(HeroCache, DropsAddToOwnedCardsAndBringNewOnesThatTheSnapshotLacks)
{
    const auto owned = Heroes()->FindOwnedAbilityById("dizuzir_sparkdart");
    Give({{"xp", 50}, {owned->Id, 1}});
    // The snapshot has to come after the gift and before the drops. The card then counts 1 + 3 =
    // 4, and dizuzir_thousandmoths is owned but absent from the snapshot.
    Heroes()->StoreCurrentCharacters();
    Consumables::UpdateClientWithDrops(
        List<Ptr<ProductDrop>>{New<ProductDrop>(Types::Ability, owned->Id, 3),
            New<ProductDrop>(Types::Ability, "dizuzir_thousandmoths", 1),
            New<ProductDrop>(Types::Ability, "unknown", 1), New<ProductDrop>(Types::Companion, "comp_burr", 2),
            New<ProductDrop>(Types::Companion, "comp_hart", 1), New<ProductDrop>(Types::Recipe, "jack_recipe_item", 1)},
        "test");

    EXPECT_EQ(owned->Accumulated, 4);
    EXPECT_TRUE(HasBadge(NotificationType::ABILITIES_UPGRADABLE, owned->Id));
    EXPECT_EQ(Heroes()->GetAbilityFromPreviousCharacterById(owned->Id), owned);
    EXPECT_EQ(Heroes()->GetCharacterByID("dizuzir")->GetAbilityFromId("dizuzir_thousandmoths")->Level, 1);
    EXPECT_FALSE(Heroes()->GetAbilityFromPreviousCharacterById("dizuzir_thousandmoths"));
    EXPECT_TRUE(HasBadge(NotificationType::ABILITIES, "dizuzir_thousandmoths"));
    // The snapshot keeps a companion's count from before the drops, 0 against 2 now, whereas its
    // card above equals the owned one.
    EXPECT_EQ(Heroes()->GetPreviousCompanionById("comp_burr")->Accumulated, 0);
    EXPECT_EQ(Heroes()->FindOwnedCompanionById("comp_burr")->Accumulated, 2);
    EXPECT_TRUE(HasBadge(NotificationType::COMPANIONS, "comp_hart"));
    EXPECT_TRUE(Heroes()->IsCharacterUnlocked("jack"));
}

TEST_F(HeroCache, SendsALoadoutOnlyWhenItDiffersFromItsSnapshot)
{
    const auto hero = Heroes()->SelectedCharacter();
    // Returns the running total of requests to both paths, not those of one call. Both answers are
    // awaited even when nothing is sent, so the callbacks must come then too.
    const auto save = [&] {
        Answer<> cards, companions;
        Heroes()->SelectAbilities(hero, cards.Done());
        Heroes()->SelectCompanions(hero, companions.Done());
        cards.Wait();
        companions.Wait();
        return RequestsTo("/character/ability/select").Count() + RequestsTo("/character/companions/select").Count();
    };
    EXPECT_EQ(save(), 0);
    Heroes()->StoreCurrentSelectedAbilities();
    Heroes()->StoreCurrentSelectedCompanions();
    EXPECT_EQ(save(), 0);
    // Only the order changes, which already counts as a difference.
    hero->Selected.Reverse();
    hero->SelectedCompanions.Reverse();
    Setup::LoadAutomation = true;
    EXPECT_EQ(save(), 0);
    Setup::LoadAutomation = false;
    Setup::LoadQuickStart = true;
    EXPECT_EQ(save(), 1) << "A quick start sends only the cards.";
    Setup::LoadQuickStart = false;
    // The total goes from 1 to 3 because the cards are sent again along with the companions: the
    // quick start's request did not renew the snapshot.
    EXPECT_EQ(save(), 3);
    ExpectCachesMatchTheServer();
}

TEST_F(HeroCache, LevelUpsSpendDuplicatesAndEssenceAndStopAtThePlayersLevel)
{
    Give({{"xp", 130}, {"sc", 5000}, {"dizuzir_sparkdart", 50}, {"comp_burr", 50}});
    const auto card = Heroes()->FindOwnedAbilityById("dizuzir_sparkdart");
    const auto companion = Heroes()->FindOwnedCompanionById("comp_burr");
    // Worked out before the level-up, while the balance is still whole. The cost functions take
    // the level to be reached, here 2.
    const int essence = Stat()->SoftCurrency - card->UpgradeEssenceCost(2);
    Answer<> one, all, beyond, companions;

    Heroes()->LevelUpAbility(card, one.Done());
    one.Wait();
    EXPECT_EQ(card->Level, 2);
    EXPECT_EQ(card->Accumulated, 50 - card->GetRequiredDuplicatesForRarity(2));
    EXPECT_EQ(Stat()->SoftCurrency, essence);
    EXPECT_EQ(Stat()->XP, card->UpgradeXpReceived(2));

    // Nothing waits between these three calls. The checks below rely on the first two having taken
    // effect by the time the third is refused.
    Heroes()->MaxLevelUpAbility(card, all.Done());
    Heroes()->MaxLevelUpCompanion(companion, companions.Done());
    Heroes()->LevelUpAbility(card, beyond.Done());
    EXPECT_TRUE(beyond.Error());
    EXPECT_EQ(card->Level, 3);
    EXPECT_EQ(companion->Level, 3);
    EXPECT_FALSE(HasBadge(NotificationType::ABILITIES_UPGRADABLE, card->Id));
    ExpectCachesMatchTheServer();
}

TEST_F(HeroCache, EvolutionAndGemsReachTheHeroAndTheInventoryBeforeTheCallback)
{
    const auto hero = Heroes()->SelectedCharacter();
    Give({{"evo_pearl_dusk", 4}, {"gem_ruby_1", 2}, {"sc", 500}});
    Answer<> tooEarly, socketed, removed;
    Heroes()->EvolveCharacter(hero, tooEarly.Done());
    EXPECT_TRUE(tooEarly.Error());

    Give({{"xp", 440}});
    // Starts at -1, which no quantity can be, and is set inside the callback: reading 1 there
    // proves that the inventory was up to date before the callback ran.
    int pearlsLeft = -1;
    Heroes()->EvolveCharacter(hero, [&](auto) { pearlsLeft = Bag()->GetQuantity("evo_pearl_dusk"); });
    Heroes()->SocketGem(hero, "gem_ruby_1", {});
    Heroes()->SocketGem(hero, "gem_ruby_1", socketed.Done());
    socketed.Wait();
    EXPECT_EQ(pearlsLeft, 1);
    EXPECT_EQ(hero->Evolution, "dizuzir_evo2");
    EXPECT_EQ(Bag()->GetQuantity("gem_ruby_1"), 0);

    Heroes()->RemoveGem(hero, "gem_ruby_1", removed.Done());
    removed.Wait();
    // Both sockets held the same gem ID, and removing it takes out one of the two and returns one
    // to the bag.
    EXPECT_THAT(hero->Gems, testing::ElementsAre("gem_ruby_1"));
    EXPECT_EQ(Bag()->GetQuantity("gem_ruby_1"), 1);
    ExpectCachesMatchTheServer();
}

}  // namespace
