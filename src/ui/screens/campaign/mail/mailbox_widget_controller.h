#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/screens/campaign/mail/claim_action.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// One gift in the mailbox. A tap opens the window for its kind.
class MailboxWidgetController : public ScrollViewCell {
public:
    static void Describe(base::Type<MailboxWidgetController>& type);

    /// Writes the subject and the sender into a gift of results, which comes without them.
    void Init(const Ptr<Gift>& gift, ClaimAction claimAction);
    void OnOpenMessage();

    Ref<engine::Text> SubjectLabel;
    Ref<engine::Text> DateLabel;
    Ref<engine::Text> FromLabel;
    Ref<engine::Image> MailIcon;
    Ref<SceneObject> NewBadge;

private:
    Ptr<Gift> _gift;
    ClaimAction _claimAction;
};

}  // namespace UI

using UI::MailboxWidgetController;
