/*
 * Draws small scenes on a real device and checks pixels of the screenshots, which are 64 pixels
 * wide and high with row 0 on top. Small shaders and effects written here give results that can be
 * worked out by hand. The fixture supplies a camera that looks along z and a red material; tests
 * add squares at chosen depths and change one thing between pictures. Covered are materials,
 * sorting, stacked cameras, effects, depth, render textures, lines, flares and broken shaders. The
 * atlas test at the end works on bitmaps and does not use the fixture.
 */
#include "tests/support/drawing_test.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/lens_flare.h"
#include "engine/render/lens_flare_batch.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "tests/support/expected_error.h"
#include "tests/support/thrown_message.h"

namespace engine {
namespace {

using platform::Bitmap;

// Exercises each way a value reaches a shader: a material property, a global and a keyword. The
// tag matters for RenderWithShader, which picks materials by it.
constexpr std::string_view SolidSource = R"(
#tag RenderType Opaque
#property vec4 _Color 1 0 0 1
#global float _Dimming 0
#vertex
void main() { gl_Position = _ViewProjection * _Model * vec4(a_Position, 1.0); }
#fragment
void main() {
    o_Color = vec4(_Color.rgb * (1.0 - _Dimming), 1.0);
#ifdef SWAPPED
    o_Color = o_Color.bgra;
#endif
})";

// Holds two passes, told apart by their fragment parts. The first paints plain black, so choosing
// the wrong pass shows at once.
constexpr std::string_view NegativeSource = R"(
#depth off
#property sampler2D _MainTex
varying vec2 v_Uv;
#vertex
void main() { v_Uv = a_Uv; gl_Position = vec4(a_Position, 1.0); }
#fragment
void main() { o_Color = vec4(0.0); }
#fragment
void main() { o_Color = vec4(1.0 - texture(_MainTex, v_Uv).rgb, 1.0); })";

class Negative : public ImageEffect {
    void OnRenderImage(const Ptr<RenderTexture>& source, const Ptr<RenderTexture>& destination) override
    {
        // The last argument selects the second pass, the one that inverts.
        Graphics::Blit(source, destination, New<Material>(New<Shader>(NegativeSource, "negative.shader")), 1);
    }
};

constexpr std::string_view DepthShadeSource = R"(
#depth off
#property sampler2D _MainTex
#global sampler2D _SceneDepth
varying vec2 v_Uv;
#vertex
void main() { v_Uv = a_Uv; gl_Position = vec4(a_Position, 1.0); }
#fragment
void main() { o_Color = vec4(vec3(texture(_SceneDepth, v_Uv).r), 1.0); })";

/// Paints the camera's depth in grey, white where there is none.
class DepthShade : public ImageEffect {
public:
    void OnRenderImage(const Ptr<RenderTexture>& source, const Ptr<RenderTexture>& destination) override
    {
        // Noted during the call, since the source belongs to the camera's drawing and a test
        // cannot look at it later.
        sourceHadDepth = source->DepthTexture() != nullptr;
        Graphics::Blit(source, destination, New<Material>(New<Shader>(DepthShadeSource, "depth_shade.shader")));
    }

    bool sourceHadDepth = false;
};

/// Counts the pictures of its camera, and leaves them as they are.
class Counted : public ImageEffect {
public:
    void OnRenderImage(const Ptr<RenderTexture>& source, const Ptr<RenderTexture>& destination) override
    {
        ++pictures;
        Graphics::Blit(source, destination);
    }

    int pictures = 0;
};

