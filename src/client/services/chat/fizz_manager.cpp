#include "client/services/chat/fizz_manager.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/text.h"
#include "client/app_version.h"
#include "client/client.h"
#include "client/client_manager.h"
#include "client/data/localization/localization_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/constant_data.h"
#include "client/services/user_service.h"
#include "core/build_info.h"
#include "core/utils.h"
#include "platform/storage/settings.h"
#include "ui/framework/badges/notifications_manager.h"

namespace QEL::Client {
namespace {

using platform::HostedChat::Failure;
using platform::HostedChat::Language;
using platform::HostedChat::Services;

/// The settings that hold them.
constexpr std::string_view APP_ID = "hosted_chat.app_id";
constexpr std::string_view APP_SECRET = "hosted_chat.app_secret";

constexpr float GuildCheckSeconds = 60;
/// Answers with the player's statistics, the guild among them.
constexpr auto StatPath = "/user/stat";
constexpr double FreshStatSeconds = 10;
constexpr char AutoReplyType[] = "queenthessa";

std::string OwnGuild()
{
    return ClientManager::Instance()->UserStat()->GuildId;
}

void StoreBadge()
{
    NotificationsManager::Instance()->StoreNewNotification(
        NotificationType::FIZZ_CHAT, FizzManager::ID_FIZZ_NOTIFICATION);
}

}  // namespace

Language FizzManager::Locale()
{
    static const OrderedMap<std::string, Language> Languages{{"fr", Language::French}, {"pt", Language::Portuguese},
        {"de", Language::German}, {"ru", Language::Russian}, {"es", Language::Spanish}, {"it", Language::Italian},
        {"kr", Language::Korean}, {"zh", Language::ChineseSimplified}};
    return Languages.Get(LocalizationManager::Locale(), Language::English);
}

bool FizzManager::IsChatEnabled()
{
    return Tables()->Constants->GetChatEnabled() == 1;
}

bool FizzManager::IsChatTranslationEnabled()
{
    return Tables()->Constants->GetTranslationEnabled() == 1;
}

bool FizzManager::IsGuildChatEnabled()
{
    const auto room = Tables()->ChatRooms->GetUnitModelByType(GuildRoom);
    return room && room->IsEnable == 1;
}

void FizzManager::Open(const std::string& userId)
{
    client = std::make_shared<platform::HostedChat::Client>(
        platform::Settings::GetString(APP_ID), platform::Settings::GetString(APP_SECRET));
    const Services services = IsChatEnabled() ? Services::All : Services::Analytics;
    client->Open(userId, Locale(), services, WhileAlive(this, [this, services](const Failure& failure) {
        if (failure)
            return base::LogWarning("Failed to connect: {}", failure->Reason);
        OnOpened(services == Services::All);
    }));
}

void FizzManager::OnOpened(bool withChat)
{
    client->Ingestion.BuildVer = Format("{0}_{1}", AppVersion::APP_VERSION, BuildInfo::CL);
    if (!withChat)
        return;
    client->Connected.Add(this, &FizzManager::Listener_OnConnected);
    client->MessagePublished.Add(this, &FizzManager::Listener_OnMessagePublished);
}

void FizzManager::Tick()
{
    // Held, because a listener may sign in again and so replace it.
    if (const auto pumped = client)
        pumped->Update();
}

void FizzManager::OnApplicationQuit()
{
    if (!client)
        return;
    client->Close([](const Failure& failure) {
        if (failure)
            base::LogWarning("Failed to close: {}", failure->Reason);
    });
}

Ptr<FizzChannel> FizzManager::GetChannelById(const std::string& id) const
{
    return id.empty() ? nullptr : channelLookup.Get(id);
}

bool FizzManager::IsPrivateChannel(const std::string& channelId) const
{
    const auto channel = GetChannelById(channelId);
    return channel && channel->Data()->IsPrivate == PrivateRoom;
}

bool FizzManager::IsAutoReplayEnabled(const std::string& channelId) const
{
    const auto channel = GetChannelById(channelId);
    return channel && channel->Data()->ReplyEnable == 1;
}

std::string FizzManager::GetChannelMessagePrefixs(const std::string& channelId) const
{
    const auto channel = GetChannelById(channelId);
    return channel ? base::Join(channel->Data()->Prefix, " ") : "";
}

void FizzManager::Listener_OnConnected(bool syncRequired)
{
    // The session may have ended while the chat connected, and with it the player whose rooms these were: the next
    // login connects the chat anew.
    if (!syncRequired || !ClientManager::Instance()->User())
        return;
    guildChannel = nullptr;
    previewChannelId.clear();
    channels.Clear();
    channelLookup.Clear();
    PopulateChannels();
    if (OwnGuild().empty())
        StoreBadge();

    StopAllRoutines();
    StartRoutine(KeepCheckingForGuild());
}

void FizzManager::Listener_OnMessagePublished(const Message& message)
{
    if (const auto channel = GetChannelById(message.To))
        channel->AddMessage(message, true);
    MessageReceived(message);
    if (message.From == ClientManager::Instance()->User()->Id && IsPrivateChannel(message.To)
        && IsAutoReplayEnabled(message.To))
        DoAutoReply(message);
    StoreBadge();
}

void FizzManager::DoAutoReply(const Message& message) const
{
    if (!client || message.Data.Get("type") == AutoReplyType)
        return;
    const platform::HostedChat::Draft reply{.Nick = "Queen Thessa",
        .Body = Localize(GetChannelById(message.To)->Data()->DefaultReplyLocId),
        .Data = {{"type", AutoReplyType}},
        .Translate = true,
        .Filter = false,
        .Persist = false};
    client->Publish(message.To, reply, [](const Failure& failure) {
        if (failure)
            base::LogWarning("Failed to send the automatic reply: {}", failure->Reason);
    });
}

void FizzManager::PopulateChannels()
{
    for (const auto& room : Tables()->ChatRooms->Items) {
        if (room->IsEnable != 1 || room->IsPrivate == GuildRoom)
            continue;
        channels.Add(FizzChannel::Join(room));
        channelLookup.Set(channels.back()->Id(), channels.back());
    }
    channels.Sort(FizzChannelComparer());
    CheckForGuildChannel();
    CheckForPreviewChannel();
}

Routine FizzManager::KeepCheckingForGuild()
{
    for (;;) {
        // Statistics that have just come, as they do when the chat connects anew after the server has come back or
        // when the path that held this round back answers again, are looked at as they are; one request for them
        // still on its way (an outage holds it) tells the next round. Either way an outage brings one request for
        // them, not one from each part that wants them.
        if (ClientManager::Instance()->SecondsSinceStatArrived() < FreshStatSeconds) {
            CheckForGuildChannel();
            CheckForPreviewChannel();
        } else if (const auto requests = ClientManager::Instance()->Client();
            !requests || !requests->IsRequestActive(StatPath)) {
            CheckForGuild();
        }
        co_await Seconds(GuildCheckSeconds);
        // The check goes by itself: while the statistics keep failing, it waits as the pace of their path says.
        co_await Until([] {
            const auto manager = ClientManager::Instance();
            return !manager || manager->Pace().MayResend(StatPath);
        });
    }
}

void FizzManager::CheckForGuild()
{
    // The repetition outlives a session that has ended, and there is nobody to ask about until the next login.
    if (!ClientManager::Instance()->IsClientReady())
        return;
    ClientManager::Instance()->UserService()->CheckUserStat(WhileAlive(this, [this](Ptr<ResponseError>) {
        CheckForGuildChannel();
        CheckForPreviewChannel();
    }));
}

void FizzManager::CheckForGuildChannel()
{
    if (!IsChatEnabled() || !IsGuildChatEnabled()) {
        guildChannel = nullptr;
        return;
    }
    const std::string guildId = OwnGuild();
    const std::string roomId = guildId.empty() ? "" : Utils::MD5Hash(guildId);
    if (roomId == (guildChannel ? guildChannel->Id() : ""))
        return;

    LeaveGuildChannel();
    if (!guildId.empty()) {
        const auto room = Tables()->ChatRooms->GetUnitModelByType(GuildRoom);
        room->Id = roomId;
        room->TitleLocId = guildId;
        guildChannel = FizzChannel::Join(room);
        channelLookup.Set(roomId, guildChannel);
    }
    GuildChannelUpdated();
}

void FizzManager::LeaveGuildChannel()
{
    if (const auto channel = std::exchange(guildChannel, nullptr)) {
        channel->UnSubscribe();
        channelLookup.Remove(channel->Id());
    }
}

void FizzManager::CheckForPreviewChannel()
{
    const auto preview = channels.Find([](const auto& channel) { return channel->Data()->IncludeInPreview == 1; });
    previewChannelId = preview ? preview->Id() : "";
    PreviewChannelUpdated(previewChannelId);
}

}  // namespace QEL::Client
