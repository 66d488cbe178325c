/*
 * Checks how messages travel to listeners on scene objects, how mismatched signatures are refused
 * and what the debug dump reports. Bells append their object's name to one string, so a single
 * comparison shows who was reached, how often and in what order.
 */
#include "core/messenger.h"

#include "base/log.h"
#include "tests/support/engine_test.h"
#include "tests/support/thrown_message.h"

namespace {

using testing::HasSubstr;

// All the tests share this string, so each has to drain it through Heard before it ends.
std::string heard;

class Bell : public Component {
public:
    void Ring() { heard += Object()->Name(); }
    void Mute(bool mute) { heard += Object()->Name() + (mute ? "+" : "-"); }
};

class MessengerTest : public EngineTest {
protected:
    static Ref<Bell> Hang(std::string name, const Ref<SceneObject>& parent = {})
    {
        const Ref<Bell> bell = Spawn<Bell>(std::move(name), parent);
        Messenger<>::AddListener(bell->Object(), "Ring", {bell, &Bell::Ring});
        return bell;
    }

    // Reading also empties the string, so each check sees only what rang since the last one.
    static std::string Heard() { return std::exchange(heard, {}); }
};

TEST_F(MessengerTest, ABroadcastWalksTheHierarchyDepthFirstAndReportsOnlyTheTarget)
{
    const Ref<SceneObject> tower = SceneObject::Create();
    const Ref<SceneObject> a = Hang("a", tower)->Object();
    Hang("c", tower);
    Hang("b", a);

    // The tower has no listener of its own, so the answer is false although three bells ring. Bell
    // b was hung last but sits below a, so it comes before c. With true as the last argument the
    // bells below the target stay silent.
    EXPECT_FALSE(Messenger<>::Broadcast(tower, "Ring"));
    EXPECT_EQ(Heard(), "abc");
    EXPECT_TRUE(Messenger<>::Broadcast(a, "Ring", true));
    EXPECT_EQ(Heard(), "a");

    engine::DestroyImmediate(a);
    EXPECT_FALSE(Messenger<>::Broadcast(a, "Ring"));
    EXPECT_EQ(Heard(), "");
}

TEST_F(MessengerTest, ABroadcastToAllReachesEachEnabledHandlerOnce)
{
    const Ref<Bell> a = Spawn<Bell>("a");
    const Ref<Bell> b = Spawn<Bell>("b");
    // Bell a is registered twice on its object. The broadcast to all still rings it once, while
    // the direct one rings it for each registration, giving a-a-.
    for (const Ref<Bell>& bell : {a, b, a})
        Messenger<bool>::AddListener(bell->Object(), "Mute", {bell, &Bell::Mute});

    EXPECT_TRUE(Messenger<bool>::BroadcastToAllListeners("Mute", true));
    Messenger<bool>::Broadcast(a->Object(), "Mute", false);
    EXPECT_EQ(Heard(), "a+b+a-a-");

    b->SetEnabled(false);
    // This takes away one of a's two registrations. The broadcast to all then no longer finds a,
    // and b is disabled, but the direct broadcast still rings the registration that is left.
    Messenger<bool>::RemoveListener(a->Object(), "Mute", {a, &Bell::Mute});
    EXPECT_FALSE(Messenger<bool>::BroadcastToAllListeners("Mute", true));
    Messenger<bool>::Broadcast(a->Object(), "Mute", false);
    EXPECT_EQ(Heard(), "a-");
}

TEST_F(MessengerTest, MixedSignaturesAndUnknownNamesAreRefusedAndChangeNothing)
{
    const Ref<Bell> bell = Hang("a");
    const Ref<SceneObject> target = bell->Object();
    const Messenger<bool>::Callback mute{bell, &Bell::Mute};

    // Ring is already held with a signature without arguments, so a bool callback has to be turned
    // away.
    EXPECT_THAT(ThrownMessage([&] { Messenger<bool>::AddListener(target, "Ring", mute); }),
        HasSubstr("add listener with inconsistent"));
    EXPECT_THAT(ThrownMessage([&] { Messenger<bool>::RemoveListener(target, "Ring", mute); }),
        HasSubstr("remove listener with inconsistent"));
    EXPECT_THAT(
        ThrownMessage([&] { Messenger<bool>::RemoveListener(target, "Mute", mute); }), HasSubstr("unknown event"));
    EXPECT_THAT(
        ThrownMessage([&] { Messenger<bool>::Broadcast(target, "Ring", true); }), HasSubstr("different signature"));

    // The refused calls must have left the first listener in place.
    EXPECT_TRUE(Messenger<>::BroadcastToAllListeners("Ring"));
    EXPECT_EQ(Heard(), "a");
}

TEST_F(MessengerTest, TheTimedDumpNamesOrphansAndIsWrittenOnceInFiveSeconds)
{
    Hang("a");
    engine::DestroyImmediate(Hang("b"));
    // Six seconds let the five second interval run out, so the first request is written at once.
    // The second comes four seconds later and adds no lines.
    RunFor(6);

    List<std::string> lines;
    const base::LogHook hook([&](const base::LogEntry& entry) { lines.Add(entry.Message); });
    MessengerInternal::ShowDebugInfo(true);
    RunFor(4);
    MessengerInternal::ShowDebugInfo(true);

    // The destroyed b is still counted in the total of 2, but has no name left to show.
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("Listener(a):"), HasSubstr("NULL THING:"), "MSGS:2"));
}

}  // namespace
