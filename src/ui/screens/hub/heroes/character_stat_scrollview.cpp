/*
 * Turns the effects on a fighter into rows and serves them to a scroll view. UpdateStatus rebuilds
 * the rows and marks the view dirty; the view gets its contents through CellCount, GetCellPath and
 * SetCell. Effects without a usable family get no row.
 */
#include "ui/screens/hub/heroes/character_stat_scrollview.h"

#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/battle/property_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "ui/screens/hub/heroes/status_effect_cell.h"

namespace UI {

namespace {

// Given to rows that have no countdown; being below 0, it shows no number.
constexpr int Permanent = -1;

/// Buffs and debuffs still hold in the turn in which they expire.
int TurnsLeft(const PropertyData& property, int turnsToExpiry)
{
    using enum GameplayCommon::PropertyTypes;
    // An effect that expires on turn 7 has 2 turns to go on turn 5: a buff shows 3, another type
    // 2. On turn 7 itself the buff still shows 1, the other no number.
    const bool holdsLastTurn = property.PropertyType == BUFF || property.PropertyType == DEBUFF;
    return holdsLastTurn && turnsToExpiry != Permanent ? turnsToExpiry + 1 : turnsToExpiry;
}

Ptr<FamilyData> FindFamily(const std::string& id)
{
    // The id is put into lower case, so the table's keys must be lower case to match. For an
    // unknown id the result is null, and the callers leave the row out.
    const Ptr<FamilyData> family = Tables()->Families->FindByPK(base::ToLower(id));
    if (!family)
        base::LogError("Unknown status family: {}", id);
    return family;
}

}  // namespace

void CharacterStatScrollview::Describe(base::Type<CharacterStatScrollview>& type)
{
    type.Base<Component>()
        .Field("ScrollView", &CharacterStatScrollview::ScrollView)
        .Field("NoStatsEffectsMessage", &CharacterStatScrollview::NoStatsEffectsMessage);
}

void CharacterStatScrollview::UpdateStatus()
{
    _statusConfigs.Clear();
    if (_character) {
        // Consumables are added before properties, which sets the order of the rows.
        for (const auto& [effect, expiryTurn] : HazardManager::GetActiveComsumables(_character))
            AddRow(*effect, expiryTurn);
        for (const auto& [effect, expiryTurn] : _character->PropertiesControl()->GetActive())
            AddRow(*effect, expiryTurn);
    }
    // Without a fighter the list is empty too, so the message shows then as well.
    NoStatsEffectsMessage->SetActive(_statusConfigs.IsEmpty());
    ScrollView->SetDirty();
}

void CharacterStatScrollview::AddRow(const ActiveProperty& effect, int expiryTurn)
{
    // These effects name their family in AffinityIconID and have no countdown. They leave before
    // `effect.Data` is read.
    if (effect.AffinityIconActiveProperty) {
        if (const Ptr<FamilyData> family = FindFamily(effect.AffinityIconID))
            _statusConfigs.Add({family, Permanent});
        return;
    }

    const PropertyData& property = *effect.Data;
    if (property.Family.empty())
        return base::LogError("Property family is not set for: {}", property.ID);
    // A family of "hide" keeps an effect out of the list without logging an error.
    if (property.Family == "hide")
        return;
    if (const Ptr<FamilyData> family = FindFamily(property.Family))
        _statusConfigs.Add({family, TurnsLeft(property, expiryTurn - _character->TurnCount())});
}

std::string CharacterStatScrollview::GetCellPath(int)
{
    return ConstantsManager::CM::INFO_STATUS_CELL_TEMPLATE;
}

void CharacterStatScrollview::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // The index is not checked here; it has to be below CellCount.
    if (const Ref<StatusEffectCell> row = cell->GetComponent<StatusEffectCell>())
        row->Show(*_statusConfigs[index].FamilyData, _statusConfigs[index].Cooldown);
}

}  // namespace UI
