#pragma once
// How a scripted headless run must end: with the status expected, and, unless it is meant to
// stop part-way, with every step of its script reached, or the checks scripted after an early
// end would pass unseen. Every headless scenario ends its run through this check.
#include <gtest/gtest.h>

#include "forms/headless.h"

namespace testing_support {

enum class ScriptEnd {
    Whole,         // every step reached
    MayStopEarly,  // the run is meant to end part-way (an error that ends the program)
};

inline void ExpectRunEnded(int status, int expectedStatus, const forms::HeadlessBackend& backend,
                           ScriptEnd end = ScriptEnd::Whole) {
    EXPECT_EQ(status, expectedStatus) << "the run ended another way than expected";
    if (end == ScriptEnd::Whole) {
        EXPECT_TRUE(backend.scriptDone()) << "the run ended before its script: later steps were never reached";
    }
}

}  // namespace testing_support
