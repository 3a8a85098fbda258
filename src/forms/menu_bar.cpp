// The menu bar and its drop-down menus: layout, drawing, keys, mouse and shortcut keys. Hidden
// menus and items take no room and cannot be chosen.
#include <algorithm>

#include "forms/captions.h"
#include "forms/toolkit_impl.h"

namespace forms {

namespace {

// Hidden menus get no spot, so a position in the list of spots is not a menu index; use the menu
// field to reach def.menus.
struct TitleSpot {
    int menu;   // index in def.menus
    int col;    // first screen column of " Caption "
    int width;
};

int MenuBarRow(const WindowState& w) { return w.def.top + 1; }

// Drawing, presses, letters and the drop-down's position all take their layout from here, so they
// agree on where a title is. Each title has a blank on both sides: two captions 4 cells wide get
// spots of 6, the second starting 6 columns after the first.
std::vector<TitleSpot> Titles(const WindowState& w) {
    std::vector<TitleSpot> spots;
    int col = InnerLeft(w) + 1;
    for (int i = 0; i < static_cast<int>(w.def.menus.size()); ++i) {
        const MenuDef& m = w.def.menus[static_cast<std::size_t>(i)];
        if (!m.visible) continue;
        int width = CellWidth(StripAccess(m.caption)) + 2;
        spots.push_back({i, col, width});
        col += width;
    }
    return spots;
}

// For display the shortcut written in the caption wins over the shortcut field; ShortcutKey
// prefers the field. An item that sets both should name the same key in each.
std::string ShortcutText(const MenuDef& item) {
    auto parts = SplitMenuCaption(item.caption);
    return parts.second.empty() ? item.shortcut : parts.second;
}

KeyCode ShortcutKey(const MenuDef& item) {
    return KeyForName(item.shortcut.empty() ? SplitMenuCaption(item.caption).second : item.shortcut);
}

// A separator takes a row in the drop-down but can be neither highlighted nor chosen.
bool Selectable(const MenuDef& item) { return item.visible && !item.separator; }

// The shown items of a menu, as indices into its items.
std::vector<int> ShownItems(const MenuDef& m) {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(m.items.size()); ++i)
        if (m.items[static_cast<std::size_t>(i)].visible) shown.push_back(i);
    return shown;
}

int ItemWidth(const MenuDef& item) {
    if (item.separator) return 0;
    int width = CellWidth(StripAccess(SplitMenuCaption(item.caption).first));
    std::string shortcut = ShortcutText(item);
    // At least two blanks part the caption from the shortcut: 4 cells and 2 cells make 8.
    if (!shortcut.empty()) width += 2 + CellWidth(shortcut);
    return width;
}

// The drop-down's box; empty when the menu has no shown item.
Rect DropRect(const WindowState& w, int menu) {
    const MenuDef& m = w.def.menus[static_cast<std::size_t>(menu)];
    auto shown = ShownItems(m);
    if (shown.empty()) return {};
    int longest = 0;
    for (int i : shown) longest = std::max(longest, ItemWidth(m.items[static_cast<std::size_t>(i)]));
    // Used only when the menu has no title spot, that is, when it is hidden.
    int col = w.def.left + 2;
    for (const auto& t : Titles(w))
        if (t.menu == menu) col = t.col;
    // Two rows go to the frame; the 4 columns are the frame and one blank on each side, so a
    // longest item of 8 gives a width of 12.
    Rect r{MenuBarRow(w) + 1, col, static_cast<int>(shown.size()) + 2, longest + 4};
    // Shifts a box that would pass the right edge: on 80 columns, one 12 wide at column 75 moves
    // to 68.
    if (r.right() >= ScreenCols) r.left = std::max(0, ScreenCols - r.width);
    return r;
}

// Finds the next selectable item in the direction of step, wrapping at both ends: of 3 items, 2
// steps down to 0 and 0 steps up to 2. From -1 it starts at the first or last item. The loop tries
// each item at most once, so a menu with nothing selectable gives -1 instead of looping forever.
int StepItem(const MenuDef& m, int from, int step) {
    int n = static_cast<int>(m.items.size());
    if (n == 0) return -1;
    int at = from;
    for (int k = 0; k < n; ++k) {
        at = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
        if (Selectable(m.items[static_cast<std::size_t>(at)])) return at;
    }
    return -1;
}

}  // namespace

// Takes an index into def.menus, not a title position. The item stays at -1 when nothing can be
// selected, and Enter then just closes the menu.
void Toolkit::Impl::openMenu(WindowState& w, int menu) {
    menuWindow = &w;
    menuIndex = menu;
    menuItem = StepItem(w.def.menus[static_cast<std::size_t>(menu)], -1, 1);
}

