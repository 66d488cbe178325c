/*
 * Records the hooks that components receive and compares the record with the order the engine
 * promises. HookProbe writes each hook to a global list and may then run a reaction, which lets a
 * test destroy or create things from inside a hook. Heard hands over the list and empties it, so
 * each expectation covers only what happened since the last call. Hooks of creation, enabling and
 * immediate destruction arrive during the call itself, the others while frames run or at shutdown.
 */
#include "base/keep.h"
#include "base/type.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_error.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;
// The announcers below are global and outlive single tests, so they stay silent unless a test sets
// this.
bool listensToPhases = false;

// Leaves the list empty, which is why some tests call it just to drop the hooks of their setup.
std::vector<std::string> Heard()
{
    return std::exchange(heard, {});
}

// The name is captured by value, since the step runs long after this function has returned.
FrameStep Announce(Phase phase, std::string name)
{
    return {phase, name, [name] {
                if (listensToPhases)
                    heard.push_back(name);
            }};
}

// Listed in another order than the phases run, so the frame test shows that the phase decides and
// not the place in this list.
const FrameStep announcers[] = {Announce(Phase::Draw, "draw"), Announce(Phase::Input, "input"),
    Announce(Phase::Layout, "layout"), Announce(Phase::Animation, "animation")};
// Clears the flag at shutdown, so that a test which switched it on does not leave the phases in
// later records.
const ShutdownStep silence{[] { listensToPhases = false; }};

/// Notes its hooks, and does what `Reactions` holds for them.
class HookProbe : public Component {
public:
    // Registering Hear by name is what lets SendMessage reach it from a string.
    static void Describe(base::Type<HookProbe>& type) { type.Base<Component>().Method("Hear", &HookProbe::Hear); }

    void Hear(std::string hook)
    {
        // The hook is noted before its reaction runs, so hooks caused by the reaction follow it in
        // the list. The reaction is copied out of the map first: it may destroy this very
        // component. A hook without a reaction finds an empty function and does nothing more.
        heard.push_back(Label + hook);
        if (const auto reaction = Reactions[hook])
            reaction();
    }

    Routine WaitForEachMoment()
    {
        co_await FixedStep();
        Hear("fixed");
        co_await EndOfFrame();
        Hear("end");
    }

    std::string Label;
    std::map<std::string, std::function<void()>> Reactions;

protected:
    void OnCreated() override { Hear("created"); }
    void OnEnabled() override { Hear("enabled"); }
    void OnStarted() override { Hear("started"); }
    void Tick() override { Hear("tick"); }
    void LateTick() override { Hear("late"); }
    void OnDisabled() override { Hear("disabled"); }
    void OnDestroyed() override { Hear("destroyed"); }
    void OnApplicationPause(bool paused) override { Hear(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { Hear("quit"); }
};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() { heard.clear(); }

    // The label is set before the component joins its object, because an active object calls the
    // created hook within AddComponent. Labels bring their own trailing space, as Hear adds none.
    static Ref<HookProbe> Probe(std::string label, const Ref<SceneObject>& parent = {})
    {
        const Ptr<HookProbe> probe = New<HookProbe>();
        probe->Label = label;
        SceneObject::Create(label, parent)->AddComponent(probe);
        return probe;
    }
};

TEST_F(LifeCycle, AFrameRunsInTheStatedOrder)
{
    const auto probe = Probe("");
    EXPECT_THAT(Heard(), ElementsAre("created", "enabled"));

    listensToPhases = true;
    // All three requests are made before the frame. Even so the probe is started and ticks:
    // Destroy waits until the frame is over, and its hooks come after the routine's "end".
    probe->StartRoutine(probe->WaitForEachMoment());
    probe->CallAfter(0, [probe] { probe->Hear("routine"); });
    Destroy(probe->Object());
    RunFrames();
    EXPECT_THAT(Heard(),
        ElementsAre("input", "started", "fixed", "tick", "routine", "animation", "late", "layout", "draw", "end",
            "disabled", "destroyed"));
    EXPECT_FALSE(probe);
}

TEST_F(LifeCycle, HooksWaitForTheFirstActivation)
{
    const auto parent = SceneObject::Create();
    parent->SetActive(false);
    const auto a = Probe("a ", parent);
    const auto b = Probe("b ", a->Object());
    b->SetEnabled(false);
    // Never having been active, this probe was never created in the sense of the hooks, so its
    // destruction is silent too.
    DestroyImmediate(Probe("never ", parent));
    RunFrames();
    EXPECT_THAT(Heard(), IsEmpty());

    parent->SetActive(true);
    RunFrames();
    // The disabled b still hears "created" once its object is active, but neither "enabled" nor
    // "started". Switching the parent off and on again below repeats only the enabling, not the
    // creation or the start.
    EXPECT_THAT(Heard(), ElementsAre("a created", "a enabled", "b created", "a started", "a tick", "a late"));

    parent->SetActive(false);
    parent->SetActive(true);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("a disabled", "a enabled", "a tick", "a late"));
}

