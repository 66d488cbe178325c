/*
 * Plays the guild and player-search screens of a real client against a sandbox server, by tapping
 * widgets and then checking the visible text, the requests the client sent and the documents the
 * server holds. The fixture starts in the hub with enough currency to found a guild; other players
 * are accounts whose requests go straight to the server. The client works from its own copy of the
 * player's statistics, so a change made on the server's side has to be followed by RefreshStat
 * before the client can act on it. The later fixtures build on the first: one repeats a layout
 * check at several screen sizes, the other adds a guild with a second member.
 */
#include "app/modes/game_mode_manager.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/services/guild_service.h"
#include "client/services/user_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sandbox/accounts.h"
#include "tests/support/expected_error.h"
#include "tests/support/journey_test.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/guild_info_popup_controller.h"
#include "ui/screens/social/guilds/guild_recommend_controller.h"

#include <gmock/gmock.h>

namespace {

namespace CM = ConstantsManager::CM;
using base::Json;
using testing::ElementsAre;

/// A player of the same sandbox, who acts without a client.
struct Stranger {
    std::string Id;
    std::string Nickname;
    // Sent as the "qel-token" header by As, which is how the server knows who is asking.
    std::string Token;
};

class GuildFinding : public JourneyTest {
protected:
    // The recommended list and the search form both ask at this path, so tests take the first or
    // the last request to tell them apart.
    static constexpr auto Search = "/guild/search";

    void SetUp() override
    {
        StartInHub();
        // Five times the 1000 that the create button asks, so founding a guild never fails for
        // want of currency unless a test lowers the amount itself.
        OnServer([](sandbox::Call& call) { call.Me().Grant(sandbox::ItemType::SoftCurrency, 5000); });
        // The stat is fetched again, so that the client knows of the essence.
        RefreshStat();
    }

    /// Has the client fetch the player's statistics again.
    static void RefreshStat()
    {
        // The flag is shared rather than a local captured by reference, so the callback still has
        // something valid to write to whenever it runs. It takes any arguments and ignores them,
        // so a failed fetch ends the wait as well.
        const Ptr<bool> done = New<bool>(false);
        ClientManager::Instance()->UserService()->GetUserStat([done](auto...) { *done = true; });
        RunUntil([done] { return *done; });
    }

    // Creates the account directly on the server and fills the result from inside the call. The
    // lambda captures by reference, so the account is complete only because OnServer has run it by
    // the time the function returns.
    Stranger NewStranger(int trophies = 0)
    {
        Stranger stranger;
        OnServer([&](sandbox::Call& call) {
            stranger.Id = sandbox::Accounts::Create(call);
            stranger.Token = sandbox::Accounts::IssueToken(call, stranger.Id, "access");
            const sandbox::Player player = call.FindPlayer(stranger.Id).value();
            stranger.Nickname = player.Nickname();
            player.Stat().Set("trophies", trophies);
            // Enough for one guild at the price of 1000, so that FoundedByAStranger is not
            // refused.
            call.FindPlayer(stranger.Id)->Grant(sandbox::ItemType::SoftCurrency, 1000);
        });
        return stranger;
    }

    /// The text id of the refusal; empty for a success.
    std::string As(const Stranger& who, const std::string& path, Json body)
    {
        // The request goes to the server without passing through the client, so RequestsTo does
        // not count it: a test can found a guild as a stranger and still expect exactly one
        // "/guild" request from the player.
        const Json envelope
            = Server().Serve({.Path = path, .Headers = Json::Object({{"qel-token", who.Token}}), .Body = body});
        // Time runs on for half a second, so the client can react to what the request changed
        // before the test looks at it.
        RunFor(0.5);
        return envelope["error"]["message"].TextOr("");
    }

    // A type of 0 lets anyone join at once, and 1 turns joining into a request to the leader. The
    // region is fixed to "keep", which the location picker lists as "Unlit Keep", so a search by
    // that location finds the guild.
    Stranger FoundedByAStranger(const std::string& name, const std::string& message, int type = 0)
    {
        const Stranger leader = NewStranger();
        // An expectation and not an assertion, because the fatal kind can only be used in a
        // function that returns void.
        EXPECT_EQ(As(leader, "/guild",
                      Json::Object({{"_id", name}, {"message", message}, {"g_type", type}, {"icon", "icon_guild_fox"},
                          {"region", "keep"}})),
            "");
        return leader;
    }

