// The rows, selection, scrolling and drawing that every list shares.
#include "forms/list_rows.h"

#include <algorithm>

#include "forms/handles.h"
#include "forms/toolkit.h"
#include "forms/window_state.h"

namespace forms {

std::string RowList::row(int at) const {
    return at >= 0 && at < count() ? items_[static_cast<std::size_t>(at)] : std::string();
}

// The index is stored before scrolling because scrollIntoView reads it; with no row selected the
// view is only kept within the list.
void RowList::select(int row) {
    index_ = row >= 0 && row < count() ? row : -1;
    scrollIntoView();
}

// Ten rows with four shown let top_ run from 0 to 6. The inner max keeps the upper bound at 0 for
// a short list. The selection stays put, so it can leave the view.
void RowList::wheel(bool up) { top_ = std::clamp(top_ + (up ? -1 : 1), 0, std::max(0, count() - shownRows())); }

// Only the lower bound is tested, so code that shortens items_ must also bring index_ back in
// range.
std::string RowList::selectedItem() const {
    return index_ >= 0 ? items_[static_cast<std::size_t>(index_)] : std::string();
}

// Moves the view as little as possible: with 5 rows, top_ 2 and index_ 9, top_ becomes 5 and row 9
// is the last shown. The final clamp also pulls the view back after the list has shrunk.
void RowList::scrollIntoView(int rows) {
    if (index_ >= 0) {
        if (index_ < top_) top_ = index_;
        if (index_ >= top_ + rows) top_ = index_ - rows + 1;
    }
    top_ = std::clamp(top_, 0, std::max(0, count() - rows));
}

// The first row inside the frame shows entry top_: with the frame at row 3 and top_ at 5, screen
// row 4 gives entry 5.
int RowList::rowAt(int screenRow) const {
    const int inner = screenRow - (rect().top + 1);
    if (inner < 0 || inner >= shownRows()) return -1;
    const int at = top_ + inner;
    return at < count() ? at : -1;
}

void RowList::drawRows(Painter& p, const Rect& r, int selected, bool hasFocus, int marked) const {
    const Colours colours = ColoursOf(def.colours);
    p.fill(r, U' ', colours);
    // A focused list is marked by its frame too, so the focus shows while no row is selected.
    p.frame(r, hasFocus ? FrameLines::Double : FrameLines::Single, colours);
    int visible = r.height - 2, width = r.width - 2;
    int n = count();
    for (int i = 0; i < visible && top_ + i < n; ++i) {
        int at = top_ + i;
        Colours row = colours;
        if (at == selected && hasFocus) row = ColoursOf(Palette::Selected);
        else if (at == selected || at == marked) row = Inverse(colours);
        Rect line{r.top + 1 + i, r.left + 1, 1, width};
        p.fill(line, U' ', row);
        p.text(line.top, line.left, items_[static_cast<std::size_t>(at)], row, width);
    }
    if (n > visible && visible > 0) {
        int maxTop = n - visible;
        int pos = std::clamp(top_, 0, maxTop) * (visible - 1) / maxTop;
        p.put(r.top + 1 + pos, r.right(), U'▓', colours);
    }
}

void SelectableRows::key(const KeyEvent& k) {
    if (k.alt || k.ctrl) return;
    // A page is one row less than the view, so one row stays in sight as a landmark.
    const std::optional<int> next = RowAfterKey(k.code, index_, count(), std::max(1, shownRows() - 1));
    // A key that leads nowhere, such as Up on the first row, fires no Click.
    if (!next || *next == index_) return;
    index_ = *next;
    scrollIntoView();
    fire(Event::Click);
}

void SelectableRows::press(int screenRow, int, bool doubleClick) {
    const int at = rowAt(screenRow);
    if (at < 0) return;
    // A double click counts only on the row already selected; on another row it selects and fires
    // Click. A single press fires Click even when the row stays the same.
    if (doubleClick && at == index_) {
        fire(Event::DblClick);
        return;
    }
    index_ = at;
    scrollIntoView();
    fire(Event::Click);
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

// --- the handle ------------------------------------------------------------------------------

namespace {
// The cast is unchecked, so a ListRows handle must refer to a control built on RowList.
const RowList& Rows(Control& c) { return static_cast<const RowList&>(c); }
}  // namespace

int ListRows::count() const { return Rows(control()).count(); }
std::string ListRows::item(int at) const { return Rows(control()).row(at); }
int ListRows::index() const { return Rows(control()).index(); }

}  // namespace forms
