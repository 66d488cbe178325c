/*
 * Keeps the camera and microphone choices as JSON in the preferences, with a copy in memory.
 * GetReplayKitOptions loads the copy on first use, and SaveReplayKitOptions replaces both. The two
 * Enable methods look at the copy alone and never load it.
 */
#include "app/recording/replay_kit_options.h"

#include "base/json_binding.h"
#include "base/type.h"
#include "engine/scene/frame.h"
#include "platform/storage/preferences.h"

namespace QEL::Stavik::UI {
namespace {

constexpr auto OptionsKey = "USER_PREF_REPLAY_KIT_OPTIONS_KEY";

// Empty means not loaded yet, which differs from loaded with both choices off.
std::optional<ReplayKitOptions> cached;
const engine::ShutdownStep ForgetOptions{[] { cached.reset(); }};

}  // namespace

void ReplayKitOptions::Describe(base::Type<ReplayKitOptions>& type)
{
    type.Field("CameraEnabled", &ReplayKitOptions::CameraEnabled)
        .Field("MicrophoneEnabled", &ReplayKitOptions::MicrophoneEnabled);
}

ReplayKitOptions ReplayKitOptions::GetReplayKitOptions()
{
    if (!cached) {
        const auto stored = base::Json::TryParse(platform::Preferences::GetString(OptionsKey));
        // Text that cannot be parsed gives the defaults, both off. These are cached as well, so
        // the preferences are not read again on the next call.
        cached = stored ? base::FromJson<ReplayKitOptions>(*stored) : ReplayKitOptions();
    }
    return *cached;
}

void ReplayKitOptions::SaveReplayKitOptions(const ReplayKitOptions& options)
{
    // The copy is replaced along with the stored text; otherwise later reads in this run would
    // return the old choices.
    cached = options;
    platform::Preferences::SetString(OptionsKey, base::ToJson(options).Write());
    platform::Preferences::Save();
}

bool ReplayKitOptions::EnableMicrophone()
{
    return cached && cached->MicrophoneEnabled;
}

bool ReplayKitOptions::EnableCamera()
{
    return cached && cached->CameraEnabled;
}

}  // namespace QEL::Stavik::UI
