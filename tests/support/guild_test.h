#pragma once

#include "client/data/model/account/user.h"
#include "client/services/chat/chat_manager.h"
#include "client/services/guild_service.h"
#include "sandbox/accounts.h"
#include "tests/support/progression_test.h"

/// A signed-in player, and other accounts that talk to the same sandbox without a client.
class GuildTest : public ProgressionTest {
public:
    using Json = base::Json;

    struct Stranger {
        std::string Id;
        std::string Nickname;
        std::string Token;
    };

    static constexpr char GuildName[] = "Moth Society";

    static auto Guilds() { return Manager()->GuildService(); }
    static auto Chat() { return ChatManager::Instance(); }
    static Ptr<ChatMessage> LastMessage() { return Chat()->Messages().back(); }

    Stranger NewStranger()
    {
        Stranger stranger;
        OnServer([&](sandbox::Call& call) {
            stranger.Id = sandbox::Accounts::Create(call);
            stranger.Token = sandbox::Accounts::IssueToken(call, stranger.Id, "access");
            const sandbox::Player player = call.FindPlayer(stranger.Id).value();
            stranger.Nickname = player.Nickname();
            call.FindPlayer(stranger.Id)->Grant(sandbox::ItemType::SoftCurrency, 1000);
        });
        return stranger;
    }

    /// Makes a request in the stranger's name, lets its pushes arrive, and gives the envelope.
    Json As(const Stranger& who, const std::string& path, Json body = {})
    {
        Json envelope
            = Sandbox.Serve({.Path = path, .Headers = Json::Object({{"qel-token", who.Token}}), .Body = body});
        RunFrames(3);
        return envelope;
    }

    /// The text id of the refusal; empty for a success.
    std::string RefusalOf(const Stranger& who, const std::string& path, Json body = {})
    {
        return As(who, path, body)["error"]["message"].TextOr("");
    }

    static void ConnectChat()
    {
        const auto connected = std::make_shared<bool>(false);
        Chat()->Connect([connected] { *connected = true; });
        RunUntil([connected] { return *connected; });
    }

    /// The player founds the guild, and connects to its chat.
    void Found(GuildTypes type = GuildTypes::OPEN)
    {
        Give({{"sc", 1000}});
        Answer<Ptr<GuildInfoResponse>> answer;
        Guilds()->CreateGuild(
            New<Guild>(Guild{.ID = GuildName, ._guildType = static_cast<int>(type), .Region = "mere"}), answer.Done());
        answer.Wait();
        ConnectChat();
    }

    /// A stranger who joins the guild, or asks to.
    Stranger NewMate()
    {
        const Stranger mate = NewStranger();
        EXPECT_EQ(RefusalOf(mate, "/guild/join", Json::Object({{"guild", GuildName}})), "");
        return mate;
    }

    /// A stranger founds the guild, and the player joins it. Gives the leader.
    Stranger JoinAStrangersGuild()
    {
        const Stranger leader = NewStranger();
        EXPECT_EQ(RefusalOf(leader, "/guild", Json::Object({{"_id", GuildName}})), "");
        Answer<Ptr<GuildInfoResponse>> answer;
        Guilds()->JoinGuild(GuildName, answer.Done());
        answer.Wait();
        ConnectChat();
        return leader;
    }
};
