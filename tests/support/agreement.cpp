/*
 * Compares the balances on screen with the cached ones, and then the caches with what a new login
 * fetches.
 */
#include "tests/support/agreement.h"

#include "client/client_manager.h"
#include "client/data/model/account/user_stat.h"
#include "tests/support/progression_test.h"
#include "ui/framework/windows/windows_manager.h"

void ExpectCachesMatchTheServer(JourneyTest& journey)
{
    // While input is blocked, something may still be under way that changes the balances.
    EngineTest::RunUntil([] { return !WindowsManager::Instance()->BlockingInput(); });
    EngineTest::RunFor(3);  // The counters wait for what flies to them.
    const Ptr<UserStat> stat = ClientManager::Instance()->UserStat();
    if (drive::Driver::IsVisible("Essence/Face/Amount"))
        EXPECT_EQ(drive::Driver::TextOf("Essence/Face/Amount"), std::to_string(stat->SoftCurrency));
    if (drive::Driver::IsVisible("Emeralds/Face/Amount"))
        EXPECT_EQ(drive::Driver::TextOf("Emeralds/Face/Amount"), std::to_string(stat->TotalPremiumCurrency()));

    // Taken before the restart, because the new login fills the caches again and would hide a
    // difference.
    const base::Json cached = ProgressionTest::Caches();
    journey.Restart();
    JourneyTest::SignIn();
    const base::Json fetched = ProgressionTest::Caches();
    // What the login fetched leads the comparison, and the name in the message tells which cache
    // differs.
    for (const auto& [name, value] : fetched.Members())
        EXPECT_EQ(cached[name], value) << name;
}
