#pragma once

#include <string>

namespace Dialogs {

/// A line as plain text, for tools that write dialogues. The game itself reads `DialogueData`.
struct DialogEntry {
    std::string Id;
    std::string Speaker;
    std::string Dialog;
    std::string Effects;
    std::string LeftBack;
    std::string LeftFront;
    std::string RightBack;
    std::string RightFront;
};

}  // namespace Dialogs
