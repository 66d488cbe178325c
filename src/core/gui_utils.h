#pragma once

#include "base/ref.h"
#include "engine/ui/debug_gui.h"

namespace engine {
class SceneObject;
class Texture;
}

/// Ready-made pieces for the developers' screens, which are drawn with `DebugGui`. Lengths are screen pixels.
namespace QEL::Stavik::GUIUtils {

/// A row with a name. It cannot be chosen, so the answer is always false.
bool Item(const std::string& itemName);
void DrawHorizontalLabelPair(
    const std::string& label, const std::string& text, float labelWidth, float textWidth, float height);
void DrawHorizontalLabelPair(const std::string& label, float number, float labelWidth, float textWidth, float height);
void DrawHorizontalLabelPair(const std::string& label, int number, float labelWidth, float textWidth, float height);
void LayoutLabel(const std::string& label, int fontSize, Color color = Color::White);

void BeginHorizontalIndent(float px);
void EndHorizontalIndent();

/// For everything that is drawn after it.
void SetColor(Color color);
Ptr<engine::Texture> MakeTexture(int width, int height, Color col);

// Only an authoring tool has these controls. In the game they draw nothing and change nothing.
inline bool CloseButton(bool /*useConfirmation*/)
{
    return false;
}
inline bool DrawItemList(const List<std::string>& /*items*/)
{
    return false;
}
inline bool EditorDrawToggle(const std::string& /*label*/, bool v, engine::Alignment /*alignment*/)
{
    return v;
}
inline void SaveButton(const Ref<engine::SceneObject>& /*go*/, const std::string& /*text*/) {}

}  // namespace QEL::Stavik::GUIUtils

namespace GUIUtils = QEL::Stavik::GUIUtils;
