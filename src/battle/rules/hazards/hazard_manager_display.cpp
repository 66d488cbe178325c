/*
 * Turns hazard rows into the titles and icons that screens show. A title starts as localized text,
 * in which `TitleOf` replaces the icon, duration and modifier tags. The public functions accept
 * either a running hazard or a list of ids, and the ids are first resolved by `ParseHazardDatas`,
 * so no manager is needed for them. Inline icons are found through `IconBonusIndexDict`, a static
 * table filled from a sprite sheet when it is first needed.
 */
#include "battle/rules/hazards/hazard_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/property_data.h"
#include "engine/ui/art/sprite_sheet.h"

using namespace ConstantsManager::CM;
using base::Replace;

namespace {

/// The inline icon, followed by the name of what it stands for.
std::string IconText(const HazardData& hazard)
{
    // An empty table means that it has not been loaded. If the sheet is missing it stays empty, so
    // the next title tries again and the icon is left out meanwhile.
    if (HazardManager::IconBonusIndexDict.empty())
        HazardManager::PreloadIconIndexDictionary();
    const int* index
        = HazardManager::IconBonusIndexDict.Find(HazardManager::PropertyIconTemplateToCallout(hazard.Icon));
    const std::string icon = index ? Format(INLINE_STATUS_BONUS_TEXT, *index) : "";
    return hazard.Family.empty() ? icon : icon + " " + Localize(hazard.Family);
}

std::string ModText(int value, bool color)
{
    const std::string number = std::to_string(value);
    // Zero is shown in red along with the negative values; green starts at 1.
    return color
        ? Replace(value <= 0 ? HazardManager::RED_MOD : HazardManager::GREEN_MOD, HazardManager::MOD_TAG, number)
        : number;
}

std::string TitleOf(const HazardData& hazard, bool color)
{
    std::string title = Replace(Localize(hazard.FriendlyName), HazardManager::ICON_TAG, IconText(hazard));
    // The duration comes from the property row that has the same id as the hazard. Without such a
    // row the duration tag is left in the text.
    if (const auto effect = Tables()->Properties->FindByPK(hazard.ID))
        title = Replace(title, HazardManager::DURATION_TAG, effect->Duration.ToString());
    return Replace(title, HazardManager::MOD_TAG, ModText(hazard.ModValue, color));
}

Ptr<engine::Sprite> IconOf(const HazardData& hazard)
{
    return GameplayUtility::LoadPropertyIconPicture(hazard.Icon, AssetStorage::PERMANENT);
}

}  // namespace

std::string HazardManager::GetHazardLocalizedTitle(const Ptr<HazardController>& controller, bool color)
{
    return controller && controller->HazardData ? TitleOf(*controller->HazardData, color) : "";
}

List<std::string> HazardManager::GetHazardLocalizedTitles(const List<std::string>& hazardStrings, bool color)
{
    return ParseHazardDatas(hazardStrings).Map([color](const auto& hazard) { return TitleOf(*hazard, color); });
}

Ptr<engine::Sprite> HazardManager::GetHazardIcon(const Ptr<HazardController>& controller)
{
    return controller && controller->HazardData ? IconOf(*controller->HazardData) : nullptr;
}

List<Ptr<engine::Sprite>> HazardManager::GetHazardIcons(const List<std::string>& hazardStrings)
{
    List<Ptr<engine::Sprite>> icons;
    for (const auto& hazard : ParseHazardDatas(hazardStrings)) {
        // Rows whose picture does not load are skipped, so this list can be shorter than the one
        // from `GetHazardLocalizedTitles` for the same ids. Don't pair the two by position.
        if (const auto icon = IconOf(*hazard))
            icons.Add(icon);
    }
    return icons;
}

std::string HazardManager::PropertyIconTemplateToCallout(std::string_view s)
{
    // Only one of the prefixes is taken off: "affinity_" is tried when "element_" does not occur.
    // The result has to equal an entry name on the sprite sheet, since it is the key for
    // `IconBonusIndexDict`.
    return Replace(s, base::Contains(s, "element_") ? "element_" : "affinity_", "");
}

void HazardManager::PreloadIconIndexDictionary()
{
    const auto sheet = engine::SpriteSheet::Find(INLINE_STATUS_BONUS_TEMPLATE);
    if (!sheet) {
        base::LogError("The sprite sheet Sprites/icons_callout_bonus  is missing.");
        return;
    }
    // The stored value is the entry's position on the sheet, which `IconText` writes into the
    // inline icon text. Reordering the sheet therefore changes the indices. `TryAdd` keeps the
    // first position if a name occurs twice.
    for (int index = 0; index < sheet->Entries.Count(); ++index)
        IconBonusIndexDict.TryAdd(sheet->Entries[index].Name, index);
}
