/*
 * Declares the switches' keys, defaults and message handlers. Toggles and questions read the cache
 * and not the preferences, while changes go through the three public setters, which update both.
 */
#pragma once

#include "base/ordered_map.h"
#include "engine/scene/singleton.h"

/// Three switches of the device, kept in the preferences and steered by messages: full screen, all sound, and music.
class GlobalSettings : public Singleton<GlobalSettings> {
public:
    // These keys name values that devices already hold; under a changed key the old value would no
    // longer be found.
    static constexpr std::string_view s_IsFullScreenPlayerPrefsKey = "IsFullScreen";
    static constexpr std::string_view s_IsAudioMutedPlayerPrefsKey = "IsAudioMuted";
    static constexpr std::string_view s_IsMusicMutedPlayerPrefsKey = "IsMusicMuted";
    // The defaults count only as fallbacks, when CachePlayerPrefs reads the preferences.
    static constexpr bool s_DefaultIsFullScreenPlayerPref = true;
    static constexpr bool s_DefaultIsAudioMutedPlayerPref = false;
    static constexpr bool s_DefaultIsMusicMutedPlayerPref = false;

    /// Makes the settings' object and applies the stored switches, once.
    static void SetUp();
    static Ref<SceneObject> GetObject();

    void SetFullScreen(bool doFullScreen);
    void MuteAudio(bool doMuteAudio);
    void MuteMusic(bool doMuteMusic);

    /// Only a stored 1 is true.
    static bool GetPlayerPref(std::string_view key, bool fallback);
    /// Writes only what differs from the cache.
    void SetPlayerPref(std::string_view key, bool value);
    bool GetCachedPlayerPref(std::string_view key) const { return m_CachedPlayerPrefs.Get(key); }
    // Changes memory only. Called with a new value ahead of SetPlayerPref, it would make that
    // method see no difference and skip the write.
    void SetCachedPlayerPref(std::string_view key, bool value) { m_CachedPlayerPrefs.Set(key, value); }
    void CachePlayerPrefs();

protected:
    void OnCreated() override;
    // Takes the handlers out with the object, so that no message is sent to it afterwards.
    void OnDestroyed() override { SetHandlersRegistered(false); }

private:
    void SetHandlersRegistered(bool registered);

    bool IsFullScreen() const { return GetCachedPlayerPref(s_IsFullScreenPlayerPrefsKey); }
    bool IsAudioMuted() const { return GetCachedPlayerPref(s_IsAudioMutedPlayerPrefsKey); }
    bool IsMusicMuted() const { return GetCachedPlayerPref(s_IsMusicMutedPlayerPrefsKey); }

    void OnToggleIsFullScreen() { SetFullScreen(!IsFullScreen()); }
    // The sender passes its own variable by reference and reads the answer from it after the
    // message.
    void OnGetIsFullScreen(bool& answer) { answer = IsFullScreen(); }
    void OnSetIsFullScreen(bool value) { SetFullScreen(value); }
    void OnToggleIsAudioMuted() { MuteAudio(!IsAudioMuted()); }
    void OnGetIsAudioMuted(bool& answer) { answer = IsAudioMuted(); }
    void OnToggleIsMusicMuted() { MuteMusic(!IsMusicMuted()); }
    void OnGetIsMusicMuted(bool& answer) { answer = IsMusicMuted(); }

    OrderedMap<std::string, bool> m_CachedPlayerPrefs;
    // The size to return to when full screen is switched off, read once at creation.
    int m_InitialScreenWidth = 0;
    int m_InitialScreenHeight = 0;
    bool m_AreMessageHandlersRegistered = false;
};
