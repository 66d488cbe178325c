#pragma once

#include <string>
#include <string_view>

/// Action ids. "(1,0)(AB)jack_vinewhip3_2" is secondary target 0 of primary hit 1, in use 2 of a card of actor 3.
/// Peers exchange them, so the form must not change.
namespace OutputManagerUtility {

/// The secondary id of a primary hit.
inline constexpr int PrimaryHit = -1;

std::string FormatActionID(int uniqueOwnerIndex, std::string_view sourceType, std::string_view source,
    int activationCount, int primaryID, int secondaryID);
/// What all the hits of one activation share.
std::string FormatGroupIDFromActionID(std::string_view aid);
int ParsePrimaryID(std::string_view aid);
int ParseSecondaryID(std::string_view aid);

}  // namespace OutputManagerUtility
