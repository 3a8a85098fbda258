#pragma once
// What a window should look like on the cell screen, painted from its definition by the drawing
// rules the registrar sees (frames, title row, menu bar, each control kind), and a cell-by-cell
// comparison of a screen region against it. Used by the screen tests of every window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/cell_screen.h"
#include "forms/definitions.h"
#include "forms/handles.h"
#include "forms/palette.h"
#include "text/utf8.h"

namespace screen_expect {

using forms::Cell;
using forms::CellScreen;
using forms::ControlDef;
using forms::ControlKind;
using forms::WindowDef;

// Access letters stand out in red on the usual black-on-grey or black-on-white.
constexpr int AccentFg = 4;

// What the run has changed in a window beyond its definition.
struct WindowLook {
    std::string focus;        // focused control ("" none)
    int focusIndex = -1;
    bool active = true;       // the window that has the focus
    std::map<std::string, std::vector<std::string>> rows;  // list rows (a drive list: its drive)
    std::map<std::string, int> selected;                   // selected (or marked) row by name
};

// Screen cell of a control's top-left corner.
inline int InnerTop(const WindowDef& w) { return w.top + (w.menus.empty() ? 1 : 2); }
inline int InnerLeft(const WindowDef& w) { return w.left + 1; }
inline int ScreenRow(const WindowDef& w, const ControlDef& c) { return InnerTop(w) + c.top; }
inline int ScreenCol(const WindowDef& w, const ControlDef& c) { return InnerLeft(w) + c.left; }

inline const ControlDef& ControlOf(const WindowDef& w, const std::string& name, int index = -1) {
    for (const ControlDef& c : w.controls)
        if (c.name == name && c.index == index) return c;
    throw std::logic_error("no control " + name);
}
inline ControlDef& ControlOf(WindowDef& w, const std::string& name, int index = -1) {
    return const_cast<ControlDef&>(ControlOf(static_cast<const WindowDef&>(w), name, index));
}
// The same by a control's typed name (src/screens/names.h), which a misspelling does not compile.
template <class Handle>
const ControlDef& ControlOf(const WindowDef& w, forms::ControlId<Handle> id, int index = -1) {
    return ControlOf(w, std::string(id.name), index);
}
template <class Handle>
ControlDef& ControlOf(WindowDef& w, forms::ControlId<Handle> id, int index = -1) {
    return ControlOf(w, std::string(id.name), index);
}

inline std::string Strip(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out.push_back(caption[i]);
    }
    return out;
}

inline int Width(const std::string& utf8) { return static_cast<int>(text::DecodeUtf8(utf8).size()); }

class Painter {
public:
    Painter(CellScreen& screen, int top, int left, int height, int width)
        : s_(screen), top_(top), left_(left), bottom_(top + height - 1), right_(left + width - 1) {}
    void put(int row, int col, char32_t ch, int bg, int fg, bool accessKey = false) {
        if (row < top_ || row > bottom_ || col < left_ || col > right_ || !s_.inside(row, col)) return;
        s_.at(row, col) = Cell{ch, static_cast<std::uint8_t>(bg), static_cast<std::uint8_t>(fg), accessKey};
    }
    void fill(int top, int left, int height, int width, int bg, int fg) {
        for (int r = top; r < top + height; ++r)
            for (int c = left; c < left + width; ++c) put(r, c, U' ', bg, fg);
    }
    void text(int row, int col, const std::string& utf8, int bg, int fg, int maxWidth) {
        int used = 0;
        for (char32_t ch : text::DecodeUtf8(utf8)) {
            if (used >= maxWidth) break;
            put(row, col + used++, ch, bg, fg);
        }
    }
    // A caption with its "&" removed and the access letter in the accent colour, marked as the
    // access key where that colour differs from the text's.
    void caption(int row, int col, const std::string& caption, int bg, int fg, int accent, int maxWidth) {
        std::u32string in = text::DecodeUtf8(caption);
        int used = 0;
        bool mark = false;
        for (std::size_t i = 0; i < in.size() && used < maxWidth; ++i) {
            if (in[i] == U'&' && i + 1 < in.size() && !mark) {
                mark = true;
                put(row, col + used++, in[++i], bg, accent, accent != fg);
                continue;
            }
            put(row, col + used++, in[i], bg, fg);
        }
    }
    void frame(int top, int left, int height, int width, bool dbl, int bg, int fg) {
        int bottom = top + height - 1, right = left + width - 1;
        char32_t h = dbl ? U'═' : U'─', v = dbl ? U'║' : U'│';
        for (int c = left + 1; c < right; ++c) {
            put(top, c, h, bg, fg);
            put(bottom, c, h, bg, fg);
        }
        for (int r = top + 1; r < bottom; ++r) {
            put(r, left, v, bg, fg);
            put(r, right, v, bg, fg);
        }
        put(top, left, dbl ? U'╔' : U'┌', bg, fg);
        put(top, right, dbl ? U'╗' : U'┐', bg, fg);
        put(bottom, left, dbl ? U'╚' : U'└', bg, fg);
        put(bottom, right, dbl ? U'╝' : U'┘', bg, fg);
    }

private:
    CellScreen& s_;
    int top_, left_, bottom_, right_;
};

