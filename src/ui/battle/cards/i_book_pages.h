#pragma once

#include "ui/battle/cards/ability_base.h"

namespace UI {

/// What a draggable card asks of the spellbook's pages. Positions are world points on the main canvas.
class IBookPages {
public:
    virtual ~IBookPages() = default;

    /// While a card is held, all others are blocked.
    virtual void OnAbilityButtonHeld(bool held, const Ref<AbilityBase>& origin) = 0;
    virtual bool IsPositionNearTray(Vec3 position) const = 0;
    /// Marks the slot that a drop there would take. The zero vector ends the preview.
    virtual void PreviewEquipping(Vec3 position) = 0;
    virtual void OnCardReleased(const Ref<SceneObject>& card, Vec3 position, Ptr<ICard> ability) = 0;
    /// The card was looked at, or else upgraded.
    virtual void OnAbilityUpdated(const std::string& id, Ptr<ICard> ability, bool upgrade) = 0;
};

}  // namespace UI
