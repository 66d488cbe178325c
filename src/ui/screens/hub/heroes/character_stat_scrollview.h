/*
 * Declares a component that is both the list of a fighter's effects and the delegate of the scroll
 * view that draws it, answering the view from rows it has prepared beforehand.
 */
#pragma once

#include "client/data/tables/battle/family_data.h"
#include "engine/scene/component.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

class ActiveProperty;
class ActorController;

namespace UI {

/// Lists the effects on a fighter.
class CharacterStatScrollview : public Component, public IScrollViewDelegate {
public:
    struct StatusConfig {
        // The leading `::` is needed because the member has the same name as its type.
        Ptr<::FamilyData> FamilyData;
        /// The turns that are left; 0 or less shows no number.
        int Cooldown = 0;
    };

    static void Describe(base::Type<CharacterStatScrollview>& type);

    // Only stores the fighter; the rows change at the next UpdateStatus.
    void SetActorController(const Ref<ActorController>& actor) { _character = actor; }
    void UpdateStatus();

    int CellCount() override { return _statusConfigs.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> ScrollView;
    Ref<SceneObject> NoStatsEffectsMessage;

protected:
    // Hooks up the view on creation, so it can ask for rows from then on.
    void OnCreated() override { ScrollView->SetDelegate(this); }

private:
    void AddRow(const ActiveProperty& effect, int expiryTurn);

    // A row's position here is also the index of its cell.
    List<StatusConfig> _statusConfigs;
    Ref<ActorController> _character;
};

}  // namespace UI

using UI::CharacterStatScrollview;
