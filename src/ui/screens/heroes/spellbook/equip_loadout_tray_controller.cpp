/*
 * Keeps a row of card buttons in step with the hero's loadout. `_traySlots` pairs each card with
 * its button, while the order on screen lives in the container's children. A drop finds the slot
 * at the released point, puts a new button in its place, then calls the subclass's
 * `UpdateCharacter`, which can read the result back with `CardIdsIn`. Hit tests and highlighting
 * share the same slot search.
 */
#include "ui/screens/heroes/spellbook/equip_loadout_tray_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "core/game_events_manager.h"
#include "engine/ui/rect_transform.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/heroes/spellbook/equip_loadout_controller.h"

namespace UI {

void EquipLoadoutTrayController::Describe(base::Type<EquipLoadoutTrayController>& type)
{
    type.Base<Component>().Field("CardTrayContainer", &EquipLoadoutTrayController::CardTrayContainer);
}

Ptr<Character> EquipLoadoutTrayController::Hero() const
{
    return LoadoutController->SelectedCharacter();
}

Ref<SceneObject> EquipLoadoutTrayController::AddCardToTray(const Ptr<ICard>& card, bool isInnate)
{
    const auto button = UIManager::Create<AbilityButtonLoadoutController>(
        ConstantsManager::CM::ABILITY_BUTTON_TRAY_TEMPLATE, CardTrayContainer);
    button->Init(card, LoadoutController);
    _traySlots.Add({card, isInnate, button});
    return button->Object();
}

void EquipLoadoutTrayController::ClearTray()
{
    // The list is emptied before the first button goes, so nothing that runs during `Destroy`
    // finds a slot whose button is already gone.
    for (const SlotConfig& slot : std::exchange(_traySlots, {}))
        Destroy(slot.Controller->Object());
}

void EquipLoadoutTrayController::UpdateCards()
{
    for (const SlotConfig& slot : _traySlots)
        slot.Controller->Refresh();
}

List<std::string> EquipLoadoutTrayController::CardIdsIn(const Ref<SceneObject>& container) const
{
    List<std::string> ids;
    // The children set the order, because `_traySlots` gains new cards at its end. With slots A,
    // B, C and D dropped on B, the list holds A, C, D, but this gives A, D, C.
    for (const Ref<SceneObject>& child : container->Children()) {
        for (const SlotConfig& slot : _traySlots) {
            if (slot.Controller->Object() == child)
                ids.Add(slot.Ability->Id());
        }
    }
    return ids;
}

void EquipLoadoutTrayController::OnCardReleased(const Ref<SceneObject>&, Vec3 position, const Ptr<ICard>& ability)
{
    if (std::ranges::any_of(_traySlots, [&](const SlotConfig& slot) { return slot.Ability == ability; })) {
        AudioManager::PlaySound("spellbook_card_error");
        return;
    }
    const Ref<AbilityButtonLoadoutController> replaced = FindClosestSlot(position);
    if (!replaced)
        return;

    const Ref<SceneObject> added = AddCardToTray(ability, false);
    added->SetSiblingIndex(replaced->Object()->SiblingIndex());
    // The old slot leaves the list before `UpdateCharacter`, so that `CardIdsIn` no longer counts
    // the replaced card, even if its object is still among the children.
    _traySlots.RemoveAll([&](const SlotConfig& slot) { return slot.Controller == replaced; });
    Destroy(replaced->Object());
    UpdateCharacter(true);
    GameEventsManager::Instance()->BroadcastMessage("FTE_ABILITY_EQUIPPED");
    added->GetComponent<AbilityButtonLoadoutController>()->PlayEquipFX();
}

bool EquipLoadoutTrayController::IsPositionNearSlot(const SlotConfig& slot, Vec3 position)
{
    const Ref<SceneObject> object = slot.Controller->Object();
    return RectTransform::Of(object)->Area().Contains(Vec2(object->InverseTransformPoint(position)));
}

// Takes the first replaceable slot whose rectangle holds the point, without comparing distances;
// null means that the point is over none.
Ref<AbilityButtonLoadoutController> EquipLoadoutTrayController::FindClosestSlot(Vec3 position) const
{
    for (const SlotConfig& slot : _traySlots) {
        if (!slot.IsInnate && IsPositionNearSlot(slot, position))
            return slot.Controller;
    }
    return nullptr;
}

void EquipLoadoutTrayController::PreviewEquip(Vec3 position)
{
    const Ref<AbilityButtonLoadoutController> target = position == Vec3(0) ? nullptr : FindClosestSlot(position);
    // Repeated calls over the same slot stop here, so `Highlight` is called only on a change.
    if (target == _currentHighligted)
        return;
    if (_currentHighligted)
        _currentHighligted->Highlight(false);
    _currentHighligted = target;
    if (target)
        target->Highlight(true);
}

void EquipLoadoutTrayController::ToggleSlotInput(bool held, const Ref<AbilityBase>& origin)
{
    for (const SlotConfig& slot : _traySlots) {
        if (const Ref<AbilityBase> button = slot.Controller; button && button != origin)
            button->AllowInput(!held);
    }
}

void EquipLoadoutTrayController::OnCardUpdated(const std::string& id, const Ptr<ICard>& ability, bool upgrade)
{
    // Matched by id, since the updated card may be another object than the one in the slot.
    const auto slot
        = std::ranges::find_if(_traySlots, [&](const SlotConfig& each) { return each.Ability->Id() == id; });
    const bool isEquipped = slot != _traySlots.end();
    if (isEquipped) {
        slot->Ability = ability;
        slot->Controller->Init(ability, LoadoutController);
    }
    // A card outside the tray still triggers the write-back, but never as an upgrade.
    UpdateCharacter(upgrade && isEquipped);
}

}  // namespace UI
