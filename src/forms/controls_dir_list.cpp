// Directory lists: the path from the root down to the directory, one row per level, then its
// subdirectories. Enter or a double click opens the highlighted row; a directory that cannot be
// read is reported in a message box and the list stays as it was.
#include <algorithm>

#include "forms/dir_paths.h"
#include "forms/toolkit_impl.h"
#include "platform/path_parts.h"

namespace forms {

void Toolkit::Impl::dirRead(ControlState& c, const std::string& path) {
    std::vector<DirEntry> entries = directories.list(path);  // throws before anything changes
    std::vector<std::string> subdirs;
    for (const auto& e : entries)
        if (e.isDirectory && !e.hidden && !e.name.empty() && e.name.front() != '.') subdirs.push_back(e.name);
    std::sort(subdirs.begin(), subdirs.end(), NameLess);

    auto parts = PathComponents(path);
    c.items.clear();
    c.rowPaths.clear();
    c.items.push_back("/");
    c.rowPaths.push_back("/");
    std::string at = "/";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        at = platform::JoinPath(at, parts[i]);
        c.items.push_back(std::string(i + 1, ' ') + parts[i]);
        c.rowPaths.push_back(at);
    }
    for (const auto& name : subdirs) {
        c.items.push_back(std::string(parts.size() + 1, ' ') + name);
        c.rowPaths.push_back(platform::JoinPath(path, name));
    }
    c.path = path;
    c.currentRow = static_cast<int>(parts.size());
    c.index = c.currentRow;
    c.top = 0;
    listScrollIntoView(c);
}

void Toolkit::Impl::dirSet(WindowState& w, ControlState& c, std::string path) {
    std::string previous = c.path;
    std::string target = NormaliseDirPath(path, previous.empty() ? "/" : previous);
    try {
        dirRead(c, target);  // the same path again only refreshes the rows
    } catch (const DirectoryError& e) {
        messageBox(e.what(), w.def.caption, MsgButtons::OK, MsgResult::OK);
        return;
    }
    if (target != previous) fire(w, c, Event::Change);
}

void Toolkit::Impl::dirKey(WindowState& w, ControlState& c, const KeyEvent& k) {
    const int n = static_cast<int>(c.items.size());
    if (n == 0 || k.alt || k.ctrl) return;
    if (k.code == KeyCode::Enter) {
        if (c.index >= 0 && c.index < n) dirSet(w, c, c.rowPaths[static_cast<std::size_t>(c.index)]);
        return;
    }
    // The highlight moves; the directory is opened only by Enter or a double click.
    if (const std::optional<int> next = RowAfterKey(k.code, c.index, n, std::max(1, ListRows(c) - 1))) {
        c.index = *next;
        listScrollIntoView(c);
    }
}

void Toolkit::Impl::dirPress(WindowState& w, ControlState& c, int row, bool doubleClick) {
    const int at = RowAtScreenRow(w, c, row);
    if (at < 0) return;
    c.index = at;
    if (doubleClick) dirSet(w, c, c.rowPaths[static_cast<std::size_t>(at)]);
}

}  // namespace forms
