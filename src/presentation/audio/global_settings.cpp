/*
 * Keeps three switches in step between the device, the stored preferences and a cache in memory.
 * On creation it fills the cache from the preferences and then applies each switch through the
 * same setter that the messages use later. A setter first acts on the device or broadcasts, and
 * then stores the value.
 */
#include "presentation/audio/global_settings.h"

#include "core/components/persistent.h"
#include "core/messenger.h"
#include "engine/audio/audio_listener.h"
#include "platform/device/screen.h"
#include "platform/storage/preferences.h"
#include "presentation/audio/audio_constants.h"
#include "presentation/audio/audio_messages.h"

using platform::Screen;

void GlobalSettings::SetUp()
{
    // A second call finds the instance and returns, which lets GetObject call this every time.
    if (Instance())
        return;
    const Ref<SceneObject> object = SceneObject::Create("GlobalSettings");
    object->AddComponent<Persistent>();
    object->AddComponent<GlobalSettings>();
}

Ref<SceneObject> GlobalSettings::GetObject()
{
    SetUp();
    return Instance()->Object();
}

void GlobalSettings::SetFullScreen(bool doFullScreen)
{
    // The resolution is touched only on a real change, but the preference is brought up to date in
    // either case.
    if (Screen::FullScreen() != doFullScreen) {
        const glm::ivec2 windowed(m_InitialScreenWidth, m_InitialScreenHeight);
        // Full screen takes the last resolution in the list, so the list must not be empty.
        const glm::ivec2 size = doFullScreen ? Screen::Resolutions().back() : windowed;
        Screen::SetResolution(size.x, size.y, doFullScreen);
    }
    SetPlayerPref(s_IsFullScreenPlayerPrefsKey, doFullScreen);
}

void GlobalSettings::MuteAudio(bool doMuteAudio)
{
    AudioListener::SetVolume(doMuteAudio ? AudioConstants::s_VolumeScalarMin : AudioConstants::s_VolumeScalarMax);
    SetPlayerPref(s_IsAudioMutedPlayerPrefsKey, doMuteAudio);
}

void GlobalSettings::MuteMusic(bool doMuteMusic)
{
    Messenger<bool, bool>::BroadcastToAllListeners(AudioMessages::MuteJukebox, doMuteMusic, true);
    SetPlayerPref(s_IsMusicMutedPlayerPrefsKey, doMuteMusic);
}

bool GlobalSettings::GetPlayerPref(std::string_view key, bool fallback)
{
    return platform::Preferences::GetInt(key, fallback) == 1;
}

void GlobalSettings::SetPlayerPref(std::string_view key, bool value)
{
    // The cache must be filled before this comparison. With nothing stored it holds the default,
    // so applying that default at creation writes nothing to the preferences.
    if (GetCachedPlayerPref(key) == value)
        return;
    platform::Preferences::SetInt(key, value);
    SetCachedPlayerPref(key, value);
}

void GlobalSettings::CachePlayerPrefs()
{
    const auto cache
        = [this](std::string_view key, bool fallback) { SetCachedPlayerPref(key, GetPlayerPref(key, fallback)); };
    cache(s_IsFullScreenPlayerPrefsKey, s_DefaultIsFullScreenPlayerPref);
    cache(s_IsAudioMutedPlayerPrefsKey, s_DefaultIsAudioMutedPlayerPref);
    cache(s_IsMusicMutedPlayerPrefsKey, s_DefaultIsMusicMutedPlayerPref);
}

void GlobalSettings::OnCreated()
{
    SetHandlersRegistered(true);
    m_InitialScreenWidth = Screen::Width();
    m_InitialScreenHeight = Screen::Height();
    // The setters below read and compare with the cache, so it is filled first. The screen size is
    // noted even earlier, because SetFullScreen may change it.
    CachePlayerPrefs();
    SetFullScreen(IsFullScreen());
    MuteAudio(IsAudioMuted());
    MuteMusic(IsMusicMuted());
}

void GlobalSettings::SetHandlersRegistered(bool registered)
{
    // A repeated call with the same value ends here, so no handler is added or removed twice.
    if (std::exchange(m_AreMessageHandlersRegistered, registered) == registered)
        return;
    // The message's argument types are deduced from the handler's parameters. A handler that takes
    // a bool& therefore listens on Messenger<bool&>, not on Messenger<bool>.
    const auto handle = [&]<class... Args>(std::string_view message, void (GlobalSettings::*handler)(Args...)) {
        const auto change = registered ? Messenger<Args...>::AddListener : Messenger<Args...>::RemoveListener;
        change(Object(), message, {this, handler});
    };
    handle(AudioMessages::ToggleIsFullScreen, &GlobalSettings::OnToggleIsFullScreen);
    handle(AudioMessages::GetIsFullScreen, &GlobalSettings::OnGetIsFullScreen);
    handle(AudioMessages::SetIsFullScreen, &GlobalSettings::OnSetIsFullScreen);
    handle(AudioMessages::ToggleIsAudioMuted, &GlobalSettings::OnToggleIsAudioMuted);
    handle(AudioMessages::GetIsAudioMuted, &GlobalSettings::OnGetIsAudioMuted);
    handle(AudioMessages::ToggleIsMusicMuted, &GlobalSettings::OnToggleIsMusicMuted);
    handle(AudioMessages::GetIsMusicMuted, &GlobalSettings::OnGetIsMusicMuted);
}
