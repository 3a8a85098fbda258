// Which terminal types get xterm's "meta sends escape" mode.
#include <gtest/gtest.h>

#include "forms/terminal/terminal_modes.h"

namespace {

// The name must be xterm itself or xterm followed by a hyphen: xterm-mono passes, while xtermish,
// which merely starts with the same letters, does not.
TEST(KnowsMetaSendsEscape, OnlyTheXtermFamily) {
    using forms::terminal::KnowsMetaSendsEscape;
    for (const char* term : {"xterm", "xterm-256color", "xterm-mono", "xterm-new", "xterm-16color"})
        EXPECT_TRUE(KnowsMetaSendsEscape(term)) << term;
    for (const char* term : {"", "vt220", "vt100", "linux", "screen", "tmux-256color", "rxvt", "xtermish", "dumb"})
        EXPECT_FALSE(KnowsMetaSendsEscape(term)) << term;
}

}  // namespace
