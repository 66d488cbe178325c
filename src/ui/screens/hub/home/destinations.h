#pragma once

#include "base/ptr.h"
#include "base/value.h"
#include "ui/screens/hub/store/store_filter.h"

#include <functional>

struct BaseModeConfig;
struct BookModeConfig;

/// The ways out of the hub that its bars and menus share. `onFadedOut` runs once the screen is covered.
namespace UI::Destinations {

bool InHub();
/// Calls a method of the current mode by name, if it has one.
void TellMode(std::string_view message, const base::Value& argument = {});

/// Notes the current mode in the config, as the one to return to.
void RememberWayBack(const Ptr<BaseModeConfig>& config);

/// For the book with the loadout that suits the screen's shape.
Ptr<BookModeConfig> LoadoutConfig();

void GoToHub();
void GoToGacha();
void GoToHeroes(std::function<void()> onFadedOut = {});
/// Also from the book itself.
void GoToLoadout(std::function<void()> onFadedOut = {});
void GoToQuests();
void GoToGuilds();
/// From another mode: the hub, with the store open on that tab.
void GoToStore(StoreFilter filter, std::function<void()> onFadedOut = {});

/// On the tab that the store chooses.
void OpenStore();
void OpenGemCrafting();
void OpenMailbox();
void OpenInventory();
void OpenBookOfRecords();

}  // namespace UI::Destinations
