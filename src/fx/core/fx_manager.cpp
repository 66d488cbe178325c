#include "fx/core/fx_manager.h"

#include "app/setup.h"
#include "base/keep.h"
#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/assets/instantiate.h"
#include "fx/core/fx_projectile.h"
#include "fx/events/fx_play_audio_event.h"
#include "fx/listeners/fx_message_listener.h"
#include "fx/tracks/fx_audio_track.h"
#include "fx/tracks/fx_ec_track.h"
#include "fx/tracks/fx_projectile_track.h"
#include "fx/tracks/screen/fx_lighting_track.h"
#include "fx/tracks/screen/fx_post_effect_track.h"

#include <filesystem>

REGISTER_TYPE(FXManager);

namespace {

constexpr auto ObjectName = "FXManager";
constexpr auto GeneralFolder = "EC";
constexpr auto MoveFolder = "Moves";
constexpr auto ProjectileFolder = "Projectiles";

std::string AssetId(std::string_view folder, std::string_view id)
{
    return fmt::format("fx_bundle/{}/{}{}", folder, id, engine::Content::TemplateExtension);
}

Ref<SceneObject> LoadTemplate(std::string_view assetId, AssetStorage storage)
{
    const Ref<AssetManager> assets = AssetManager::Instance();
    return assets ? assets->LoadAsset(assetId, storage) : nullptr;
}

Ptr<base::Object> FindLoaded(std::string_view assetId)
{
    const Ref<AssetManager> assets = AssetManager::Instance();
    return assets ? assets->GetLoadedAsset(assetId) : nullptr;
}

template<class Effect>
Ref<Effect> RootOf(const Ref<SceneObject>& prefab)
{
    return prefab ? prefab->GetComponent<Effect>() : nullptr;
}

template<class Effect>
Ref<Effect> CreateEffect(const Ref<SceneObject>& prefab, std::string_view id, const Ref<SceneObject>& target)
{
    const Ref<Effect> original = RootOf<Effect>(prefab);
    if (!original)
        return nullptr;
    const Ref<Effect> effect = Instantiate(original);
    effect->Object()->SetName(std::string(id));
    effect->targetEntity = target;
    effect->SerializeIn(id);
    effect->InitializeAssets(0);
    return effect;
}

/// Fills the event cache from the template itself, and loads the sounds that it plays.
void PrepareTemplate(const Ref<FXBase>& effect, std::string_view id)
{
    effect->SerializeIn(id);
    for (const Ref<FXAudioTrack>& track : effect->GetTracksOfType<FXAudioTrack>()) {
        for (const Ptr<FXPlayAudioEvent>& sound : track->GetEventsFromTrack<FXPlayAudioEvent>())
            LoadTemplate(sound->AssetId(), AssetStorage::TEMPORARY);
    }
}

/// Empty when the template is missing, and also when it was loaded before.
template<class Effect>
Ref<Effect> PreloadNew(std::string_view folder, std::string_view id)
{
    const std::string assetId = AssetId(folder, id);
    if (FindLoaded(assetId))
        return nullptr;
    const Ref<Effect> effect = RootOf<Effect>(LoadTemplate(assetId, AssetStorage::TEMPORARY));
    if (effect)
        PrepareTemplate(effect, id);
    return effect;
}

void PreloadNestedEffects(const Ref<FXBase>& effect)
{
    for (const Ref<FXECTrack>& track : effect->GetTracksOfType<FXECTrack>()) {
        if (track->SrcPrefab())
            PreloadNew<FX>(GeneralFolder, track->SrcPrefab()->Name());
    }
}

}  // namespace

Ref<FXManager> FXManager::Instance()
{
    if (!_instance) {
        const Ref<SceneObject> found = SceneObject::Find(ObjectName);
        _instance = (found ? found : SceneObject::Create(ObjectName))->GetOrAddComponent<FXManager>();
    }
    return _instance;
}

void FXManager::RefreshDatabase()
{
    ClearHitEntity();
    const Ref<AssetManager> assets = AssetManager::Instance();
    if (!Setup::fromMenu || !assets)
        return;

    fxDB.Clear();
    for (const std::string& name : assets->GetAssetNamesFromBundle("FX_bundle", engine::Content::TemplateExtension))
        fxDB.Set(std::filesystem::path(name).stem().string(), name);
    if (const Ptr<base::Json> messages = engine::Content::Load<base::Json>("DB/fxEventDB")) {
        for (const auto& [id, method] : messages->Members())
            messageIdDB.Set(id, method.AsText());
    }
}

std::string FXManager::EffectIdFor(std::string_view baseId, std::string_view uniqueMoveId) const
{
    const std::string own = fmt::format("{}_{}", baseId, uniqueMoveId);
    return DoesFXExist(own) ? own : fmt::format("{}_default", baseId);
}

Ref<FX> FXManager::LoadFX(std::string_view id, const Ref<SceneObject>& target, AssetStorage storage)
{
    return StartTracking(CreateEffect<FX>(LoadTemplate(AssetId(GeneralFolder, id), storage), id, target));
}

