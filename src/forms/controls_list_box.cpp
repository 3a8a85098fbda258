// List boxes: rows in the order added, one selected row or none (chosen by keys and the mouse as
// in every selectable list, list_rows.h), and the program's own rows and selection.
#include <algorithm>

#include "forms/handles.h"
#include "forms/list_rows.h"

namespace forms {

namespace {

class ListBoxControl final : public SelectableRows {
public:
    using SelectableRows::SelectableRows;

    void add(std::string text, int at) {
        if (at < 0 || at > count()) at = count();
        items_.insert(items_.begin() + at, std::move(text));
        if (index_ >= at) ++index_;
    }

    void remove(int at) {
        if (at < 0 || at >= count()) return;
        items_.erase(items_.begin() + at);
        if (index_ == at)
            index_ = -1;
        else if (index_ > at)
            --index_;
        top_ = std::clamp(top_, 0, std::max(0, count() - shownRows()));
    }

    // What adding each new row at the end and removing the first row while old ones remain
    // leaves: the new rows; no row selected where old rows were (each selected one was removed);
    // the view where it stood, unless fewer rows now fill less of it.
    void replace(std::vector<std::string> rows) {
        if (!items_.empty()) index_ = -1;
        items_ = std::move(rows);
        top_ = std::min(top_, std::max(0, count() - shownRows()));
    }

    void clear() {
        items_.clear();
        index_ = -1;
        top_ = 0;
    }
};

ListBoxControl& Of(Control& c) { return static_cast<ListBoxControl&>(c); }

}  // namespace

std::unique_ptr<Control> MakeListBox(ControlDef def, WindowState& window, ControlHost& host) {
    return std::make_unique<ListBoxControl>(std::move(def), window, host);
}

void ListBox::addItem(std::string text, int at) const { Of(control()).add(std::move(text), at); }
void ListBox::removeItem(int at) const { Of(control()).remove(at); }
void ListBox::replaceItems(std::vector<std::string> rows) const { Of(control()).replace(std::move(rows)); }
void ListBox::clear() const { Of(control()).clear(); }
void ListBox::setIndex(int row) const { Of(control()).select(row); }

}  // namespace forms
