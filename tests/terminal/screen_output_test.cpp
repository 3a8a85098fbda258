// The screen output's bytes, read back by a small terminal of the same codes: whatever the
// updates, the terminal ends up showing the cell screen, in fewer bytes than the cells changed
// would take one by one.
#include "forms/terminal/screen_output.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace {

using forms::Cell;
using forms::CellScreen;
using forms::ScreenCols;
using forms::ScreenRows;
using forms::terminal::CellLook;
using forms::terminal::CursorPlace;
using forms::terminal::Rendition;
using forms::terminal::ScreenOutput;
using forms::terminal::TerminalCodes;

// Codes of a terminal that reads them back easily: a cursor address "<row,col>", an erase
// "<E count>", SGR sequences for the rest.
TerminalCodes Codes(bool wraps, bool erases) {
    // Each code is plain readable text, so the expected strings in the tests below can be written
    // out by hand and Terminal can parse them without a table of sequences.
    TerminalCodes codes;
    codes.moveTo = [](int row, int col) { return "<" + std::to_string(row) + "," + std::to_string(col) + ">"; };
    codes.foreground = [](int c) { return "\033[38;5;" + std::to_string(c) + "m"; };
    codes.background = [](int c) { return "\033[48;5;" + std::to_string(c) + "m"; };
    codes.plain = "\033[m";
    codes.bold = "\033[1m";
    codes.reverse = "\033[7m";
    codes.underline = "\033[4m";
    // Left unset when the terminal has no erase, so runs of blanks then have to come out as
    // spaces.
    if (erases) codes.erase = [](int count) { return "<E " + std::to_string(count) + ">"; };
    codes.wrapsAtEnd = wraps;
    return codes;
}

// A cell's look in these tests: its colours as they are, bold for a bright text colour,
// underlined for an access letter, reversed on a white ground.
CellLook Look(const Cell& cell) {
    // The order of the braces is text colour, ground, bold, reverse, underline. Bold is derived
    // from the colour: 7 gives none, 15 does, which the bold case further down relies on.
    CellLook look;
    text::AppendUtf8(look.bytes, cell.ch);
    look.rendition = {cell.fg, cell.bg, cell.fg >= 8, cell.bg == 15, cell.accessKey};
    return look;
}

// The terminal: what each cell shows (its bytes and rendition), its cursor and rendition.
class Terminal {
public:
    explicit Terminal(int columns = ScreenCols) : columns_(columns), cells_(ScreenRows * columns) {}

    // Splits the stream into three kinds of piece: '<' opens an address or an erase, ESC opens an
    // SGR sequence, and anything else is one character to show. A screen fed through here
    // therefore must not hold '<' as text.
    void feed(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            if (bytes[i] == '<') {
                const std::size_t end = bytes.find('>', i);
                const std::string inside = bytes.substr(i + 1, end - i - 1);
                if (inside[0] == 'E') {
                    // An erase clips at the right edge and leaves the cursor and a waiting wrap as
                    // they were. While a wrap waits, col_ is still the last column, so an erase
                    // sent then blanks the character just written there.
                    for (int k = 0; k < std::stoi(inside.substr(2)) && col_ + k < columns_; ++k)
                        at(row_, col_ + k) = {" ", {-1, rendition_.bg}};
                } else {
                    // std::stoi stops at the comma, so "3,10" gives row 3 here and column 10 from
                    // the part after it. An address also cancels a waiting wrap, or the next
                    // character would land a row too low.
                    row_ = std::stoi(inside);
                    col_ = std::stoi(inside.substr(inside.find(',') + 1));
                    pending_ = false;
                }
                i = end + 1;
            } else if (bytes[i] == '\033') {
                const std::size_t end = bytes.find('m', i);
                // Skips ESC and '[' and stops before 'm', so the plain code arrives as an empty
                // string.
                sgr(bytes.substr(i + 2, end - i - 2));
                i = end + 1;
            } else {
                std::size_t next = i;
                // Moves next past one whole character, so a cell receives all the bytes of a
                // multi-byte one.
                text::DecodeUtf8At(bytes, next);
                put(bytes.substr(i, next - i));
                i = next;
            }
        }
    }
    // Each cell's look as the test's Look gives it, a blank's text colour left out.
    bool shows(const CellScreen& screen) const {
        // Compares the cell screen's columns only; what a wider terminal shows to the right of
        // them is not looked at.
        for (int r = 0; r < ScreenRows; ++r) {
            for (int c = 0; c < ScreenCols; ++c) {
                CellLook want = Look(screen.at(r, c)), have = cells_[r * columns_ + c];
                // On such a blank neither text colour nor boldness can be seen, and an erased cell
                // has no text colour at all (-1). Both are made equal before comparing, while the
                // ground must still match. A reversed or underlined blank does show its text
                // colour and is compared in full.
                if (want.bytes == " " && !want.rendition.reverse && !want.rendition.underline) {
                    want.rendition.fg = have.rendition.fg = -1;
                    want.rendition.bold = have.rendition.bold;
                }
                if (want.bytes != have.bytes || !(want.rendition == have.rendition)) {
                    ADD_FAILURE() << "cell " << r << "," << c << " shows \"" << have.bytes << "\"";
                    return false;
                }
            }
        }
        return true;
    }
    int row() const { return row_; }
    int col() const { return col_; }

