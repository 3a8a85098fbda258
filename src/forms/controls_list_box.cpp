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
void ListBox::clear() const { Of(control()).clear(); }
void ListBox::setIndex(int row) const { Of(control()).select(row); }

}  // namespace forms
