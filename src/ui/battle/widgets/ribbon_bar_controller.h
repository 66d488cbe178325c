#pragma once

#include "base/ordered_map.h"
#include "battle/flow/turn_manager.h"
#include "core/dynamic_atlas_manager.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}

namespace UI {

class RibbonController;

/// Shows whose turn it is in a large portrait, and beside it a row of the turns that follow. The row has one slot more
/// than can be seen: the ribbon of the current turn waits there, until it comes in again as the newest.
class RibbonBarController : public Component {
public:
    using Turns = TurnManager::Turns;

    static void Describe(base::Type<RibbonBarController>& type);

    /// Builds the ribbons for the actors of the current wave, and follows the turn manager until `ClearState`.
    void Init();
    void ClearState();
    void OnTurnOrderChanged(const Turns& order);
    /// The order starts with the current turn. One that comes while the ribbons slide waits until they are done.
    void UpdateRibbons(Turns order);
    bool ReOrdering() const { return _reOrdering; }

    Ref<engine::Image> Background;
    Ref<engine::Image> Frame;
    Ref<engine::Image> ActiveRibbon;
    Ref<SceneObject> ActiveRibbonOpponentIndicator;
    Ref<SceneObject> RibbonContainer;
    int RibbonCount = 6;
    float FlipDelay = 0.1f;

private:
    using Ribbon = Ref<RibbonController>;
    using Turn = Ptr<TurnManager::TurnData>;

    void OnDestroyed() override;

    void PackPictures();
    void LayOutSlots();
    void PlaceFirstOrder(const Turns& order);
    void Reorder(const Turns& order);
    void Shift(const Ribbon& ribbon, int slot);
    void BringIn(const Ribbon& ribbon, const Turn& turn, int position);
    void Promote(const Ribbon& ribbon);
    void OnRibbonReady();

    Vec3 SlotPosition(int slot) const;
    Vec3 ParkingPosition() const { return _fixedRibbonPositions.back(); }
    Vec3 HeadPosition() const;
    Ptr<engine::Sprite> PortraitOf(const Ref<ActorController>& actor);

    List<Ribbon> _ribbons;
    List<Vec3> _fixedRibbonPositions;
    OrderedMap<Turn, Ribbon> _currentOrder;
    OrderedMap<Ref<ActorController>, Ptr<engine::Sprite>> _actorIconDict;
    DynamicAtlasManager _atlasManager;
    List<Turns> _queuedOrders;
    bool _reOrdering = false;
    int _unready = 0;  ///< What the running update still waits for.
};

}  // namespace UI
