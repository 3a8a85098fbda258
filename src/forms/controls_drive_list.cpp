// Drive lists: one row "[drive ▼]". Up and Down change the drive at once; Alt+Down, F4, Enter or
// a click drop down the list of drives over the window, where Enter or a click chooses one. A
// drive is taken only when it can be read.
#include <algorithm>

#include "forms/captions.h"
#include "forms/handles.h"
#include "forms/list_rows.h"

namespace forms {

namespace {

constexpr int DropRows = 8;

int IndexOf(const std::vector<std::string>& items, const std::string& value) {
    auto it = std::find(items.begin(), items.end(), value);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

class DriveListControl final : public RowList {
public:
    using RowList::RowList;

    bool delivers(Event e) const override { return e == Event::Change; }
    bool takesEnter() const override { return true; }

    // Read when the window loads, not before: the drives, and the drive of the current directory
    // unless one was set before. Drives that cannot be read leave the list as it was.
    void load() override {
        try {
            items_ = directories().drives();
            if (!driveSet_) drive_ = directories().driveOf(directories().currentDirectory());
        } catch (const DirectoryError&) {
        }
        index_ = IndexOf(items_, drive_);
    }

    const std::string& drive() const { return drive_; }

    void setDrive(std::string drive) {
        dropped_ = false;
        driveSet_ = true;
        if (drive == drive_) return;
        // A drive that cannot be read (a card reader without a card) is reported and not taken,
        // so the drive and the directory shown still belong together.
        try {
            directories().list(drive);
        } catch (const DirectoryError& e) {
            index_ = IndexOf(items_, drive_);
            showMessage(e.what());
            return;
        }
        drive_ = std::move(drive);
        index_ = IndexOf(items_, drive_);
        fire(Event::Change);
    }

    void draw(Painter& p, const Rect& r, bool hasFocus) const override {
        const Colours colours = ColoursOf(def.colours);
        p.fill(r, U' ', colours);
        p.put(r.top, r.left, U'[', colours);
        // With the focus, the drive stands in the colours of a focused list's selected row: the
        // file dialog opens on this selector, and nothing else would show where the keys go.
        const int room = std::max(0, r.width - 3);
        const Colours drive = hasFocus ? ColoursOf(Palette::Selected) : colours;
        p.fill({r.top, r.left + 1, 1, room}, U' ', drive);
        p.text(r.top, r.left + 1, drive_, drive, room);
        p.put(r.top, r.right() - 1, U'▼', colours);
        p.put(r.top, r.right(), U']', colours);
    }

    void key(const KeyEvent& k) override {
        if ((k.code == KeyCode::Down && k.alt) || k.code == KeyCode::F4 || k.code == KeyCode::Enter) {
            toggleDrop();
            return;
        }
        if ((k.code != KeyCode::Up && k.code != KeyCode::Down) || k.alt || k.ctrl || items_.empty()) return;
        int at = IndexOf(items_, drive_);
        int next = at < 0 ? 0 : std::clamp(at + (k.code == KeyCode::Down ? 1 : -1), 0, count() - 1);
        if (next != at) setDrive(items_[static_cast<std::size_t>(next)]);
    }

    void press(int, int, bool) override { toggleDrop(); }
    void wheel(bool) override {}  // the selector has no view to scroll
    void unfocused() override { close(); }

    // --- the dropped list --------------------------------------------------------------------
    bool opened() const override { return dropped_; }
    void close() override { dropped_ = false; }

    void drawOpened(CellScreen& screen) const override {
        Rect box = dropRect();
        Painter p(screen, box);
        drawRows(p, box, index_, true);
    }

    bool openedKey(const KeyEvent& k) override {
        const int n = count();
        if (k.code == KeyCode::Down && k.alt) {
            dropped_ = false;
            return true;
        }
        // The dropped list is short: a page is the whole of it.
        if (const std::optional<int> next = RowAfterKey(k.code, index_, n, n)) {
            index_ = *next;
            scrollIntoView(dropVisible());
            return true;
        }
        switch (k.code) {
            case KeyCode::Enter:
                if (index_ >= 0 && index_ < n) {
                    setDrive(items_[static_cast<std::size_t>(index_)]);
                    dropped_ = false;
                }
                return true;
            case KeyCode::Esc:
            case KeyCode::F4:
                dropped_ = false;
                index_ = IndexOf(items_, drive_);
                return true;
            case KeyCode::Tab:
            case KeyCode::BackTab:
                dropped_ = false;
                index_ = IndexOf(items_, drive_);
                return false;  // the focus moves on as usual
            default:
                return true;
        }
    }

    bool openedPress(int row, int col) override {
        Rect box = dropRect();
        if (!box.contains(row, col)) return false;
        int at = top_ + row - (box.top + 1);
        if (row > box.top && row < box.bottom() && at >= 0 && at < count()) {
            index_ = at;
            setDrive(items_[static_cast<std::size_t>(at)]);
            dropped_ = false;
        }
        return true;
    }

private:
    int dropVisible() const { return std::min(DropRows, std::max(1, count())); }

    void toggleDrop() {
        if (dropped_) {
            dropped_ = false;
            return;
        }
        // The drives may have changed since (a stick put in): read them afresh for the list.
        try {
            items_ = directories().drives();
        } catch (const DirectoryError&) {
        }
        index_ = IndexOf(items_, drive_);
        if (index_ < 0 && !items_.empty()) index_ = 0;
        top_ = 0;
        scrollIntoView(dropVisible());
        dropped_ = !items_.empty();
    }

    Rect dropRect() const {
        Rect r = rect();
        int height = dropVisible() + 2;
        // As wide as the longest drive, so that two sticks under one mount folder can be told
        // apart.
        int longest = 0;
        for (const std::string& drive : items_) longest = std::max(longest, CellWidth(drive));
        int width = std::min(ScreenCols, std::max({r.width, 6, longest + 2}));
        Rect box{r.top + 1, r.left, height, width};
        if (box.bottom() >= ScreenRows) box.top = std::max(0, r.top - height);
        if (box.right() >= ScreenCols) box.left = ScreenCols - width;
        return box;
    }

    std::string drive_;
    bool driveSet_ = false;  // by the program or the user, rather than the current directory's
    bool dropped_ = false;  // the list of drives opened over the window
};

DriveListControl& Of(Control& c) { return static_cast<DriveListControl&>(c); }

}  // namespace

std::unique_ptr<Control> MakeDriveList(ControlDef def, WindowState& window, ControlHost& host) {
    return std::make_unique<DriveListControl>(std::move(def), window, host);
}

std::string DriveList::drive() const { return Of(control()).drive(); }
void DriveList::setDrive(std::string drive) const { Of(control()).setDrive(std::move(drive)); }

}  // namespace forms
