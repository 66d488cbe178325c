/*
 * A window that lists gifts by acting as the delegate of its scroll view. The view takes its cell
 * count straight from the gift list, so a change to the list has to be followed by a refresh of
 * the view. Claims report back through callbacks, of which the one for failure is optional.
 */
#pragma once

#include "client/data/model/store/gift.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// Lists the player's gifts, and claims them for the letters that it opens.
class MailboxController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<MailboxController>& type);

    void Refresh() override;
    void OpenDailyMessage();
    void OpenDailyLogin();
    void ClaimMessage(const Ptr<Gift>& gift, Action onClaimed, Action onFailed = {});

    int CellCount() override { return _gifts.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> ScrollView;
    Ref<SceneObject> NoMailObject;

private:
    void OnCreated() override;
    void OnClaimed(const Ptr<Gift>& gift, const Action& onClaimed);
    void FinishClaim(const Action& onClaimed);
    void ShowGifts();

    List<Ptr<Gift>> _gifts;
};

}  // namespace UI

using UI::MailboxController;
