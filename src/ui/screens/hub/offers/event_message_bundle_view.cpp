/*
 * Fills a page with a message: title, description, timer and a picture that may have to be
 * downloaded. Init stores the product before it starts the download, because the callback compares
 * the product it was made for with the one shown by then. OnPictureLoaded then hides, shows or
 * fades in the picture.
 */
#include "ui/screens/hub/offers/event_message_bundle_view.h"

#include "app/images/download_manager.h"
#include "base/type.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/hub/store/product_display.h"

namespace UI {
namespace {

// A fade from nothing to full takes half a second.
constexpr float FadePerSecond = 2;

}  // namespace

void EventMessageBundleView::Describe(base::Type<EventMessageBundleView>& type)
{
    type.Base<Component>()
        .Field("_EventImage", &EventMessageBundleView::_EventImage)
        .Field("_EventTitle", &EventMessageBundleView::_EventTitle)
        .Field("_EventDesc", &EventMessageBundleView::_EventDesc)
        .Field("_Timer", &EventMessageBundleView::_Timer);
}

void EventMessageBundleView::Init(const Ptr<Product>& product, const Delegate<>& onTimerEnd)
{
    _product = product;
    const Ptr<CatalogData> entry = ProductDisplay::EntryOf(product);
    _EventTitle->SetText(entry->FriendlyName);
    _EventDesc->SetText(entry->FriendlyDesc);
    LoadPicture(entry->Icon);
    ProductDisplay::ShowOfferTimer(product, _Timer, onTimerEnd);
}

void EventMessageBundleView::LoadPicture(const std::string& name)
{
    // A product without an icon gets the generic picture at once, with no download and no fade.
    if (name.empty()) {
        _EventImage->SetSprite(UIManager::LoadSprite("UI/CommonIcons/Events/icon_genericevent"));
        return _EventImage->SetColor(Color::White);
    }
    // The player may have turned to another message by the time that it arrives.
    const Delegate<Ptr<engine::Sprite>> show(this, [this, product = _product](const Ptr<engine::Sprite>& picture) {
        if (_product->ID == product->ID)
            OnPictureLoaded(picture);
    });
    DownloadManager::Instance()->DownloadTextureToSprite(name + ".jpg", show);
}

void EventMessageBundleView::OnPictureLoaded(const Ptr<engine::Sprite>& picture)
{
    _EventImage->SetSprite(picture);
    // Only a transparent image in an active view is faded in; otherwise a loaded picture is shown
    // at full opacity.
    if (!picture)
        _EventImage->SetAlpha(0);  // Without a sprite it would be a white rectangle.
    else if (_EventImage->GetColor().a != 0 || !Object()->IsActiveInHierarchy())
        _EventImage->SetColor(Color::White);
    else
        StartRoutine(FadeIn());
}

Routine EventMessageBundleView::FadeIn()
{
    for (float alpha = 0; alpha < 1; alpha += FadePerSecond * engine::Time::Delta()) {
        _EventImage->SetAlpha(alpha);
        co_await NextFrame();
    }
    // The loop ends without setting full opacity: with frames of a quarter second it sets 0 and
    // 0.5, and this line does the rest.
    _EventImage->SetColor(Color::White);
}

}  // namespace UI
