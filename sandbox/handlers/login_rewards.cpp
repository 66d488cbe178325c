// What a new login day brings: the calendar's reward, a bonus at some totals, and the letters of the "letters" table.

#include "sandbox/call.h"
#include "sandbox/game_data.h"
#include "sandbox/route.h"

namespace sandbox {

namespace {

void GrantRewards(Call& call)
{
    Player& me = call.Me();
    me.GrantAll(call.Data().Row("dailyrewardcalender", me.User()["monthly_logins"])["daily_reward"]);
    me.GrantAll(call.Data().Row("loginbonus", me.User()["total_daily_logins"])["login_bonus"]);
}

void DeliverLetters(Call& call)
{
    for (const Json& row : call.Data().Rows("letters")) {
        if (row["day"] != call.Me().User()["total_daily_logins"])
            continue;
        call.Me().Section("gifts").Add(Json::Object({{"_id", row["id"]}, {"_uid", row["id"]}, {"type", "letter"},
            {"timestamp", call.Now()}, {"from", row["from"]}, {"subject", row["subject"]}, {"message", row["message"]},
            {"orig_items", Json::ArrayOf(row["items"].Items())}}));
    }
}

const Hook Hooks[] = {{Moment::NewLoginDay, GrantRewards}, {Moment::NewLoginDay, DeliverLetters}};

}  // namespace

}  // namespace sandbox
