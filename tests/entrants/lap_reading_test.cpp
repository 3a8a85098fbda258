#include "entrants/lap_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Reading {
    std::string typed;
    float seconds;
};
void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.typed << '"'; }

class MinutesSecondsReadingTest : public ::testing::TestWithParam<Reading> {};

TEST_P(MinutesSecondsReadingTest, GivesTheEstimateInSeconds) {
    EXPECT_FLOAT_EQ(zemlok::MinutesSecondsReading(GetParam().typed), GetParam().seconds)
        << "typed: \"" << GetParam().typed << "\"";
}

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