void Toolkit::Impl::menusChanged(WindowState& w) {
    // The open drop-down may show an item that is gone, or belong to a menu that is.
    if (menuWindow == &w) closeMenu();
}

void Toolkit::Impl::closeMenu() {
    menuWindow = nullptr;
    menuIndex = -1;
    menuItem = -1;
}

bool Toolkit::Impl::openFirstMenu(WindowState& w) {
    auto titles = Titles(w);
    if (titles.empty()) return false;
    openMenu(w, titles.front().menu);
    return true;
}

bool Toolkit::Impl::openMenuByLetter(WindowState& w, char32_t letter) {
    for (const auto& t : Titles(w)) {
        if (SameLetter(AccessKey(w.def.menus[static_cast<std::size_t>(t.menu)].caption), letter)) {
            openMenu(w, t.menu);
            return true;
        }
    }
    return false;
}

void Toolkit::Impl::chooseMenuItem(int item) {
    WindowState& w = *menuWindow;
    const MenuDef& m = w.def.menus[static_cast<std::size_t>(menuIndex)];
    // Reached with -1 by Enter in a menu without selectable items, and with a separator by a press
    // on its row; both close the menu and fire nothing.
    if (item < 0 || item >= static_cast<int>(m.items.size()) ||
        !Selectable(m.items[static_cast<std::size_t>(item)])) {
        closeMenu();
        return;
    }
    // The name is copied and the menu closed before the event fires. The handler may change the
    // menus, and handleKey sends keys to an open menu first, so a box shown by the handler would
    // not get them.
    std::string name = m.items[static_cast<std::size_t>(item)].name;
    closeMenu();
    fireNamed(w, name, -1, Event::Click);
}

// Needs an open menu. handleKey passes every key here while one is open, so keys not handled below
// are swallowed.
void Toolkit::Impl::menuKey(const KeyEvent& k) {
    WindowState& w = *menuWindow;
    const MenuDef& m = w.def.menus[static_cast<std::size_t>(menuIndex)];
    switch (k.code) {
        case KeyCode::Esc:
        case KeyCode::F10:
            closeMenu();
            return;
        case KeyCode::Left:
        case KeyCode::Right: {
            auto titles = Titles(w);
            if (titles.empty()) {
                closeMenu();
                return;
            }
            int n = static_cast<int>(titles.size()), pos = 0;
            // Steps among shown titles, so hidden menus are skipped. With three titles, Left from
            // position 0 gives 2.
            for (int i = 0; i < n; ++i)
                if (titles[static_cast<std::size_t>(i)].menu == menuIndex) pos = i;
            pos = ((pos + (k.code == KeyCode::Right ? 1 : -1)) % n + n) % n;
            openMenu(w, titles[static_cast<std::size_t>(pos)].menu);
            return;
        }
        case KeyCode::Up:
        case KeyCode::Down: {
            int next = StepItem(m, menuItem, k.code == KeyCode::Down ? 1 : -1);
            if (next >= 0) menuItem = next;
            return;
        }
        case KeyCode::Enter:
            chooseMenuItem(menuItem);
            return;
        case KeyCode::Char: {
            // Alt+letter tries the menu titles first and falls back to the items; a plain letter
            // goes straight to the items, where the first match wins.
            if (k.alt && openMenuByLetter(w, k.ch)) return;
            for (int i = 0; i < static_cast<int>(m.items.size()); ++i) {
                const MenuDef& item = m.items[static_cast<std::size_t>(i)];
                if (Selectable(item) && SameLetter(AccessKey(SplitMenuCaption(item.caption).first), k.ch)) {
                    chooseMenuItem(i);
                    return;
                }
            }
            return;
        }
        default:
            return;
    }
}

bool Toolkit::Impl::menuShortcut(WindowState& w, const KeyEvent& k) {
    // Plain keys only. None is refused so that it cannot match an item whose ShortcutKey is None
    // too.
    if (k.alt || k.ctrl || k.shift || k.code == KeyCode::Char || k.code == KeyCode::None) return false;
    for (const auto& m : w.def.menus) {
        // Hiding a menu also switches off the shortcuts of its items.
        if (!m.visible) continue;
        for (const auto& item : m.items) {
            if (Selectable(item) && ShortcutKey(item) == k.code) {
                std::string name = item.name;
                closeMenu();
                fireNamed(w, name, -1, Event::Click);
                return true;
            }
        }
    }
    return false;
}

