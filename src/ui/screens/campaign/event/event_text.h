#pragma once

#include <string>

/// The labels that the screens of Zudazov Ariv share.
namespace UI::EventText {

std::string Wave(int number);
/// The amount behind the prism's inline sprite.
std::string Prisms(int amount);
/// "--" for someone who is not on the board.
std::string Rank(int position);
std::string Health(int left, int max);

}  // namespace UI::EventText
