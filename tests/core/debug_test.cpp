/*
 * Checks which messages QEL::Debug lets through, depending on its global switch and the channels,
 * and how many the captured log keeps.
 */
#include "core/debug.h"

#include "core/debug_channel_manager.h"
#include "core/debug_channel_utility.h"
#include "tests/support/engine_test.h"

namespace {

using DebugTest = EngineTest;

TEST_F(DebugTest, AMessageNeedsTheGlobalSwitchAndItsChannel)
{
    List<std::string> lines;
    const base::LogHook hook([&](const base::LogEntry& entry) { lines.Add(entry.Message); });

    QEL::Debug::Log("before the start");
    // The preference is set before Initialize, and the one at the end before Init, because the
    // channels take up their preferences there.
    DebugChannelUtility::SetChannelPref(DebugChannel::AI, true);
    QEL::Debug::Initialize();
    QEL::Debug::Log("general");
    QEL::Debug::LogWarning("thinking", SceneObject::Create("Goblin"), DebugChannel::AI);
    QEL::Debug::LogError("off by default", DebugChannel::PVP);
    QEL::Debug::EnableEditorDebug(false);
    QEL::Debug::Log("silenced");

    // The object's name follows its message in brackets, and switching off announces itself before
    // the silence begins.
    EXPECT_THAT(lines, testing::ElementsAre("general", "thinking (Goblin)", "Debug Enabled: False"));

    DebugChannelUtility::SetChannelPref(DebugChannel::DBG_GENERAL, false);
    DebugChannelManager::Init();
    EXPECT_FALSE(DebugChannelManager::ChannelEnabled(DebugChannel::DBG_GENERAL));
}

TEST_F(DebugTest, TheCapturedLogKeepsTheLatestHundredMessages)
{
    for (int i = 0; i < 150; ++i)
        QEL::Debug::HandleLog(std::to_string(i), "trace", base::LogLevel::Info);

    // Each message takes two entries, text and trace, so 200 entries hold a hundred messages: of 0
    // to 149, those from 50 on.
    ASSERT_EQ(QEL::Debug::logList.Count(), 200);
    EXPECT_EQ(QEL::Debug::logList[0], "50");
    EXPECT_EQ(QEL::Debug::logList[199], "trace");
}

}  // namespace
