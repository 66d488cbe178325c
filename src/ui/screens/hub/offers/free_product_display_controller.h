#pragma once

#include "client/data/model/store/product.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"

namespace UI {

/// Shows when a gacha box is free again, and leads to the gacha once it is.
class FreeProductDisplayController : public Component {
public:
    enum class Type { GACHA_BRONZE, GACHA_SILVER };

    static void Describe(base::Type<FreeProductDisplayController>& type);

    void Init(Type type);
    void OnClickClaim();

    Ref<SceneObject> CooldownGroup;
    Ref<SceneObject> ClaimGroup;
    Ref<TimerWidgetController> TimerController;

private:
    void RefreshDisplay();
    void OnExpire();

    Ptr<Product> _product;
};

}  // namespace UI
