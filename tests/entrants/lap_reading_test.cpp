#include "entrants/lap_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

struct Reading {
    std::string typed;
    float seconds;
};
// GoogleTest finds this through the namespace of Reading and prints the typed text in a failure,
// not the raw bytes of the struct.
void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.typed << '"'; }

class MinutesSecondsReadingTest : public ::testing::TestWithParam<Reading> {};

TEST_P(MinutesSecondsReadingTest, GivesTheEstimateInSeconds) {
    EXPECT_FLOAT_EQ(zemlok::MinutesSecondsReading(GetParam().typed), GetParam().seconds)
        << "typed: \"" << GetParam().typed << "\"";
}

// Minutes times 60 plus seconds, each side with its own sign: "-1:30" gives -60 + 30 = -30. In
// "000000001:30" the colon is the tenth character and counts; one more zero makes it the eleventh,
// and the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, MinutesSecondsReadingTest,
    ::testing::Values(Reading{"1:15.5", 75.5f}, Reading{"0:58", 58.0f}, Reading{":45", 45.0f},
                      Reading{"2:", 120.0f}, Reading{"75.5", 0.0f}, Reading{"", 0.0f},
                      Reading{"   ", 0.0f},
                      // Outer spaces are removed before the colon is looked for.
                      Reading{"  1:15.5  ", 75.5f}, Reading{"1: 15", 75.0f},
                      // Each side reads as far as it holds a number.
                      Reading{"1x:20", 80.0f}, Reading{"a:b", 0.0f}, Reading{"-1:30", -30.0f},
                      // Only the first colon counts.
                      Reading{"1:2:3", 62.0f},
                      // The colon must lie within the first ten characters.
                      Reading{"000000001:30", 90.0f}, Reading{"0000000001:30", 0.0f},
                      Reading{"         00000000001:30", 0.0f},
                      // Positions count characters, not bytes of their encoding.
                      Reading{"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9:30", 30.0f}),
    [](const ::testing::TestParamInfo<Reading>& param) { return "Case" + std::to_string(param.index); });

}  // namespace

namespace {

struct EstimateCase {
    std::string typed;
    float seconds;
};
void PrintTo(const EstimateCase& r, std::ostream* os) { *os << '"' << r.typed << '"'; }

class LapEstimateReadingTest : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(LapEstimateReadingTest, ReadsMinutesAndSecondsOrPlainSeconds) {
    EXPECT_FLOAT_EQ(zemlok::LapEstimateReading(GetParam().typed), GetParam().seconds)
        << "typed: \"" << GetParam().typed << "\"";
}

// The two readings part where no colon counts: "75.5" gives 75.5 here and 0 above. "0000000001:30"
// has its colon too far right, so the number at the start is read up to it and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, LapEstimateReadingTest,
    ::testing::Values(EstimateCase{"1:15.5", 75.5f}, EstimateCase{"75.5", 75.5f},
                      EstimateCase{"  75.5  ", 75.5f}, EstimateCase{":45", 45.0f},
                      EstimateCase{"-12.25", -12.25f}, EstimateCase{"1e2", 100.0f},
                      EstimateCase{"", 0.0f}, EstimateCase{"abc", 0.0f},
                      // Without a colon in the first ten characters the number at the start counts.
                      EstimateCase{"0000000001:30", 1.0f}, EstimateCase{"12 seconds", 12.0f},
                      EstimateCase{"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9:30", 30.0f}),
    [](const ::testing::TestParamInfo<EstimateCase>& param) { return "Case" + std::to_string(param.index); });

// Refuses texts that the lenient readings accept in part: "1x:20" reads as 80 there and "12
// seconds" as 12, but leftovers such as the x mean no value here.
TEST(WholeLapEstimateReading, TakesOnlyTextsThatHoldAnEstimateAndNothingElse) {
    const struct {
        const char* typed;
        std::optional<float> seconds;
    } cases[] = {
        {"75.5", 75.5f},     {" 1:15.5 ", 75.5f}, {":45", 45.0f},        {"2:", 120.0f},
        {"1: 15", 75.0f},    {"-0", -0.0f},       {"1e-05", 1e-05f},     {"-1:30", -30.0f},
        {"", std::nullopt},  {"  ", std::nullopt}, {"1x:20", std::nullopt}, {"1:2x", std::nullopt},
        {"12a", std::nullopt}, {"1:2:3", std::nullopt}, {"0000000001:30", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> got = zemlok::WholeLapEstimateReading(c.typed);
        // Stops the test on a mismatch, so both values exist wherever they are compared below.
        ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.typed;
        if (got) {
            // An exact comparison, but one that takes -0 and 0 as equal; the sign of "-0"
            // therefore has a check of its own at the end.
            EXPECT_EQ(*got, *c.seconds) << c.typed;
        }
    }
    // A whole estimate reads as the lenient reading does.
    EXPECT_EQ(*zemlok::WholeLapEstimateReading("1:15.5"), zemlok::LapEstimateReading("1:15.5"));
    EXPECT_TRUE(std::signbit(*zemlok::WholeLapEstimateReading("-0")));
}

// A stored estimate gives a time only above 0: what the groups balance by and the sheet sums.
TEST(HasLapEstimate, OnlyATimeAboveZero) {
    const struct {
        float seconds;
        bool given;
    } cases[] = {{75.5f, true}, {0.001f, true}, {0, false}, {-0.0f, false}, {-5, false},
                 {std::numeric_limits<float>::quiet_NaN(), false}, {std::numeric_limits<float>::infinity(), false}};
    for (const auto& c : cases) EXPECT_EQ(zemlok::HasLapEstimate(c.seconds), c.given) << c.seconds;
}

}  // namespace
