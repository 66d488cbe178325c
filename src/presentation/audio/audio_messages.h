#pragma once

#include <string_view>

/// What the parts of the audio framework tell each other through `Messenger`, with the arguments of each message.
namespace AudioMessages {

inline constexpr std::string_view ActivateAudioMix = "ActivateAudioMix";  ///< Ref<AudioMix>
inline constexpr std::string_view DeactivateAudioMix = "DeactivateAudioMix";  ///< Ref<AudioMix>, bool force

inline constexpr std::string_view SetJukeboxEvent = "SetAudioJukeboxAudioEvent";  ///< Ref<AudioEvent>
inline constexpr std::string_view StopJukebox = "StopCurrentJukeboxAudio";
inline constexpr std::string_view RestartJukebox = "Restart";
inline constexpr std::string_view AdvanceJukebox = "AudioJukeboxAdvance";
inline constexpr std::string_view MuteJukebox = "MuteAudioJukebox";  ///< bool mute, bool onlyIfIsForMusic

inline constexpr std::string_view ToggleIsFullScreen = "ToggleIsFullScreen";
inline constexpr std::string_view GetIsFullScreen = "GetIsFullScreen";  ///< bool&
inline constexpr std::string_view SetIsFullScreen = "SetIsFullScreen";  ///< bool
inline constexpr std::string_view ToggleIsAudioMuted = "ToggleIsAudioMuted";
inline constexpr std::string_view GetIsAudioMuted = "GetIsAudioMuted";  ///< bool&
inline constexpr std::string_view ToggleIsMusicMuted = "ToggleIsMusicMuted";
inline constexpr std::string_view GetIsMusicMuted = "GetIsMusicMuted";  ///< bool&

}  // namespace AudioMessages
