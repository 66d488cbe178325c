#pragma once

#include "engine/render/texture.h"

namespace platform::gpu {
class Target;
}

namespace engine {

/// Whether the depth that draws leave in a render texture stays where shaders can sample it.
enum class DepthSampling { Off, On };

/// A texture that cameras and blits draw into. Its storage is made when it is first used.
class RenderTexture : public Texture {
public:
    /// Sampled depth is a depth buffer too.
    RenderTexture(int width, int height, bool hasDepth = false, int samples = 1,
        DepthSampling depthSampling = DepthSampling::Off);
    ~RenderTexture() override;

    /// A texture for passing use, with any contents. It returns to the pool when its last holder lets go.
    static Ptr<RenderTexture> Temporary(int width, int height, bool hasDepth = false, int samples = 1,
        DepthSampling depthSampling = DepthSampling::Off);
    /// Frees the temporary textures that nobody has asked for since the last few calls.
    static void TrimPool();

    bool HasDepth() const { return _hasDepth; }
    /// The depth of what has been drawn, as shaders see it in red: 0 on the near plane, 1 on the far. Only with
    /// `DepthSampling::On`; none otherwise.
    const Ptr<Texture>& DepthTexture() const { return _depthTexture; }
    /// Samples a pixel, for anti-aliasing.
    int Samples() const { return _samples; }

    bool IsCreated() const { return _created; }
    void Create() { _created = true; }
    /// Gives the storage back, and with it the picture.
    void Release();

    /// What has been drawn; transparent without a window.
    platform::Bitmap Read();

    /// Only with a window.
    platform::gpu::Target& Storage();

protected:
    platform::gpu::Texture& OnDevice() override;

private:
    class DepthView;

    bool _hasDepth;
    int _samples;
    Ptr<Texture> _depthTexture;
    bool _created = false;
    std::unique_ptr<platform::gpu::Target> _storage;
};

}  // namespace engine
