/*
 * Turns the battle's turn order into a sliding row of ribbons and one large portrait. Init builds
 * the ribbons, packs bitmap pictures into one atlas and applies the first order; after that the
 * turn manager feeds new orders to UpdateRibbons. An update keeps the ribbons whose turns are
 * still in the order, reuses others for new turns, and ends in OnRibbonReady once _unready falls
 * to zero. Orders that arrive before that are applied later, one by one. LayOutSlots has to run
 * before a slot position is read.
 */
#include "ui/battle/widgets/ribbon_bar_controller.h"

#include "base/text.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/battle_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/all_tables.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/battle/widgets/ribbon_controller.h"
#include "ui/framework/assets/ui_manager.h"

namespace CM = ConstantsManager::CM;

namespace UI {
namespace {

constexpr int AtlasSize = 1024;
constexpr int HeadSlot = -1;
/// Where the first order parks the current turn's ribbon, in a row of the usual length.
constexpr int FirstHeadSlot = 6;

Ptr<engine::Sprite> LoadRibbonIcon(std::string_view name)
{
    return UIManager::LoadSprite(fmt::format("{}{}{}", CM::RIBBON_ICONS_DIR, CM::ICON_PREFIX, name));
}

// Tries the model's name first, so that "chr_wolf" looks for the icon "wolf", then the character's
// ID, and last a fixed icon.
Ptr<engine::Sprite> LoadPortrait(const Character& character)
{
    if (const auto portrait = LoadRibbonIcon(base::Replace(character.GetCharacterData()->ModelID, "chr_", "")))
        return portrait;

    // Numbered variants of a character share its portrait.
    std::string_view id = character.ID;
    // Only one digit is dropped: "wolf2" asks for "wolf", "wolf12" for "wolf1".
    if (!id.empty() && id.back() >= '0' && id.back() <= '9')
        id.remove_suffix(1);
    const auto portrait = LoadRibbonIcon(id);
    return portrait ? portrait : UIManager::LoadSprite("UI/CommonIcons/Ribbon/icon_spider_toxic");
}

}  // namespace

void RibbonBarController::Describe(base::Type<RibbonBarController>& type)
{
    type.Base<Component>()
        .Field("Background", &RibbonBarController::Background)
        .Field("Frame", &RibbonBarController::Frame)
        .Field("ActiveRibbon", &RibbonBarController::ActiveRibbon)
        .Field("ActiveRibbonOpponentIndicator", &RibbonBarController::ActiveRibbonOpponentIndicator)
        .Field("RibbonContainer", &RibbonBarController::RibbonContainer)
        .Field("RibbonCount", &RibbonBarController::RibbonCount)
        .Field("FlipDelay", &RibbonBarController::FlipDelay);
}

void RibbonBarController::Init()
{
    ClearState();
    const Ref<BattleManager> battle = BattleManager::Instance();
    const Ptr<TurnManager> turns = battle->TurnManagerInstance();
    turns->RegisterListener({this, &RibbonBarController::OnTurnOrderChanged});

    for (const Ref<ActorController>& actor : battle->Factory()->ActorPool())
        PortraitOf(actor);
    // Runs to RibbonCount inclusive: 6 gives seven ribbons, one more than can be seen.
    for (int i = 0; i <= RibbonCount; ++i) {
        const Ribbon ribbon = UIManager::Create<RibbonController>(CM::RIBBON_TEMPLATE, RibbonContainer);
        if (!ribbon)
            return;
        _ribbons.Add(ribbon);
    }
    // The ribbons must exist by now for their own images to be harvested, and the first order must
    // come later, since it hands them the portraits.
    PackPictures();
    UpdateRibbons(turns->TurnOrder());
}

// Only bitmaps need it: vector art has no texture, and is drawn from the canvas's atlas.
void RibbonBarController::PackPictures()
{
    _atlasManager.Init("RibbonBarDynamicAtlas", AtlasSize);
    for (const Ptr<engine::Sprite>& portrait : _actorIconDict.Values())
        _atlasManager.AddTexture(portrait->GetTexture());
    _atlasManager.HarvestImagesFromObject(Object(), true);
    _atlasManager.CreateAtlas();

    // The cached portraits become the atlas's versions, looked up by texture name. A portrait that
    // PortraitOf loads later stays outside the atlas.
    for (auto& [actor, portrait] : _actorIconDict) {
        if (portrait->GetTexture())
            portrait = _atlasManager.GetSpriteFromTextureName(portrait->GetTexture()->Name);
    }
    _atlasManager.ReplaceImageSpritesInObject(Object());
    _atlasManager.Sleep();
}

void RibbonBarController::OnDestroyed()
{
    ClearState();
    _atlasManager.Clear();
}

void RibbonBarController::ClearState()
{
    // A slide cut short here never calls OnRibbonReady, and a flag left true would keep the next
    // wave's first order in the queue.
    _reOrdering = false;
    _fixedRibbonPositions.Clear();
    _currentOrder.Clear();
    _queuedOrders.Clear();
    _actorIconDict.Clear();
    for (const Ribbon& ribbon : std::exchange(_ribbons, {})) {
        // At once, or it would take up a slot of the next wave's row and report to its first update.
        if (ribbon)
            DestroyImmediate(ribbon->Object());
    }

    const Ref<BattleManager> battle = BattleManager::Instance();
    if (battle && battle->TurnManagerInstance())
        battle->TurnManagerInstance()->UnregisterListener({this, &RibbonBarController::OnTurnOrderChanged});
}

void RibbonBarController::OnTurnOrderChanged(const Turns& order)
{
    UpdateRibbons(order);
}

void RibbonBarController::UpdateRibbons(Turns order)
{
    // With seven ribbons an order of ten turns is cut to its first seven, so Reorder cannot run
    // out of spare ribbons.
    order.resize(std::min(order.size(), _ribbons.size()));
    // Starting now would reset _unready while slides of the running update still count on it.
    if (_reOrdering) {
        _queuedOrders.Add(std::move(order));
        return;
    }

    _reOrdering = true;
    _unready = 1;  // For this call itself, so that no ribbon completes the update before all have set out.
    if (!order.IsEmpty()) {
        if (_currentOrder.empty())
            PlaceFirstOrder(order);
        else
            Reorder(order);
    }
    // Gives back the count taken above. If no slide was counted, the update ends here.
    OnRibbonReady();
}

void RibbonBarController::OnRibbonReady()
{
    if (--_unready > 0)
        return;

    _reOrdering = false;
    if (!_currentOrder.empty()) {
        const Ref<ActorController> acting = _currentOrder.begin()->first->Target();
        ActiveRibbonOpponentIndicator->SetActive(acting && acting->OwnerID == Owners::Opponent);
    }
    // The flag is already down, or this order would go straight back into the queue. An update
    // without counted slides ends inside this call and takes the next order in its turn.
    if (!_queuedOrders.IsEmpty())
        UpdateRibbons(_queuedOrders.TakeAt(0));
}

// The layout group only finds the slots; from then on the bar moves the ribbons itself.
void RibbonBarController::LayOutSlots()
{
    const auto row = RibbonContainer->GetComponent<engine::LayoutGroup>();
    if (row) {
        row->SetEnabled(true);
        // The pass is forced at once because the positions are read just below.
        engine::UpdateLayout();
        row->SetEnabled(false);
    }
    _fixedRibbonPositions = _ribbons.Map([](const Ribbon& ribbon) { return ribbon->Object()->LocalPosition(); });
}

void RibbonBarController::PlaceFirstOrder(const Turns& order)
{
    LayOutSlots();
    ActiveRibbon->SetSprite(PortraitOf(order[0]->Target()));
    for (int i = 0; i < _ribbons.Count(); ++i) {
        const Ribbon& ribbon = _ribbons[i];
        // With seven ribbons, ribbon 0 holds the current turn and goes to slot 6, the hidden one;
        // ribbon 1 goes to slot 0, ribbon 2 to slot 1.
        ribbon->Index = i == 0 ? _ribbons.Count() - 1 : i - 1;
        ribbon->PlaceAt(SlotPosition(ribbon->Index));
        if (order.HasIndex(i)) {
            ribbon->UpdateWidget(order[i]->Target(), PortraitOf(order[i]->Target()));
            _currentOrder.Set(order[i], ribbon);
        }
    }
}

void RibbonBarController::Reorder(const Turns& order)
{
    const auto previous = std::exchange(_currentOrder, {});
    // Ribbons of the former order come first, earliest turn first, then those without a turn. When
    // A B C becomes B C D, the ribbon of A is the first spare, and D takes it.
    List<Ribbon> spare = previous.Values();
    for (const Ribbon& ribbon : _ribbons)
        spare.AddUnique(ribbon);
    for (const Turn& turn : order)
        spare.Remove(previous.Get(turn));

    for (int position = 0; position < order.Count(); ++position) {
        const Turn& turn = order[position];
        const Ribbon kept = previous.Get(turn);
        const Ribbon ribbon = _currentOrder.Set(turn, kept ? kept : spare.TakeAt(0));
        if (kept)
            Shift(ribbon, position - 1);
        else
            BringIn(ribbon, turn, position);
    }
}

void RibbonBarController::Shift(const Ribbon& ribbon, int slot)
{
    const int from = std::exchange(ribbon->Index, slot);
    const bool isHead = slot == HeadSlot;
    // The first order has already parked this ribbon and shown its portrait large, so a turn that
    // stays current needs only the new index.
    if (isHead && from == FirstHeadSlot)
        return;
    if (from == slot)
        return ribbon->PlaceAt(isHead ? ParkingPosition() : SlotPosition(slot));

    ++_unready;
    ribbon->MoveTo(isHead ? HeadPosition() : SlotPosition(slot), [this, ribbon, isHead] {
        // Promote comes first, since OnRibbonReady may start a queued order that moves this ribbon
        // again, and parking it afterwards would undo that.
        if (isHead)
            Promote(ribbon);
        OnRibbonReady();
    });
}

void RibbonBarController::BringIn(const Ribbon& ribbon, const Turn& turn, int position)
{
    ribbon->Index = position;
    ribbon->UpdateWidget(turn->Target(), PortraitOf(turn->Target()));
    // Starts one slot behind its goal, so that it slides in: position 5 starts in slot 5 and ends
    // in slot 4.
    ribbon->PlaceAt(SlotPosition(position));
    if (position == 0)
        ribbon->MoveTo(HeadPosition(), [this, ribbon] { Promote(ribbon); });
    else
        ribbon->MoveTo(SlotPosition(position - 1));
}

void RibbonBarController::Promote(const Ribbon& ribbon)
{
    // The large image takes over the picture of the ribbon that has just reached it, and the
    // ribbon jumps to the hidden last slot.
    ActiveRibbon->SetSprite(ribbon->Portrait->GetSprite());
    ribbon->Object()->SetLocalPosition(ParkingPosition());
}

Vec3 RibbonBarController::SlotPosition(int slot) const
{
    return _fixedRibbonPositions[base::Clamp(slot, 0, _fixedRibbonPositions.Count() - 1)];
}

Vec3 RibbonBarController::HeadPosition() const
{
    // Ribbons move in the container's local space, so the world position of the large portrait is
    // converted to it.
    return RibbonContainer->InverseTransformPoint(ActiveRibbon->Object()->Position());
}

// Loads on demand too: a fighter who fell in an earlier wave is not in the pool, but may be revived.
Ptr<engine::Sprite> RibbonBarController::PortraitOf(const Ref<ActorController>& actor)
{
    if (!actor)
        return {};
    Ptr<engine::Sprite>& portrait = _actorIconDict[actor];
    if (!portrait)
        portrait = LoadPortrait(*actor->CharacterBase());
    return portrait;
}

}  // namespace UI