TEST_F(LifeCycle, DetachedObjectsRunNoHooksAndAreNotFound)
{
    const auto root = SceneObject::CreateDetached("Template");
    const auto probe = Probe("", root);
    RunFrames();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(FindComponent<HookProbe>(IncludeInactive));
    EXPECT_EQ(root->GetComponentInChildren<HookProbe>(), probe);
    // Detached objects do not count as live. EnterScene then counts both, the root and the probe's
    // object, and calls the first hooks before it returns.
    EXPECT_EQ(SceneObject::LiveCount(), 0);

    root->EnterScene();
    EXPECT_THAT(Heard(), ElementsAre("created", "enabled"));
    EXPECT_EQ(SceneObject::LiveCount(), 2);
}

TEST_F(LifeCycle, AComponentMadeInATickStartsBeforeItIsDrawn)
{
    const auto maker = Probe("maker ");
    maker->Reactions["tick"] = [] { Probe("new "); };
    Heard();
    RunFrames();
    // The new probe misses this frame's tick but is started in time for its late tick.
    EXPECT_THAT(Heard(),
        ElementsAre(
            "maker started", "maker tick", "new created", "new enabled", "new started", "maker late", "new late"));
}

TEST_F(LifeCycle, AnyHookMayDestroyItsOwnHierarchyAtOnce)
{
    for (const char* hook : {"created", "enabled", "started", "tick", "late", "disabled", "destroyed"}) {
        SCOPED_TRACE(hook);
        const auto root = SceneObject::Create();
        // An inactive root holds back all hooks until the reaction is in place; otherwise
        // "created" would have passed already.
        root->SetActive(false);
        const auto probe = Probe("", root);
        const auto sibling = Probe("sibling ", root);
        probe->Reactions[hook] = [root] { DestroyImmediate(root); };
        root->SetActive(true);
        RunFrames();
        // This call brings about the "disabled" and "destroyed" cases, whose reactions then
        // destroy the root while the probe is being destroyed. In the other cases the probe is
        // gone by now, and the call must accept that.
        DestroyImmediate(probe);

        EXPECT_FALSE(root || probe || sibling);
        const auto hooks = Heard();
        EXPECT_EQ(std::ranges::count(hooks, "destroyed"), 1);
        // The counts are compared with each other since they depend on the hook: a probe destroyed
        // in "created" is never enabled, which gives 0 and 0.
        EXPECT_EQ(std::ranges::count(hooks, "enabled"), std::ranges::count(hooks, "disabled"));
        EXPECT_EQ(std::ranges::count(hooks, "sibling created"), std::ranges::count(hooks, "sibling destroyed"));
    }
}

