#pragma once

#include "client/data/model/store/product.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"

namespace engine {
class Image;
class Sprite;
}

namespace UI {

/// The page of the message of the day that tells a piece of news, under a picture from the server.
class EventMessageBundleView : public Component {
public:
    static void Describe(base::Type<EventMessageBundleView>& type);

    /// The entry's texts are the news itself, and no ids.
    void Init(const Ptr<Product>& product, const Delegate<>& onTimerEnd);

protected:
    void OnDisabled() override { StopAllRoutines(); }

private:
    void LoadPicture(const std::string& name);
    void OnPictureLoaded(const Ptr<engine::Sprite>& picture);
    Routine FadeIn();

    Ref<engine::Image> _EventImage;
    Ref<engine::Text> _EventTitle;
    Ref<engine::Text> _EventDesc;
    Ref<TimerWidgetController> _Timer;

    Ptr<Product> _product;
};

}  // namespace UI
