#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/tables/store/gem_data.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;

/// Takes a gem out of its socket, for a fee.
class CharacterGemRemoveController : public WindowController {
public:
    static void Describe(base::Type<CharacterGemRemoveController>& type);

    void Init(const Ptr<Character>& hero, const Ptr<GemData>& gem, Action onRemove);
    /// Sees to the fee first.
    void RemoveGem();
    void RemoveSelectedGem();

    Ref<ButtonBaseController> RemoveButton;
    Ref<engine::Text> Cost;
    Ref<SceneObject> CardContainer;

private:
    Ptr<Character> _hero;
    Ptr<GemData> _gem;
    Action _onRemove;
};

}  // namespace UI
