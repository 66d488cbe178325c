#pragma once

#include "engine/render/texture.h"
#include "engine/scene/color.h"
#include "engine/ui/anchoring.h"

/// The immediate-mode interface of the developers' screens. A component says in every `Tick` what it shows, and it is
/// drawn over everything else, one thing below the other:
///
///     DebugGui::BeginRow();
///     if (DebugGui::Button("Play!", {.Height = 60}))
///         Play();
///     DebugGui::End();
///
/// All lengths are screen pixels. A button's object is named after its text, so the driver can tap it.
namespace engine::DebugGui {

/// What holds for everything that does not say otherwise, until it is changed.
struct SkinSettings {
    float LabelFontSize = 20;
    /// Also of text fields, whose text is centred.
    float ButtonFontSize = 20;
    /// Of the bar, and of its thumb, beside a scrolling column whose content does not fit.
    float ScrollbarWidth = 30;
    engine::Color Color;
};

/// What may be said of any one element.
struct Look {
    /// Without a width it shares what its row or column has left; without a height it is as high as it needs.
    float Width = 0;
    float Height = 0;
    /// Takes it out of the layout and puts it there, measured from the top-left corner of the screen or its group.
    std::optional<Rect> Area = {};
    /// Of its text.
    std::optional<engine::Color> Color = {};
    std::optional<float> FontSize = {};
    std::optional<Alignment> Align = {};
};

SkinSettings& Skin();

void Label(const std::string& text, const Look& look = {});
/// A label on black.
void Box(const std::string& text, const Look& look = {});
/// True in the frame in which it was clicked.
bool Button(const std::string& text, const Look& look = {});
/// Edits `value`, and says whether it changed in this frame. `name` is that of its object.
bool TextField(const std::string& name, std::string& value, const Look& look = {});
void Space(float length);

/// Each takes the elements up to its `End`. Without a height, a scrolling column takes all that is left.
void BeginRow(const Look& look = {});
void BeginColumn(const Look& look = {});
/// A column on a picture.
void BeginPanel(const Ptr<Texture>& background, const Look& look = {});
void BeginScroll(const Look& look = {});
void End();

}  // namespace engine::DebugGui

namespace DebugGui = engine::DebugGui;