    static void OpenGuilds()
    {
        // The guild area has a mode of its own, without the hub's buttons.
        Find("HUBContainer_v2")->SetActive(false);
        WindowsManager::Open<UI::GuildRecommendController>(CM::GUILDS_RECOMMENDED_TEMPLATE, UILayer::SCREEN);
        // Lets the opening animation end, so that the first tap of a test meets a settled screen.
        RunFor(1);
    }

    // Taps and then lets time pass for animations and answers. Tests that must look at a window in
    // the moment it opens call Tap instead, since a second later the intro would be over.
    static void Press(std::string_view name, double seconds = 1)
    {
        Tap(name);
        RunFor(seconds);
    }

    /// Taps the row of the location picker that names it.
    static void ChooseLocation(std::string_view location)
    {
        // The count comes from the list's delegate, and the object names count from 1, so the loop
        // runs from 1 up to and including the count.
        const int rows = Get<ScrollView>("Locations/ScrollView")->Delegate()->CellCount();
        for (int row = 1; row <= rows; ++row) {
            const std::string name = fmt::format("BtnLocation(Clone)[{}]", row);
            if (TextOf(name + "/Face/ButtonText") == location)
                return Press(name);
        }
        // Ends this helper but not the test that called it, which goes on with the location
        // unchanged.
        FAIL() << "No location " << location;
    }

    // Asks the list for its cell by index, which counts from 0, unlike the object names used in
    // ChooseLocation.
    static std::string FirstLocation()
    {
        return Get<ScrollView>("Locations/ScrollView")
            ->CellAt(0)
            ->Object()
            ->FindChild("Face/ButtonText")
            ->GetComponent<engine::Text>()
            ->PlainText();
    }

    // Used for the founder's message, where tags and braces must come back exactly as they were
    // typed.
    static std::string Plain(std::string_view name) { return Get<engine::Text>(name)->PlainText(); }

    // Reads the client's copy of the statistics, empty for a player without a guild. It does not
    // ask the server.
    std::string OwnGuild() const { return ClientManager::Instance()->UserStat()->GuildId; }

