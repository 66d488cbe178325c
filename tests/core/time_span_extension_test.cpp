/*
 * Checks how a span is written as two-digit units, which of them are shown and how a limit
 * shortens the text. The unit letters come from localized entries, which the fixture has to supply
 * first.
 */
#include "core/time_span_extension.h"

#include "client/data/localization/localization_manager.h"
#include "tests/support/engine_test.h"

namespace {

using base::TimeSpan;

class TimeSpanExtensionTest : public EngineTest {
protected:
    TimeSpanExtensionTest()
    {
        const Ref<LocalizationManager> texts = Spawn<LocalizationManager>();
        // Entry 2, for example, gets the letter at index 2, m for minutes.
        for (int unit = 0; unit < 4; ++unit)
            texts->AddEntry("ID_TIME_FORMAT_" + std::to_string(unit), std::string(1, "dhms"[unit]));
    }
};

TEST_F(TimeSpanExtensionTest, DaysAreShownWhenThereAreAnyOrWhenAskedFor)
{
    EXPECT_EQ(GetFormattedTime(TimeSpan(123, 1, 1, 1), false), "123d:01h:01m:01s");
    EXPECT_EQ(GetFormattedTime(TimeSpan(0, 1, 1, 1), false), "01h:01m:01s");
    EXPECT_EQ(GetFormattedTime(TimeSpan(0, 1, 1, 1), true), "00d:01h:01m:01s");
}

TEST_F(TimeSpanExtensionTest, ALimitCountsFromTheLargestUnitThatIsNotZero)
{
    // Zero hours after a day still use up one of two units. Minus 65 seconds is -1 minute and -5
    // seconds, of which only the seconds appear. A limit of 0 leaves out just the days.
    const std::tuple<TimeSpan, int, std::string> cases[] = {
        {{1, 3, 5, 0}, 2, "01d:03h"},
        {{1, 0, 5, 0}, 2, "01d:00h"},
        {{0, 0, 4, 7}, 3, "04m:07s"},
        {{0, 0, 0, 59}, 1, "59s"},
        {{}, 2, "00s"},
        {TimeSpan::FromSeconds(-65), 2, "-05s"},
        {{0, 0, 4, 7}, 0, "00h:04m:07s"},
    };
    for (const auto& [span, maxUnits, expected] : cases)
        EXPECT_EQ(GetFormattedTime(span, maxUnits), expected);
}

}  // namespace
