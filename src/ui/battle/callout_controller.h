#pragma once

#include "battle/actors/callout_info.h"
#include "engine/scene/component.h"

namespace UI {

/// A text that floats up from an actor.
class CalloutController : public Component {
public:
    using CalloutInfo = UI::CalloutInfo;

    /// The family's icon, then the value, then the localised text.
    static std::string GetCalloutText(const std::string& family, const std::string& locID, const std::string& value);
};

}  // namespace UI
