/*
 * Holds the hero ids as text, and a list of them for code that walks over the heroes.
 */
#pragma once

#include <array>

/// The ids of the heroes, released or not.
namespace ConstantsManager::CharacterID {

inline constexpr auto TINMAN = "tinman";
inline constexpr auto SCARECROW = "scarecrow";
inline constexpr auto DIZUZIR = "dizuzir";
inline constexpr auto LION = "lion";
inline constexpr auto JACK = "jack";
inline constexpr auto ELEKTRA = "elektra";
inline constexpr auto MORANA = "morana";
inline constexpr auto SHARDS = "shards";

// A new id must be added here by hand; the size, now 8, is deduced. The elements are plain char
// pointers, so compare them as strings.
inline constexpr std::array ALL_CHARACTERS{TINMAN, SCARECROW, DIZUZIR, LION, JACK, ELEKTRA, MORANA, SHARDS};

}
