/*
 * Turns key presses and finger taps into a number, which `SwitchShader` applies to the global
 * shader keywords. The default keywords are switched on at the start.
 */
#include "presentation/render/utilities/shader_switching_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/input/input.h"
#include "engine/render/shader_values.h"

using engine::Key;
using engine::ShaderGlobals;

REGISTER_TYPE(ShaderSwitchingController);

namespace {

const List<std::string_view> Switches{"EMISSIVE_ON", "LIGHTWRAP_ON", "DIFFUSE_ON", "SPECULAR_ON", "NORMALMAP_ON"};
const List<Key> NumberKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6};

// Only switches keywords on. DIFFUSE_ON isn't among them and keeps its state.
void ApplyDefaults()
{
    for (const char* keyword : {"EMISSIVE_ON", "LIGHTWRAP_ON", "SPECULAR_ON", "NORMALMAP_ON", "LIGHTMAP_ON"})
        ShaderGlobals().EnableKeyword(keyword);
}

}  // namespace

void ShaderSwitchingController::SwitchShader(int number)
{
    // Numbers count from 1, so 3 flips Switches[2], DIFFUSE_ON. The number after the last switch,
    // 6, brings the defaults; others are ignored.
    if (Switches.HasIndex(number - 1)) {
        const std::string_view keyword = Switches[number - 1];
        const bool on = !ShaderGlobals().IsKeywordEnabled(keyword);
        ShaderGlobals().SetKeyword(keyword, on);
        base::LogInfo("{}: {} is {}", number, keyword, on ? "on" : "off");
    } else if (number == Switches.Count() + 1) {
        ApplyDefaults();
        base::LogInfo("{}: the default keywords are on", number);
    }
}

void ShaderSwitchingController::OnStarted()
{
    ApplyDefaults();
}

void ShaderSwitchingController::Tick()
{
    WatchKeys();
    WatchFingers();
}

void ShaderSwitchingController::WatchKeys()
{
    if (const int index = NumberKeys.FindIndex(Input::WasKeyPressed); index >= 0)
        SwitchShader(index + 1);
}

void ShaderSwitchingController::WatchFingers()
{
    const int fingers = Input::Touches().Count([](const engine::Touch& touch) { return !touch.IsOver(); });
    // Fingers rarely land or lift in the same frame, so the highest count is kept until the last
    // one lifts: 1, 3, 2, 0 acts as 3. Resetting it then makes one tap act once.
    maxFingerCount = std::max(maxFingerCount, fingers);
    if (fingers > 0 || maxFingerCount == 0)
        return;
    base::LogInfo("Fingercount = {}", maxFingerCount);
    SwitchShader(std::exchange(maxFingerCount, 0));
}
