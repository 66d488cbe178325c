/*
 * Gives render textures their device storage on first use and lends out temporary ones from a
 * pool. Drawing, reading and sampling all go through Storage, which makes the target when there is
 * none or it is no longer valid. The pool keeps a reference to each temporary texture, and one
 * that nobody else holds can be lent again.
 */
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

/// Shows the depth picture of its render texture's storage. Once that is gone it shows nothing.
class RenderTexture::DepthView : public Texture {
public:
    explicit DepthView(RenderTexture& owner)
        : Texture(owner.Width(), owner.Height())
        , _owner(&owner)
    {
        Filter = TextureFilter::Point;
    }

    void Forget() { _owner = nullptr; }

protected:
    platform::gpu::Texture& OnDevice() override
    {
        return _owner ? _owner->Storage().DepthPicture() : Texture::OnDevice();
    }

private:
    // Not a Ptr, because the owner holds this view and the two would keep each other alive. The
    // owner's destructor clears it, as others may hold the view for longer.
    RenderTexture* _owner;
};

RenderTexture::RenderTexture(int width, int height, bool hasDepth, int samples, DepthSampling depthSampling)
    : Texture(std::max(width, 1), std::max(height, 1))
    , _hasDepth(hasDepth || depthSampling == DepthSampling::On)
    , _samples(std::max(samples, 1))
{
    if (depthSampling == DepthSampling::On)
        _depthTexture = New<DepthView>(*this);
}

RenderTexture::~RenderTexture()
{
    if (_depthTexture)
        _depthTexture.As<DepthView>()->Forget();
}

Ptr<RenderTexture> RenderTexture::Temporary(
    int width, int height, bool hasDepth, int samples, DepthSampling depthSampling)
{
    // Serves as the pattern to compare with, its sizes already raised to at least 1, and joins the
    // pool if nothing matches. It has no storage yet, so discarding it costs little.
    const Ptr<RenderTexture> wanted = New<RenderTexture>(width, height, hasDepth, samples, depthSampling);
    const auto free = std::ranges::find_if(pool, [&](const Pooled& pooled) {
        const RenderTexture& texture = *pooled.texture;
        return !texture.IsShared() && texture.Size() == wanted->Size() && texture._hasDepth == wanted->_hasDepth
            && texture._samples == wanted->_samples && !texture._depthTexture == !wanted->_depthTexture;
    });
    if (free == pool.end())
        return pool.emplace_back(wanted).texture;
    free->idleFrames = 0;
    // The last user may have changed the filter.
    free->texture->Filter = TextureFilter::Bilinear;
    return free->texture;
}

void RenderTexture::TrimPool()
{
    constexpr int KeptFrames = 3;
    for (Pooled& pooled : pool)
        ++pooled.idleFrames;
    // A texture goes on the fourth call since it was last asked for. If someone still holds it, it
    // only leaves the pool.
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
        _storage = std::make_unique<platform::gpu::Target>(Size(), _hasDepth, _samples, _depthTexture != nullptr);
    return *_storage;
}

platform::gpu::Texture& RenderTexture::OnDevice()
{
    return Storage().Picture();
}

}  // namespace engine
