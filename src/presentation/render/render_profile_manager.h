#pragma once

#include "engine/scene/singleton.h"
#include "presentation/render/render_profile.h"

/// Asks the server which graphics profile suits this device.
class RenderProfileManager : public Singleton<RenderProfileManager> {
public:
    Ptr<RenderProfile> ServerProfile() const { return _serverProfile; }
    void GetServerProfile(std::function<void()> callback);

private:
    Ptr<RenderProfile> _serverProfile = New<RenderProfile>();
};
