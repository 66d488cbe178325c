/*
 * Draws faults from a Faults object one request at a time and checks which kind, if any, strikes.
 * Tests set up random strikes, planned replacements or refusals, then call Take with a path; an
 * empty optional means that the request is left alone.
 */
#include "sandbox/faults.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using Kind = Fault::Kind;

// Keeps the kinds alone, with nullopt for a request that was not struck, so that two runs compare
// with ==.
std::vector<std::optional<Kind>> Draws(Faults& faults, int count)
{
    std::vector<std::optional<Kind>> kinds;
    for (int request = 0; request < count; ++request) {
        const std::optional<Fault> fault = faults.Take("/user/stat");
        kinds.push_back(fault ? std::optional(fault->What) : std::nullopt);
    }
    return kinds;
}

TEST(RandomFaults, StrikeTheirShareOfRequestsInEveryKindAndRepeatWithTheSeed)
{
    Faults faults;
    faults.AtRandom(0.1, 7);
    const auto kinds = Draws(faults, 3000);
    const auto count = [&](std::optional<Kind> kind) { return std::ranges::count(kinds, kind); };
    // 3000 draws at 0.1 should give about 300 strikes; 240 to 360 pass.
    EXPECT_NEAR(static_cast<double>(kinds.size() - count(std::nullopt)) / kinds.size(), 0.1, 0.02);
    for (const Kind kind : {Kind::Fail, Kind::Stall, Kind::Drop})
        EXPECT_GT(count(kind), 60);

    Faults again;
    again.AtRandom(0.1, 7);
    EXPECT_EQ(Draws(again, 3000), kinds);
}

TEST(RandomFaults, ComeAfterPlannedOnesAndEndWithClear)
{
    Faults faults;
    faults.AtRandom(1, 1);
    faults.Replace("/user/stat", "{}");
    EXPECT_EQ(faults.Take("/user/stat")->What, Kind::Replace);
    const std::optional<Fault> stall = [&] {
        // A share of 1 strikes every request, so the optional is read unchecked and the loop ends
        // at the first stall.
        for (;;) {
            if (auto fault = faults.Take("/user/stat"); fault->What == Kind::Stall)
                return fault;
        }
    }();
    EXPECT_GE(stall->Detail.AsDouble(), 1);
    EXPECT_LE(stall->Detail.AsDouble(), 40);
    faults.Clear();
    EXPECT_EQ(faults.Take("/user/stat"), std::nullopt);
}

TEST(Refusals, FailEveryRequestToTheirPathWithTheirStatusAndTakeNothingElse)
{
    Faults faults;
    faults.Refuse("/products/buy=420");
    // Unlike a planned replacement, a refusal is not used up by the first request.
    for (int request = 0; request < 3; ++request) {
        const std::optional<Fault> fault = faults.Take("/products/buy");
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->What, Kind::Fail);
        EXPECT_EQ(fault->Detail["statusCode"].AsInt(), 420);
    }
    EXPECT_EQ(faults.Take("/user/stat"), std::nullopt);
    for (const char* wrong : {"/products/buy", "/products/buy=", "=420", "/products/buy=4x0", "/a=99999"})
        EXPECT_THROW(faults.Refuse(wrong), std::invalid_argument) << wrong;
}

}  // namespace
}  // namespace sandbox
