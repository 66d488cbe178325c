/*
 * Blanks one column in every row of three sandbox tables, and leaves the rows themselves in place.
 */
#include "tests/support/login_gifts.h"

#include "sandbox/game_data.h"

void WithholdLoginGifts(sandbox::Server& server)
{
    const auto blank
        = [&data = server.Data()](std::string_view table, std::string_view column, const base::Json& value) {
              for (base::Json row : base::Json::ItemList(data.Rows(table))) {
                  row.Set(column, value);
                  data.SetRow(table, std::move(row));
              }
          };
    blank("dailyrewardcalender", "daily_reward", base::Json::Array());
    blank("loginbonus", "login_bonus", base::Json::Array());
    // Letters keep their contents; the day of 0 is what holds them back.
    blank("letters", "day", 0);
}
