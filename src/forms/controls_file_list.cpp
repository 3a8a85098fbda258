// File lists: the files of a directory that match the pattern and pass the attribute filter,
// sorted by name without regard to case. Selecting a row behaves as in a list box.
#include <algorithm>

#include "platform/dir_paths.h"
#include "forms/handles.h"
#include "forms/list_rows.h"

namespace forms {

namespace {

// Hidden and system files only when their switches are on; every other file counts as normal,
// and a read-only one is listed for the read-only switch as well.
bool PassesFilter(const ControlDef& d, const DirEntry& e) {
    if (e.isDirectory) return false;
    if (e.hidden && !d.hidden) return false;
    if (e.system && !d.system) return false;
    if ((e.hidden && d.hidden) || (e.system && d.system)) return true;
    return d.normal || (e.readOnly && d.readOnly);
}

class FileListControl final : public SelectableRows {
public:
    using SelectableRows::SelectableRows;

    // Read when the window loads, not before: the current directory, or the path set before the
    // load (afresh, its selection kept). One that cannot be read leaves the list as it was:
    // nobody asked for it yet, so no message.
    void load() override {
        if (pathSet_) {
            refresh();
            return;
        }
        try {
            read(directories().currentDirectory());
        } catch (const DirectoryError&) {
        }
    }

    const std::string& path() const { return path_; }

    void setPath(std::string path) {
        std::string target = platform::NormaliseDirPath(path, path_.empty() ? "/" : path_);
        try {
            read(target);
        } catch (const DirectoryError& e) {
            showMessage(e.what());
            return;
        }
        pathSet_ = true;
    }

    // Another pattern lists the directory again by it, once the list has read one.
    void setPattern(std::string pattern) {
        if (def.pattern == pattern) return;
        def.pattern = std::move(pattern);
        if (!path_.empty()) refresh();
    }

    void refresh() {
        const std::string selected = selectedItem();
        const int top = top_;
        try {
            read(path_);
        } catch (const DirectoryError&) {
            return;  // what it showed stays; choosing the directory again tells why
        }
        auto it = std::find(items_.begin(), items_.end(), selected);
        if (!selected.empty() && it != items_.end()) index_ = static_cast<int>(it - items_.begin());
        top_ = top;
        scrollIntoView();
    }

private:
    // Throws DirectoryError before anything changes.
    void read(const std::string& path) {
        std::vector<DirEntry> entries = directories().list(path);
        std::vector<std::string> names;
        for (const auto& e : entries)
            if (PassesFilter(def, e) && MatchesPattern(e.name, def.pattern)) names.push_back(e.name);
        std::sort(names.begin(), names.end(), platform::NameLess);
        items_ = std::move(names);
        path_ = path;
        index_ = -1;
        top_ = 0;
    }

    std::string path_;
    bool pathSet_ = false;  // by the program, rather than the current directory
};

FileListControl& Of(Control& c) { return static_cast<FileListControl&>(c); }

}  // namespace

std::unique_ptr<Control> MakeFileList(ControlDef def, WindowState& window, ControlHost& host) {
    return std::make_unique<FileListControl>(std::move(def), window, host);
}

std::string FileList::path() const { return Of(control()).path(); }
void FileList::setPath(std::string path) const { Of(control()).setPath(std::move(path)); }
std::string FileList::fileName() const { return Of(control()).selectedItem(); }
void FileList::refresh() const { Of(control()).refresh(); }
std::string FileList::pattern() const { return control().def.pattern; }
void FileList::setPattern(std::string pattern) const { Of(control()).setPattern(std::move(pattern)); }
void FileList::setIndex(int row) const { Of(control()).select(row); }

}  // namespace forms
