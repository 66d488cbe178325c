#pragma once

#include "base/list.h"
#include "engine/scene/scene_object.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// One line for each text that shows under `root`, or anywhere on the screen without one, and whose lines stand less
/// than `pixels` tall on the screen: its words, its path and its height.
List<std::string> TextsShorterThan(float pixels, const Ref<SceneObject>& root = {});

/// The least that a player reads on any window, in pixels: how tall a line of words stands, and a capital in it.
constexpr float ReadableLine = 14;
constexpr float ReadableCapital = 9;

/// One line for each text that shows under `root`, or anywhere on the screen without one, whose lines stand less
/// than `ReadableLine` tall on the screen or whose capitals less than `ReadableCapital`: its words, its path and both
/// heights.
List<std::string> TextsTooSmallToRead(const Ref<SceneObject>& root = {});

/// One line for each text that shows under `root`, or anywhere on the screen without one, that breaks a word across
/// two lines for want of room: its words and its path.
List<std::string> TextsThatBreakAWord(const Ref<SceneObject>& root = {});

/// One line for each text on a button that shows under `root`, or anywhere on the screen without one, whose words take
/// more than one line: its words, its path and how many lines.
List<std::string> ButtonWordsOnMoreThanOneLine(const Ref<SceneObject>& root = {});

/// One line for each text that shows whose parent is named one of `plates`, and whose words reach outside that
/// parent's rectangle on the screen: its words, its path and both rectangles.
List<std::string> TextsOutsideTheirPlates(std::initializer_list<std::string_view> plates);

/// One line for each text that shows under `root`, or anywhere on the screen without one, whose lines reach above or
/// below its own rectangle on the screen: words grown to be read in a box that stayed small, which the box's
/// neighbours may cover. Its words, its path and both heights.
List<std::string> TextsTallerThanTheirBoxes(const Ref<SceneObject>& root = {});

/// One line for each pair of texts that show under `root`, or anywhere on the screen without one, and whose words run
/// into one another: a line of each, as tall as its letters (not the line's spacing), overlap by more than a pixel on
/// the screen where both show. Its words and paths, and both rectangles.
List<std::string> TextsThatRunIntoEachOther(const Ref<SceneObject>& root = {});

namespace engine {
class Text;
}

/// How a frame misses the words that it holds: a line outside it, or more room left below the last line than a line
/// and a half; empty when it fits them.
std::string HowItMissesItsWords(const Ref<SceneObject>& frame, const engine::Text& words);
