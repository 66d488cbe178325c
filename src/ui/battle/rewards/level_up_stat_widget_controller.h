#pragma once

#include "client/data/tables/battle/stat_data.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Text;
}

namespace QEL::Client::Model {
class Character;
}

namespace UI {

class FXUIController;

/// One statistic that counts from its old value to its new one.
class LevelUpStatWidgetController : public Component {
public:
    /// As a row's colour: no background at all.
    static constexpr Color NoColor{0, 0, 0, 0};

    struct Config {
        std::string Id;
        int OldValue = 0;
        int NewValue = 0;
        bool Animate = false;
        Color RowColor = NoColor;
    };

    static void Describe(base::Type<LevelUpStatWidgetController>& type);

    void Set(const std::string& statID, int value, int newValue, bool animate, Color rowColor = NoColor);
    void Set(const StatInfo& statInfo, int value, int newValue, bool animate, Color rowColor = NoColor);
    void SetMight(const Ptr<QEL::Client::Model::Character>& before, const Ptr<QEL::Client::Model::Character>& after,
        bool animate);
    /// Shows the old value again.
    void ResetValue();
    void Replay(bool animate);
    /// Shows the old value, flashes, and then starts to count.
    Routine FlashAndCount();
    void HideChangeMarkers();

    Ref<engine::Text> Name;
    Ref<engine::Text> Value;
    Ref<engine::Text> NewValue;
    Ref<engine::Image> Icon;
    Ref<engine::Image> Background;
    Ref<engine::Animator> Animator;
    Ref<FXUIController> StatFX;

private:
    void ShowFinalValue();

    std::optional<Config> _lastStatInfo;
};

}  // namespace UI

using UI::LevelUpStatWidgetController;
