#pragma once

#include "tests/support/journey_test.h"

namespace QEL::Client::Model {
class Character;
}

/// For journeys through hero management, the satchel and the forge.
class HeroesTest : public JourneyTest {
public:
    /// Starts in the hub, as a player who has been given those things.
    void StartWith(const OrderedMap<std::string, int>& gifts);
    void ComeBackLater();
    /// The next request to the path fails, without a word to the player.
    void Refuse(const std::string& path);

    static void OpenHeroes();
    /// Taps, and lets the answer and its animations pass.
    static void TapAndSettle(std::string_view name);
    /// Of the cells of that type in view, the one that comes so far in reading order.
    template<class Cell>
    static Ref<Cell> CellAt(int index)
    {
        List<Ref<SceneObject>> cells;
        for (const Ref<Cell>& cell : engine::FindComponents<Cell>())
            cells.Add(cell->Object());
        return InReadingOrder(std::move(cells))[index]->template GetComponent<Cell>();
    }
    static void TapOn(const Ref<SceneObject>& object);

    static Ptr<QEL::Client::Model::Character> Hero();
    static int Held(std::string_view id);
    static int Essence();

private:
    static List<Ref<SceneObject>> InReadingOrder(List<Ref<SceneObject>> objects);
};
