#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

/// A price, either plain or as an old one beside a new one.
class SaleTextController : public Component {
public:
    static void Describe(base::Type<SaleTextController>& type);

    /// Without a sale text it shows the plain price.
    void SetText(const std::string& originalText, const std::string& saleText = {});
    /// Shows or hides both forms together, so a `SetText` must follow a show.
    void Toggle(bool on);

    Ref<engine::Text> DefaultText;
    Ref<SceneObject> OnSaleObject;
    Ref<engine::Text> OriginalText;
    Ref<engine::Text> SaleText;
};

}  // namespace UI

using UI::SaleTextController;
