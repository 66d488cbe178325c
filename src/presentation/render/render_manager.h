#pragma once

#include "engine/scene/singleton.h"
#include "presentation/render/render_profile.h"

/// Applies a graphics profile to the running client.
class RenderManager : public Singleton<RenderManager> {
public:
    /// The profile in force; the best guess until the server has answered.
    Ptr<RenderProfile> ActiveProfile();
};
