#pragma once

#include "engine/render/texture.h"

namespace platform::gpu {
class Target;
}

namespace engine {

/// A texture that cameras and blits draw into. Its storage is made when it is first used.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool hasDepth = false, int samples = 1);
    ~RenderTexture() override;

    /// A texture for passing use, with any contents. It returns to the pool when its last holder lets go.
    static Ptr<RenderTexture> Temporary(int width, int height, bool hasDepth = false, int samples = 1);
    /// Frees the temporary textures that nobody has asked for since the last few calls.
    static void TrimPool();

    bool HasDepth() const { return _hasDepth; }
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
    bool _hasDepth;
    int _samples;
    bool _created = false;
    std::unique_ptr<platform::gpu::Target> _storage;
};

}  // namespace engine