// The desktop under every window, with its hint rows.
inline void PaintDesktop(CellScreen& s, const std::map<int, std::string>& hints = {}) {
    for (int r = 0; r < forms::ScreenRows; ++r)
        for (int c = 0; c < forms::ScreenCols; ++c) s.at(r, c) = Cell{U'░', 1, 7};
    for (const auto& [row, text] : hints) {
        for (int c = 0; c < forms::ScreenCols; ++c) s.at(row, c) = Cell{U' ', 7, 0};
        s.text(row, 0, text, 7, 0);
    }
}

inline void PaintControl(CellScreen& s, const WindowDef& w, const ControlDef& c, const WindowLook& look) {
    int top = ScreenRow(w, c), left = ScreenCol(w, c);
    Painter p(s, std::max(top, InnerTop(w)), std::max(left, InnerLeft(w)),
              std::min(c.height, w.top + w.height - 1 - top), std::min(c.width, w.left + w.width - 1 - left));
    bool focused = look.active && look.focus == c.name && look.focusIndex == c.index;
    const forms::Colours colours = forms::ColoursOf(c.colours);
    int bg = colours.bg, fg = colours.fg;
    p.fill(top, left, c.height, c.width, bg, fg);
    switch (c.kind) {
        case ControlKind::Label:
            // A caption naming a field marks its access letter; any other label shows "&" itself.
            if (c.accessFor.empty()) p.text(top, left, c.text, bg, fg, c.width);
            else p.caption(top, left, c.text, bg, fg, fg == 4 ? 15 : AccentFg, c.width);
            break;
        case ControlKind::Button: {
            p.frame(top, left, c.height, c.width, focused, bg, fg);
            int room = c.width - 2, w0 = Width(Strip(c.text));
            p.caption(top + c.height / 2, left + 1 + (room > w0 ? (room - w0) / 2 : 0), c.text, bg, fg,
                      AccentFg, room);
            break;
        }
        case ControlKind::TextBox:
            if (c.borderStyle == 1) {
                p.put(top, left, U'[', bg, fg);
                p.put(top, left + c.width - 1, U']', bg, fg);
                p.text(top, left + 1, c.text, bg, fg, c.width - 2);
            } else {
                p.text(top, left, c.text, bg, fg, c.width);
            }
            break;
        case ControlKind::ListBox:
        case ControlKind::DirList:
        case ControlKind::FileList: {
            p.frame(top, left, c.height, c.width, focused, bg, fg);
            auto it = look.rows.find(c.name);
            auto sel = look.selected.find(c.name);
            int selected = sel == look.selected.end() ? -1 : sel->second;
            if (it == look.rows.end()) break;
            const int visible = c.height - 2, n = static_cast<int>(it->second.size());
            // Scrolled to the top: the thumb of the scroll mark stands in the first row.
            if (n > visible && visible > 0) p.put(top + 1, left + c.width - 1, U'▓', bg, fg);
            for (int i = 0; i < visible && i < n; ++i) {
                int rbg = bg, rfg = fg;
                if (i == selected) {
                    rbg = focused ? 1 : fg;
                    rfg = focused ? 15 : bg;
                }
                p.fill(top + 1 + i, left + 1, 1, c.width - 2, rbg, rfg);
                p.text(top + 1 + i, left + 1, it->second[static_cast<std::size_t>(i)], rbg, rfg, c.width - 2);
            }
            break;
        }
        case ControlKind::DriveList: {
            // "[drive ▼]": the drive is the look's first row for the control; with the focus its
            // cells are white on blue.
            auto it = look.rows.find(c.name);
            p.put(top, left, U'[', bg, fg);
            const int dbg = focused ? 1 : bg, dfg = focused ? 15 : fg;
            p.fill(top, left + 1, 1, c.width - 3, dbg, dfg);
            if (it != look.rows.end() && !it->second.empty()) p.text(top, left + 1, it->second[0], dbg, dfg, c.width - 3);
            p.put(top, left + c.width - 2, U'▼', bg, fg);
            p.put(top, left + c.width - 1, U']', bg, fg);
            break;
        }
    }
}

