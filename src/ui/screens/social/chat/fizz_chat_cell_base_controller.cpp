/*
 * Fills a chat bubble from one message: Init stores the message, then sets whichever of the four
 * optional texts the layout has. The helpers for translation, time and guild status read that
 * stored copy, so Init has to assign it before it calls them. The relative age is separate, a
 * static function that works from its timestamp, the clock and the table of units.
 */
#include "ui/screens/social/chat/fizz_chat_cell_base_controller.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/culture_info.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/services/chat/fizz_manager.h"
#include "engine/ui/text.h"

#include <array>

namespace UI {

namespace {

constexpr char AutoReplyType[] = "queenthessa";

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
/// Months count 30 days and years 360.
constexpr int64_t Month = 30 * Day;
constexpr int64_t Year = 12 * Month;

// One is the text id for a count of exactly 1, Many the id for larger counts.
struct AgeUnit {
    int64_t Seconds;
    const char* One;
    const char* Many;
};

/// The largest first.
constexpr std::array<AgeUnit, 6> AgeUnits{{
    {Year, "ID_YEAR_AGO", "ID_YEARS_AGO"},
    {Month, "ID_MONTH_AGO", "ID_MONTHS_AGO"},
    {Day, "ID_DAY_AGO", "ID_DAYS_AGO"},
    {Hour, "ID_HOUR_AGO", "ID_HOURS_AGO"},
    {Minute, "ID_MINUTE_AGO", "ID_MINUTES_AGO"},
    {1, "ID_SECOND_AGO", "ID_SECONDS_AGO"},
}};

}  // namespace

void FizzChatCellBaseController::Describe(base::Type<FizzChatCellBaseController>& type)
{
    type.Base<Component>()
        .OptionalField("Name", &FizzChatCellBaseController::Name)
        .OptionalField("Message", &FizzChatCellBaseController::Message)
        .OptionalField("Time", &FizzChatCellBaseController::Time)
        .OptionalField("Status", &FizzChatCellBaseController::Status);
}

void FizzChatCellBaseController::Init(const platform::HostedChat::Message& message)
{
    _message = message;
    // The game's own answers in a private room go out under the player's id, but are not the player's words.
    const bool mine
        = message.From == ClientManager::Instance()->User()->Id && message.Data.Get("type") != AutoReplyType;
    // Nick and text are the players' own: they show as typed, tags and all.
    if (Name && !message.From.empty()) {
        // The flag is set both ways because a cell may be filled again for another writer: a nick
        // shows raw, the player's own label is localized text.
        Name->SetLiteral(!mine);
        Name->SetText(mine ? Localize("ID_GLOBAL_YOU") : message.Nick);
    }
    if (Message) {
        Message->SetLiteral(true);
        Message->SetText(mine || !FizzManager::IsChatTranslationEnabled() ? message.Body : GetLocalizedMessage());
    }
    if (Time)
        Time->SetText(GetTimestampText());
    if (Status) {
        const bool shown = ShowsStatus();
        // Without a status the object is hidden, so one left from an earlier message cannot
        // linger.
        Status->Object()->SetActive(shown);
        if (shown) {
            Status->SetLiteral(true);
            // The status sent with the message completes the text id, so the enum names that
            // SendChannelMessage puts there are part of the localization keys.
            Status->SetText(Localize("ID_GUILD_USER_STATUS_" + message.Data.Get("guildUserStatus")));
        }
    }
}

bool FizzChatCellBaseController::ShowsStatus() const
{
    // The room is tested for null before its Id is read. A status carried by a message to another
    // room is ignored.
    const auto guildRoom = FizzManager::Instance()->GuildChannel();
    return !ClientManager::Instance()->UserStat()->GuildId.empty() && guildRoom && _message.To == guildRoom->Id()
        && _message.Data.Contains("guildUserStatus");
}

std::string FizzChatCellBaseController::GetLocalizedMessage() const
{
    // The body is the fallback, so a message with no translation for this language still shows its
    // text.
    return _message.Translations.Get(platform::HostedChat::LanguageCode(FizzManager::Locale()), _message.Body);
}

std::string FizzChatCellBaseController::GetTimestampText() const
{
    // Created is scaled down by 1000 here, while GetTimeStampInDeltaTextFormat takes its time in
    // milliseconds.
    const base::DateTime local
        = ClientManager::GetLocalTimeByUTCTimestamp(static_cast<double>(_message.Created / 1000));
    const Ptr<CultureInfo> culture = ClientManager::CurrentCulture();
    return culture ? culture->Format(local, "F") : local.ToText("F");
}

std::string FizzChatCellBaseController::GetTimeStampInDeltaTextFormat(int64_t timestamp)
{
    const base::DateTime now = base::Clock::UtcNow().ToLocalTime();
    const base::DateTime then = base::DateTime::FromUnixMilliseconds(timestamp).ToLocalTime();
    // Part seconds are dropped: 999 ms gives 0 and reads as now, as does a time ahead of the
    // device's clock.
    const int64_t age = (now - then).TotalMilliseconds() / 1000;
    if (age <= 0)
        return Localize("ID_NOW");
    for (const AgeUnit& unit : AgeUnits) {
        // The first unit that fits wins, so the table's order matters. An age of 200000 seconds
        // skips year and month, and 200000 / 86400 gives 2 days; 359 days give 11 months, 360 days
        // 1 year.
        if (age < unit.Seconds)
            continue;
        const int64_t count = age / unit.Seconds;
        return Format(Localize(count == 1 ? unit.One : unit.Many), count);
    }
    return Localize("ID_NOW");
}

}  // namespace UI
