#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/heroes/gems/character_gem_slot_controller.h"
#include "ui/screens/heroes/management/character_management_tab.h"

namespace UI {

/// The tab with a hero's gem sockets.
class CharacterManagementGemsController : public CharacterManagementTab, public IScrollViewDelegate {
public:
    static constexpr int SocketCount = 6;

    static void Describe(base::Type<CharacterManagementGemsController>& type);

    void OnClickInfo();
    /// Offers to remove the gem or, without one, to socket one.
    void OnSlotSelected(const Ptr<GemData>& gem);

    int CellCount() override { return _gemSlots.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<ScrollView> GemsView;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Show(const Ptr<Character>& hero) override;

    Action RefreshWithSound(std::string sound);

    List<GemSlotConfig> _gemSlots;
};

}  // namespace UI
