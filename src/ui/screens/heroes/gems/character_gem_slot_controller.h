#pragma once

#include "client/data/tables/store/gem_data.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class ButtonBaseController;

/// What one of a hero's sockets holds.
struct GemSlotConfig {
    Ptr<GemData> Gem;
    bool Unlocked = false;
    std::string LockText;
    /// The free socket that the guide points at: the first, so that its words and its finger name one.
    bool Guided = false;
};

/// A socket: filled, free or locked.
class CharacterGemSlotController : public ScrollViewCell {
public:
    /// A free socket gives no gem.
    using SelectAction = std::function<void(Ptr<GemData>)>;

    static void Describe(base::Type<CharacterGemSlotController>& type);

    void Init(const GemSlotConfig& config, SelectAction onSelect);
    void OnClickGemSlot() { _onSelect(_gem); }

    Ref<ButtonBaseController> Button;
    Ref<SceneObject> Available;
    Ref<SceneObject> Locked;
    Ref<engine::Text> LockText;
    Ref<SceneObject> Highlight;
    Ref<engine::Image> GemIcon;

private:
    Ptr<GemData> _gem;
    SelectAction _onSelect;
};

}  // namespace UI