    // Reads what the server stored, whatever the client shows. The guild's name is its key, and
    // the result of the lookup is dereferenced, so the guild must exist by then.
    Json GuildDocument(const std::string& name)
    {
        Json document;
        OnServer([&](sandbox::Call& call) { document = *call.Documents().Find("guild", name); });
        return document;
    }
};

TEST_F(GuildFinding, APlayerFoundsAGuildWithABadgeAndAHome)
{
    OpenGuilds();
    Snapshot("guilds_recommended");
    Press("CreateGuildButton");
    EXPECT_THAT(TextOf("CreateButtonText"), testing::HasSubstr("1000"));

    // A name that breaks the rules is refused before anything is sent.
    Type("GuildName", "x");
    Press("CreateButton");
    EXPECT_EQ(TextOf("Message"), "That name will not do. Use letters, digits, spaces, ' _ or -, and mind its length.");
    Press("Buttons/First");
    EXPECT_TRUE(RequestsTo("/guild").IsEmpty());

    Type("GuildName", "달빛 Moths");
    Type("GuildDescription", "<b>Bold</b> {0} 환영");
    Press("Badge");
    Snapshot("guilds_badges");
    // Bounds the picker: it must not fill up with cells as far as the 99th.
    EXPECT_FALSE(IsVisible("GuildBadgeCell(Clone)[99]"));
    Press("GuildBadgeCell(Clone)[3]");
    Press("Location");
    Snapshot("guilds_location_create");
    // When founding, a guild needs a home, so the list starts with a real place; the search form's
    // list starts with "Anywhere".
    EXPECT_EQ(FirstLocation(), "Lantern Wood");
    ChooseLocation("Drowned Mere");
    EXPECT_EQ(TextOf("GuildLocationText"), "Drowned Mere");
    // One step moves the type from 0 to 1, which is read back from the document below.
    Press("TypeRow/GuildType/Next");
    Snapshot("guilds_create");
    Press("CreateButton", 2);

    ASSERT_EQ(OwnGuild(), "달빛 Moths");
    const Json settings = GuildDocument("달빛 Moths")["settings"];
    EXPECT_EQ(settings["message"].AsString(), "<b>Bold</b> {0} 환영");
    EXPECT_EQ(settings["region"].AsString(), "mere");
    EXPECT_EQ(settings["g_type"].AsInt(), 1);
    // Only the prefix is checked, so the order of badges in the picker may change without breaking
    // the test.
    EXPECT_TRUE(settings["icon"].AsString().starts_with("icon_guild_"));
    EXPECT_FALSE(IsVisible("20.2.1_RecommendedGuilds"));
}

TEST_F(GuildFinding, WithoutABadgeOrEnoughEssenceTheFormSaysSo)
{
    // Sets the balance instead of adding to it, which replaces the 5000 from SetUp with less than
    // the price.
    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("soft", 10); });
    RefreshStat();
    OpenGuilds();
    Press("CreateGuildButton");
    Type("GuildName", "Plain Folk");
    Press("CreateButton");
    // The client refuses by its own copy of the balance, which is why the refresh above is needed
    // and why no request goes out.
    EXPECT_TRUE(IsVisible("9.5.3_Upsell"));
    EXPECT_TRUE(RequestsTo("/guild").IsEmpty());

    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("soft", 5000); });
    RefreshStat();
    Press("CloseButton");
    // The name is not typed again: the form under the upsell has kept it, and the guild is founded
    // with it.
    Press("CreateButton", 2);
    // With no badge and no location chosen, the form sends the default icon and the region "wood".
    EXPECT_EQ(GuildDocument("Plain Folk")["settings"]["icon"].AsString(), "guild_icon_default");
    EXPECT_EQ(GuildDocument("Plain Folk")["settings"]["region"].AsString(), "wood");
}

TEST_F(GuildFinding, ATakenNameKeepsTheFormOpenAndOnlyThePickersSkipTheirIntro)
{
    FoundedByAStranger("Plain Folk", "First");
    OpenGuilds();
    // Tap and not Press, so the check below sees the form in its first moments. The same goes for
    // the two pickers.
    Tap("CreateGuildButton");
    EXPECT_FALSE(OpensWithoutIntro("20.3.1_CreateGuild")) << "The form plays its intro";
    RunFor(1);
    Tap("Badge");
    EXPECT_TRUE(OpensWithoutIntro("20.3.2_GuildBadgeSelection"));
    Press("GuildBadgeCell(Clone)[2]");
    Tap("Location");
    EXPECT_TRUE(OpensWithoutIntro("20.2.2.2_GuildLocation"));
    ChooseLocation("Drowned Mere");
    RunFor(1);

    // A refusal leaves the form open with what was typed and chosen, and nothing in the way.
    Type("GuildName", "Plain Folk");
    Type("GuildDescription", "Second");
    {
        // The scope covers the one press that should raise this error, so the expectation does not
        // reach the later, successful attempt.
        const ExpectedError refused("Error creating guild!");
        Press("CreateButton", 2);
    }
    EXPECT_EQ(TextOf("Message"), "Another guild already has that name.");
    Press("Buttons/First");
    EXPECT_EQ(RequestsTo("/guild").Count(), 1);
    EXPECT_EQ(OwnGuild(), "");
    EXPECT_TRUE(IsTappable("CreateButton"));
    EXPECT_EQ(Get<UI::TextInputWidgetController>("GuildName")->GetCurrentText(), "Plain Folk");
    EXPECT_EQ(TextOf("GuildLocationText"), "Drowned Mere");
    // The refused request must not have overwritten the first founder's guild.
    EXPECT_EQ(GuildDocument("Plain Folk")["settings"]["message"].AsString(), "First");

    // Only the name is changed. The location picked before the refusal must still be sent, hence
    // "mere" below.
    Type("GuildName", "Second Folk");
    Press("CreateButton", 2);
    EXPECT_EQ(OwnGuild(), "Second Folk");
    EXPECT_EQ(GuildDocument("Second Folk")["settings"]["region"].AsString(), "mere");
}

