/*
 * Exercises the general helpers on a chain of three objects, Tree, Bough and Leaf, and on streams,
 * timestamps and digests that need no scene.
 */
#include "core/utils.h"

#include "core/components/hsv.h"
#include "platform/digest.h"
#include "tests/support/engine_test.h"

#include <sstream>

namespace {

using namespace std::string_literals;

class UtilsTest : public EngineTest {
protected:
    Ref<SceneObject> tree = SceneObject::Create("Tree");
    Ref<SceneObject> bough = SceneObject::Create("Bough", tree);
    Ref<SceneObject> leaf = SceneObject::Create("Leaf", bough);
};

TEST_F(UtilsTest, ASearchByNameEntersInactiveObjectsOnlyWhenAsked)
{
    EXPECT_EQ(Utils::FindSceneObject("Leaf"), leaf);
    EXPECT_EQ(Utils::FindSceneObject("Tree", tree), tree);

    bough->SetActive(false);
    // Leaf is active itself, but the way to it leads through the inactive Bough.
    EXPECT_FALSE(Utils::FindSceneObject("Leaf", tree));
    EXPECT_EQ(Utils::FindSceneObject("Leaf", tree, true), leaf);
}

TEST_F(UtilsTest, ASearchForAParentSkipsTheObjectItself)
{
    // Both ends of the chain match, so a search from leaf that did not skip its start would return
    // leaf, and one from tree has nothing above to find.
    for (const Ref<SceneObject>& object : {tree, leaf}) {
        object->SetTag("Green");
        Utils::RegisterComponent<HSV>(object);
    }

    EXPECT_EQ(Utils::FindParentWithTag(leaf, "Green"), tree);
    EXPECT_EQ(Utils::FindParentWithComponent<HSV>(leaf), tree);
    EXPECT_FALSE(Utils::FindParentWithTag(tree, "Green"));
    EXPECT_FALSE(Utils::FindParentWithComponent<HSV>(tree));
}

TEST_F(UtilsTest, ActivityAndLayerReachInactiveDescendants)
{
    Utils::ToggleActiveRecursively(tree, false);
    Utils::SetLayer(tree, 5, true);
    Utils::SetLayer(bough, 6, false);
    // Each object's own flag is cleared, not just the root's. The layer 6 stops at bough because
    // its call is not recursive, so leaf keeps 5.
    EXPECT_FALSE(leaf->IsActiveSelf());
    EXPECT_EQ(std::pair(bough->Layer(), leaf->Layer()), std::pair(6, 5));

    Utils::ToggleActiveRecursively(tree, true);
    EXPECT_TRUE(leaf->IsActiveInHierarchy());
}

TEST(Utils, StreamsAreReadAsFarAsAskedOrAsFarAsTheyGo)
{
    // Four bytes, lowest first, give the length 2 for hi. A length of -1 means the rest of the
    // stream, and a read at its end throws. The s suffix keeps the zero bytes in the literal.
    std::istringstream texts("\x02\0\0\0hi\xff\xff\xff\xffshort"s);
    EXPECT_EQ(Utils::ReadCustomString(texts), "hi");
    EXPECT_EQ(Utils::ReadCustomString(texts), "short");
    EXPECT_ANY_THROW(Utils::ReadCustomString(texts));

    std::istringstream source("0123456789");
    std::ostringstream copy;
    // The buffer is smaller than the 7 bytes asked for, so the copy takes several rounds, and the
    // last must stop short.
    char buffer[3];
    Utils::CopyToStream(source, copy, buffer, 7);
    EXPECT_EQ(copy.str(), "0123456");
}

TEST(Utils, TimestampsRoundDownAndDigestsSeeOnlyAscii)
{
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(base::DateTime::FromUnixMilliseconds(1900)), 1);
    // Each character outside ASCII becomes one question mark, however many bytes it takes.
    EXPECT_EQ(Utils::MD5Hash("né한"), platform::Md5Hex("n??"));
}

}  // namespace
