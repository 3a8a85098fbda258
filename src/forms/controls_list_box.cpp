// List boxes (and the row handling that file lists share): rows in the order added, one selected
// row or none, scrolling to keep it in view, keys, mouse and wheel.
#include <algorithm>

#include "forms/toolkit_impl.h"

namespace forms {

namespace {
int Count(const ControlState& c) { return static_cast<int>(c.items.size()); }
int MaxTop(const ControlState& c) { return std::max(0, Count(c) - ListRows(c)); }
}  // namespace

void DrawListRows(Painter& p, const Rect& r, const ControlState& c, const std::vector<std::string>& rows,
                  int selected, bool hasFocus, int marked) {
    int bg = c.def.bg, fg = c.def.fg;
    p.fill(r, U' ', bg, fg);
    // A focused list is marked by its frame too, so the focus shows while no row is selected.
    p.frame(r, hasFocus ? FrameLines::Double : FrameLines::Single, bg, fg);
    int visible = r.height - 2, width = r.width - 2;
    int n = static_cast<int>(rows.size());
    for (int i = 0; i < visible && c.top + i < n; ++i) {
        int at = c.top + i;
        int rowBg = bg, rowFg = fg;
        if (at == selected && hasFocus) {
            rowBg = 1;
            rowFg = 15;
        } else if (at == selected || at == marked) {
            rowBg = fg;
            rowFg = bg;
        }
        Rect line{r.top + 1 + i, r.left + 1, 1, width};
        p.fill(line, U' ', rowBg, rowFg);
        p.text(line.top, line.left, rows[static_cast<std::size_t>(at)], rowBg, rowFg, width);
    }
    if (n > visible && visible > 0) {
        int maxTop = n - visible;
        int pos = std::clamp(c.top, 0, maxTop) * (visible - 1) / maxTop;
        p.put(r.top + 1 + pos, r.right(), U'▓', bg, fg);
    }
}

std::optional<int> RowAfterKey(KeyCode key, int current, int count, int page) {
    if (count <= 0) return std::nullopt;
    const bool none = current < 0;
    switch (key) {
        case KeyCode::Up:
            return none ? 0 : std::max(0, current - 1);
        case KeyCode::Down:
            return none ? 0 : std::min(count - 1, current + 1);
        case KeyCode::PgUp:
            return none ? 0 : std::max(0, current - page);
        case KeyCode::PgDn:
            return none ? 0 : std::min(count - 1, current + page);
        case KeyCode::Home:
            return 0;
        case KeyCode::End:
            return count - 1;
        default:
            return std::nullopt;
    }
}

void ScrollIntoView(ControlState& c, int rows) {
    if (c.index >= 0) {
        if (c.index < c.top) c.top = c.index;
        if (c.index >= c.top + rows) c.top = c.index - rows + 1;
    }
    c.top = std::clamp(c.top, 0, std::max(0, Count(c) - rows));
}

int RowAtScreenRow(const WindowState& w, const ControlState& c, int screenRow) {
    const int inner = screenRow - (ControlRect(w, c).top + 1);
    if (inner < 0 || inner >= ListRows(c)) return -1;
    const int at = c.top + inner;
    return at < Count(c) ? at : -1;
}

void Toolkit::Impl::listScrollIntoView(ControlState& c) { ScrollIntoView(c, ListRows(c)); }

void Toolkit::Impl::listAdd(ControlState& c, std::string text, int at) {
    if (at < 0 || at > Count(c)) at = Count(c);
    c.items.insert(c.items.begin() + at, std::move(text));
    if (c.index >= at) ++c.index;
}

void Toolkit::Impl::listRemove(ControlState& c, int at) {
    if (at < 0 || at >= Count(c)) return;
    c.items.erase(c.items.begin() + at);
    if (c.index == at)
        c.index = -1;
    else if (c.index > at)
        --c.index;
    c.top = std::clamp(c.top, 0, MaxTop(c));
}

void Toolkit::Impl::listClear(ControlState& c) {
    c.items.clear();
    c.index = -1;
    c.top = 0;
}

void Toolkit::Impl::listSetIndex(ControlState& c, int row) {
    c.index = row >= 0 && row < Count(c) ? row : -1;
    listScrollIntoView(c);
}

void Toolkit::Impl::listKey(WindowState& w, ControlState& c, const KeyEvent& k) {
    if (k.alt || k.ctrl) return;
    const std::optional<int> next = RowAfterKey(k.code, c.index, Count(c), std::max(1, ListRows(c) - 1));
    if (!next || *next == c.index) return;
    c.index = *next;
    listScrollIntoView(c);
    fire(w, c, Event::Click);
}

void Toolkit::Impl::listPress(WindowState& w, ControlState& c, int row, bool doubleClick) {
    const int at = RowAtScreenRow(w, c, row);
    if (at < 0) return;
    if (doubleClick && at == c.index) {
        fire(w, c, Event::DblClick);
        return;
    }
    c.index = at;
    listScrollIntoView(c);
    fire(w, c, Event::Click);
}

void Toolkit::Impl::listWheel(ControlState& c, bool up) {
    c.top = std::clamp(c.top + (up ? -1 : 1), 0, MaxTop(c));
}

}  // namespace forms
