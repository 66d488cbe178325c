#pragma once

#include "base/list.h"
#include "ui/framework/windows/ui_layer.h"

#include <functional>
#include <string>

namespace QEL::Stavik::UI {

/// A message with up to three buttons.
class Alert {
public:
    /// Texts are shown as they are given.
    struct Config {
        std::string Title;
        std::string Message;
        /// Empty for the usual template.
        std::string PrefabName;
        /// Each runs after its button has closed the alert.
        List<std::function<void()>> WindowActions;
        List<std::string> ButtonInfo;
        bool ShowClose = true;
        ::UILayer UILayer = ::UILayer::CRITICAL;
    };

    static void Show(const Config& config);
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::Alert;
