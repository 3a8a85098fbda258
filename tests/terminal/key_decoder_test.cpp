// The key decoder: single keys, and ESC-prefixed Alt keys resolved by time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/cell_screen.h"
#include "forms/terminal/curses_api.h"
#include "forms/terminal/key_decoder.h"
#include "text/utf8.h"

namespace {

using forms::KeyCode;
using forms::KeyEvent;
using forms::terminal::KeyDecoder;
using forms::terminal::RawKey;
using forms::terminal::TranslateKey;

// Raw keys go in and readable text comes out: Ch and Code build the input, Describe writes each
// resulting event as text, and tables compare that text. TranslateKey is tested one key at a time,
// giving one event or none. KeyDecoder is tested over sequences, because an ESC waits inside it
// until a later key, the passing of time or a flush settles it. Time is a number handed in with
// each call, so no test sleeps.
RawKey Ch(int c) { return RawKey{c, false}; }
// The flag keeps curses key codes apart from characters, whose numbers overlap: KEY_UP is 259,
// which as a character would be U+0103.
RawKey Code(int c) { return RawKey{c, true}; }

// A key event written as text, so a table can say what it expects: "Alt+Char(f)", "Esc".
std::string Describe(const KeyEvent& k) {
    // Indexed by the numeric value of KeyCode, so the names must stay in the enum's order and
    // cover it to its end.
    static const char* names[] = {"None", "Char", "Enter", "Esc", "Tab", "BackTab", "Backspace",
                                  "Delete", "Insert", "Left", "Right", "Up", "Down", "Home", "End",
                                  "PgUp", "PgDn", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
                                  "F9", "F10", "F11", "F12"};
    std::string s;
    // The prefixes come in the fixed order Ctrl, Alt, Shift, and the tables must follow it:
    // "Ctrl+Alt+Char(a)", not "Alt+Ctrl+Char(a)".
    if (k.ctrl) s += "Ctrl+";
    if (k.alt) s += "Alt+";
    if (k.shift) s += "Shift+";
    s += names[static_cast<int>(k.code)];
    if (k.code == KeyCode::Char) s += "(" + text::EncodeUtf8(k.ch) + ")";
    return s;
}

struct SingleKey {
    RawKey raw;
    const char* expected;  // "" for no event
};

TEST(TranslateKey, MapsCharactersAndKeyCodes) {
    // Control characters 1 to 26 give Ctrl with the lower-case letter at that place, so 3 is c,
    // but 8, 9, 10 and 13 are Backspace, Tab and Enter without Ctrl. Function keys above 12 carry
    // a modifier for each dozen: 13 is 12 + 1, Shift+F1; 26 is 24 + 2, Ctrl+F2; 52 is 48 + 4,
    // Alt+F4. A C1 control (0x85), a surrogate (0xD800) and key codes without a meaning here give
    // no event.
    const SingleKey cases[] = {
        {Ch('a'), "Char(a)"}, {Ch('Z'), "Char(Z)"}, {Ch(' '), "Char( )"}, {Ch(0x00E9), "Char(é)"},
        {Ch(0x2500), "Char(─)"}, {Ch(9), "Tab"}, {Ch(10), "Enter"}, {Ch(13), "Enter"},
        {Code(KEY_ENTER), "Enter"}, {Ch(8), "Backspace"}, {Ch(127), "Backspace"},
        {Code(KEY_BACKSPACE), "Backspace"}, {Ch(1), "Ctrl+Char(a)"}, {Ch(3), "Ctrl+Char(c)"},
        {Ch(26), "Ctrl+Char(z)"}, {Ch(0), "Ctrl+Char( )"}, {Code(KEY_BTAB), "Shift+BackTab"},
        {Code(KEY_UP), "Up"}, {Code(KEY_DOWN), "Down"}, {Code(KEY_LEFT), "Left"},
        {Code(KEY_RIGHT), "Right"}, {Code(KEY_HOME), "Home"}, {Code(KEY_END), "End"},
        {Code(KEY_PPAGE), "PgUp"}, {Code(KEY_NPAGE), "PgDn"}, {Code(KEY_IC), "Insert"},
        {Code(KEY_DC), "Delete"}, {Code(KEY_F(1)), "F1"}, {Code(KEY_F(10)), "F10"},
        {Code(KEY_F(12)), "F12"}, {Code(KEY_F(13)), "Shift+F1"}, {Code(KEY_F(26)), "Ctrl+F2"},
        {Code(KEY_F(52)), "Alt+F4"}, {Code(KEY_A1), "Home"}, {Code(KEY_C3), "PgDn"},
        {Code(KEY_FIND), "Home"}, {Code(KEY_SELECT), "End"},
        {Code(KEY_SLEFT), "Shift+Left"}, {Ch(0x85), ""}, {Ch(0xD800), ""},
        {Code(KEY_B2), ""}, {Code(KEY_MAX + 20), ""},
    };
    for (const SingleKey& c : cases) {
        auto key = TranslateKey(c.raw);
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(key ? Describe(*key) : std::string(), c.expected);
    }
}

// The time is absolute on the sequence's own clock, not counted from the step before.
struct Step {
    RawKey raw;
    std::int64_t t;
    bool expire = false;  // no key: the wait ended at time t
};

// The expected list joins the events of all steps, so one step may give none and another two.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

Step At(RawKey raw, std::int64_t t) { return Step{raw, t, false}; }
// The empty raw key only fills the field; a step with expire set never reaches feed.
Step Quiet(std::int64_t t) { return Step{RawKey{}, t, true}; }

TEST(KeyDecoder, ResolvesEscPrefixesByTime) {
    const RawKey esc = Ch(27);
    // The end of the delay counts as too late: after an ESC at 100, a key at 110 joins it, one at
    // 125 stands alone, and a quiet check at 124 gives nothing yet. An ESC arriving late releases
    // the first as Esc and starts its own wait, so x at 41 joins the ESC of 40. In "ESC [ 1 ; 5 A"
    // the modifier parameter 5 is read past and plain Up results.
    const Sequence cases[] = {
        {"plain keys pass at once", {At(Ch('x'), 0), At(Code(KEY_F(10)), 5)}, {"Char(x)", "F10"}},
        {"ESC then a letter within the delay is Alt+letter", {At(esc, 100), At(Ch('f'), 101)},
         {"Alt+Char(f)"}},
        {"the capital keeps its case", {At(esc, 100), At(Ch('F'), 110)}, {"Alt+Char(F)"}},
        {"ESC then a letter after the delay is two keys", {At(esc, 100), At(Ch('f'), 125)},
         {"Esc", "Char(f)"}},
        {"a lone ESC resolves when the delay ends", {At(esc, 100), Quiet(125)}, {"Esc"}},
        {"nothing before the delay has passed", {At(esc, 100), Quiet(124)}, {}},
        {"and later still only one Esc", {At(esc, 100), Quiet(110), Quiet(130), Quiet(200)}, {"Esc"}},
        {"ESC ESC is Alt+Esc", {At(esc, 0), At(esc, 1)}, {"Alt+Esc"}},
        {"ESC then an arrow key", {At(esc, 0), At(Code(KEY_UP), 2)}, {"Alt+Up"}},
        {"ESC then a control character", {At(esc, 0), At(Ch(1), 2)}, {"Ctrl+Alt+Char(a)"}},
        {"ESC then Enter", {At(esc, 0), At(Ch(13), 3)}, {"Alt+Enter"}},
        {"two Escs apart", {At(esc, 0), Quiet(25), At(esc, 500), Quiet(525)}, {"Esc", "Esc"}},
        {"late ESC then a new ESC waits again", {At(esc, 0), At(esc, 40), At(Ch('x'), 41)},
         {"Esc", "Alt+Char(x)"}},
        {"an unusable key after ESC swallows both", {At(esc, 0), At(Code(KEY_B2), 2), At(Ch('y'), 3)},
         {"Char(y)"}},
        {"keys after an Alt key are plain", {At(esc, 0), At(Ch('a'), 1), At(Ch('b'), 2)},
         {"Alt+Char(a)", "Char(b)"}},
        // Sequences the terminal description did not name (tmux's Home and End, say) are keys,
        // and unknown ones vanish whole instead of typing their tail into a text box.
        {"ESC [ 1 ~ is Home", {At(esc, 0), At(Ch('['), 0), At(Ch('1'), 0), At(Ch('~'), 0)}, {"Home"}},
        {"ESC [ 4 ~ is End", {At(esc, 0), At(Ch('['), 0), At(Ch('4'), 0), At(Ch('~'), 0)}, {"End"}},
        {"ESC [ F and ESC O H", {At(esc, 0), At(Ch('['), 0), At(Ch('F'), 0), At(esc, 1), At(Ch('O'), 1), At(Ch('H'), 1)},
         {"End", "Home"}},
        {"ESC [ 1 ; 5 A is Up", {At(esc, 0), At(Ch('['), 0), At(Ch('1'), 0), At(Ch(';'), 0), At(Ch('5'), 0), At(Ch('A'), 0)},
         {"Up"}},
        {"ESC [ 2 1 ~ is F10", {At(esc, 0), At(Ch('['), 0), At(Ch('2'), 0), At(Ch('1'), 0), At(Ch('~'), 0)}, {"F10"}},
        {"an unknown sequence vanishes", {At(esc, 0), At(Ch('['), 0), At(Ch('9'), 0), At(Ch('9'), 0), At(Ch('~'), 0), At(Ch('x'), 1)},
         {"Char(x)"}},
        {"an open sequence ends with the delay", {At(esc, 0), At(Ch('['), 1), Quiet(30), At(Ch('x'), 40)}, {"Char(x)"}},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.name);
        KeyDecoder decoder(25);
        std::vector<std::string> got;
        for (const Step& s : c.steps) {
            // Where a late key follows with no expire between, feed itself must give the overdue
            // Esc first and then the new key.
            auto events = s.expire ? decoder.expire(s.t) : decoder.feed(s.raw, s.t);
            for (const forms::InputEvent& e : events) {
                EXPECT_EQ(e.type, forms::EventType::Key);
                got.push_back(Describe(e.key));
            }
        }
        // Nothing is flushed before comparing, so an ESC still waiting at the end leaves no event,
        // as the case ending at 124 expects.
        EXPECT_EQ(got, c.expected);
    }
}

// The deadline is the arrival of the ESC plus the delay, 1000 + 25 = 1025, and exists only while
// something waits.
TEST(KeyDecoder, ReportsTheDeadlineAndFlushesAWaitingEsc) {
    KeyDecoder decoder(25);
    EXPECT_FALSE(decoder.deadline().has_value());
    EXPECT_TRUE(decoder.feed(Ch(27), 1000).empty());
    ASSERT_TRUE(decoder.deadline().has_value());
    EXPECT_EQ(*decoder.deadline(), 1025);
    // Flush takes no time and does not wait for the deadline: the pending ESC comes out at once as
    // a plain Esc.
    auto flushed = decoder.flush();
    ASSERT_EQ(flushed.size(), 1u);
    EXPECT_EQ(flushed[0].key.code, KeyCode::Esc);
    EXPECT_FALSE(flushed[0].key.alt);
    // The event carries the time the ESC arrived, not the deadline.
    EXPECT_EQ(flushed[0].timeMs, 1000);
    EXPECT_FALSE(decoder.deadline().has_value());
    // The first flush used up the ESC; a second one must not report it again.
    EXPECT_TRUE(decoder.flush().empty());
}

}  // namespace