// Returns true when the press was used up here. The open drop-down is tested first because it lies
// over the window and must get presses on the cells it covers.
bool Toolkit::Impl::menuPress(WindowState& w, int row, int col) {
    if (!HasMenuBar(w)) return false;
    if (menuWindow == &w) {
        Rect box = DropRect(w, menuIndex);
        if (box.width > 0 && box.contains(row, col)) {
            // Only rows between the frame lines choose an item; the top and bottom lines take the
            // press and leave the menu open.
            if (row > box.top && row < box.bottom()) {
                auto shown = ShownItems(w.def.menus[static_cast<std::size_t>(menuIndex)]);
                // The drop-down lists shown items only, so the row goes through ShownItems: with
                // the box at row 3, row 5 means shown[1], whatever its index in items.
                chooseMenuItem(shown[static_cast<std::size_t>(row - box.top - 1)]);
            }
            return true;
        }
    }
    if (row == MenuBarRow(w) && col > w.def.left && col < w.def.left + w.def.width - 1) {
        for (const auto& t : Titles(w)) {
            if (col >= t.col && col < t.col + t.width) {
                // A press on the title of the open menu closes it again.
                if (menuWindow == &w && menuIndex == t.menu)
                    closeMenu();
                else
                    openMenu(w, t.menu);
                return true;
            }
        }
        closeMenu();
        return true;
    }
    if (menuOpen()) {
        // A press anywhere else only closes the menu.
        closeMenu();
        return true;
    }
    return false;
}

void Toolkit::Impl::drawMenuBar(WindowState& w) {
    Painter p(screen, WindowRect(w));
    const Colours colours = ColoursOf(w.def.colours);
    const int row = MenuBarRow(w);
    p.fill({row, w.def.left + 1, 1, w.def.width - 2}, U' ', colours);
    Painter bar(screen, {row, w.def.left + 1, 1, w.def.width - 2});
    for (const auto& t : Titles(w)) {
        const MenuDef& m = w.def.menus[static_cast<std::size_t>(t.menu)];
        const bool open = menuWindow == &w && menuIndex == t.menu;
        // An open menu's title shows its letter plain: the letters that count are in its items.
        const Colours title = open ? Plain(ColoursOf(Palette::MenuLit)) : colours;
        bar.fill({row, t.col, 1, t.width}, U' ', title);
        bar.caption(row, t.col + 1, m.caption, title, t.width - 2);
    }
}

void Toolkit::Impl::drawOpenMenu() {
    if (!menuOpen()) return;
    WindowState& w = *menuWindow;
    Rect box = DropRect(w, menuIndex);
    if (box.width == 0) return;
    const MenuDef& m = w.def.menus[static_cast<std::size_t>(menuIndex)];
    const Colours colours = ColoursOf(w.def.colours);
    Painter p(screen, box);
    p.fill(box, U' ', colours);
    p.frame(box, FrameLines::Single, colours);
    auto shown = ShownItems(m);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        int row = box.top + 1 + static_cast<int>(i);
        const MenuDef& item = m.items[static_cast<std::size_t>(shown[i])];
        if (item.separator) {
            p.put(row, box.left, U'├', colours);
            for (int col = box.left + 1; col < box.right(); ++col) p.put(row, col, U'─', colours);
            p.put(row, box.right(), U'┤', colours);
            continue;
        }
        const bool lit = shown[i] == menuItem;
        const Colours itemColours = lit ? ColoursOf(Palette::MenuLit) : colours;
        p.fill({row, box.left + 1, 1, box.width - 2}, U' ', itemColours);
        p.caption(row, box.left + 2, SplitMenuCaption(item.caption).first, itemColours, box.width - 4);
        std::string shortcut = ShortcutText(item);
        if (!shortcut.empty()) {
            int width = CellWidth(shortcut);
            p.text(row, box.right() - 1 - width, shortcut, itemColours, width);
        }
    }
}

// --- the handle ------------------------------------------------------------------------------

std::string MenuItem::text() const { return menu_->caption; }
// Only the caption changes and an open menu stays open; widths are worked out anew at each
// drawing.
void MenuItem::setText(std::string caption) const { menu_->caption = std::move(caption); }
bool MenuItem::visible() const { return menu_->visible; }
void MenuItem::setVisible(bool visible) const {
    menu_->visible = visible;
    // Told after the change, so that an open drop-down of this window is closed before its
    // highlighted item can be one that is now hidden.
    host_->menusChanged(*window_);
}

}  // namespace forms
