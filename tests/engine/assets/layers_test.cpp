/*
 * Checks that a NamedLayer answers from the layers in force at the moment of the call, and does
 * not hold on to an earlier answer.
 */
#include "engine/assets/content_index.h"
#include "engine/assets/layers.h"
#include "engine/scene/frame.h"
#include "tests/support/engine_test.h"

namespace {

using Layers = EngineTest;

TEST_F(Layers, ANamedLayerKeptForEveryFrameFollowsTheLayersFile)
{
    // Kept across a shutdown, as a function's static is.
    static const engine::NamedLayer characters("Character");
    const engine::NamedLayer missing("Nowhere");
    EXPECT_EQ(characters.Get(), engine::LayerNamed("Character"));
    EXPECT_EQ(characters.Get(), 8);
    EXPECT_EQ(missing.Get(), std::nullopt);

    engine::ContentIndex::Add("layers.yaml", "Default: 0\nCharacter: 12\nNowhere: 3\n");
    EXPECT_EQ(characters.Get(), 12);
    EXPECT_EQ(missing.Get(), 3);

    // Shutdown drops the added file: Character falls back from 12 to 8, and Nowhere has no number
    // again.
    engine::Shutdown();
    EXPECT_EQ(characters.Get(), 8);
    EXPECT_EQ(missing.Get(), std::nullopt);
}

}  // namespace
