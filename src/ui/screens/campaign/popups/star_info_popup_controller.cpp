/*
 * Fills a popup with a node's star requirements, a timer for its drops, and two buttons that
 * replay its intro and outro dialogue. Init must run before the click handlers, because they read
 * the dialogue ids from the campaign data it keeps. Both buttons go through the same helpers, so
 * one rule for missing dialogues covers them.
 */
#include "ui/screens/campaign/popups/star_info_popup_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/screens/campaign/story.h"

namespace UI {
namespace {

using DialogueId = std::optional<std::string>;

bool IsNamed(const DialogueId& dialogue)
{
    return dialogue && !dialogue->empty();
}

// Two separate conditions apply: a missing or empty id hides the button altogether, while a
// dialogue that exists but has not been heard leaves it visible and disabled.
void OfferReplay(const Ref<ButtonBaseController>& button, const DialogueId& dialogue, bool heard)
{
    button->SetState(heard ? ButtonState::IDLE : ButtonState::DISABLED);
    button->Object()->SetActive(IsNamed(dialogue));
}

void Replay(const DialogueId& dialogue)
{
    // An absent id must not be dereferenced, so the check is repeated here rather than left to the
    // button's visibility.
    if (IsNamed(dialogue))
        Story::Play(*dialogue);
}

}  // namespace

void StarInfoPopupController::Describe(base::Type<StarInfoPopupController>& type)
{
    type.Base<WindowController>()
        .Field("Title", &StarInfoPopupController::Title)
        .Field("TurnsReqText", &StarInfoPopupController::TurnsReqText)
        .Field("HealthReqText", &StarInfoPopupController::HealthReqText)
        .Field("ResetTimer", &StarInfoPopupController::ResetTimer)
        .Field("IntroButton", &StarInfoPopupController::IntroButton)
        .Field("OutroButton", &StarInfoPopupController::OutroButton)
        .Method("OnClickIntro", &StarInfoPopupController::OnClickIntro)
        .Method("OnClickOutro", &StarInfoPopupController::OnClickOutro);
}

void StarInfoPopupController::Init(const Ptr<CampaignData>& data, const Ptr<Node>& node)
{
    _campaignData = data;
    Title->SetText(Localize(data->FriendlyName));
    TurnsReqText->SetText(Format(Localize("ID_2_2_5_STARDESCRIPTION_02"), data->TurnReqForStar));
    // The requirement is stored as a fraction and shown as a percentage: 0.5 becomes 50.
    HealthReqText->SetText(Format(Localize("ID_2_2_5_STARDESCRIPTION_03"), base::ToInt(data->HealthReqForStar * 100)));
    // With a free drop available there is nothing to wait for. Otherwise the timer gets ExpiresAt,
    // and HideTimer as its callback.
    if (node->IsFreeDropAvailable())
        HideTimer();
    else
        ResetTimer->Init(static_cast<double>(node->ExpiresAt), {this, &StarInfoPopupController::HideTimer}, false);
    OfferReplay(IntroButton, data->DialogIntro, node->IsCompleted());
    OfferReplay(OutroButton, data->DialogOutro, node->IsCompleted());
}

void StarInfoPopupController::HideTimer()
{
    ResetTimer->Object()->SetActive(false);
}

void StarInfoPopupController::OnClickIntro()
{
    Replay(_campaignData->DialogIntro);
}

void StarInfoPopupController::OnClickOutro()
{
    Replay(_campaignData->DialogOutro);
}

}  // namespace UI
