#pragma once

#include "app/launch_options.h"

#include <filesystem>

/// Starts the game, with a window or without. Between the two steps the program starts a sandbox, if it needs one.
namespace Application {

/// Chooses the data folder and the size of the screen.
void Prepare(const LaunchOptions& options);
/// Where the built-in sandbox keeps its accounts.
std::filesystem::path SandboxFolder();
/// Loads the first scene, or throws. `options.Server` must be set by now.
void Boot(const LaunchOptions& options);

/// What the game was launched with.
const LaunchOptions& Options();

}  // namespace Application
