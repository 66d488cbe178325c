#include "fx/core/fx_globals.h"

#include "app/setup.h"
#include "battle/flow/battle_manager.h"
#include "engine/assets/layers.h"
#include "engine/render/renderer.h"
#include "presentation/render/render_globals.h"
#include "presentation/render/render_manager.h"

namespace FXGlobals {

bool InGameProper()
{
    return Setup::fromMenu && !editMode;
}

bool InPlayerMatch()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    return battle && battle->IsPVP();
}

Ptr<RenderProfile> Profile()
{
    const Ref<RenderManager> renderer = RenderManager::Instance();
    return Setup::fromMenu && renderer ? renderer->ActiveProfile() : nullptr;
}

void ClearSceneOverrides()
{
    const Ref<RenderGlobals> globals = RenderGlobals::Instance();
    if (!globals)
        return;
    globals->GlobalVertexLightMixer.ClearOverrideMixes();
    globals->VignetteMixer.ClearOverrideMixes();
    globals->BloomMixer.ClearOverrideMixes();
    globals->DistortionMixer.ClearOverrideMixes();
}

Ref<SceneObject> FindLocator(std::string_view name)
{
    return SceneObject::Find(fmt::format("{}/stage0/{}", MOVELAYOUTID, name));
}

void MoveToCharacterLayer(const Ref<SceneObject>& root)
{
    const int layer = engine::LayerNamed("Character").value_or(0);
    for (const Ref<engine::Renderer>& renderer : root->GetComponentsInChildren<engine::Renderer>(IncludeInactive))
        renderer->Object()->SetLayer(layer);
}

}  // namespace FXGlobals
