#pragma once

/// The two sides of a battle, as an actor's `OwnerID` names them. "player" is the local side on both peers.
namespace Owners {

inline constexpr char Player[] = "player";
inline constexpr char Opponent[] = "opponent";

}  // namespace Owners
