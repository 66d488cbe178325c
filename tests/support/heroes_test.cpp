/*
 * Sets up what a player owns, taps through hero management, and reads the outcome from the
 * client's own managers rather than from the screen. Gifts are granted in the sandbox, which the
 * client does not notice, so `StartWith()` ends with a restart that loads them. The taps let a
 * second pass, so a check that follows sees the settled state.
 */
#include "tests/support/heroes_test.h"

#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "engine/ui/canvas.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "sandbox/call.h"
#include "tests/support/finger.h"

#include <algorithm>

void HeroesTest::StartWith(const OrderedMap<std::string, int>& gifts)
{
    StartInHub();
    OnServer([&](sandbox::Call& call) {
        for (const auto& [key, quantity] : gifts)
            call.Me().Grant(key, quantity);
    });
    ComeBackLater();
}

void HeroesTest::ComeBackLater()
{
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
}

void HeroesTest::Refuse(const std::string& path)
{
    Server().Plan().FailWith(path, base::Json::Object({{"statusCode", 400}, {"silent", true}}));
}

void HeroesTest::OpenHeroes()
{
    Tap("HeroesButton");
    WaitForMode(GameModeType::CharacterManagementMode);
    RunFor(1);
}

void HeroesTest::TapAndSettle(std::string_view name)
{
    Tap(name);
    RunFor(1);
}

void HeroesTest::TapOn(const Ref<SceneObject>& object)
{
    Finger finger;
    finger.Press(object);
    finger.Lift();
    RunFor(1);
}

Ptr<Character> HeroesTest::Hero()
{
    return CharacterManager::Instance()->SelectedCharacter();
}

int HeroesTest::Held(std::string_view id)
{
    return InventoryManager::Instance()->GetQuantity(id);
}

int HeroesTest::Essence()
{
    return CurrentPlayer::Stat()->SoftCurrency;
}

List<Ref<SceneObject>> HeroesTest::InReadingOrder(List<Ref<SceneObject>> objects)
{
    // A list parks its spare cells far outside the screen.
    objects.RemoveAll([](const Ref<SceneObject>& object) {
        // Only cells whose centre lies between 0 and 2000 on both axes stay.
        const Vec2 center = engine::ScreenRectOf(object).Center();
        return std::min(center.x, center.y) < 0 || std::max(center.x, center.y) > 2000;
    });
    std::ranges::stable_sort(objects, {}, [](const Ref<SceneObject>& object) {
        const Vec2 center = engine::ScreenRectOf(object).Center();
        // Screen y grows upwards, so its negative puts the top row first. Rounding evens out small
        // differences within a row: centres (300, 500.2) and (100, 499.9) both give -500, and x
        // then puts the second one first.
        return std::pair(-std::round(center.y), center.x);
    });
    return objects;
}
