/*
 * Gives the limits and defaults for volume, pitch, priority and distance, with volume and pitch
 * limits in two matching units.
 */
#pragma once

/// The ranges that the audio framework works in.
namespace AudioConstants {

// 20 * log10(0.0001) = -80, the decibel minimum below.
inline constexpr float s_VolumeScalarMin = 0.0001f;
inline constexpr float s_VolumeScalarMax = 1;
inline constexpr float s_VolumeDBMin = -80;
inline constexpr float s_VolumeDBMax = 0;

// 48 semitones are four octaves: 2^4 = 16 and 2^-4 = 0.0625.
inline constexpr float s_PitchScalarMin = 0.0625f;
inline constexpr float s_PitchScalarMax = 16;
inline constexpr float s_PitchSTMin = -48;
inline constexpr float s_PitchSTMax = 48;

inline constexpr int s_PriorityMin = 0;
inline constexpr int s_PriorityMax = 255;
inline constexpr int s_PriorityDefault = 128;

inline constexpr float s_MinDistanceDefault = 1;
inline constexpr float s_MaxDistanceDefault = 10;

}  // namespace AudioConstants