private:
    CellLook& at(int r, int c) { return cells_[static_cast<std::size_t>(r * columns_ + c)]; }
    void put(const std::string& ch) {
        // The wrap happens only when another character comes. On a terminal as wide as the screen,
        // 'a' at 3,79 leaves the cursor there with the wrap waiting, and 'b' then lands at 4,0.
        if (pending_) {
            ++row_;
            col_ = 0;
            pending_ = false;
        }
        ASSERT_TRUE(row_ >= 0 && row_ < ScreenRows && col_ >= 0 && col_ < columns_) << "written outside";
        at(row_, col_) = {ch, rendition_};
        if (col_ + 1 < columns_) ++col_;
        else pending_ = true;
    }
    void sgr(const std::string& params) {
        if (params.empty()) {
            rendition_ = {};
            return;
        }
        std::vector<int> p;
        // The bound includes params.size(), and a missing semicolon counts as the end, so the last
        // number is read too: "38;5;7" gives 38, 5 and 7.
        for (std::size_t i = 0; i <= params.size();) {
            const std::size_t semi = std::min(params.find(';', i), params.size());
            p.push_back(std::stoi(params.substr(i, semi - i)));
            i = semi + 1;
        }
        // A colour takes three numbers, and k += 2 steps over the 5 to the colour itself.
        // "1;38;5;15;48;5;1" thus sets bold, text colour 15 and ground 1. Attributes add up until
        // a plain code clears them.
        for (std::size_t k = 0; k < p.size(); ++k) {
            if (p[k] == 1) rendition_.bold = true;
            else if (p[k] == 7) rendition_.reverse = true;
            else if (p[k] == 4) rendition_.underline = true;
            else if (p[k] == 38) rendition_.fg = p[k += 2];
            else if (p[k] == 48) rendition_.bg = p[k += 2];
            else ADD_FAILURE() << "SGR " << p[k];
        }
    }

    int columns_;
    std::vector<CellLook> cells_;
    int row_ = 0, col_ = 0;
    bool pending_ = false;  // a character in the last column: the next one wraps
    Rendition rendition_;
};

// Random changes of the kinds windows make: rectangles filled, texts written, single cells.
void Change(CellScreen& screen, std::mt19937& random) {
    // Characters of one, two and three UTF-8 bytes, with the blank among them so that runs of
    // blanks turn up.
    const char32_t chars[] = {U' ', U'░', U'a', U'Z', U'═', U'é', U'x'};
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int kind = pick(3);
    const int top = pick(ScreenRows), left = pick(ScreenCols);
    // Kind 0 is a rectangle, 1 a stretch of one row, 2 a single cell. Adding 1 to a pick from what
    // remains keeps the area at least one cell in size and inside the screen.
    const int height = kind == 0 ? 1 + pick(ScreenRows - top) : 1, width = kind == 2 ? 1 : 1 + pick(ScreenCols - left);
    const char32_t ch = chars[pick(7)];
    const auto bg = static_cast<std::uint8_t>(pick(16)), fg = static_cast<std::uint8_t>(pick(16));
    const bool access = pick(8) == 0;
    for (int r = top; r < top + height; ++r)
        for (int c = left; c < left + width; ++c)
            screen.at(r, c) = {kind == 1 && pick(2) ? chars[pick(7)] : ch, bg, fg, access};
}

TEST(ScreenOutput, LeavesTheTerminalShowingEveryScreenOfRandomUpdates) {
    for (const bool wraps : {true, false}) {
        for (const bool erases : {true, false}) {
            for (const int columns : {ScreenCols, ScreenCols + 20}) {
                SCOPED_TRACE(testing::Message() << "wraps " << wraps << ", erases " << erases << ", " << columns << " columns");
                // A fixed seed, started afresh for each combination, so that a failing step can be
                // repeated.
                std::mt19937 random(35);
                ScreenOutput output(Codes(wraps, erases));
                output.setTerminalWidth(columns);
                Terminal terminal(columns);
                CellScreen shown, next;
                // Tells the output where the model's cursor starts; the two must agree from the
                // first byte on.
                output.forget(CursorPlace{0, 0});
                // With no earlier screen to compare with, the whole screen has to be drawn.
                terminal.feed(output.update(nullptr, next, Look, std::nullopt));
                ASSERT_TRUE(terminal.shows(next));
                for (int step = 0; step < 300; ++step) {
                    shown = next;
                    // One to four changes, which may overlap or leave a cell as it was.
                    for (int k = random() % 4; k >= 0; --k) Change(next, random);
                    const std::optional<CursorPlace> cursor =
                        random() % 2 ? std::optional<CursorPlace>(CursorPlace{static_cast<int>(random() % ScreenRows), static_cast<int>(random() % ScreenCols)})
                                     : std::nullopt;
                    // The terminal is never reset between steps, so a wrong idea of its cursor or
                    // rendition left by one update shows up in a later one.
                    terminal.feed(output.update(&shown, next, Look, cursor));
                    ASSERT_TRUE(terminal.shows(next)) << "step " << step;
                    if (cursor) {
                        EXPECT_EQ(terminal.row(), cursor->row);
                        EXPECT_EQ(terminal.col(), cursor->col);
                    }
                }
            }
        }
    }
}

