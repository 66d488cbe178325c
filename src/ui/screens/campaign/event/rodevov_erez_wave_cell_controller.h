#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/screens/campaign/event/rodevov_erez_main_controller.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}

namespace UI {

/// One wave on the road of Zudazov Ariv: its enemies, its number, its checkpoint prize and whether it is locked,
/// the one to fight, or won.
class RodevovErezWaveCellController : public ScrollViewCell {
public:
    using Action = std::function<void()>;
    using Config = RodevovErezMainController::WaveEntry;

    static constexpr auto ANIM_ACTIVE = "RainbowWaveActive";
    static constexpr auto ANIM_COMPLETE = "RainbowWaveComplete";
    static constexpr auto ANIM_LOCKED = "RainbowWaveLocked";
    static constexpr auto ANIM_COMPLETE_IMMEDIATE = "RainbowWaveCompleteImmediate";

    static void Describe(base::Type<RodevovErezWaveCellController>& type);

    void Init(const Config& config);
    /// Shows the wave being won. The callback runs once the clip has ended.
    void PlayCompleteAnimation(Action onComplete);

    Ref<SceneObject> EnemyContainer;
    Ref<engine::ClipPlayer> StateAnim;
    Ref<engine::Image> Icon;
    Ref<engine::Text> WaveText;
    Ref<engine::Text> RewardText;
    Ref<engine::Text> ModifierText;
    List<Ref<SceneObject>> AnimResetObjects;

private:
    void ShowEnemies();
    void ShowState();
    Routine PlayClip(std::string name, Action onComplete);

    Config _config;
};

}  // namespace UI

using UI::RodevovErezWaveCellController;
