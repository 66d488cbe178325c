/*
 * Tests the shop of the sandbox: the page that states the odds, and the first pull that the guide
 * leads to. The first test looks up a heading in the page for each box in the game data. The
 * second signs in many new guests, has each pull twice, and follows the drops, the free tokens and
 * the balance. Every guest has a login of its own, so requests take the login as an argument.
 */
#include "base/clock.h"
#include "sandbox/item_type.h"
#include "sandbox/odds_page.h"
#include "sandbox/server.h"
#include "tests/support/guest_login.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

class SandboxShop : public testing::Test {
protected:
    SandboxShop() { base::Clock::Simulate(); }

    Json Ask(const Json& login, std::string path, Json body = Json::Object())
    {
        return Host.Serve({.Path = std::move(path),
            .Headers = Json::Object({{"qel-token", login["headers"]["token"]}}),
            .Body = std::move(body)});
    }

    // The pointer leads into the catalogue that was passed in, so the caller must keep that
    // catalogue in a variable while using it. It is null when no product has the id.
    static const Json* Listed(const Json& catalogue, std::string_view id)
    {
        for (const Json& product : catalogue["result"]["products"].Items()) {
            if (product["_id"].AsText() == id)
                return &product;
        }
        return nullptr;
    }

    Server Host;
};

TEST_F(SandboxShop, EverySectionOfTheOddsPageIsHeadedByTheNameOfItsBox)
{
    const std::string page = OddsPage::Serve(Host.Data(), "/data/probability_loc_en.html")->Body;
    int sections = 0;
    for (const Json& product : Host.Data().Rows("products")) {
        if (product["category"] != "GACHA")
            continue;
        const std::string start = "<h2 id=\"" + product["id"].AsString() + "\">";
        const size_t at = page.find(start);
        // Without a match, the positions computed below would mean nothing, so the test stops
        // here.
        ASSERT_NE(at, std::string::npos) << product;
        // Takes the text between the opening tag and the next closing one. With a tag of 20
        // characters at 100 and the closing one at 130, that is 10 characters from 120.
        const std::string heading = page.substr(at + start.size(), page.find("</h2>", at) - at - start.size());
        // A heading that is still the product's id, or a key that starts with ID_, is not a name
        // that a player could read.
        EXPECT_NE(heading, product["id"].AsString());
        EXPECT_FALSE(heading.starts_with("ID_")) << heading;
        ++sections;
    }
    // Guards the loop itself: were no row of the category found, it would check nothing and pass.
    EXPECT_EQ(sections, 5);
    // The guide's first pull has no row in the catalogue of its own: it is drawn from the Pedlar's Box.
    EXPECT_THAT(page, testing::HasSubstr("<h2 id=\"bronze_box_first\">Pedlar's Box: your first wish</h2>"));
}

TEST_F(SandboxShop, TheGuidesFirstPullAlwaysBringsCardsAndTakesTheBoxsFreePull)
{
    const std::string firstPull = Host.Data().Constant("fte_gacha_pack").AsString();
    // The draws are random: this many new players would meet a pull without cards nearly always, were there one.
    int againWithoutCards = 0;
    for (int player = 0; player < 150; ++player) {
        const Json login = LogInNewGuest([this](Request request) { return Host.Serve(request); });
        // As the game asks: with a free token when the product lists one.
        const Json offers = Ask(login, "/products");
        const Json* offer = Listed(offers, firstPull);
        ASSERT_TRUE(offer);
        const bool free = (*offer)["tokens"]["c"].AsInt() > 0;
        const Json pull = Ask(login, "/products/buy", Json::Object({{"productId", firstPull}, {"free_token", free}}));
        ASSERT_FALSE(pull.Has("error")) << pull;
        const Json& drops = pull["result"]["drops"];
        // The loop over the drops would pass on an empty list, so an empty pull has to fail here.
        ASSERT_GT(drops.Size(), 0) << pull;
        for (const Json& drop : drops.Items()) {
            const auto type = static_cast<ItemType>(drop["type"].AsInt());
            EXPECT_TRUE(type == ItemType::Card || type == ItemType::Companion) << "player " << player << ": " << drop;
        }

        // Asked anew, since the offers from before the pull still hold the old token counts.
        const Json catalogue = Ask(login, "/products");
        ASSERT_TRUE(Listed(catalogue, "bronze_box_1") && Listed(catalogue, firstPull));
        EXPECT_EQ((*Listed(catalogue, "bronze_box_1"))["tokens"]["c"], 0) << "the box's free pull was not taken";
        EXPECT_EQ((*Listed(catalogue, firstPull))["tokens"]["c"], 0) << "a free pull that no banner shows";
        // Sets the balance instead of adding to it, so the amount expected after the second pull
        // does not depend on what the guest had before.
        Host.Run(login["user"]["_id"].AsString(), [](Call& call) { call.Me().Stat().Set("soft", 1000); });
        const Json again = Ask(login, "/products/buy", Json::Object({{"productId", firstPull}, {"free_token", false}}));
        EXPECT_EQ(again["stat"]["soft"], 1000 - Host.Data().Row("products", "bronze_box_1")["price"].AsInt())
            << "a second pull costs what the box costs: " << again;
        for (const Json& drop : again["result"]["drops"].Items()) {
            const auto type = static_cast<ItemType>(drop["type"].AsInt());
            // Adds one for each drop that is neither a card nor a companion, summed over all
            // players, since a single second pull may well bring only cards.
            againWithoutCards += type != ItemType::Card && type != ItemType::Companion;
        }
        // One failing player is enough; the others would mostly repeat the same messages.
        if (HasFailure())
            return;
    }
    // Coming back for the guide's pull, as by leaving before its reveal ends, draws as the box does.
    EXPECT_GT(againWithoutCards, 0) << "a second pull that always brings cards";
}

}  // namespace
}  // namespace sandbox
