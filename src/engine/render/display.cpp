#include "engine/render/display.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/scene/frame.h"
#include "engine/scene/guarded.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"

namespace engine::Display {

using platform::Screen;
using platform::Window;

namespace {

Window* shownIn = nullptr;
std::unique_ptr<Window> hidden;
Ptr<RenderTexture> picture;

void ShowFrame()
{
    if (!shownIn)
        return;
    DrawScene();
    Picture()->Storage().CopyToWindow(Screen::DisplaySize());
    shownIn->Present();
}

void Close()
{
    picture = nullptr;
    shownIn = nullptr;
    hidden.reset();
}

const FrameStep DrawStep{Phase::Draw, "drawing", ShowFrame};
const ShutdownStep CloseStep{Close};

void DrawOverlay()
{
    constexpr float Reach = 10000;
    const Vec2 size = Screen::Size();
    const View view{.Source = {},
        .ViewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -Reach, Reach),
        .Position = {},
        .Size = Screen::Size()};
    DrawList draws;
    DrawSource::CollectAll(view, draws);
    if (draws.empty())
        return;
    Graphics::Clear(*Picture(), std::nullopt, true);
    Graphics::DrawAll(*Picture(), view, draws);
}

void DrawCameras(std::span<const Ref<Camera>> cameras)
{
    for (const Ref<Camera>& camera : cameras) {
        if (camera)
            Guarded("a camera", camera.Get(), [&] { camera->Render(); });
    }
}

/// A window shows no transparency, whatever the cameras cleared to.
platform::Bitmap ReadPicture()
{
    platform::Bitmap shot = Picture()->Read();
    platform::Pixel* pixels = shot.Data();
    const size_t count = static_cast<size_t>(shot.Width()) * shot.Height();
    for (size_t index = 0; index < count; ++index)
        pixels[index].A = 255;
    return shot;
}

}  // namespace

void ShowIn(Window& window)
{
    shownIn = &window;
}

platform::Bitmap Screenshot()
{
    RequireDevice();
    DrawScene();
    return ReadPicture();
}

List<platform::Bitmap> Screenshots(const List<Ref<Camera>>& changing, std::span<const std::function<void()>> changes)
{
    RequireDevice();
    const List<Ref<Camera>> cameras = Camera::All();
    const auto firstChanging
        = std::ranges::find_if(cameras, [&](const Ref<Camera>& camera) { return changing.Contains(camera); });
    const std::span<const Ref<Camera>> before(cameras.begin(), firstChanging);
    const std::span<const Ref<Camera>> after(firstChanging, cameras.end());

    Graphics::Clear(*Picture(), Color::Black, true);
    DrawCameras(before);
    // What the cameras that nothing changes drew, with its depth, for a later camera may draw into it.
    Ptr<RenderTexture> unchanging;
    if (!before.empty()) {
        unchanging = RenderTexture::Temporary(Screen::Width(), Screen::Height(), true);
        Graphics::CopyWithDepth(*Picture(), *unchanging);
    }
    List<platform::Bitmap> shots;
    for (size_t index = 0; index <= changes.size(); ++index) {
        if (index > 0) {
            changes[index - 1]();
            if (unchanging)
                Graphics::CopyWithDepth(*unchanging, *Picture());
            else
                Graphics::Clear(*Picture(), Color::Black, true);
        }
        DrawCameras(after);
        DrawOverlay();
        shots.Add(ReadPicture());
    }
    RenderTexture::TrimPool();
    return shots;
}

void RequireDevice()
{
    if (!platform::gpu::IsAvailable())
        hidden = std::make_unique<Window>(Window::Mode::Offscreen, "", glm::ivec2(1, 1));
}

void DrawScene()
{
    Graphics::Clear(*Picture(), Color::Black, true);
    DrawCameras(Camera::All());
    DrawOverlay();
    RenderTexture::TrimPool();
}

Ptr<RenderTexture> Picture()
{
    if (!picture || picture->Size() != Screen::Size())
        picture = New<RenderTexture>(Screen::Width(), Screen::Height(), true);
    return picture;
}

int Samples()
{
    // Where the processor draws, smoothing doubles the time of a frame, which only many cores can make up for.
    constexpr unsigned EnoughCores = 16;
    const bool isTooSlow = shownIn && platform::gpu::IsSoftware() && std::thread::hardware_concurrency() < EnoughCores;
    return isTooSlow ? 1 : std::max(Quality::AntiAliasing(), 1);
}

}  // namespace engine::Display