TEST_F(GuildFinding, AGuildIsFoundBySearchAndByRecommendationAndShowsWhatItsFounderTyped)
{
    // Mixes markup, a format placeholder, quotes and Korean, so any step that interprets or strips
    // the text makes the comparison below fail.
    const std::string typed = "<color=red>Red?</color> {0} <sprite=\"currency\" index=0> 어서 오세요";
    const Stranger leader = FoundedByAStranger("Kettle Crew", typed);
    OpenGuilds();
    EXPECT_TRUE(IsVisible("GuildGroupCell(Clone)"));
    // Recommendations are a search for the id "*", sent as the screen opens.
    EXPECT_EQ(RequestsTo(Search)[0].Body["id"].AsString(), "*");

    Press("GuildSearchButton");
    Snapshot("guilds_search_empty");
    EXPECT_EQ(TextOf("GuildLocationText"), "Anywhere");
    Press("LocationLine/LocationButton");
    EXPECT_EQ(FirstLocation(), "Anywhere");
    ChooseLocation("Unlit Keep");
    // The location outlives a change of tab, and is still shown.
    Press("RecommendButton");
    Press("GuildSearchButton");
    EXPECT_EQ(TextOf("GuildLocationText"), "Unlit Keep");
    // Lower case and only part of the name, so the match has to ignore case and accept a fragment.
    Type("NameLine/GuildName", "kettle");
    Press("Filters/SearchButton");
    Snapshot("guilds_search_found");
    // The last request is taken because the recommendations went to the same path earlier.
    const Json query = RequestsTo(Search).back().Body;
    EXPECT_EQ(query["region"].AsString(), "keep");
    EXPECT_EQ(query["id"].AsString(), "kettle");
    EXPECT_TRUE(query["can_join"].AsBool());
    EXPECT_EQ(TextOf("GuildGroupCell(Clone)/Face/GuildName"), "Kettle Crew");

    Press("GuildGroupCell(Clone)");
    Snapshot("guilds_info");
    EXPECT_EQ(Plain("Message"), typed);
    EXPECT_EQ(TextOf("TypeLine/Value"), "Anyone");
    EXPECT_EQ(TextOf("GuildMemberCell(Clone)/Face/MemberName"), leader.Nickname);
    Press("JoinButton", 2);
    EXPECT_EQ(OwnGuild(), "Kettle Crew");
    EXPECT_FALSE(IsVisible("20.1.2.1.2_GuildInfoPopup"));
}

TEST_F(GuildFinding, AJoinRefusedForOneAlreadyInAGuildSaysSo)
{
    FoundedByAStranger("Kettle Crew", "Tea");
    OpenGuilds();
    Press("GuildSearchButton");
    Type("NameLine/GuildName", "kettle");
    Press("Filters/SearchButton");
    Press("GuildGroupCell(Clone)");
    // The guild is open and the player has none, so the join would succeed; the planned 403 stands
    // in for the refusal. It is set just before the press, after the popup has opened.
    Server().Plan().Fail("/guild/join", 403);
    Press("JoinButton", 2);
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), "Already in a guild");
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"),
        "You belong to a guild already. Leave it before you join another.");
    Press("Buttons/First", 2);
    EXPECT_FALSE(IsVisible("GenericPopupDialogue"));
    EXPECT_EQ(OwnGuild(), "");
}

