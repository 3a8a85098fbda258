#pragma once
// What every list shares: rows of text, one selected (highlighted) row or none, a view scrolled to
// keep it in sight, drawing in a frame with a thumb, the wheel; and the selection by keys and
// presses that list boxes and file lists make. List boxes, file lists, directory lists and the
// drive list build on it.
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class RowList : public Control {
public:
    using Control::Control;

    int count() const { return static_cast<int>(items_.size()); }
    // A row as the program reads it; "" out of range.
    virtual std::string row(int at) const;
    int index() const { return index_; }
    // Selects a row (-1 or a row out of range: none) and scrolls it into view; fires nothing.
    void select(int row);

    void wheel(bool up) override;  // scrolls the view only
    // The selected row as shown, "" for none.
    std::string selectedItem() const;

protected:
    // Rows of entries inside the frame.
    int shownRows() const { return def.height > 2 ? def.height - 2 : 1; }
    void scrollIntoView(int rows);
    void scrollIntoView() { scrollIntoView(shownRows()); }
    // The row under a screen row, or -1 for the frame and the empty rows below the last entry.
    int rowAt(int screenRow) const;
    // The framed rows: `selected` drawn inverted (or in the focus colours), `marked` inverted.
    void drawRows(Painter& p, const Rect& r, int selected, bool hasFocus, int marked = -1) const;

    std::vector<std::string> items_;
    int index_ = -1;  // the selected row; the highlighted one of a directory or drive list
    int top_ = 0;     // the first row in view
};

// Rows chosen as in a list box: a movement key or a press selects a row and fires Click when the
// row changes; a double click on the selected row fires DblClick. List boxes and file lists.
class SelectableRows : public RowList {
public:
    using RowList::RowList;

    bool delivers(Event e) const override { return e == Event::Click || e == Event::DblClick; }
    void draw(Painter& p, const Rect& r, bool hasFocus) const override { drawRows(p, r, index_, hasFocus); }
    void key(const KeyEvent& k) override;
    void press(int screenRow, int col, bool doubleClick) override;
};

// The row that a movement key (Up, Down, PgUp, PgDn by `page` rows, Home, End) leads to in a
// list of `count` rows from row `current`; from no row (-1) every one of them but End leads to
// the first row. Nothing for any other key, or in an empty list.
std::optional<int> RowAfterKey(KeyCode key, int current, int count, int page);

}  // namespace forms
