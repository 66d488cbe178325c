#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/heroes/management/character_management_tab.h"

namespace UI {

/// The tab that picks one of a hero's skins. The figure on the stage does not change with it.
class CharacterManagementSkinsController : public CharacterManagementTab, public IScrollViewDelegate {
public:
    struct SkinConfig {
        std::string SkinId;
        bool Selected = false;
    };

    static void Describe(base::Type<CharacterManagementSkinsController>& type);

    void OnSkinSelected(const std::string& skinId);

    int CellCount() override { return _skins.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<ScrollView> SkinsScrollView;

private:
    void OnCreated() override;
    void Show(const Ptr<Character>& hero) override;

    List<SkinConfig> _skins;
};

}  // namespace UI