// The whole window: frame, title row, menu bar (visible menus only), visible controls.
inline void PaintWindow(CellScreen& s, const WindowDef& w, const WindowLook& look = {}) {
    Painter p(s, w.top, w.left, w.height, w.width);
    const forms::Colours colours = forms::ColoursOf(w.colours);
    const int bg = colours.bg, fg = colours.fg;
    p.fill(w.top, w.left, w.height, w.width, bg, fg);
    p.frame(w.top, w.left, w.height, w.width, w.border == forms::BorderStyle::Sizable, bg, fg);
    Painter title(s, w.top, w.left + 1, 1, w.width - 2);
    std::string t = " " + w.caption + " ";
    // Centred, but kept between the control box and the minimize and maximize marks.
    const int roomLeft = w.left + 1 + (w.controlBox ? 3 : 0);
    const int roomRight = w.left + w.width - 2 - (w.minButton ? 2 : w.maxButton ? 1 : 0);
    int titleLeft = w.left + std::max(1, (w.width - Width(t)) / 2);
    titleLeft = std::max(roomLeft, std::min(titleLeft, roomRight - Width(t) + 1));
    title.text(w.top, titleLeft, t, bg, fg, roomRight - titleLeft + 1);
    if (w.controlBox) title.text(w.top, w.left + 1, "[■]", bg, fg, 3);
    if (w.minButton) title.put(w.top, w.left + w.width - 3, U'▼', bg, fg);
    if (w.maxButton) title.put(w.top, w.left + w.width - 2, U'▲', bg, fg);
    if (!w.menus.empty()) {
        Painter bar(s, w.top + 1, w.left + 1, 1, w.width - 2);
        int col = w.left + 2;
        for (const forms::MenuDef& m : w.menus) {
            if (!m.visible) continue;
            bar.caption(w.top + 1, col + 1, m.caption, bg, fg, AccentFg, w.width);
            col += Width(Strip(m.caption)) + 2;
        }
    }
    for (const ControlDef& c : w.controls)
        if (c.visible) PaintControl(s, w, c, look);
}

inline std::string Describe(const Cell& c) {
    std::ostringstream out;
    out << "'" << text::EncodeUtf8(c.ch) << "' bg " << int(c.bg) << " fg " << int(c.fg);
    if (c.accessKey) out << " access key";
    return out.str();
}

// Every cell of the region: same character, background and text colour, same access-key mark.
inline ::testing::AssertionResult SameCells(const CellScreen& actual, const CellScreen& expected, int top,
                                            int left, int height, int width) {
    std::ostringstream diff;
    int count = 0;
    for (int r = top; r < top + height; ++r)
        for (int c = left; c < left + width; ++c) {
            if (!actual.inside(r, c)) continue;
            if (actual.at(r, c) == expected.at(r, c)) continue;
            if (++count <= 12)
                diff << "\n  row " << r << " col " << c << ": expected " << Describe(expected.at(r, c)) << ", got "
                     << Describe(actual.at(r, c));
        }
    if (count == 0) return ::testing::AssertionSuccess();
    std::ostringstream all;
    all << count << " cells differ:" << diff.str() << "\nscreen:\n";
    for (int r = top; r < top + height; ++r) all << actual.rowText(r) << "\n";
    return ::testing::AssertionFailure() << all.str();
}

inline ::testing::AssertionResult SameScreen(const CellScreen& actual, const CellScreen& expected) {
    return SameCells(actual, expected, 0, 0, forms::ScreenRows, forms::ScreenCols);
}

inline ::testing::AssertionResult SameWindow(const CellScreen& actual, const CellScreen& expected,
                                             const WindowDef& w) {
    return SameCells(actual, expected, w.top, w.left, w.height, w.width);
}

// The text of cells [col, col + width) of a row.
inline std::string TextAt(const CellScreen& s, int row, int col, int width) {
    std::u32string out;
    for (int c = col; c < col + width && c < forms::ScreenCols; ++c) out.push_back(s.at(row, c).ch);
    return text::EncodeUtf8(out);
}

// One colour digit per cell, as rowBackgrounds/rowForegrounds give them.
inline std::string BgAt(const CellScreen& s, int row, int col, int width) {
    return s.rowBackgrounds(row).substr(static_cast<std::size_t>(col), static_cast<std::size_t>(width));
}
inline std::string FgAt(const CellScreen& s, int row, int col, int width) {
    return s.rowForegrounds(row).substr(static_cast<std::size_t>(col), static_cast<std::size_t>(width));
}

}  // namespace screen_expect
