#pragma once

#include "engine/scene/singleton.h"
#include "presentation/render/render_profile.h"

/// Applies a graphics profile to the running client.
class RenderManager : public Singleton<RenderManager> {
public:
    enum class ParticleDetail { PARTICLEDETAIL_HIGH, PARTICLEDETAIL_MEDIUM, PARTICLEDETAIL_LOW, PARTICLEDETAIL_IGNORE };

    static inline ParticleDetail particleDetail = ParticleDetail::PARTICLEDETAIL_IGNORE;

    /// The profile in force; the best guess until the server has answered.
    Ptr<RenderProfile> ActiveProfile();
    static void SetupAnyCameraFromServerProfile(bool sceneChange);
    static void SetupSceneFromServerProfile();

protected:
    void OnCreated() override;
};