TEST_F(GuildFinding, TheSearchFormKeepsItsBoundsAndSendsOnlyWhatWasChosen)
{
    OpenGuilds();
    Press("GuildSearchButton");
    Press("Filters/SearchButton");
    const Json first = RequestsTo(Search).back().Body;
    // An untouched location leaves the key out altogether, while choosing "Anywhere" sends it as
    // an empty string, as the second query shows.
    EXPECT_FALSE(first.Has("region"));
    EXPECT_EQ(first["max_members"].AsInt(), 50);

    // The minimum ends at 50. The maximum was 50 in the first query, so it has to give way and
    // becomes 51, staying above the minimum.
    for (int step = 0; step < 50; ++step)
        Tap("MinMembersLine/MinMembers/Next");
    RunFor(1);
    EXPECT_EQ(TextOf("MaxMembers/Socket/CurrentOptionText"), "51");
    Press("CanJoinLine/CanJoin/Next");
    Press("LocationLine/LocationButton");
    ChooseLocation("Anywhere");
    Press("Filters/SearchButton");
    const Json second = RequestsTo(Search).back().Body;
    EXPECT_EQ(second["min_members"].AsInt(), 50);
    EXPECT_EQ(second["max_members"].AsInt(), 51);
    EXPECT_FALSE(second["can_join"].AsBool());
    EXPECT_EQ(second["region"].AsString(), "");
    EXPECT_TRUE(IsVisible("Results/NotFoundGroup"));
}

TEST_F(GuildFinding, AClosedGuildIsAskedAndItsLeaderLetsThePlayerIn)
{
    const Stranger leader = FoundedByAStranger("Quiet Hall", "Knock first.", 1);
    OpenGuilds();
    Press("GuildSearchButton");
    Type("NameLine/GuildName", "quiet");
    Press("Filters/SearchButton");
    Press("GuildGroupCell(Clone)");
    Press("JoinButton", 2);
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), "Request Sent");
    Press("Buttons/First");
    // Unlike a join that succeeds at once, a request leaves the popup open and the player without
    // a guild.
    EXPECT_TRUE(IsVisible("20.1.2.1.2_GuildInfoPopup"));
    EXPECT_EQ(OwnGuild(), "");

    // The request to join is the newest message in the guild's document, and its "_t" is the id
    // the leader approves.
    const Json request = GuildDocument("Quiet Hall")["messages"].Items().back();
    EXPECT_EQ(As(leader, "/guild/approve", Json::Object({{"messageId", request["_t"]}})), "");
    // The approval happened between the leader and the server, so the client is made to fetch its
    // statistics before the check.
    RefreshStat();
    EXPECT_EQ(OwnGuild(), "Quiet Hall");
}

}  // namespace

namespace {

/// The guild area on the screens of every shape, from the smallest to the widest.
class GuildRowsOnScreen : public GuildFinding, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which starts the client in the hub and would
        // otherwise do so at the default size.
        Options.Size = GetParam();
        GuildFinding::SetUp();
    }
};

TEST_P(GuildRowsOnScreen, AGuildsRowIsAsTallAsItsTemplateHoweverWideTheList)
{
    // The row template's height, in the canvas's units.
    constexpr float RowHeight = 84;
    FoundedByAStranger("Kettle Crew", "Hello");
    OpenGuilds();
    Snapshot(fmt::format("guilds_recommended_{}x{}", GetParam().x, GetParam().y));
    const Ref<SceneObject> canvas = Find("MainUICanvas");
    // Screen units per canvas unit. If a canvas 720 units high covered 1080 pixels, the scale
    // would be 1.5, and a row 126 pixels high would measure 84.
    const float scale = engine::ScreenRectOf(canvas).height / RectTransform::Of(canvas)->Size().y;
    const engine::Rect row = engine::ScreenRectOf(Find("GuildGroupCell(Clone)"));
    // The width appears only in the failure message; the height must hold to within one unit
    // whatever the width.
    EXPECT_NEAR(row.height / scale, RowHeight, 1) << fmt::format("in a list {} wide", row.width / scale);
}

