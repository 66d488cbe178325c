#pragma once

#include "engine/scene/component.h"

/// The corner of the developers' arena that opens any of its three screens in place of the one shown: the demo's
/// list, the pre-battle screen and the arena placeholder.
class ProtoScreenMenu : public Component {
public:
    enum class Screen { DEMO, PRE_BATTLE, ARENA };

    /// Closes the prototype screen that is open and opens this one.
    static void Show(Screen screen);

protected:
    /// After the screens' own drawing, so that it stands in front of them.
    void LateTick() override;
};
