#pragma once

#include "core/asset_manager.h"
#include "fx/core/fx.h"
#include "fx/core/move.h"

class FXMessageListener;

/// Loads and preloads every effect, advances the general ones, and carries their broadcasts into the scene.
/// It goes with its scene, and the next use makes a new one.
class FXManager : public Component {
public:
    static Ref<FXManager> Instance();
    /// The manager if there is one, for code that runs while the scene is torn down.
    static Ref<FXManager> Existing() { return _instance; }

    void Initialize() {}
    void RefreshDatabase();
    bool DoesFXExist(std::string_view id) const { return fxDB.Contains(id); }
    /// The figure's own form of a general effect, such as "ec_death_lion", or else "ec_death_default".
    std::string EffectIdFor(std::string_view baseId, std::string_view uniqueMoveId) const;

    /// These give an effect that is ready but does not play yet, or nothing when there is no such template.
    Ref<FX> LoadFX(std::string_view id, const Ref<SceneObject>& target, AssetStorage storage);
    Ref<FX> LoadFX(const Ref<SceneObject>& prefab, const Ref<SceneObject>& target, AssetStorage storage);
    Ref<Move> LoadMove(std::string_view id, const Ref<SceneObject>& target, AssetStorage storage);
    /// The callback gets the template, not the instance.
    void LoadFXAsync(
        std::string id, Ref<SceneObject> target, std::function<void(Ref<SceneObject>)> callback, AssetStorage storage);

    /// These load a template with all that it plays, and read its events. Whatever the storage, that lasts one scene.
    void PreloadFX(std::string_view id, AssetStorage storage);
    void PreloadProjectile(std::string_view id, AssetStorage storage);
    /// Gives the template's own `Move`.
    Ref<Move> PreloadMove(std::string_view id, AssetStorage storage);
    Routine PreloadFXAsync(std::string id, AssetStorage storage);

    void StopFX(const Ref<FX>& fx);

    void ClearCachedEvents() { cachedEventList.Clear(); }
    List<Ptr<FXEvent>> CloneEventList(const List<Ptr<FXEvent>>& list, const Ref<FXTrack>& owner) const;
    List<Ptr<FXEvent>> CloneCachedEventList(std::string_view key, const Ref<FXTrack>& owner) const;

    /// Only the newest impact drives the screen's post effects and lighting.
    void RegisterHitEntity(const Ref<SceneObject>& hit);
    void UnRegisterHitEntity(const Ref<SceneObject>& hit) { activeHitList.Remove(hit); }
    void ClearHitEntity() { activeHitList.Clear(); }

    void RegisterMessageListener(const Ref<FXMessageListener>& listener) { activeMessageList.AddUnique(listener); }
    void UnRegisterMessageListener(const Ref<FXMessageListener>& listener) { activeMessageList.Remove(listener); }
    void RegisterAllMessageListeners();
    void ClearMessageEntity() { activeMessageList.Clear(); }
    /// Calls the method that "DB/fxEventDB" gives for the id on the object of every listener.
    void BroadMessageToAllListeners(std::string_view id, std::string userData);
    void SendMessageToListener(const Ref<SceneObject>& object, std::string_view name) { object->SendMessage(name); }

    /// The events of each track as they were read, by the effect's id, "_" and the track's index.
    OrderedMap<std::string, List<Ptr<FXEvent>>> cachedEventList;

protected:
    void OnCreated() override;
    void Tick() override;
    void OnDestroyed() override;

private:
    static inline Ref<FXManager> _instance;
    /// The full name of each template in the bundle, by its file's name.
    static inline OrderedMap<std::string, std::string> fxDB;
    /// The listeners' method for each message id.
    static inline OrderedMap<std::string, std::string> messageIdDB;

    Ref<FX> StartTracking(const Ref<FX>& fx);

    List<Ref<FX>> activeFX;
    List<Ref<SceneObject>> activeHitList;
    List<Ref<FXMessageListener>> activeMessageList;
};
