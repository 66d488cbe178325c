#pragma once

#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

/// Gives a mesh that was made at run time its place in the scene's lightmaps.
class LightmapSerializer : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<LightmapSerializer>& type);

    void Refresh();

    int lightmapIndex = 0;
    /// The scale in x and y, the offset in z and w.
    Vec4 lightmapOffset;

protected:
    void OnStarted() override { Refresh(); }
};

/// Marks an object whose lightmaps are set up by the serializers below it. It does nothing itself.
class LightmapInitializer : public Component {};
