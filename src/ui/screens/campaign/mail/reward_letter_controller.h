#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/campaign/mail/letter_controller.h"

namespace UI {

class ButtonBaseController;

/// A letter with items. It stays open after the claim, with each of them ticked.
class RewardLetterController : public LetterController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<RewardLetterController>& type);

    void Init(const Ptr<Gift>& gift, ClaimAction claimAction) override;
    void ClaimGift();

    int CellCount() override { return _giftItems.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> ScrollView;
    Ref<ButtonBaseController> ClaimButton;

private:
    void OnItemsClaimed();

    List<Ptr<IConsumable>> _giftItems;
    bool _itemsClaimed = false;
};

}  // namespace UI

using UI::RewardLetterController;