Ref<FX> FXManager::LoadFX(const Ref<SceneObject>& prefab, const Ref<SceneObject>& target, AssetStorage /*storage*/)
{
    return prefab ? StartTracking(CreateEffect<FX>(prefab, prefab->Name(), target)) : nullptr;
}

Ref<Move> FXManager::LoadMove(std::string_view id, const Ref<SceneObject>& target, AssetStorage storage)
{
    return CreateEffect<Move>(LoadTemplate(AssetId(MoveFolder, id), storage), id, target);
}

void FXManager::LoadFXAsync(
    std::string id, Ref<SceneObject> target, std::function<void(Ref<SceneObject>)> callback, AssetStorage storage)
{
    const auto onLoaded = [this, id, target, callback = std::move(callback)](const Ref<SceneObject>& prefab) {
        if (IsAlive())
            StartTracking(CreateEffect<FX>(prefab, id, target));
        if (callback)
            callback(prefab);
    };
    AssetManager::Instance()->LoadAsset(AssetId(GeneralFolder, id), Keep(this, onLoaded), storage);
}

void FXManager::PreloadFX(std::string_view id, AssetStorage /*storage*/)
{
    PreloadNew<FX>(GeneralFolder, id);
}

void FXManager::PreloadProjectile(std::string_view id, AssetStorage /*storage*/)
{
    if (const Ref<FXProjectile> projectile = PreloadNew<FXProjectile>(ProjectileFolder, id))
        PreloadNestedEffects(projectile);
}

Ref<Move> FXManager::PreloadMove(std::string_view id, AssetStorage storage)
{
    if (id.empty())
        return nullptr;
    const Ref<Move> move = PreloadNew<Move>(MoveFolder, id);
    if (!move)
        return RootOf<Move>(FindLoaded(AssetId(MoveFolder, id)).As<SceneObject>());

    PreloadNestedEffects(move);
    for (const Ref<FXProjectileTrack>& track : move->GetTracksOfType<FXProjectileTrack>()) {
        for (const Ref<SceneObject>& projectile : {track->hitProjectile, track->flightProjectile}) {
            if (projectile)
                PreloadProjectile(projectile->Name(), storage);
        }
    }
    return move;
}

Routine FXManager::PreloadFXAsync(std::string id, AssetStorage /*storage*/)
{
    const Ptr<bool> arrived = New<bool>(false);
    const auto onLoaded = [id, arrived](const Ref<SceneObject>& prefab) {
        *arrived = true;
        if (const Ref<FX> effect = RootOf<FX>(prefab))
            PrepareTemplate(effect, id);
    };
    AssetManager::Instance()->LoadAsset(AssetId(GeneralFolder, id), onLoaded, AssetStorage::TEMPORARY);
    while (!*arrived)
        co_await NextFrame();
}

void FXManager::StopFX(const Ref<FX>& fx)
{
    if (fx && activeFX.Contains(fx))
        fx->Stop();
}

List<Ptr<FXEvent>> FXManager::CloneEventList(const List<Ptr<FXEvent>>& list, const Ref<FXTrack>& owner) const
{
    return list.Map([&owner](const Ptr<FXEvent>& event) {
        const Ptr<FXEvent> copy = engine::CloneRecord(event);
        copy->parentTrack = owner;
        return copy;
    });
}

List<Ptr<FXEvent>> FXManager::CloneCachedEventList(std::string_view key, const Ref<FXTrack>& owner) const
{
    return CloneEventList(cachedEventList.At(key), owner);
}

void FXManager::RegisterHitEntity(const Ref<SceneObject>& hit)
{
    for (const Ref<SceneObject>& earlier : activeHitList) {
        const Ref<FXProjectile> impact = RootOf<FXProjectile>(earlier);
        if (!impact)
            continue;
        for (const Ref<FXTrack>& track : impact->fxTrackList) {
            if (track.Is<FXPostEffectTrack>() || track.Is<FXLightingTrack>())
                track->SetIsActive(false);
        }
    }
    activeHitList.AddUnique(hit);
}

void FXManager::RegisterAllMessageListeners()
{
    activeMessageList = engine::FindComponents<FXMessageListener>();
}

void FXManager::BroadMessageToAllListeners(std::string_view id, std::string userData)
{
    if (!messageIdDB.Contains(id))
        return;
    const std::string method = messageIdDB.At(id);
    for (const Ref<FXMessageListener>& listener : List(activeMessageList)) {
        if (listener)
            listener->SendMessage(method, userData);
    }
}

void FXManager::OnCreated()
{
    _instance = this;
    RefreshDatabase();
}

void FXManager::Tick()
{
    if (!Setup::fromMenu)
        return;
    // By index, because an effect may start others.
    for (int index = 0; index < activeFX.Count(); ++index) {
        if (const Ref<FX> fx = activeFX[index])
            fx->UpdateState(engine::Time::Delta());
    }
    activeFX.RemoveAll([](const Ref<FX>& fx) { return !fx; });
}

void FXManager::OnDestroyed()
{
    if (_instance != this)
        return;
    fxDB.Clear();
    messageIdDB.Clear();
    _instance = nullptr;
}

Ref<FX> FXManager::StartTracking(const Ref<FX>& fx)
{
    if (fx)
        activeFX.Add(fx);
    return fx;
}
