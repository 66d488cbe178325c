#include "core/gui_utils.h"

#include "engine/render/texture.h"

namespace QEL::Stavik::GUIUtils {

bool Item(const std::string& itemName)
{
    DebugGui::BeginRow();
    DebugGui::Label(itemName);
    DebugGui::End();
    return false;
}

void DrawHorizontalLabelPair(
    const std::string& label, const std::string& text, float labelWidth, float textWidth, float height)
{
    DebugGui::BeginRow();
    DebugGui::Label(label, {.Width = labelWidth, .Height = height});
    DebugGui::Label(text, {.Width = textWidth, .Height = height});
    DebugGui::End();
}

void DrawHorizontalLabelPair(const std::string& label, float number, float labelWidth, float textWidth, float height)
{
    DrawHorizontalLabelPair(label, base::ToText(number), labelWidth, textWidth, height);
}

void DrawHorizontalLabelPair(const std::string& label, int number, float labelWidth, float textWidth, float height)
{
    DrawHorizontalLabelPair(label, base::ToText(number), labelWidth, textWidth, height);
}

void LayoutLabel(const std::string& label, int fontSize, Color color)
{
    DebugGui::Label(label, {.Color = color, .FontSize = fontSize});
}

void BeginHorizontalIndent(float px)
{
    DebugGui::BeginRow();
    DebugGui::Space(px);
    DebugGui::BeginColumn();
}

void EndHorizontalIndent()
{
    DebugGui::End();
    DebugGui::End();
}

void SetColor(Color color)
{
    DebugGui::Skin().Color = color;
}

Ptr<engine::Texture> MakeTexture(int width, int height, Color col)
{
    const auto byte
        = [](float channel) { return static_cast<uint8_t>(base::RoundToInt(base::Clamp01(channel) * 255)); };
    return New<engine::Texture>(platform::Bitmap(width, height, {byte(col.r), byte(col.g), byte(col.b), byte(col.a)}));
}

}  // namespace QEL::Stavik::GUIUtils
