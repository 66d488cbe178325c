/*
 * Exercises the object tree: order of children, lookup by path and by component type, and poses
 * that follow parents. The pose tests build small chains of objects, change something above the
 * lowest one and check that positions and inverse transforms there reflect the change. Several ask
 * for an inverse before the change as well, since a result kept from then would otherwise go
 * unnoticed. Expected positions can mostly be worked out by hand.
 */
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

using Objects = EngineTest;

// Not a Component itself, so a search for it must recognise the components that also implement it.
struct IShiny {
    virtual ~IShiny() = default;
};

class Coin : public Component, public IShiny {};

TEST_F(Objects, ChildrenKeepTheirOrderAndRefuseACycle)
{
    const auto root = SceneObject::Create("Root");
    const auto a = SceneObject::Create("A", root);
    const auto b = SceneObject::Create("B", root);
    const auto c = SceneObject::Create("C", root);
    c->SetAsFirstSibling();
    // An index past the end means last place: from C, A, B the order becomes C, B, A.
    a->SetSiblingIndex(99);
    EXPECT_THAT(root->Children(), ElementsAre(c, b, a));
    EXPECT_EQ(b->SiblingIndex(), 1);
    // The root would become a child of its own child, and walking up from either would never end.
    EXPECT_ANY_THROW(root->SetParent(b));
    EXPECT_ANY_THROW(root->Child(3));

    b->SetParent(nullptr);
    EXPECT_FALSE(b->Parent());
    root->DestroyChildren();
    // A frame runs before the count so that destruction put off to its end is done. What remains
    // is the root and the released B.
    RunFrames();
    EXPECT_EQ(SceneObject::LiveCount(), 2);
}

TEST_F(Objects, FindSeesOnlyActiveObjectsButFindChildSeesAll)
{
    const auto hud = SceneObject::Create("Hud");
    // This first Tray is empty. A path search that settles for the first matching name would never
    // reach the card in the second one.
    SceneObject::Create("Tray", hud);
    const auto tray = SceneObject::Create("Tray", hud);
    const auto card = SceneObject::Create("Card", tray);
    for (const char* path : {"Card", "Tray/Card", "/Hud/Tray/Card"})
        EXPECT_EQ(SceneObject::Find(path), card) << path;
    // Names must match whole, a leading slash ties the path to a root object, and no level may be
    // left out, as "Hud/Card" does with the Tray.
    for (const char* path : {"Car", "Cards", "/Card", "Hud/Card", ""})
        EXPECT_FALSE(SceneObject::Find(path)) << path;

    tray->SetActive(false);
    // The card's own flag stays on. It is the inactive parent that hides it from Find, while
    // searches from a given object still reach it.
    EXPECT_TRUE(card->IsActiveSelf());
    EXPECT_FALSE(SceneObject::Find("Card"));
    EXPECT_EQ(hud->FindChild("Tray/Card"), card);
    EXPECT_EQ(hud->FindDescendant("Card"), card);
}

TEST_F(Objects, ComponentsAreFoundByInterface)
{
    const auto top = Spawn<Coin>();
    const auto hidden = Spawn<Coin>("Hidden", top->Object());
    const auto shown = Spawn<Coin>("Shown", top->Object());
    hidden->Object()->SetActive(false);

    // The search includes the object it starts from. In the upward search below, the start is
    // listed although it is inactive.
    EXPECT_THAT(top->GetComponentsInChildren<IShiny>(), ElementsAre(top, shown));
    EXPECT_THAT(top->GetComponentsInChildren<IShiny>(IncludeInactive), ElementsAre(top, hidden, shown));
    EXPECT_THAT(hidden->GetComponentsInParent<Coin>(), ElementsAre(hidden, top));
    EXPECT_THAT(FindComponents<IShiny>(), ElementsAre(top, shown));
    EXPECT_EQ(top->GetOrAddComponent<Coin>(), top);
}

