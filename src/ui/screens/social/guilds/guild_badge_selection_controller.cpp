/*
 * Lists the guild badges found in the asset bundle and reports the one tapped. Init stores the
 * callback, collects the ids and marks the list dirty; the scroll view then asks for its cells
 * through the delegate methods. A tap on a cell comes back through SelectIcon, which reports the
 * id and closes the window.
 */
#include "ui/screens/social/guilds/guild_badge_selection_controller.h"

#include <filesystem>

#include "base/text.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "core/asset_manager.h"
#include "engine/assets/content.h"
#include "ui/screens/social/guilds/guild_badge_cell.h"

using namespace ConstantsManager;

namespace UI {

namespace {

constexpr auto BadgeFolder = "/GuildIcons/";
constexpr auto BadgePrefix = "icon_guild_";

}  // namespace

void GuildBadgeSelectionController::Describe(base::Type<GuildBadgeSelectionController>& type)
{
    type.Base<WindowController>().Field("_ScrollView", &GuildBadgeSelectionController::_ScrollView);
}

void GuildBadgeSelectionController::OnCreated()
{
    // The picker opens at once: it sets no "Intro" trigger, and its template's animator starts shown.
    _ScrollView->SetDelegate(this);
}

List<std::string> GuildBadgeSelectionController::AvailableBadges()
{
    List<std::string> badges;
    const Ref<AssetManager> assets = AssetManager::Instance();
    // Without an asset manager the result is an empty list, and the picker shows no cells.
    if (!assets)
        return badges;
    for (const std::string& name : assets->GetAssetNamesFromBundle("ui_bundle", engine::Content::TemplateExtension)) {
        if (!base::ContainsIgnoreCase(name, BadgeFolder))
            continue;
        // The stem drops folders and extension, so a template named icon_guild_07 in the badge
        // folder gives the id "icon_guild_07", prefix included. The folder is matched in any case,
        // the prefix only in lower case.
        const std::string id = std::filesystem::path(name).stem().string();
        if (!id.empty() && id.starts_with(BadgePrefix))
            badges.Add(id);
    }
    return badges;
}

void GuildBadgeSelectionController::Init(Delegate<std::string> onBadgeSelected)
{
    _onBadgeSelected = std::move(onBadgeSelected);
    _iconsAvailable = AvailableBadges();
    // Marked dirty after the ids are replaced, since CellCount and SetCell read them.
    _ScrollView->SetDirty();
}

void GuildBadgeSelectionController::SelectIcon(const std::string& selectedId)
{
    // The callback runs before Close, so nothing reads the id, which is passed by reference, once
    // the window starts to close.
    _onBadgeSelected(selectedId);
    Close();
}

int GuildBadgeSelectionController::CellCount()
{
    return _iconsAvailable.Count();
}

std::string GuildBadgeSelectionController::GetCellPath(int)
{
    return CM::GUILDS_BADGE_CELL_TEMPLATE;
}

void GuildBadgeSelectionController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    if (const auto badge = cell->GetComponent<GuildBadgeCell>())
        badge->Init(_iconsAvailable[index], {this, &GuildBadgeSelectionController::SelectIcon});
}

}  // namespace UI
