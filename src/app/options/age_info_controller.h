#pragma once

#include "ui/framework/windows/window_controller.h"

/// Explains the Korean age rating.
class AgeInfoController : public WindowController {
public:
    static void Describe(base::Type<AgeInfoController>& type);

    void OnClick() { Close(); }
};
