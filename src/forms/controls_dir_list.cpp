// Directory lists: the path from the root down to the directory, one row per level, then its
// subdirectories. The highlight moves with the keys; Enter or a double click opens the
// highlighted row; a directory that cannot be read is reported in a message box and the list
// stays as it was.
#include <algorithm>

#include "platform/dir_paths.h"
#include "forms/handles.h"
#include "forms/list_rows.h"
#include "platform/path_parts.h"

namespace forms {

namespace {

class DirListControl final : public RowList {
public:
    using RowList::RowList;

    bool delivers(Event e) const override { return e == Event::Change; }
    bool takesEnter() const override { return true; }

    // Read when the window loads, not before: the current directory, or the path set before the
    // load. One that cannot be read leaves the list as it was: nobody asked for it yet, so no
    // message.
    void load() override {
        try {
            read(pathSet_ ? path_ : directories().currentDirectory());
        } catch (const DirectoryError&) {
        }
    }

    std::string row(int at) const override {
        return at >= 0 && at < count() ? rowPaths_[static_cast<std::size_t>(at)] : std::string();
    }
    const std::string& path() const { return path_; }

    void setPath(std::string path) {
        const std::string previous = path_;
        const std::string target = platform::NormaliseDirPath(path, previous.empty() ? "/" : previous);
        try {
            read(target);  // the same path again only refreshes the rows
        } catch (const DirectoryError& e) {
            showMessage(e.what());
            return;
        }
        pathSet_ = true;
        if (target != previous) fire(Event::Change);
    }

    // The highlight moves with the keys while focused; the directory itself stays marked.
    void draw(Painter& p, const Rect& r, bool hasFocus) const override {
        drawRows(p, r, hasFocus ? index_ : currentRow_, hasFocus, hasFocus ? currentRow_ : -1);
    }

    void key(const KeyEvent& k) override {
        if (count() == 0 || k.alt || k.ctrl) return;
        if (k.code == KeyCode::Enter) {
            if (index_ >= 0 && index_ < count()) setPath(row(index_));
            return;
        }
        // The directory is opened only by Enter or a double click.
        if (const std::optional<int> next = RowAfterKey(k.code, index_, count(), std::max(1, shownRows() - 1))) {
            index_ = *next;
            scrollIntoView();
        }
    }

    void press(int screenRow, int, bool doubleClick) override {
        const int at = rowAt(screenRow);
        if (at < 0) return;
        index_ = at;
        if (doubleClick) setPath(row(at));
    }

    // The highlight goes back to the directory shown.
    void unfocused() override {
        index_ = currentRow_;
        scrollIntoView();
    }

private:
    // Throws DirectoryError before anything changes.
    void read(const std::string& path) {
        std::vector<DirEntry> entries = directories().list(path);
        std::vector<std::string> subdirs;
        for (const auto& e : entries)
            if (e.isDirectory && !e.hidden && !e.name.empty() && e.name.front() != '.') subdirs.push_back(e.name);
        std::sort(subdirs.begin(), subdirs.end(), platform::NameLess);

        auto parts = platform::PathComponents(path);
        items_.clear();
        rowPaths_.clear();
        items_.push_back("/");
        rowPaths_.push_back("/");
        std::string at = "/";
        for (std::size_t i = 0; i < parts.size(); ++i) {
            at = platform::JoinPath(at, parts[i]);
            items_.push_back(std::string(i + 1, ' ') + parts[i]);
            rowPaths_.push_back(at);
        }
        for (const auto& name : subdirs) {
            items_.push_back(std::string(parts.size() + 1, ' ') + name);
            rowPaths_.push_back(platform::JoinPath(path, name));
        }
        path_ = path;
        currentRow_ = static_cast<int>(parts.size());
        index_ = currentRow_;
        top_ = 0;
        scrollIntoView();
    }

    std::vector<std::string> rowPaths_;  // the full path of each row
    int currentRow_ = -1;                // the row of the directory itself
    std::string path_;
    bool pathSet_ = false;  // by the program or the user, rather than the current directory
};

DirListControl& Of(Control& c) { return static_cast<DirListControl&>(c); }

}  // namespace

std::unique_ptr<Control> MakeDirList(ControlDef def, WindowState& window, ControlHost& host) {
    return std::make_unique<DirListControl>(std::move(def), window, host);
}

std::string DirList::path() const { return Of(control()).path(); }
void DirList::setPath(std::string path) const { Of(control()).setPath(std::move(path)); }

}  // namespace forms