TEST_F(LifeCycle, ReferencesWorkInTheLastHooksAndThrowAfterwards)
{
    const auto parent = Probe("parent ");
    const auto child = Probe("child ", parent->Object());
    std::string seen;
    child->Reactions["destroyed"] = [&] { seen = parent->Object()->Name(); };
    // Keep ties the component's memory to the callback. The raw pointer inside can therefore still
    // read the label after destruction, when the reference already throws.
    const auto callback = Keep(child.Get(), [probe = child.Get()] { return probe->Label; });

    Destroy(parent->Object());
    EXPECT_TRUE(parent->Object()->IsDoomed());
    RunFrames(2);
    EXPECT_EQ(seen, "parent ");
    EXPECT_ANY_THROW(child->Object());
    EXPECT_EQ(callback(), "child ");
}

TEST_F(LifeCycle, DelayedDestroyFollowsScaledTimeAndSparesTheObjectOfAComponent)
{
    const auto probe = Probe("");
    const auto object = probe->Object();
    Time::SetScale(0.5f);
    Destroy(probe, 1);
    // A frame lasts 1/30 of a second, at half speed 1/60 of scaled time, so a delay of 1 ends with
    // frame 60 and not 59.
    RunFrames(59);
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(object->GetComponent<HookProbe>());
}

TEST_F(LifeCycle, AThrowingHookIsLoggedWithItsPlaceAndTheFrameGoesOn)
{
    const ExpectedError error("In Tick of HookProbe on Root/bad");
    // Using an empty reference throws inside Tick. The good probe is made later, so its tick shows
    // that the frame went on.
    Probe("bad", SceneObject::Create("Root"))->Reactions["tick"] = [] { Ref<SceneObject>()->Name(); };
    Probe("good ");
    RunFrames();
    EXPECT_THAT(Heard(), testing::Contains("good tick"));
}

TEST_F(LifeCycle, MessagesReachDisabledComponentsButNotInactiveObjects)
{
    const auto probe = Probe("");
    probe->SetEnabled(false);
    Heard();
    EXPECT_TRUE(probe->SendMessage("Hear", "hello"));
    EXPECT_FALSE(probe->SendMessage("Unknown"));
    probe->Object()->SetActive(false);
    EXPECT_FALSE(probe->SendMessage("Hear", "anyone?"));
    EXPECT_THAT(Heard(), ElementsAre("hello"));
}

TEST_F(LifeCycle, KeptObjectsSurviveASceneChangeAndAreTheLastToShutDown)
{
    Probe("kept ")->Object()->KeepAcrossScenes();
    Probe("old ");
    Heard();
    const auto arena = Scene::ReplaceAll("Arena");
    // No frame has run since the change: the old scene's objects are destroyed within ReplaceAll.
    EXPECT_THAT(Heard(), ElementsAre("old disabled", "old destroyed"));

    const auto fresh = Probe("new ");
    EXPECT_THAT(arena->Roots(), ElementsAre(fresh->Object()));
    Heard();
    SetPaused(true);
    // Pausing twice must be heard once. At shutdown everyone hears "quit" before the first object
    // is destroyed.
    SetPaused(true);
    Shutdown();
    EXPECT_THAT(Heard(),
        ElementsAre("kept paused", "new paused", "kept quit", "new quit", "new disabled", "new destroyed",
            "kept disabled", "kept destroyed"));
    EXPECT_EQ(SceneObject::LiveCount(), 0);
}

class Newest : public Singleton<Newest> {};

class Oldest : public Singleton<Oldest, HookProbe> {
    bool KeepsFirstInstance() const override { return true; }
};

TEST_F(LifeCycle, SingletonsChooseTheirInstanceAndLoseItWhenDestroyed)
{
    const auto replaced = Spawn<Newest>();
    const auto newest = Spawn<Newest>();
    const auto oldest = Spawn<Oldest>();
    Spawn<Oldest>();
    // Destroying an instance that was already replaced must not clear the current one.
    DestroyImmediate(replaced);
    EXPECT_EQ(Newest::Instance(), newest);
    EXPECT_EQ(Oldest::Instance(), oldest);
    DestroyImmediate(newest);
    EXPECT_FALSE(Newest::Instance());
}

}
