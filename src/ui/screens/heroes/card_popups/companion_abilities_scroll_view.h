/*
 * Declares the list of companion abilities, which acts as the delegate of its own scroll view and
 * answers its questions about count, template and content.
 */
#pragma once

#include "client/data/model/heroes/companion.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

class ActorController;

namespace UI {

/// Lists a companion's abilities. Once filled, it keeps its list.
class CompanionAbilitiesScrollView : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<CompanionAbilitiesScrollView>& type);

    void Init(const Ref<ActorController>& actor);
    void Init(const Ptr<Companion>& companion);

    int CellCount() override { return _companionAbilities.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

protected:
    void OnCreated() override { _ScrollView->SetDelegate(this); }

private:
    Ref<ScrollView> _ScrollView;
    // Backs both CellCount and SetCell, so a change to it needs SetDirty on the view.
    List<Ptr<Ability>> _companionAbilities;
};

}  // namespace UI
