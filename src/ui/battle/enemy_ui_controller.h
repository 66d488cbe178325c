/*
 * Declares a scene component that is given one actor by `Init` and takes outputs and callouts
 * through separate calls. The actor and output classes are only forward-declared, since they
 * appear here just as `Ref` and `Ptr` arguments.
 */
#pragma once

#include "battle/actors/callout_info.h"
#include "engine/scene/component.h"

class ActorController;
class OutputData;

namespace UI {

/// The bar that floats over a companion or an enemy.
class EnemyUIController : public Component {
public:
    void Init(const Ref<ActorController>& actor);
    void ToggleDisplay(bool on);
    void ToggleBar(bool on);
    void ToggleGroundReticle(bool on);
    void MarkDirty();
    void ShowInfoPopup();
    void OnActorOutputInfo(const Ptr<OutputData>& output);
    void OnActorCalloutInfo(const Ptr<CalloutInfo>& callout);
    void OnActorCalloutInfo(const std::string& text);

    Ref<SceneObject> SelectArrow;
};

}  // namespace UI
