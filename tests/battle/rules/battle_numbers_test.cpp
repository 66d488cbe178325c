#include "battle/rules/battle_numbers.h"

#include <bit>
#include <cmath>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using GameplayUtility::Power;

struct Case {
    float Base;
    float Exponent;
    uint32_t Result;  ///< The bits of the float nearest the exact power.
};

/// Worked out to 60 digits: the bases and exponents are what `Rounded` and `IntPercentToFloat` give, and the first
/// eleven are those of the battle's inputs whose exact power lies nearest a tie between two floats.
constexpr Case Exact[] = {
    {0.968999981880188f, 1.25f, 0x3f761e66},  // 969/1000 ^ 125/100, 5e-05 ulp from a tie
    {0.8479999899864197f, 1.2000000476837158f, 0x3f520bd8},  // 848/1000 ^ 120/100, 8e-05 ulp from a tie
    {1.8799999952316284f, 1.149999976158142f, 0x40044522},  // 188/100 ^ 115/100, 2e-04 ulp from a tie
    {0.49300000071525574f, 4.0f, 0x3d71f656},  // 493/1000 ^ 400/100, 2e-04 ulp from a tie
    {0.9860000014305115f, 4.0f, 0x3f71f656},  // 986/1000 ^ 400/100, 2e-04 ulp from a tie
    {0.5830000042915344f, 3.0f, 0x3e4ae938},  // 583/1000 ^ 300/100, 2e-04 ulp from a tie
    {0.7400000095367432f, 1.2000000476837158f, 0x3f325e52},  // 74/100 ^ 120/100, 3e-04 ulp from a tie
    {0.09200000017881393f, 1.399999976158142f, 0x3d111938},  // 92/1000 ^ 140/100, 3e-04 ulp from a tie
    {0.0430000014603138f, 1.399999976158142f, 0x3c481cfd},  // 43/1000 ^ 140/100, 3e-04 ulp from a tie
    {0.03200000151991844f, 1.2999999523162842f, 0x3c3aaff9},  // 32/1000 ^ 130/100, 3e-04 ulp from a tie
    {0.4749999940395355f, 6.0f, 0x3c3c2efb},  // 475/1000 ^ 600/100, 3e-04 ulp from a tie
    {0.0010000000474974513f, 1.100000023841858f, 0x3a03621a},  // 1/1000 ^ 110/100, 4e-01 ulp from a tie
    {0.0010000000474974513f, 6.0f, 0x219392f1},  // 1/1000 ^ 600/100, 2e-01 ulp from a tie
    {0.9990000128746033f, 1.149999976158142f, 0x3f7fb4a4},  // 999/1000 ^ 115/100, 4e-01 ulp from a tie
    {1.5f, 1.399999976158142f, 0x3fe1cea3},  // 150/100 ^ 140/100, 2e-01 ulp from a tie
    {0.5f, 2.0f, 0x3e800000},  // 500/1000 ^ 200/100, exact
    {0.25f, 0.5f, 0x3f000000},  // 250/1000 ^ 50/100, exact
    {2.0f, 6.0f, 0x42800000},  // 200/100 ^ 600/100, exact
    {0.3499999940395355f, 1.0f, 0x3eb33333},  // 35/100 ^ 100/100, 5e-01 ulp from a tie
    {0.5f, 10.0f, 0x3a800000},  // 1/2 ^ 1000/100, exact
};

TEST(BattlePower, IsCorrectlyRoundedForExactReferences)
{
    for (const Case& row : Exact) {
        const float power = Power(row.Base, row.Exponent);
        EXPECT_EQ(std::bit_cast<uint32_t>(power), row.Result)
            << fmt::format("{} ^ {} gave {}, not {}", row.Base, row.Exponent, power, std::bit_cast<float>(row.Result));
    }
}

/// Every base that the battle meets, a share to three decimals or a chance of up to ten times, to every exponent of
/// one to ten that two decimals give, against the long double reference rounded once more.
TEST(BattlePower, AgreesWithAWiderReferenceOverTheBattlesInputs)
{
    std::vector<float> bases;
    for (int share = 0; share <= 1000; ++share)
        bases.push_back(GameplayUtility::Rounded(static_cast<float>(share) / 1000));
    for (int chance = 0; chance <= 1000; ++chance)
        bases.push_back(GameplayUtility::IntPercentToFloat(chance));
    int wrong = 0;
    for (int percent = 1; percent <= 1000; ++percent) {
        const float exponent = GameplayUtility::IntPercentToFloat(percent);
        for (const float base : bases) {
            const auto reference
                = static_cast<float>(std::pow(static_cast<long double>(base), static_cast<long double>(exponent)));
            if (Power(base, exponent) != reference && ++wrong <= 5)
                ADD_FAILURE() << fmt::format(
                    "{} ^ {} gave {}, not {}", base, exponent, Power(base, exponent), reference);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(BattlePower, HandlesTheEdges)
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Power(0.0f, 1.2f), 0.0f);
    EXPECT_EQ(Power(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(Power(0.0f, -1.0f), Infinity);
    EXPECT_EQ(Power(1.0f, 1e30f), 1.0f);
    EXPECT_EQ(Power(7.0f, 0.0f), 1.0f);
    EXPECT_EQ(Power(-2.0f, 3.0f), -8.0f);
    EXPECT_EQ(Power(-2.0f, 2.0f), 4.0f);
    EXPECT_TRUE(std::isnan(Power(-2.0f, 0.5f)));
    EXPECT_EQ(Power(10.0f, 39.0f), Infinity);
    EXPECT_EQ(Power(3e38f, 64.0f), Infinity);
    EXPECT_EQ(Power(1e-30f, 64.0f), 0.0f);
    EXPECT_EQ(Power(10.0f, -46.0f), 0.0f);
    EXPECT_EQ(Power(2.0f, -149.0f), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Power(2.0f, 127.0f), 0x1p127f);
    EXPECT_EQ(Power(Infinity, 2.0f), Infinity);
    EXPECT_EQ(Power(Infinity, -2.0f), 0.0f);
}

TEST(BattlePower, PowersOfTenAreExact)
{
    float power = 1;
    for (int places = 0; places <= 10; ++places, power *= 10) {
        EXPECT_EQ(GameplayUtility::PowerOfTen(places), power);
        EXPECT_EQ(GameplayUtility::PowerOfTen(-places), 1 / power);
    }
    EXPECT_EQ(GameplayUtility::PowerOfTen(-3), 0.001f);
}

}  // namespace
