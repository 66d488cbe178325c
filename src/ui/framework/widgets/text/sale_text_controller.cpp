/*
 * Shows a price either in one plain label or in a sale object with an old and a new price, and
 * switches between the two by whether a sale text was given.
 */
#include "ui/framework/widgets/text/sale_text_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace UI {

void SaleTextController::Describe(base::Type<SaleTextController>& type)
{
    type.Base<Component>()
        .Field("DefaultText", &SaleTextController::DefaultText)
        .Field("OnSaleObject", &SaleTextController::OnSaleObject)
        .Field("OriginalText", &SaleTextController::OriginalText)
        .Field("SaleText", &SaleTextController::SaleText);
}

void SaleTextController::SetText(const std::string& originalText, const std::string& saleText)
{
    // `SetText("500", "250")` puts 500 in `OriginalText` and 250 in `SaleText`. `SetText("500")`
    // writes `DefaultText` alone.
    const bool isOnSale = !saleText.empty();
    DefaultText->Object()->SetActive(!isOnSale);
    OnSaleObject->SetActive(isOnSale);
    (isOnSale ? OriginalText : DefaultText)->SetText(originalText);
    if (isOnSale)
        SaleText->SetText(saleText);
}

void SaleTextController::Toggle(bool on)
{
    DefaultText->Object()->SetActive(on);
    OnSaleObject->SetActive(on);
}

}  // namespace UI