class RenderingTest : public DrawingTest {
protected:
    /// A square of two units, facing the camera.
    static Ref<MeshRenderer> AddSquare(Vec3 position, const Ptr<Material>& material)
    {
        const Ptr<Mesh> mesh = New<Mesh>();
        mesh->SetVertices({{.Position = {-1, -1, 0}, .Uv = {0, 0}}, {.Position = {-1, 1, 0}, .Uv = {0, 1}},
            {.Position = {1, 1, 0}, .Uv = {1, 1}}, {.Position = {1, -1, 0}, .Uv = {1, 0}}});
        // Seen from the camera the corners run clockwise, which makes this side the front. Turned
        // by 180 degrees, the square is not drawn.
        mesh->AddSubmesh(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
        const Ref<MeshRenderer> square = Spawn<MeshRenderer>();
        square->Object()->SetPosition(position);
        square->Mesh = mesh;
        // Squares given the same material share it; a test that recolours just one goes through
        // OwnMaterial() or passes a new material.
        square->SetSharedMaterial(material);
        return square;
    }

    // Gives a blended material, drawn with the transparent things, unlike _solid.
    static Ptr<Material> Sprite(Color color)
    {
        const Ptr<Material> material = New<Material>(Shader::Find("Sprite"));
        material->SetColor("_Color", color);
        return material;
    }

    // Draws the scene anew on each call, so a change made between two calls shows without running
    // a frame.
    static platform::Pixel Middle() { return Display::Screenshot().At(32, 32); }

    Ref<Camera> _camera = Spawn<Camera>();
    Ptr<Material> _solid = New<Material>(New<Shader>(SolidSource, "solid.shader"));
};

TEST_F(RenderingTest, ShadersSeeMaterialsGlobalsAndKeywords)
{
    const Ref<MeshRenderer> left = AddSquare({-1.5f, 1, 5}, _solid);
    const Ref<MeshRenderer> right = AddSquare({1.5f, 1, 5}, _solid);
    // Mirroring reverses the order of the corners, yet the front must stay the front.
    right->Object()->SetLocalScale({-1, 1, 1});
    // Gives this square a material of its own; the left one stays red.
    right->OwnMaterial()->SetColor("_Color", Color::Green);
    Bitmap shot = Display::Screenshot();
    EXPECT_THAT(shot.At(16, 20), IsColor(255, 0, 0));
    EXPECT_THAT(shot.At(48, 20), IsColor(0, 255, 0));
    EXPECT_THAT(shot.At(16, 44), IsColor(0, 0, 0));

    // Red 1 dimmed by half is 128, and the swap moves it into blue.
    ShaderGlobals().SetFloat("_Dimming", 0.5f);
    ShaderGlobals().EnableKeyword("SWAPPED");
    left->Object()->SetEulerAngles({0, 20, 0});
    right->Object()->SetEulerAngles({0, 180, 0});
    shot = Display::Screenshot();
    EXPECT_THAT(shot.At(16, 20), IsColor(0, 0, 128));
    EXPECT_THAT(shot.At(48, 20), IsColor(0, 0, 0)) << "It shows its back.";
}

TEST_F(RenderingTest, TransparentThingsGoBySortingOrderThenFromFarToNear)
{
    AddSquare({0, 0, 4}, Sprite(Color::Green.WithAlpha(0.5f)));
    const Ref<MeshRenderer> far = AddSquare({0, 0, 5}, Sprite(Color::Blue));
    // Half of the near green over the far blue: 128 of each, though the green was added first.
    EXPECT_THAT(Middle(), IsColor(0, 128, 128));
    // The sorting order outweighs distance: the blue square is now drawn last and covers the
    // green.
    far->SortingOrder = 1;
    EXPECT_THAT(Middle(), IsColor(0, 0, 255));
    // The solid square writes depth at 4.5, which hides the blue at 5 whatever its sorting order.
    // Half green over red remains.
    AddSquare({0, 0, 4.5f}, _solid);
    EXPECT_THAT(Middle(), IsColor(128, 128, 0));
}

TEST_F(RenderingTest, CamerasStackByDepthEachWithItsLayersAndEffects)
{
    AddSquare({0, 0, 2}, _solid);
    AddSquare({0, 0, 9}, Sprite(Color::Green.WithAlpha(0.5f)))->Object()->SetLayer(5);
    _camera->CullingMask = 1;
    const Ref<Camera> above = Spawn<Camera>();
    above->Depth = 1;
    above->CullingMask = 1 << 5;
    // Keeps the colours of the first camera but forgets its depth, so the green at 9 is drawn over
    // the red at 2.
    above->Clear = ClearMode::Depth;
    EXPECT_THAT(Middle(), IsColor(128, 128, 0));

    const Ref<Negative> effect = _camera->AddComponent<Negative>();
    // The effect belongs to the first camera: red turns to cyan (0, 255, 255) before half green
    // goes on top.
    EXPECT_THAT(Middle(), IsColor(0, 255, 128));
    effect->SetEnabled(false);
    above->AddComponent<Negative>();
    // On the upper camera it inverts the picture of both: (128, 128, 0) becomes (128, 128, 255).
    EXPECT_THAT(Middle(), IsColor(128, 128, 255));
}

TEST_F(RenderingTest, ACameraKeepsItsDepthForItsEffectsOnlyWhenItAsks)
{
    AddSquare({-1, 0, 3}, _solid);
    AddSquare({3, 0, 10}, _solid)->OwnMaterial()->SetColor("_Color", Color::Blue);
    const Ref<DepthShade> shade = _camera->AddComponent<DepthShade>();
    const auto redAt = [](int x) { return Display::Screenshot().At(x, 32).R; };
    // With and without multisampling, as the depth has to reach the effect either way.
    for (const int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        Quality::SetAntiAliasing(samples);
        _camera->DepthTexture = DepthTextureMode::None;
        // Without a depth texture the effect reads white even where the square is.
        EXPECT_EQ(redAt(16), 255);
        EXPECT_FALSE(shade->sourceHadDepth);

        _camera->DepthTexture = DepthTextureMode::Depth;
        // A perspective camera from 0.3 to 1000 keeps 3 as 0.900 and 10 as 0.970, as a depth buffer does.
        EXPECT_NEAR(redAt(16), 230, 3);
        // Depth becomes grey by scaling with 255: 0.900 gives 230 and 0.970 gives 247.
        EXPECT_NEAR(redAt(48), 247, 3);
        EXPECT_EQ(redAt(32), 255) << "Nothing drawn is as far as can be.";
        EXPECT_TRUE(shade->sourceHadDepth);
        EXPECT_FALSE(ShaderGlobals().GetTexture("_SceneDepth")) << "Only while the camera's effects run.";

        // Asking for depth must not alter the picture itself when no effect uses it.
        shade->SetEnabled(false);
        EXPECT_THAT(Display::Screenshot().At(16, 32), IsColor(255, 0, 0));
        EXPECT_THAT(Display::Screenshot().At(48, 32), IsColor(0, 0, 255));
        shade->SetEnabled(true);
    }
}

TEST_F(RenderingTest, PicturesOfOneFrameDrawWhatNoChangeReachesOnceAndMatchAScreenshotEach)
{
    // A near red square of the first camera hides the left of a far one that a second camera draws into its depth,
    // which only a camera that draws straight into the screen's picture leaves there.
    Quality::SetAntiAliasing(0);
    AddSquare({-1, 0, 3}, _solid);
    // A material of its own, so that recolouring the far square leaves the near one red.
    const Ref<MeshRenderer> far = AddSquare({0, 0, 6}, New<Material>(_solid->GetShader()));
    far->SharedMaterial()->SetColor("_Color", Color::Green);
    far->Object()->SetLayer(5);
    _camera->CullingMask = 1;
    const Ref<Camera> above = Spawn<Camera>();
    above->Depth = 1;
    above->CullingMask = 1 << 5;
    // Keeps both colours and depth of the first camera, so the near square still hides part of the
    // far one.
    above->Clear = ClearMode::Nothing;
    const Ref<Camera> before = Spawn<Camera>();
    // Drawn before the others and untouched by the changes, so it shows whether earlier work is
    // repeated.
    before->Depth = -1;
    before->TargetTexture = New<RenderTexture>(8, 8);
    const Ref<Counted> counted = before->AddComponent<Counted>();

    // The changes add up: the first picture comes before any of them, the second after the first,
    // the third after both. So the third is still blue.
    const std::function<void()> changes[] = {
        [&] { far->SharedMaterial()->SetColor("_Color", Color::Blue); },
        [&] { far->Object()->SetPosition({0.5f, 0, 8}); },
    };
    // The first argument names the cameras whose pictures the changes affect.
    const List<Bitmap> shots = Display::Screenshots({above}, changes);
    ASSERT_EQ(shots.Count(), 3);
    EXPECT_EQ(counted->pictures, 1) << "The cameras before the first that changes draw once.";
    EXPECT_THAT(shots[0].At(38, 32), IsColor(0, 255, 0));
    EXPECT_THAT(shots[1].At(38, 32), IsColor(0, 0, 255));
    EXPECT_THAT(shots[2].At(38, 32), IsColor(0, 0, 255)) << "Each picture starts from the first camera's depth.";
    for (const Bitmap& shot : shots)
        EXPECT_THAT(shot.At(28, 32), IsColor(255, 0, 0)) << "The far square stays behind.";

    // Undoes both changes, so that they can be replayed one at a time against full screenshots.
    far->SharedMaterial()->SetColor("_Color", Color::Green);
    far->Object()->SetPosition({0, 0, 6});
    EXPECT_TRUE(shots[0] == Display::Screenshot());
    for (size_t index = 0; index < std::size(changes); ++index) {
        changes[index]();
        EXPECT_TRUE(shots[index + 1] == Display::Screenshot()) << "After change " << index;
    }

    counted->pictures = 0;
    EXPECT_EQ(Display::Screenshots({before}, {}).Count(), 1);
    EXPECT_EQ(counted->pictures, 1) << "With no change, every camera draws once.";
}

TEST_F(RenderingTest, RendersIntoATextureThatCanBeDrawnWith)
{
    const Ref<Camera> hidden = Spawn<Camera>();
    // Disabled, it draws only when Render() is called. It stands at x 100, where its squares are
    // out of the main camera's sight.
    hidden->SetEnabled(false);
    hidden->Object()->SetPosition({100, 0, 0});
    hidden->TargetTexture = New<RenderTexture>(16, 16);
    AddSquare({100, 1, 1}, _solid);
    AddSquare({100, -1, 1}, Sprite(Color::Blue));
    hidden->Render();

    AddSquare({0, 0, 1}, Sprite(Color::White))->SharedMaterial()->SetTexture("_MainTex", hidden->TargetTexture);
    // Red above and blue below also shows that the texture is not upside down.
    EXPECT_THAT(Display::Screenshot().At(32, 8), IsColor(255, 0, 0));
    EXPECT_THAT(Display::Screenshot().At(32, 56), IsColor(0, 0, 255));

    // Draws with the given shader in place of the materials' own, but only where the tag matches,
    // so the red square comes out white.
    hidden->RenderWithShader(Shader::Find("Sprite"), "RenderType");
    EXPECT_THAT(hidden->TargetTexture->Read().At(8, 2), IsColor(255, 255, 255));
    EXPECT_THAT(hidden->TargetTexture->Read().At(8, 14), IsColor(0, 0, 0)) << "Its shader lacks the tag.";
}

TEST_F(RenderingTest, DrawsLinesAndFlares)
{
    const Ref<LineRenderer> line = Spawn<LineRenderer>();
    line->Points = {{-2, 0, 0}, {2, 0, 0}};
    line->Width = 2;
    line->Colors = {Color::Red, Color::Blue};
    line->Object()->SetPosition({0, 0, 4});
    // Halfway along, red and blue are nearly equal. Pixel 32 lies just right of the true centre,
    // which tips the mix a little towards blue.
    EXPECT_THAT(Middle(), IsColor(125, 0, 130, 6));
    line->SetEnabled(false);

    const Ref<LensFlare> flare = Spawn<LensFlare>();
    flare->Elements = {{.Offset = 1, .Size = Vec2(10), .Tint = Color::Green}};
    flare->Object()->SetPosition({1, 1, 4});
    // The flare stands up and to the right, yet its element at offset 1 colours the middle.
    EXPECT_THAT(Middle(), IsColor(0, 255, 0));
    // Behind the camera, a flare must vanish.
    flare->Object()->SetPosition({1, 1, -4});
    EXPECT_THAT(Middle(), IsColor(0, 0, 0));
}

TEST_F(RenderingTest, ABoundBatchDrawsTheFlaresWithItsFlareCameraAfterTheEffectsOfTheGameCamera)
{
    const Ref<LensFlare> flare = Spawn<LensFlare>();
    flare->Elements = {{.Offset = 1, .Size = Vec2(10), .Tint = Color::Green}};
    flare->Object()->SetPosition({1, 1, 4});
    const Ref<Camera> flareCamera = Spawn<Camera>();
    const Ref<LensFlareBatch> batch
        = SceneObject::Create("Batch", flareCamera->Object())->AddComponent<LensFlareBatch>();
    batch->GameCamera = _camera;
    batch->FlareCamera = flareCamera;
    batch->ForceRefresh();
    // Binding has set up the flare camera so that it neither wipes the picture below nor draws any
    // scene object.
    EXPECT_EQ(flareCamera->Clear, ClearMode::Nothing);
    EXPECT_EQ(flareCamera->CullingMask, 0);

    // The game camera's effect turns its white picture black, and the flare is added on top, untouched.
    _camera->BackgroundColor = Color::White;
    // Drawn before this effect, the flare would add green to white and be inverted to black along
    // with it. Green in the middle therefore proves the order.
    _camera->AddComponent<Negative>();
    EXPECT_THAT(Middle(), IsColor(0, 255, 0));
    flare->Object()->SetPosition({1, 1, -4});
    EXPECT_THAT(Middle(), IsColor(0, 0, 0));
    flare->Object()->SetPosition({1, 1, 4});
    batch->SetEnabled(false);
    EXPECT_THAT(Middle(), IsColor(0, 0, 0));
}

TEST_F(RenderingTest, EveryShaderOfTheContentCompiles)
{
    // Without any shader the loops below would pass without checking a thing.
    ASSERT_FALSE(Shader::All().empty());
    const std::vector<std::string_view> keywordSets[] = {
        {},
        {"JOINTED", "SHADOWS_ON", "FRESNEL_ON", "REFLECTION_ON", "EMISSIVE_ON", "TINT_ON"},
        {"CHR_FRESNEL_OFF", "CHR_SPECULAR_OFF", "CHR_EMISSIVE_OFF", "CHR_LIGHT_WRAP_OFF", "ENV_FOG_OFF",
            "ENV_EMISSIVE_OFF", "ENV_SPECULAR_OFF", "ENV_VERTEX_ANIMATION_OFF"},
    };
    for (const auto& keywords : keywordSets) {
        // Keywords stay on from one set to the next, so the last set is checked on top of the one
        // before.
        for (const std::string_view keyword : keywords)
            ShaderGlobals().EnableKeyword(keyword);
        for (const Ptr<Shader>& shader : Shader::All())
            EXPECT_TRUE(shader->IsSupported()) << shader->Name();
    }
}

TEST_F(RenderingTest, ABrokenShaderIsReportedOnce)
{
    // A mistake in a directive is found while the source is read and throws with its line. A
    // mistake in the shader code itself, as below, surfaces only when it is drawn.
    EXPECT_THAT(
        ThrownMessage([] { Shader("#vertex\n#blend wrongly", "a.shader"); }), testing::StartsWith("a.shader:2:"));

    const ExpectedError error("'broken' does not compile");
    AddSquare({0, 0, 2}, New<Material>(New<Shader>("#vertex\nvoid\n#fragment\nvoid", "broken.shader")));
    EXPECT_THAT(Middle(), IsColor(0, 0, 0));
    // A second drawing of the same scene must not report the error again.
    Display::DrawScene();
    EXPECT_EQ(error.Count(), 1);
}

TEST(TextureTest, AnAtlasKeepsEachSourceAndShrinksThemToFit)
{
    const std::vector<Ptr<Texture>> sources{
        New<Texture>(Bitmap(40, 20, {255, 0, 0, 255})), New<Texture>(Bitmap(30, 50, {0, 0, 255, 255}))};
    // At 256 both pictures fit as they are; at 32 neither 40 nor 50 pixels do, so they have to
    // shrink.
    for (const int maxSize : {256, 32}) {
        Texture atlas(1, 1);
        const std::vector<Rect> places = atlas.Pack(sources, 2, maxSize);
        EXPECT_LE(atlas.Width(), maxSize);
        EXPECT_FALSE(places[0].Overlaps(places[1]));
        // Goes through PNG and back, so the stored file is checked along with the packing.
        const Ptr<Texture> stored = Texture::Decode(atlas.EncodePng());
        for (size_t index = 0; index < sources.size(); ++index) {
            const glm::ivec2 center = places[index].Center() * Vec2(atlas.Size());
            // Places are fractions counted from the bottom, pixel rows count from the top, hence
            // the flip. Each source has a single colour, so its centre is enough to recognise it.
            EXPECT_EQ(stored->Pixels().At(center.x, atlas.Height() - center.y), sources[index]->Pixels().At(0, 0));
        }
    }
}

}  // namespace
}  // namespace engine
