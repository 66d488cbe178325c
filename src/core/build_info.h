#pragma once

/// Names this build.
namespace BuildInfo {

inline constexpr auto Info = "local";
inline constexpr int Number = 34042;
/// The change number, which is also part of the data files' address.
inline constexpr int CL = 34042;

}  // namespace BuildInfo
