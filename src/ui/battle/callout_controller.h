#pragma once

#include "battle/actors/callout_info.h"
#include "engine/scene/component.h"

struct HazardController;

namespace UI {

/// A text that floats up from an actor.
class CalloutController : public Component {
public:
    using CalloutInfo = UI::CalloutInfo;

    /// The family's icon, then the value, then the localised text.
    static std::string GetCalloutText(const std::string& family, const std::string& locID, const std::string& value);
    static void PreloadCalloutPrefabs();
    static Ref<CalloutController> ShowText(const std::string& templateName, Vec3 position, int offset,
        const std::string& text, std::function<void()> onComplete);
    void DisplayHazard(const Ptr<HazardController>& hazard);
};

}  // namespace UI
