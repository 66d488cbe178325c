#pragma once

#include "base/ordered_map.h"
#include "engine/scene/component.h"

class ActiveProperty;
class ActorController;

namespace UI {

/// The row of an actor's effects and potions: an icon for each family, with the turns that it has left.
class PropertyIconsController : public Component {
public:
    /// A family whose id contains this gets no icon.
    static constexpr char HIDDEN_ICON_FAMILY_ID[] = "hide";

    /// Of the entries that are only an icon, just immunities and potions show.
    static bool HideOnHPBar(std::string_view family);

    void Init(const Ref<ActorController>& t) { _target = t; }
    /// An icon keeps its place for as long as it is needed; new ones join at the end.
    void UpdatePropertyIcons();
    void Show() { SetAlpha(1); }
    void Hide() { SetAlpha(0); }

private:
    /// The number on each icon, by the icon's key. A negative one shows as nothing, and none leaves what is there.
    using Counts = OrderedMap<std::string, std::optional<int>>;

    Counts CollectCounts() const;
    static void CountMarker(Counts& counts, const std::string& iconID, int count);
    void CountEffect(Counts& counts, const ActiveProperty& effect, int expiry) const;
    void ShowIcon(const std::string& key, std::optional<int> count);
    void SetAlpha(float alpha);

    Ref<ActorController> _target;
    OrderedMap<std::string, Ref<SceneObject>> _propertiesDict;
};

}  // namespace UI
