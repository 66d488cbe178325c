#pragma once

#include "battle/actors/ability_controller.h"
#include "battle/rules/effects/property_controller.h"
#include "tests/support/gamedata_test.h"

/// Makes cards for one test, so that worked numbers do not move when the starter content is rebalanced.
class TestCards {
public:
    /// Resets the constants to their built-in defaults, and lets every card reach level 10.
    explicit TestCards(GamedataTest& test);

    void SetMaxCardLevel(int level);
    /// A row of the properties table: 100 damage that always hits, with `columns` on top.
    void Effect(const std::string& id, const std::string& columns = "");
    /// A common card's row with `columns` on top, and its template with the controller's `fields`.
    /// Returns the template, holding a card of that level.
    Ref<AbilityController> Card(
        const std::string& id, const std::string& fields, const std::string& columns = "", int level = 1);
    /// A card with one effect of the same id.
    Ref<AbilityController> SimpleCard(
        const std::string& id, const std::string& effectColumns = "", const std::string& columns = "", int level = 1);

private:
    GamedataTest& _test;
};