TEST(ScreenOutput, WritesOnlyWhatChangedWithAsFewAddressesAsTheTerminalAllows) {
    // Text colour 7 on ground 1, the look of the blanks laid in row 3 below.
    const std::string blue = "\033[38;5;7;48;5;1m";
    const auto rowEnd = [](CellScreen& s) {
        s.at(3, 79) = {U'a', 1, 7};
        s.at(4, 0) = {U'b', 1, 7};
    };
    struct Case {
        const char* what;
        bool wraps;
        std::function<void(CellScreen&)> change;
        std::string bytes;
    } cases[] = {
        {"nothing changed", true, [](CellScreen&) {}, ""},
        {"one cell: its address, colours joined in one sequence, its character", true,
         [](CellScreen& s) { s.at(3, 10) = {U'x', 1, 7}; }, "<3,10>" + blue + "x"},
        {"two cells two apart in one rendition: the cells between written again, not an address", true,
         [](CellScreen& s) {
             // Columns 11 and 12 already hold blanks in this rendition. Writing them again costs
             // two bytes, the address "<3,13>" six.
             s.at(3, 10) = {U'a', 1, 7};
             s.at(3, 13) = {U'b', 1, 7};
         },
         "<3,10>" + blue + "a  b"},
        {"the last column, then the next row's first: a wrapping terminal needs no address", true, rowEnd,
         "<3,79>" + blue + "ab"},
        {"without the wrap, an address", false, rowEnd, "<3,79>" + blue + "a<4,0>b"},
        {"bold off goes through the plain rendition", true,
         [](CellScreen& s) {
             // The codes have none that ends bold alone. The plain code drops the colours as well,
             // so both are sent again before 'b' although the ground has not changed.
             s.at(0, 0) = {U'a', 1, 15};
             s.at(0, 1) = {U'b', 1, 7};
         },
         "<0,0>\033[1;38;5;15;48;5;1ma\033[m\033[38;5;7;48;5;1mb"},
    };
    for (const Case& c : cases) {
        // A new output for each case, without erase, so no cursor place or rendition carries over
        // from the case before.
        ScreenOutput output(Codes(c.wraps, false));
        // No place is given, so the cursor is unknown and the first cell written needs an address.
        output.forget();
        // A row of blanks in the colours the cases write in.
        CellScreen before;
        for (int col = 0; col < ScreenCols; ++col) before.at(3, col) = {U' ', 1, 7};
        CellScreen after = before;
        c.change(after);
        EXPECT_EQ(output.update(&before, after, Look, std::nullopt), c.bytes) << c.what;
    }
}

TEST(ScreenOutput, ErasesALongRunOfBlanksAndHandsOverPlainAtAPlace) {
    ScreenOutput output(Codes(true, true));
    output.forget(CursorPlace{0, 0});
    CellScreen before, after;
    for (int c = 0; c < 40; ++c) after.at(5, c) = {U' ', 1, 7};
    after.at(5, 40) = {U'x', 1, 7};
    // The erase leaves the cursor at 5,0, hence the second address before 'x'. Writing 'x' then
    // brings the cursor to 5,41, the place asked for, so no further address follows.
    EXPECT_EQ(output.update(&before, after, Look, CursorPlace{5, 41}),
              "<5,0>\033[38;5;7;48;5;1m<E 40><5,40>x");
    EXPECT_EQ(output.handOver({0, 0}), "\033[m<0,0>");
    EXPECT_EQ(output.handOver({0, 0}), "");  // nothing written since

    // Blanks that follow a character in the last column: the first is written, which wraps, and
    // the erase starts from there, not from the wrap the cursor waits at (an erase there would
    // take the last column's cell).
    output.forget(CursorPlace{0, 0});
    before = after;
    // Only the ground differs between 'y' and the blanks after it, so the second sequence carries
    // the ground alone. One blank written plus 39 erased make up the 40 changed cells of row 5.
    after.at(4, 79) = {U'y', 1, 7};
    for (int c = 0; c < 40; ++c) after.at(5, c) = {U' ', 2, 7};
    EXPECT_EQ(output.update(&before, after, Look, std::nullopt),
              "<4,79>\033[38;5;7;48;5;1my\033[48;5;2m <E 39>");
}

}  // namespace
