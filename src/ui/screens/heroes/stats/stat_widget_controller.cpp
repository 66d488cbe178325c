/*
 * Fills one row with a statistic's name, icon, background and value. The name's text id and the
 * icon's path are both built from `StatInfo::Description`, in upper and lower case, so a change to
 * that string moves both. The value is set at once, or counted up from `PreviousValue`.
 */
#include "ui/screens/heroes/stats/stat_widget_controller.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/text.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/text/rich_text_extension.h"

namespace UI {
namespace {

constexpr float CountSeconds = 1;
constexpr float CountDelay = 1;

}  // namespace

void StatWidgetController::Describe(base::Type<StatWidgetController>& type)
{
    type.Base<Component>()
        .Field("Name", &StatWidgetController::Name)
        .Field("Value", &StatWidgetController::Value)
        .Field("Icon", &StatWidgetController::Icon)
        .Field("Background", &StatWidgetController::Background);
}

std::string StatWidgetController::NameId(const StatInfo& statInfo)
{
    // A description of `Armor` gives `ID_STAT_ARMOR`.
    return "ID_STAT_" + base::ToUpper(statInfo.Description);
}

Ptr<engine::Sprite> StatWidgetController::IconOf(const StatInfo& statInfo)
{
    return UIManager::LoadSprite("UI/CommonIcons/Stats/icon_stat_" + base::ToLower(statInfo.Description));
}

void StatWidgetController::Set(const Ptr<StatInfo>& statInfo, int value, int delta, const Options& options)
{
    Name->SetText(Localize(NameId(*statInfo)));
    Icon->SetSprite(IconOf(*statInfo));
    Background->SetColor(options.RowColor);
    Background->SetEnabled(options.RowColor != Color{0, 0, 0, 0});

    // Only a positive delta is shown; zero or a negative one leaves the bare value.
    const std::string text = std::to_string(value) + (delta > 0 ? Format(options.DeltaFormat, delta) : "");
    if (!options.Animate || options.PreviousValue == value)
        return Value->SetText(text);
    // The old number stands during the delay; the callback then sets the full text, because the
    // count covers only the number and not the delta.
    Value->SetText(std::to_string(options.PreviousValue));
    RichTextExtension::Animate(Value, options.PreviousValue, value,
        WhileAlive(this, [this, text] { Value->SetText(text); }), CountSeconds, CountDelay);
}

}  // namespace UI
