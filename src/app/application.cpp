/*
 * Keeps a copy of the launch options for the rest of the program and applies them to the folders,
 * the screen, the settings and Setup. Prepare comes before SandboxFolder, whose path depends on
 * the data folder chosen there. Boot comes last and loads the scene only after its overrides and
 * Setup's fields are in place.
 */
#include "app/application.h"

#include "app/setup.h"
#include "base/error.h"
#include "engine/assets/scene_loading.h"
#include "engine/scene/frame.h"
#include "platform/device/screen.h"
#include "platform/net/url.h"
#include "platform/services/stand_in.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"

namespace Application {

namespace {

LaunchOptions launchedWith;

// Puts the defaults back at shutdown, so that a later start in the same process doesn't inherit
// these options.
const engine::ShutdownStep ForgetOptions{[] { launchedWith = {}; }};
const engine::ShutdownStep ResetOutsideServices{platform::StandIn::Reset};

/// A server on this machine is a sandbox, which also stands in for the hosts of pictures and data files.
void UseServer(const std::string& configurationUrl)
{
    using platform::Settings::Override;
    Override("server.configuration_url", configurationUrl);
    const auto url = platform::Url::Parse(configurationUrl);
    // An address that is secure, remote or can't be parsed changes the configuration URL alone;
    // pictures and data files keep their own hosts.
    if (!url || url->Secure || !url->IsLoopback())
        return;
    const std::string address = fmt::format("http://{}:{}", url->Host, url->Port);
    Override("server.environments.LOCAL", address);
    Override("images.server", address);
    Override("data_files.host", url->Host);
    Override("data_files.port", url->Port);
    Override("data_files.manifest_scheme", "http");
}

}  // namespace

void Prepare(const LaunchOptions& options)
{
    launchedWith = options;
    if (!options.DataDir.empty())
        platform::Folders::SetDataDir(options.DataDir);
    platform::Screen::SetDisplay(options.Size);
}

std::filesystem::path SandboxFolder()
{
    return platform::Folders::Data() / "sandbox";
}

void Boot(const LaunchOptions& options)
{
    // Stored again because the server may have been filled in since Prepare, once a sandbox was
    // started.
    launchedWith = options;
    UseServer(options.Server);
    // Zero leaves the configured value as it is.
    if (options.SocketIo != 0)
        platform::Settings::Override("server.socket_io", options.SocketIo);
    Setup::FTEEnabled = !options.NoTutorial;
    Setup::DebugLocale = options.Language;
    if (!engine::LoadScene(options.Launcher ? "Launcher" : "Boot"))
        throw base::Error("the content folder is missing or damaged");
}

const LaunchOptions& Options()
{
    return launchedWith;
}

}  // namespace Application
