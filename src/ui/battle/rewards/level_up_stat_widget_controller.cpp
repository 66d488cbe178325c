/*
 * Shows one statistic and counts its value from old to new. Set stores its arguments in
 * _lastStatInfo, and ResetValue, Replay and ShowFinalValue work from that record. FlashAndCount
 * joins them: it puts the old value back, waits for the flash and then replays the change with a
 * count. Set therefore has to come first, or there is nothing to replay.
 */
#include "ui/battle/rewards/level_up_stat_widget_controller.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/rules/might.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/model/heroes/character.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/widgets/text/rich_text_extension.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;

// The duration does not depend on the gain, so 5 points take as long as 500.
constexpr float CountSeconds = 1;

}  // namespace

void LevelUpStatWidgetController::Describe(base::Type<LevelUpStatWidgetController>& type)
{
    using Self = LevelUpStatWidgetController;
    type.Base<Component>()
        .Field("Name", &Self::Name)
        .Field("Value", &Self::Value)
        .Field("NewValue", &Self::NewValue)
        .Field("Icon", &Self::Icon)
        .Field("Background", &Self::Background)
        .Field("Animator", &Self::Animator)
        .OptionalField("StatFX", &Self::StatFX);
}

void LevelUpStatWidgetController::Set(const std::string& statID, int value, int newValue, bool animate, Color rowColor)
{
    // A count that is still running would go on writing to Value over the new content.
    RichTextExtension::StopAnimation(Value);
    // Stored before anything is shown, because ShowFinalValue reads the record and not the
    // arguments.
    _lastStatInfo = Config{statID, value, newValue, animate, rowColor};

    // The ID is put in upper case for the text and in lower case for the icon: "might" gives
    // ID_STAT_MIGHT and icon_stat_might.
    Name->SetText(Localize("ID_STAT_" + base::ToUpper(statID)));
    NewValue->SetText("");
    Icon->SetSprite(UIManager::LoadSprite("UI/CommonIcons/Stats/icon_stat_" + base::ToLower(statID)));
    Background->SetEnabled(rowColor != NoColor);
    Background->SetColor(rowColor);

    // An unchanged value skips the count, and with it StatFX, even when animation is asked for.
    if (!animate || value == newValue)
        return ShowFinalValue();

    const auto onCounted = WhileAlive(this, [this] {
        ShowFinalValue();
        if (StatFX)
            StatFX->PlayEC();
    });
    Value->SetText(std::to_string(value));
    RichTextExtension::Animate(Value, value, newValue, onCounted, CountSeconds);
}

// Description serves as the ID here, so it has to match the names of the texts and icons.
void LevelUpStatWidgetController::Set(const StatInfo& statInfo, int value, int newValue, bool animate, Color rowColor)
{
    Set(statInfo.Description, value, newValue, animate, rowColor);
}

// Each might is calculated with that hero's own evolution. No row colour is passed, so the
// background is switched off.
void LevelUpStatWidgetController::SetMight(const Ptr<Character>& before, const Ptr<Character>& after, bool animate)
{
    Set("might", GameplayUtility::CalculateActorMight(before, before->Evolution),
        GameplayUtility::CalculateActorMight(after, after->Evolution), animate);
}

void LevelUpStatWidgetController::ShowFinalValue()
{
    // Only a gain gets a suffix: 120 to 135 shows 135 with a delta of 15, while 135 to 120 shows a
    // plain 120.
    const int gain = _lastStatInfo->NewValue - _lastStatInfo->OldValue;
    Value->SetText(
        std::to_string(_lastStatInfo->NewValue) + (gain > 0 ? Format(CM::INLINE_POSITIVE_DELTA_FORMAT, gain) : ""));
}

void LevelUpStatWidgetController::ResetValue()
{
    RichTextExtension::StopAnimation(Value);
    if (_lastStatInfo)
        Value->SetText(std::to_string(_lastStatInfo->OldValue));
}

void LevelUpStatWidgetController::Replay(bool animate)
{
    // Works on a copy, because Set takes the ID by reference and assigns _lastStatInfo while it
    // still uses that ID.
    if (const std::optional<Config> last = _lastStatInfo)
        Set(last->Id, last->OldValue, last->NewValue, animate, last->RowColor);
}

// Waits for the flash but not for the count, so a caller that awaits this goes on while the number
// is still running.
Routine LevelUpStatWidgetController::FlashAndCount()
{
    ResetValue();
    co_await AnimatorExtension::TriggerWithCallback(Animator, CM::TRIGGER_PLAY);
    Replay(true);
}

// Finds the markers by their names in the template and skips those that are absent. A marker
// renamed there would simply stay visible.
void LevelUpStatWidgetController::HideChangeMarkers()
{
    for (const std::string_view name : {"IconArrow", "TextNumbersDelta", "Flash"}) {
        if (const Ref<SceneObject> marker = Object()->FindDescendant(name))
            marker->SetActive(false);
    }
}

}  // namespace UI
