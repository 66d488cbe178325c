#pragma once

#include "ui/framework/windows/window_controller.h"
#include "ui/screens/campaign/mail/claim_action.h"

namespace engine {
class Text;
}

namespace UI {

class FXUIController;

/// A letter without items. Claiming it takes it out of the mailbox.
class LetterController : public WindowController {
public:
    static void Describe(base::Type<LetterController>& type);

    virtual void Init(const Ptr<Gift>& gift, ClaimAction claimAction);
    void OnClaimGift();

    Ref<engine::Text> SubjectLabel;
    Ref<engine::Text> MessageLabel;
    Ref<FXUIController> ClaimParticle;

protected:
    void PlayClaimEffect() const;

    Ptr<Gift> _gift;
    ClaimAction _claimAction;
};

}  // namespace UI

using UI::LetterController;
