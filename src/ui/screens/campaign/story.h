#pragma once

#include <functional>
#include <string_view>

/// The campaign's dialogues, by their ids.
namespace Story {

void Play(std::string_view id, std::function<void()> onEnd = {});
/// The last line stays on the screen until `Dismiss`, so that what follows can be prepared behind it.
void PlayAndHold(std::string_view id, std::function<void()> onEnd);
void Dismiss();

}  // namespace Story
