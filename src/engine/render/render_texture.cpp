#include "engine/render/render_texture.h"

#include "engine/scene/frame.h"
#include "platform/device/gpu.h"

#include <algorithm>

namespace engine {

namespace {

struct Pooled {
    Ptr<RenderTexture> texture;
    int idleFrames = 0;
};

std::vector<Pooled> pool;

const ShutdownStep EmptyPool{[] { pool.clear(); }};

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool hasDepth, int samples)
    : Texture(std::max(width, 1), std::max(height, 1))
    , _hasDepth(hasDepth)
    , _samples(std::max(samples, 1))
{
}

RenderTexture::~RenderTexture() = default;

Ptr<RenderTexture> RenderTexture::Temporary(int width, int height, bool hasDepth, int samples)
{
    const Ptr<RenderTexture> wanted = New<RenderTexture>(width, height, hasDepth, samples);
    const auto free = std::ranges::find_if(pool, [&](const Pooled& pooled) {
        const RenderTexture& texture = *pooled.texture;
        return !texture.IsShared() && texture.Size() == wanted->Size() && texture._hasDepth == hasDepth
            && texture._samples == wanted->_samples;
    });
    if (free == pool.end())
        return pool.emplace_back(wanted).texture;
    free->idleFrames = 0;
    free->texture->Filter = TextureFilter::Bilinear;
    return free->texture;
}

void RenderTexture::TrimPool()
{
    constexpr int KeptFrames = 3;
    for (Pooled& pooled : pool)
        ++pooled.idleFrames;
    std::erase_if(pool, [](const Pooled& pooled) { return pooled.idleFrames > KeptFrames; });
}

void RenderTexture::Release()
{
    _created = false;
    _storage.reset();
}

platform::Bitmap RenderTexture::Read()
{
    return platform::gpu::IsAvailable() ? Storage().Read() : platform::Bitmap(Width(), Height());
}

platform::gpu::Target& RenderTexture::Storage()
{
    Create();
    if (!_storage || !_storage->IsValid())
        _storage = std::make_unique<platform::gpu::Target>(Size(), _hasDepth, _samples);
    return *_storage;
}

platform::gpu::Texture& RenderTexture::OnDevice()
{
    return Storage().Picture();
}

}  // namespace engine
