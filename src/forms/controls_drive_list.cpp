// Drive lists: one row "[drive ▼]". Up and Down change the drive at once; Alt+Down, F4, Enter or
// a click drop down the list of drives over the window, where Enter or a click chooses one. A
// drive is taken only when it can be read.
#include <algorithm>

#include "forms/captions.h"
#include "forms/toolkit_impl.h"

namespace forms {

namespace {
constexpr int DropRows = 8;

int IndexOf(const std::vector<std::string>& items, const std::string& value) {
    auto it = std::find(items.begin(), items.end(), value);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

int DropVisible(const ControlState& c) { return std::min(DropRows, std::max(1, static_cast<int>(c.items.size()))); }

void DropScrollIntoView(ControlState& c) { ScrollIntoView(c, DropVisible(c)); }
}  // namespace

void DrawDriveList(Painter& p, const Rect& r, const ControlState& c, bool hasFocus) {
    int bg = c.def.bg, fg = c.def.fg;
    p.fill(r, U' ', bg, fg);
    p.put(r.top, r.left, U'[', bg, fg);
    // With the focus, the drive stands in the colours of a focused list's selected row: the file
    // dialog opens on this selector, and nothing else would show where the keys go.
    const int room = std::max(0, r.width - 3);
    const int tbg = hasFocus ? 1 : bg, tfg = hasFocus ? 15 : fg;
    p.fill({r.top, r.left + 1, 1, room}, U' ', tbg, tfg);
    p.text(r.top, r.left + 1, c.drive, tbg, tfg, room);
    p.put(r.top, r.right() - 1, U'▼', bg, fg);
    p.put(r.top, r.right(), U']', bg, fg);
}

void Toolkit::Impl::driveInit(ControlState& c) {
    c.items = directories.drives();
    c.drive = directories.driveOf(directories.currentDirectory());
    c.index = IndexOf(c.items, c.drive);
}

void Toolkit::Impl::driveSet(WindowState& w, ControlState& c, std::string drive) {
    c.dropped = false;
    if (drive == c.drive) return;
    // A drive that cannot be read (a card reader without a card) is reported and not taken, so
    // the drive and the directory shown still belong together.
    try {
        directories.list(drive);
    } catch (const DirectoryError& e) {
        c.index = IndexOf(c.items, c.drive);
        messageBox(e.what(), w.def.caption, MsgButtons::OK, MsgResult::OK);
        return;
    }
    c.drive = std::move(drive);
    c.index = IndexOf(c.items, c.drive);
    fire(w, c, Event::Change);
}

void Toolkit::Impl::driveKey(WindowState& w, ControlState& c, const KeyEvent& k) {
    bool drop = (k.code == KeyCode::Down && k.alt) || k.code == KeyCode::F4 || k.code == KeyCode::Enter;
    if (drop) {
        drivePress(w, c);
        return;
    }
    if ((k.code != KeyCode::Up && k.code != KeyCode::Down) || k.alt || k.ctrl || c.items.empty()) return;
    int n = static_cast<int>(c.items.size());
    int at = IndexOf(c.items, c.drive);
    int next = at < 0 ? 0 : std::clamp(at + (k.code == KeyCode::Down ? 1 : -1), 0, n - 1);
    if (next != at) driveSet(w, c, c.items[static_cast<std::size_t>(next)]);
}

void Toolkit::Impl::drivePress(WindowState&, ControlState& c) {
    if (c.dropped) {
        c.dropped = false;
        return;
    }
    // The drives may have changed since (a stick put in): read them afresh for the list.
    try {
        c.items = directories.drives();
    } catch (const DirectoryError&) {
    }
    c.index = IndexOf(c.items, c.drive);
    if (c.index < 0 && !c.items.empty()) c.index = 0;
    c.top = 0;
    DropScrollIntoView(c);
    c.dropped = !c.items.empty();
}

bool Toolkit::Impl::droppedKey(WindowState& w, ControlState& c, const KeyEvent& k) {
    const int n = static_cast<int>(c.items.size());
    if (k.code == KeyCode::Down && k.alt) {
        c.dropped = false;
        return true;
    }
    // The dropped list is short: a page is the whole of it.
    if (const std::optional<int> next = RowAfterKey(k.code, c.index, n, n)) {
        c.index = *next;
        DropScrollIntoView(c);
        return true;
    }
    switch (k.code) {
        case KeyCode::Enter:
            if (c.index >= 0 && c.index < n) {
                driveSet(w, c, c.items[static_cast<std::size_t>(c.index)]);
                c.dropped = false;
            }
            return true;
        case KeyCode::Esc:
        case KeyCode::F4:
            c.dropped = false;
            c.index = IndexOf(c.items, c.drive);
            return true;
        case KeyCode::Tab:
        case KeyCode::BackTab:
            c.dropped = false;
            c.index = IndexOf(c.items, c.drive);
            return false;  // the focus moves on as usual
        default:
            return true;
    }
}

Rect Toolkit::Impl::dropRect(WindowState& w, ControlState& c) const {
    Rect r = ControlRect(w, c);
    int height = DropVisible(c) + 2;
    // As wide as the longest drive, so that two sticks under one mount folder can be told apart.
    int longest = 0;
    for (const std::string& drive : c.items) longest = std::max(longest, CellWidth(drive));
    int width = std::min(ScreenCols, std::max({r.width, 6, longest + 2}));
    Rect box{r.top + 1, r.left, height, width};
    if (box.bottom() >= ScreenRows) box.top = std::max(0, r.top - height);
    if (box.right() >= ScreenCols) box.left = ScreenCols - width;
    return box;
}

bool Toolkit::Impl::dropPress(WindowState& w, ControlState& c, int row, int col) {
    Rect box = dropRect(w, c);
    if (!box.contains(row, col)) return false;
    int at = c.top + row - (box.top + 1);
    if (row > box.top && row < box.bottom() && at >= 0 && at < static_cast<int>(c.items.size())) {
        c.index = at;
        driveSet(w, c, c.items[static_cast<std::size_t>(at)]);
        c.dropped = false;
    }
    return true;
}

void Toolkit::Impl::drawDropList(WindowState& w, ControlState& c) {
    Rect box = dropRect(w, c);
    Painter p(screen, box);
    DrawListRows(p, box, c, c.items, c.index, true);
}

}  // namespace forms
