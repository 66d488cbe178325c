#pragma once

#include "base/event.h"
#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace UI {

class ButtonBaseController;

/// A hero's portrait, which selects that hero. The node popup uses the hero strip instead for now.
class CampaignCharacterButtonController : public Component {
public:
    static void Describe(base::Type<CampaignCharacterButtonController>& type);

    void Init(const Ptr<Character>& hero, Delegate<> onSelect);
    void OnClick();

    Ref<engine::Image> Icon;
    Ref<ButtonBaseController> Button;

private:
    std::string _heroId;
    Delegate<> _onSelect;
};

}  // namespace UI
