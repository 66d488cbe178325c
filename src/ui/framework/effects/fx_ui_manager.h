#pragma once

#include "base/list.h"
#include "base/ref.h"
#include "ui/framework/effects/fx_ui_types.h"

namespace UI {

class FXUIDestinationController;
class FXUIListener;
class FXUIOriginController;

/// Joins the effects of the screens: buttons to their listeners, and what flies to the counters that it flies to.
class FXUIManager : public base::Object {
public:
    struct ListenerConfig {
        std::string ID;
        Ref<FXUIListener> FxListener;
    };

    static Ptr<FXUIManager> Instance();

    void RegisterListener(const Ref<FXUIListener>& listener);
    void UnregisterListener(const Ref<FXUIListener>& listener);
    void BroadcastToListeners(std::string_view id, FXEventType type);

    void RegisterFlyingFX(const Ref<FXUIDestinationController>& destination)
    {
        _destControllers.AddUnique(destination);
    }
    /// Stops its effect too.
    void UnregisterFlyingFX(const Ref<FXUIDestinationController>& destination);
    /// To every destination of that type.
    void PlayFlyingFX(FXFlyingType type, const Ref<FXUIOriginController>& origin);
    bool IsFlyingFXPlaying() const;

private:
    List<ListenerConfig> _listenerConfigs;
    List<Ref<FXUIDestinationController>> _destControllers;
};

}  // namespace UI

using UI::FXUIManager;
