/*
 * Holds overrides for what one object asks of its layout. LayoutDemand::Of applies them through
 * Override as its last step, and groups check IsIgnored before they take a child in.
 */
#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Overrides what its object asks of a layout group. A negative length leaves that wish as it is.
class LayoutElement : public UiComponent {
public:
    static void Describe(base::Type<LayoutElement>& type);

    /// Whether the parent's group leaves the object alone.
    static bool IsIgnored(const SceneObject& object);

    float MinWidth() const { return _least.x; }
    float MinHeight() const { return _least.y; }
    float PreferredWidth() const { return _preferred.x; }
    float PreferredHeight() const { return _preferred.y; }
    float FlexibleWidth() const { return _flexible.x; }
    float FlexibleHeight() const { return _flexible.y; }
    bool Ignore() const { return _ignore; }

    void SetMinWidth(float width) { SetForLayout(_least.x, width); }
    void SetMinHeight(float height) { SetForLayout(_least.y, height); }
    void SetPreferredWidth(float width) { SetForLayout(_preferred.x, width); }
    void SetPreferredHeight(float height) { SetForLayout(_preferred.y, height); }
    void SetFlexibleWidth(float share) { SetForLayout(_flexible.x, share); }
    void SetFlexibleHeight(float share) { SetForLayout(_flexible.y, share); }
    // An ignored object can fit itself to its content even under a group, since FitToContent then
    // no longer leaves its size to the group.
    void SetIgnore(bool ignore) { SetForLayout(_ignore, ignore); }

    void Override(LayoutDemand& demand, Dimension dimension) const;

protected:
    // FindEnabled passes over a disabled element, so the demand can change both ways.
    void OnEnabled() override { InvalidateLayout(); }
    void OnDisabled() override { InvalidateLayout(); }

private:
    // Zero is a real override; only a value below zero counts as unset. Override indexes by
    // dimension, so x serves Horizontal and y Vertical.
    Vec2 _least{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignore = false;
};

}  // namespace engine
