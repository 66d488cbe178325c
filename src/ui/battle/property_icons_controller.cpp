/*
 * Keeps a row of icons in step with an actor's active effects and potions. Each update first
 * collects the wanted icons with their numbers, then drops the icons no longer wanted, and last
 * creates or relabels the rest. Icons are keyed by affinity icon id or by effect family, so
 * entries that share a key share one icon.
 */
#include "ui/battle/property_icons_controller.h"

#include "base/text.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/battle/property_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

REGISTER_TYPE(PropertyIconsController);

// Matches anywhere in the text: "absorb_fire" gives false and so shows, while "burn" gives true
// and is left out.
bool PropertyIconsController::HideOnHPBar(std::string_view family)
{
    return !base::Contains(family, "absorb_") && !base::Contains(family, "null_") && !base::Contains(family, "potion");
}

void PropertyIconsController::UpdatePropertyIcons()
{
    if (!_target)
        return;

    const Counts counts = CollectCounts();
    _propertiesDict.RemoveIf([&counts](const std::string& key, const Ref<SceneObject>& icon) {
        // Entries with an empty reference go too, so ShowIcon can create them again.
        if (icon && counts.Contains(key))
            return false;
        Destroy(icon);
        return true;
    });
    for (const auto& [key, count] : counts)
        ShowIcon(key, count);
}

PropertyIconsController::Counts PropertyIconsController::CollectCounts() const
{
    Counts counts;
    for (const auto& [potion, remaining] : HazardManager::GetActiveComsumables(_target)) {
        if (potion->AffinityIconActiveProperty)
            CountMarker(counts, potion->AffinityIconID, remaining);
    }
    for (const auto& [effect, expiry] : _target->PropertiesControl()->GetActive()) {
        if (effect->AffinityIconActiveProperty)
            CountMarker(counts, effect->AffinityIconID, expiry);
        else
            CountEffect(counts, *effect, expiry);
    }
    return counts;
}

void PropertyIconsController::CountMarker(Counts& counts, const std::string& iconID, int count)
{
    if (HideOnHPBar(iconID))
        return;
    // The lookup alone creates the entry, so a count of zero still brings up the icon but leaves
    // its label untouched.
    std::optional<int>& shown = counts[iconID];
    if (count != 0)
        shown = count;
}

void PropertyIconsController::CountEffect(Counts& counts, const ActiveProperty& effect, int expiry) const
{
    if (!effect.Property || !effect.Data)
        return;
    const std::string& family = effect.Data->Family;
    if (family.empty() || base::Contains(family, HIDDEN_ICON_FAMILY_ID))
        return;

    // Effects of one family show the longest time left. With expiries of 5 and 8 on turn 4, the
    // icon reads 4 whichever effect is visited last.
    if (counts.Contains(family) || _propertiesDict.Contains(family)) {
        const Ref<ActorPropertiesControl> effects = _target->PropertiesControl();
        for (const Ptr<ActiveProperty>& namesake : effects->GetProperties(family))
            expiry = std::max(expiry, effects->GetActive().At(namesake));
    }
    // An effect that ends within this turn still counts as one.
    const int turns = expiry - _target->TurnCount();
    counts[family] = turns == 0 ? 1 : turns;
}

void PropertyIconsController::ShowIcon(const std::string& key, std::optional<int> count)
{
    Ref<SceneObject>& icon = _propertiesDict[key];
    if (!icon) {
        icon = UIManager::Create(ConstantsManager::CM::PROPERTY_TEMPLATE, Object());
        // A failed creation leaves an empty entry behind, which the next update removes and tries
        // again.
        if (!icon)
            return;
        GameplayUtility::CreatePropertyIcon(key, icon);
    }
    if (const auto label = icon->GetComponentInChildren<engine::Text>(); label && count)
        label->SetText(*count < 0 ? "" : std::to_string(*count));
}

void PropertyIconsController::SetAlpha(float alpha)
{
    for (const auto& group : GetComponentsInChildren<engine::CanvasGroup>())
        group->Alpha = alpha;
}

}  // namespace UI
