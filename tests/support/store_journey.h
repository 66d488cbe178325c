#pragma once

#include "client/data/model/account/user_stat.h"
#include "tests/support/journey_test.h"

/// For journeys in which the player spends.
class StoreJourney : public JourneyTest {
public:
    static Ptr<UserStat> Stat();

    /// Sets the three balances, on the server and in the client.
    void SetPurse(int essence, int emeralds, int prisms = 0);
    /// Changes the given columns of a row of the sandbox's tables.
    void ChangeRow(std::string_view table, std::string_view yaml);

    /// Scrolls to a cell of the visible list, and names it "Cell" so that it can be tapped and read.
    static void BringUp(int index);
    /// The same for the product, on the open tab of the store.
    static void BringUpProduct(std::string_view id);

    static void WaitForInput();
    /// Fails unless the top bar shows the cached balances, and a fresh login fetches what the caches hold.
    void ExpectEveryoneAgrees();
};
