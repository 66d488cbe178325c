/*
 * Loads a sprite asynchronously and shows it only if its path is still the last one asked for.
 */
#include "ui/framework/widgets/display/icon_widget_base_controller.h"

#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "engine/ui/image.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

void IconWidgetBaseController::Describe(base::Type<IconWidgetBaseController>& type)
{
    type.Base<Component>().Field("Icon", &IconWidgetBaseController::Icon);
}

void IconWidgetBaseController::SetIcon(const std::string& path)
{
    _wantedPath = path;
    UIManager::LoadSpriteAsync(path, WhileAlive(this, [this, path](const Ptr<engine::Sprite>& sprite) {
        // A failed load is logged and leaves the old picture, even if that belongs to an earlier
        // request.
        if (!sprite)
            base::LogError("Icon at path is null: {}", path);
        else if (path == _wantedPath)  // A later picture that was cached overtakes this one.
            Icon->SetSprite(sprite);
    }));
}

}  // namespace UI
