/*
 * Finds one template or scene, copies it without the components that need the game, and puts the
 * copy where it can be seen. The stored original stays at hand because its window component
 * decides whether the main UI is set up around the copy. Texts are loaded before anything enters
 * the scene, and the camera comes last, when it is known whether the content brought its own.
 */
#include "tools/drive/stage.h"

#include "base/error.h"
#include "base/text.h"
#include "base/type_info.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localization_manager.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/scene_loading.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/decoration.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "presentation/render/render_manager.h"
#include "ui/framework/windows/window_controller.h"

#include <fmt/core.h>

namespace drive {
namespace {

using namespace engine;

/// The game gets its texts from the server. English stands in for what is not translated.
void LoadTexts(std::string_view language)
{
    const Ref<LocalizationManager> manager = SceneObject::Create("Texts")->AddComponent<LocalizationManager>();
    // The fallback rests on this order: the chosen language goes in first, so an id has to keep
    // the text it got first.
    for (const std::string_view folder : {language, std::string_view(LocalizationManager::DEFAULT_LOCALE)}) {
        for (const ContentFile* file : ContentIndex::Files(fmt::format("texts/{}/", folder))) {
            for (const auto& [id, text] : file->Yaml().Members())
                manager->AddEntry(id, text.TextOr(""));
        }
    }
}

/// Takes an id as the game's code spells it, a file's path, or just the end of either.
const ContentFile& FindFile(std::string_view id)
{
    // Each prefix is taken off at most once, in this order, so "Content/Bundles/UI/Shop" becomes
    // "ui/shop".
    std::string key = base::ToLower(id);
    for (const std::string_view folder : {"content/", "bundles/", "resources/"}) {
        if (key.starts_with(folder))
            key.erase(0, folder.size());
    }
    if (const ContentFile* file = Content::Locate(key, typeid(SceneObject)))
        return *file;

    // The slash makes the match start at a whole name: "shop" finds "ui/shop.yaml" but not
    // "ui/workshop.yaml". Several matches end in an error that lists them.
    List<const ContentFile*> found = ContentIndex::Files({}, fmt::format("/{}.yaml", key));
    found.AddRange(ContentIndex::Files({}, fmt::format("/{}{}", key, SceneEnding)));
    if (found.Count() == 1)
        return *found.front();
    if (found.IsEmpty())
        throw base::Error(fmt::format("there is no template or scene \"{}\"", id));
    throw base::Error("which one? " + base::Join(found.Map(std::mem_fn(&ContentFile::Key)), ", "));
}

// Judged by namespace first; decorations and graphics stay even when they are defined outside the
// engine.
bool NeedsTheGame(const Ref<Component>& component)
{
    const bool isEngines = component->FindType()->QualifiedName().starts_with("engine::");
    return !isEngines && !component.Is<IDecoration>() && !component.Is<Graphic>();
}

Ref<SceneObject> Original(const ContentFile& file)
{
    return Content::As<SceneObject>(Content::Read(file.Key(), typeid(SceneObject)));
}

Ref<SceneObject> BareCopy(const Ref<SceneObject>& original)
{
    const Ref<SceneObject> copy = Clone(original);
    copy->SetName(original->Name());
    copy->SetActive(true);
    // Inactive children are stripped as well. The callers bring the copy into the scene only after
    // this.
    for (const Ref<Component>& component : copy->GetComponentsInChildren<Component>(IncludeInactive)) {
        if (NeedsTheGame(component))
            DestroyImmediate(component);
    }
    return copy;
}

bool NeedsCanvas(const Ref<SceneObject>& object)
{
    // With a canvas of its own, only an overlay without a scaler needs another around it.
    // Otherwise one graphic outside any canvas is enough, and an object without graphics needs
    // none.
    if (const Ref<Canvas> own = object->GetComponent<Canvas>())
        return own->Mode == CanvasMode::Overlay && !object->GetComponent<CanvasScaler>();
    return object->GetComponentsInChildren<Graphic>(IncludeInactive).Any([](const Ref<Graphic>& graphic) {
        return !Canvas::RootOf(graphic);
    });
}

/// Sets up the main UI, with the wood standing in for the game, and gives the layer for the window.
/// A popup, which is known by its frame, gets the dimmer behind it.
Ref<SceneObject> LayerFor(const Ref<WindowController>& window)
{
    const Ref<SceneObject> mainUI = BareCopy(Original(FindFile(ConstantsManager::CM::MAIN_UI_TEMPLATE)));
    mainUI->EnterScene();
    Instantiate("ui/kit/backdrop", mainUI->FindDescendant("ScreenLayer"));
    const Ref<SceneObject> dimmer = mainUI->FindDescendant("Dimmer");
    dimmer->SetActive(window->Object()->FindChild("Frame") != nullptr);
    dimmer->GetComponent<Graphic>()->SetAlpha(window->DimmerOpacity);
    return dimmer->Parent();
}

std::optional<Bounds> BoundsOf(const Ref<SceneObject>& object)
{
    List<Bounds> parts = object->GetComponentsInChildren<MeshRenderer>().Map(
        [](const Ref<MeshRenderer>& renderer) { return renderer->WorldBounds(); });
    for (const Ref<Canvas>& canvas : object->GetComponentsInChildren<Canvas>()) {
        if (canvas->Mode != CanvasMode::World)
            continue;
        for (const Vec3& corner : canvas->RectTransform()->WorldCorners())
            parts.Add({corner, {}});
    }
    if (parts.IsEmpty())
        return std::nullopt;
    // Starts from a real part, since an empty box would pull the origin into the result.
    Bounds all = parts.front();
    for (const Bounds& part : parts)
        all.Encapsulate(part);
    return all;
}

/// Figures face along z, so the camera goes round to their front. A canvas is read from behind its z axis.
void Frame(const Ref<Camera>& camera, const Ref<SceneObject>& subject)
{
    constexpr Vec3 FromTheFront{15, 155, 0};
    constexpr float Margin = 1.15f;
    constexpr float EffectSize = 4;

    // With nothing to measure, the camera frames a box of side 4 centred on Axis::Up.
    const Bounds bounds = BoundsOf(subject).value_or(Bounds{Axis::Up, Vec3(EffectSize)});
    const float radius = std::max({bounds.size.x, bounds.size.y, bounds.size.z}) / 2;
    // A sphere of this radius touches the edges of the view at radius / sin(half the angle).
    // Bounds of 2 by 4 by 2 in a 60 degree view give 1.15 * 2 / 0.5 = 4.6.
    const float distance = Margin * radius / std::sin(camera->FieldOfView / 2 * DegreesToRadians);
    const Ref<SceneObject> eye = camera->Object();
    // The rotation has to be set first, because the position is worked out from Forward.
    eye->SetRotation(subject->GetComponent<Canvas>() ? subject->Rotation() : Euler(FromTheFront));
    eye->SetPosition(bounds.center - eye->Forward() * distance);
    camera->FarClip = std::max(camera->FarClip, 2 * distance);
}

}  // namespace

void PutOnStage(std::string_view id, std::string_view language)
{
    LoadTexts(language);
    RenderManager::SetShaderKeyword("SHADOWS_ON", true);
    const ContentFile& file = FindFile(id);
    const Ref<SceneObject> original = Original(file);
    const Ref<SceneObject> subject = BareCopy(original);
    const bool isScene = file.Key().ends_with(SceneEnding);
    if (isScene)
        Scene::Active()->AdoptChildren(subject);
    else if (const Ref<WindowController> window = original->GetComponent<WindowController>())
        subject->EnterScene(LayerFor(window));
    else
        subject->EnterScene(NeedsCanvas(subject) ? Instantiate("ui/kit/canvas") : nullptr);

    // Checked after the subject has entered, so that a camera it brought counts. A scene without
    // one gets the stage camera unframed, where its template puts it.
    if (!Camera::All().empty())
        return;
    const Ref<Camera> camera = Instantiate<Camera>("stage/camera");
    if (!isScene)
        Frame(camera, subject);
}

}  // namespace drive