// The shapes run from 4:3 to 64:27. Each test is named after its size, such as 800x600, which
// keeps to the letters and digits that test names allow.
INSTANTIATE_TEST_SUITE_P(Sizes, GuildRowsOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

class PlayerProfiles : public GuildFinding {
protected:
    /// The player leads a guild of one other member.
    Stranger LeadAGuildWithAMate()
    {
        OpenGuilds();
        Press("CreateGuildButton");
        Type("GuildName", "Lamp Oil Club");
        Press("CreateButton", 2);
        // The 40 trophies are what the mate's profile is later expected to show.
        const Stranger mate = NewStranger(40);
        // The mate joins on the server's side, so the client's statistics are fetched again
        // afterwards.
        EXPECT_EQ(As(mate, "/guild/join", Json::Object({{"guild", "Lamp Oil Club"}})), "");
        RefreshStat();
        return mate;
    }

    /// As from the leaderboards, where the guild cannot be joined.
    static void OpenOwnGuild()
    {
        // A shared holder for the pointer that the callback will fill. The wait ends once the
        // inner pointer is set, so the player must already be in a guild.
        const Ptr<Ptr<Guild>> guild = New<Ptr<Guild>>();
        ClientManager::Instance()->GuildService()->GetGuildInfo(ClientManager::Instance()->UserStat()->GuildId,
            [guild](Ptr<ResponseError>, Ptr<GuildInfoResponse> info) { *guild = info->Guild; });
        RunUntil([guild] { return *guild != nullptr; });
        WindowsManager::Open<UI::GuildInfoPopupController>(CM::GUILDS_GUILD_INFO_POPUP_TEMPLATE, UILayer::POPUP)
            ->Init(*guild, nullptr);
        RunFor(1);
    }

    // Looks at the first four rows only, which is enough for the small guilds used here.
    // Visibility is tested first, so the text of a missing row is never read. The "no row" result
    // also serves as the expected value once a member is gone.
    static std::string MemberRowOf(const std::string& nickname)
    {
        for (int row = 1; row <= 4; ++row) {
            const std::string name = fmt::format("GuildMemberCell(Clone)[{}]", row);
            if (IsVisible(name) && TextOf(name + "/Face/MemberName") == nickname)
                return name;
        }
        return "no row";
    }
};

TEST_F(PlayerProfiles, AMembersProfileShowsTheirGuildAndOnlyTheLeaderInTheGuildAreaMayRemoveThem)
{
    const Stranger mate = LeadAGuildWithAMate();
    OpenOwnGuild();
    EXPECT_FALSE(IsVisible("JoinButton"));
    Press(MemberRowOf(mate.Nickname), 2);
    Snapshot("profile_member");
    EXPECT_EQ(TextOf("NicknameFirst") + TextOf("NicknameLast"), mate.Nickname);
    EXPECT_EQ(TextOf("Player/Guild/Names/GuildName"), "Lamp Oil Club");
    EXPECT_EQ(TextOf("Figures/Trophies/Value"), "40");
    EXPECT_EQ(TextOf("Figures/Waves/Value"), "--");
    // Outside the guild area nobody may remove a member.
    EXPECT_FALSE(IsVisible("KickButton"));
    // The full path picks the profile's own button. The guild popup stays open beneath, and its
    // rows are pressed next.
    Press("20.1.3_PlayerProfile/Frame/CloseButton");

    // The mode is set by hand, since OpenGuilds opens the screen without entering the guild area's
    // mode.
    GameModeManager::Instance()->CurrentModeType = GameModeType::GuildMode;
    // Even in the guild area, the leader's own profile must not offer removal.
    Press(MemberRowOf(ClientManager::Instance()->User()->Nickname), 2);
    EXPECT_FALSE(IsVisible("KickButton"));
    Press("20.1.3_PlayerProfile/Frame/CloseButton");
    Press(MemberRowOf(mate.Nickname), 2);
    Snapshot("profile_member_kick");
    Press("KickButton");
    EXPECT_THAT(TextOf("Note/Message"), testing::EndsWith(mate.Nickname + "?"));
    EXPECT_EQ(TextOf("Buttons/First/Face/Content/Label"), "Kick");
    Press("Buttons/First", 2);
    EXPECT_FALSE(IsVisible("20.1.3_PlayerProfile"));
    EXPECT_EQ(MemberRowOf(mate.Nickname), "no row");
    EXPECT_EQ(RequestsTo("/guild/leaderboard").Count(), 2);
}

TEST_F(PlayerProfiles, AMadeUpGuildsMembersHaveProfilesToo)
{
    // The expected values come from the server's data rows: the guild lists the keys of its
    // members, and each key leads to a row in "rivals".
    const Json guild = Server().Data().Row("guilds", "The Lamplighters");
    OpenGuilds();
    Press("GuildSearchButton");
    Type("NameLine/GuildName", "lamplighters");
    Press("Filters/SearchButton");
    Press("GuildGroupCell(Clone)");
    for (const Json& member : guild["members"].Items()) {
        const Json rival = Server().Data().Row("rivals", member);
        // Names the member in any failure, since the same checks run for each one.
        SCOPED_TRACE(rival["nickname"].AsString());
        Press(MemberRowOf(rival["nickname"].AsString()), 2);
        Snapshot("profile_rival_member");
        EXPECT_FALSE(IsVisible("GenericPopupDialogue"));
        EXPECT_EQ(TextOf("NicknameFirst") + TextOf("NicknameLast"), rival["nickname"].AsString());
        EXPECT_EQ(TextOf("Player/Guild/Names/GuildName"), "The Lamplighters");
        // The first member listed is the leader.
        EXPECT_EQ(TextOf("GuildStatus"), member == guild["members"][0] ? "Leader" : "Member");
        EXPECT_TRUE(IsVisible("InnateAbility") && IsVisible("Companions/Slots/Companion2"));
        // Closes the profile so that the next pass can press a row of the guild popup again.
        Press("20.1.3_PlayerProfile/Frame/CloseButton");
    }
}

TEST_F(PlayerProfiles, APlayerSearchFindsPlayersAndTheirRowsShowTheirGuilds)
{
    const Stranger loner = NewStranger();
    FoundedByAStranger("Tin Spoons", "");
    OpenGuilds();
    Press("PlayerSearchButton");
    Snapshot("players_search_empty");
    EXPECT_EQ(
        TextOf("PlayerSearchView/Results/NotFoundGroup/Note"), "Search for players with the parameters provided.");

    // The first option looks for players in a guild; the level selector is sent as the lowest level.
    Tap("MinMightLine/MinMight/Next");
    Tap("MinPointsLine/MinPoints/Next");
    Press("PlayerSearchView/Filters/SearchButton", 2);
    const Json inGuild = RequestsTo("/user/search").back().Body;
    EXPECT_EQ(inGuild["min_level"].AsInt(), 1);
    EXPECT_TRUE(inGuild["already_in_guild"].AsBool());
    // One step on the points selector still sends no minimum, and an empty name field sends no
    // nickname.
    EXPECT_FALSE(inGuild.Has("min_points"));
    EXPECT_FALSE(inGuild.Has("nickname"));
    Snapshot("players_search_found");
    EXPECT_EQ(TextOf("PlayerCell(Clone)/Face/GuildName"), "Tin Spoons");

    // One step switches the search to players without a guild, which the loner's nickname then
    // narrows down.
    Press("InGuildLine/AlreadyInGuild/Next");
    Type("NameLine/PlayerName", loner.Nickname);
    Press("PlayerSearchView/Filters/SearchButton", 2);
    EXPECT_EQ(TextOf("PlayerCell(Clone)/Face/GuildName"), "No guild");
    EXPECT_FALSE(IsVisible("PlayerCell(Clone)/Face/GuildIcon"));

    // The same row, bound again to a player with a guild, shows the badge again.
    Press("InGuildLine/AlreadyInGuild/Next");
    Type("NameLine/PlayerName", "");
    Press("PlayerSearchView/Filters/SearchButton", 2);
    EXPECT_TRUE(IsVisible("PlayerCell(Clone)/Face/GuildIcon"));

    Press("PlayerCell(Clone)", 2);
    EXPECT_EQ(TextOf("Player/Guild/Names/GuildName"), "Tin Spoons");
    Press("20.1.3_PlayerProfile/Frame/CloseButton");

    Type("NameLine/PlayerName", "nobody at all");
    Press("PlayerSearchView/Filters/SearchButton", 2);
    // The same label held the invitation to search before the first query; after a query without
    // matches it has to say so.
    EXPECT_EQ(TextOf("PlayerSearchView/Results/NotFoundGroup/Note"), "No players found!");
}

}  // namespace
