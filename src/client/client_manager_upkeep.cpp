#include "app/achievements_manager.h"
#include "app/login/authenticate_android.h"
#include "base/clock.h"
#include "client/achievement_received.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/progress/achievement_data.h"
#include "client/redshift_analytics.h"
#include "core/game_events_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::Client {
namespace {

/// After a pause of this many seconds, the session is not trusted to be alive.
constexpr double LongPause = 90;
constexpr auto HeartbeatPath = "/user/heartbeat";

void Announce(const Ptr<AchievementData>& achievement)
{
    AchievementsManager::Instance()->UpdateAchievement(achievement, 100);
    const auto tab
        = achievement->ResetFreq == "DAILY" ? NotificationType::DAILY_QUESTS : NotificationType::STORY_QUESTS;
    NotificationsManager::Instance()->StoreNewNotification(NotificationType::QUESTS, achievement->Id, {});
    NotificationsManager::Instance()->StoreNewNotification(tab, achievement->Id, {});
}

}  // namespace

void ClientManager::StartHeartbeatCoroutine()
{
    StopHeartbeat();
    _heartbeatCoroutine = StartRoutine(Heartbeat());
}

Routine ClientManager::Heartbeat()
{
    while (_user) {
        const auto answered = New<bool>(false);
        HeartbeatCall([answered](Ptr<ResponseError>) { *answered = true; });
        co_await Until([&] { return *answered; });
        // After every answer, an error among them, the heartbeat waits its interval. While nothing answers at all, it
        // is what finds the server again, and goes as soon as the pace lets it. Either way a heartbeat that keeps
        // failing waits as the pace says, longer at each failure.
        if (!_client->IsServerAway())
            co_await Seconds(static_cast<float>(Tables()->Constants->GetHeartbeatTimeout()));
        co_await Until([this] { return _pace.MayResend(HeartbeatPath); });
    }
}

void ClientManager::HeartbeatCall(Completion<> callback)
{
    // The player never asks for it: a server that does not answer it is shown, and ends nothing.
    if (_user)
        _client->At(HeartbeatPath)->Unasked()->Get(callback);
    else if (callback)
        callback(nullptr);
}

void ClientManager::SendAnalytics(const RedshiftAnalytics& record)
{
    if (_client)
        _client->At("/analytics")->Body(record)->Background()->Post();
}

void ClientManager::Tick()
{
    if (!_client || !WindowsManager::Instance())
        return;
    // A request that the server has answered with an error, and that waits to go again, says nothing of the line.
    if (_client->GetRequestsOnTheLineCount() == 0) {
        // Between two heartbeats of an outage the server is still away, and the sign says so.
        if (_client->IsServerAway())
            return;
        return TryToHideSlowConnectionThrobber();
    }

    _requestTimer += engine::Time::UnscaledDelta();
    if (_requestTimer >= QEL::Client::Client::SLOW_CONNECTION_THRESHOLD)
        ShowSlowConnectionThrobber();
}

void ClientManager::ShowSlowConnectionThrobber()
{
    if (std::exchange(_showingSlowConnectionThrobber, true))
        return;
    // A tap in the meantime could take the tutorial's next step before the server knows of the last.
    if (FtueManager::Instance()->InTutorial())
        WindowsManager::ShowThrobber(ThrobberConstants::TUTORIAL_THROBBER_KEY, true);
    else
        WindowsManager::ShowThrobber(ThrobberConstants::HEARTBEAT_THROBBER_KEY, false);
}

void ClientManager::TryToHideSlowConnectionThrobber()
{
    if (!std::exchange(_showingSlowConnectionThrobber, false))
        return;
    WindowsManager::HideThrobber(ThrobberConstants::TUTORIAL_THROBBER_KEY, true);
    WindowsManager::HideThrobber(ThrobberConstants::HEARTBEAT_THROBBER_KEY, false);
}

void ClientManager::StopRequestTimer()
{
    _requestTimer = 0;
    TryToHideSlowConnectionThrobber();
}

void ClientManager::OnApplicationPause(bool paused)
{
    if (paused) {
        pauseStartTime = base::Clock::Seconds();
        return;
    }

    engine::Time::SetScale(1);
    // Before the first connection there is nothing to revive, and a reset would sweep the consent prompt away.
    if (!_client)
        return;
    ActivateSocialNetwork();
    if (base::Clock::Seconds() - pauseStartTime >= LongPause) {
        AuthenticateAndroid::postAuthTokenRequest = true;
        ClientErrorManager::OnConfirmQuit();
    } else {
        HeartbeatCall();
        ResetChatConnection();
    }
}

void ClientManager::OnAchievementsReceived(Ptr<ResponseError>, Ptr<AchievementsWrapper> received)
{
    if (!received || received->Achievements.IsEmpty() || !Tables())
        return;
    for (const AchievementReceived& entry : received->Achievements) {
        if (const auto achievement = Tables()->Achievements->FindByPK(entry.Id))
            Announce(achievement);
    }
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::QUEST_RECEIVED);
}

}  // namespace QEL::Client