TEST_F(Objects, WorldPoseFollowsTheParentAndSurvivesReparenting)
{
    const auto parent = SceneObject::Create();
    const auto child = SceneObject::Create("Child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child->Position(), IsNear(Vec3{0, 0, 1}));

    parent->SetLocalPose({5, 0, 0}, Euler(0, 90, 0), Vec3{2});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 5 to (7, 0,
    // 0). The inverse takes (9, 0, 0) back through the same steps: 2 beyond the child, at scale 2,
    // is 1 forward.
    EXPECT_THAT(child->Position(), IsNear(Vec3{7, 0, 0}));
    EXPECT_THAT(child->InverseTransformPoint({9, 0, 0}), IsNear(Vec3{0, 0, 1}));
    EXPECT_THAT(MultiplyPoint(child->WorldToLocal(), {9, 0, 0}), IsNear(Vec3{0, 0, 1}));

    const auto other = SceneObject::Create();
    other->SetLocalPose({0, 3, 0}, Euler(30, 0, 45), Vec3{4});
    // Without a KeepPose argument the world pose is kept, so the local pose must absorb the new
    // parent's turn, scale and offset.
    child->SetParent(other);
    EXPECT_THAT(child->Position(), IsNear(Vec3{7, 0, 0}));
    EXPECT_THAT(child->Forward(), IsNear(Vec3{1, 0, 0}));
    EXPECT_THAT(child->WorldScale(), IsNear(Vec3{2}));

    // A scale of 0 cannot be undone by dividing. The local position must come out as 0 and not as
    // infinity or NaN.
    other->SetLocalScale({});
    child->SetPosition({1, 2, 3});
    EXPECT_THAT(child->LocalPosition(), IsNear(Vec3{}));
}

TEST_F(Objects, TheWorldToLocalMatrixFollowsEachChangeAboveIt)
{
    const auto top = SceneObject::Create();
    const auto middle = SceneObject::Create("Middle", top);
    const auto child = SceneObject::Create("Child", middle);
    child->SetLocalPosition({0, 0, 1});
    // The child's own position must map to zero. A matrix kept from before the move gives the
    // distance moved instead, so staleness shows at once.
    const auto origin = [&] { return MultiplyPoint(child->WorldToLocal(), child->Position()); };
    // Asked for before any world pose was worked out, it must still hear of a move above it.
    EXPECT_THAT(MultiplyPoint(child->WorldToLocal(), {0, 0, 1}), IsNear(Vec3{}));
    top->SetLocalPosition({5, 0, 0});
    EXPECT_THAT(MultiplyPoint(child->WorldToLocal(), {5, 0, 1}), IsNear(Vec3{}));

    // The doubled scale moves the child from z = 1 to 2. An old matrix would map this to (0, 0, 1)
    // in place of zero.
    middle->SetLocalScale(Vec3{2});
    EXPECT_THAT(child->Position(), IsNear(Vec3{5, 0, 2}));
    EXPECT_THAT(origin(), IsNear(Vec3{}));
    const auto other = SceneObject::Create();
    other->SetLocalPosition({0, 3, 0});
    // Keeping the local pose, the child loses top's offset of 5 in x and gains 3 in y from the new
    // parent.
    middle->SetParent(other, KeepPose::Local);
    EXPECT_THAT(child->Position(), IsNear(Vec3{0, 3, 2}));
    EXPECT_THAT(origin(), IsNear(Vec3{}));
    child->SetLocalRotation(Euler(0, 90, 0));
    // Turning a child does not move its origin, so the check uses a point beside it and compares
    // the two ways of inverting.
    EXPECT_THAT(MultiplyPoint(child->WorldToLocal(), {1, 3, 2}), IsNear(child->InverseTransformPoint({1, 3, 2})));
}

TEST_F(Objects, InverseTransformPointHearsOfEveryMoveAboveIt)
{
    const auto other = SceneObject::Create();
    other->SetLocalPose({0, 3, 0}, Euler(30, 0, 45), Vec3{4});
    // Each row changes one thing above the child, through a different setter. The last two differ
    // only in which pose the new parent leaves unchanged.
    const std::pair<const char*, std::function<void(SceneObject & top, SceneObject & middle)>> moves[] = {
        {"top moved", [](SceneObject& top, SceneObject&) { top.SetLocalPosition({5, -1, 2}); }},
        {"top turned", [](SceneObject& top, SceneObject&) { top.SetLocalRotation(Euler(0, 90, 10)); }},
        {"top scaled", [](SceneObject& top, SceneObject&) { top.SetLocalScale({2, 1, 0.5f}); }},
        {"middle placed", [](SceneObject&, SceneObject& middle) { middle.SetPosition({-4, 0, 1}); }},
        {"middle posed",
            [](SceneObject&, SceneObject& middle) { middle.SetLocalPose({1, 1, 1}, Euler(5, 6, 7), Vec3{3}); }},
        {"middle moved keeping its local pose",
            [&](SceneObject&, SceneObject& middle) { middle.SetParent(other, KeepPose::Local); }},
        {"middle moved keeping its world pose",
            [&](SceneObject&, SceneObject& middle) { middle.SetParent(other, KeepPose::World); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        // Every row gets a fresh chain, so no earlier move or kept result affects it.
        const auto top = SceneObject::Create();
        top->SetLocalPose({1, 2, 3}, Euler(10, 20, 30), Vec3{1.5f});
        const auto middle = SceneObject::Create("Middle", top);
        middle->SetLocalPose({0, 1, 0}, Euler(0, 45, 0), {1, 2, 1});
        const auto child = SceneObject::Create("Child", middle);
        // The quarter turn lays the child's x axis along the middle's y, which is scaled by 2.
        // Scales applied to the wrong axis would show.
        child->SetLocalPose({0, 0, 1}, Euler(0, 0, 90), Vec3{0.5f});
        // Asked once, so that what it keeps must be given up after the move.
        EXPECT_THAT(child->InverseTransformPoint(child->TransformPoint({1, 2, 3})), IsNear(Vec3{1, 2, 3}));
        move(*top, *middle);
        // A round trip alone would also pass if both directions used the same old pose. Inverting
        // the child's matrix gives a second route to the answer for an arbitrary point.
        const Vec3 world{7, -2, 4};
        EXPECT_THAT(
            child->InverseTransformPoint(world), IsNear(MultiplyPoint(glm::inverse(child->LocalToWorld()), world)));
        EXPECT_THAT(child->InverseTransformPoint(child->TransformPoint({1, 2, 3})), IsNear(Vec3{1, 2, 3}));
    }
}
}
