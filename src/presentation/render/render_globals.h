#pragma once

#include "engine/scene/color.h"
#include "engine/scene/singleton.h"

#include <array>

/// The lighting and post-effect settings of a scene, and the mixers through which effects change them for a while.
class RenderGlobals : public Singleton<RenderGlobals> {
public:
    /// A later channel is laid over an earlier one.
    enum class OverrideChannel { MOVE, HIT, AILMENT, NUM_CHANNELS };

    template<class T>
    using PerChannel = std::array<T, static_cast<size_t>(OverrideChannel::NUM_CHANNELS)>;

    struct PostEffectsMixer {
        void SetOverrideChannel(OverrideChannel channel, float oValue, float mix);
        void ClearOverrideMixes() { overrideMix = {}; }

        PerChannel<float> overrideValue{};
        PerChannel<float> overrideMix{};
    };

    struct VertexLightMixer {
        void SetOverrideChannel(OverrideChannel channel, engine::Color color, float multiplier, float mix);
        void ClearOverrideMixes() { overrideMix = {}; }

        PerChannel<engine::Color> colorOverride{engine::Color::Gray, engine::Color::Gray, engine::Color::Gray};
        PerChannel<float> multiplyOverride{1, 1, 1};
        PerChannel<float> overrideMix{};
    };

    /// True raises a request for post effects on the interface's camera, and false lowers one.
    void SetPfxOnUICamera(bool raise);
    int PfxOnUICameraRequests() const { return pfxOnUICameraRequests; }

    PostEffectsMixer VignetteMixer;
    PostEffectsMixer BloomMixer;
    PostEffectsMixer DistortionMixer;
    PostEffectsMixer UIVignetteMixer;
    PostEffectsMixer UIBloomMixer;
    VertexLightMixer GlobalVertexLightMixer;
    VertexLightMixer UIVertexLightMixer;
    /// From the scene's bloom and vignette, at 0, to the interface's.
    float UIEffectsMasterMix = 0;

private:
    int pfxOnUICameraRequests = 0;
};
