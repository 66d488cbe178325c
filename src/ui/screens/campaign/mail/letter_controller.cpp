/*
 * Shows a letter's subject and message and lets the player claim it through an action supplied by
 * the caller. The letter does not talk to the server itself.
 */
#include "ui/screens/campaign/mail/letter_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace UI {

void LetterController::Describe(base::Type<LetterController>& type)
{
    type.Base<WindowController>()
        .Field("SubjectLabel", &LetterController::SubjectLabel)
        .Field("MessageLabel", &LetterController::MessageLabel)
        .OptionalField("ClaimParticle", &LetterController::ClaimParticle)
        .Method("OnClaimGift", &LetterController::OnClaimGift);
}

void LetterController::Init(const Ptr<Gift>& gift, ClaimAction claimAction)
{
    _gift = gift;
    _claimAction = std::move(claimAction);
    SubjectLabel->SetText(gift->Subject);
    MessageLabel->SetText(gift->Message);
}

void LetterController::OnClaimGift()
{
    // Calling an empty std::function would throw, and a press during closing must not claim again.
    if (!_claimAction || IsClosing())
        return;
    PlayClaimEffect();
    // The claim may finish after the window is gone, so the close is guarded. The failure action
    // is empty, which leaves the letter open.
    _claimAction(_gift, WhileAlive(this, [this] { Close(); }), {});
}

void LetterController::PlayClaimEffect() const
{
    // The particle is optional, and without it the sound is skipped too.
    if (!ClaimParticle)
        return;
    AudioManager::PlaySound("ui_fx_progress_bar_end");
    ClaimParticle->PlayParticle(0);
}

}  // namespace UI
