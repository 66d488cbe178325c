/*
 * Writes an achievement's description into the title and its rewards into a single body string,
 * made of a fixed sentence followed by one icon and quantity pair per reward.
 */
#include "ui/screens/campaign/quests/achievements_unlocked_popup_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "engine/ui/text.h"

namespace UI {

void AchievementsUnlockedPopupController::Describe(base::Type<AchievementsUnlockedPopupController>& type)
{
    using Self = AchievementsUnlockedPopupController;
    type.Base<WindowController>()
        .Field("Title", &Self::Title)
        .OptionalField("Progress", &Self::Progress)
        .OptionalField("Percentage", &Self::Percentage)
        .Field("Body", &Self::Body)
        .OptionalField("ProgressBar", &Self::ProgressBar)
        .Method("OpenAchievements", &Self::OpenAchievements);
}

void AchievementsUnlockedPopupController::Init(const Ptr<AchievementData>& data)
{
    Title->SetText(data->Description);
    std::string body = "This is just a grey box but here are the rewards you got: ";
    // Rewards with icons a and b and quantities 100 and 5 add "a*100 b*5 ". Without rewards only
    // the fixed sentence is shown.
    for (const Ptr<IConsumable>& reward : data->Rewards())
        body += Format("{0}*{1} ", reward->GetIcon(), reward->GetQuantity());
    Body->SetText(body);
}

}  // namespace UI
