// File lists: the files of a directory that match the pattern and pass the attribute filter,
// sorted by name without regard to case. Selecting a row behaves as in a list box.
#include <algorithm>

#include "forms/dir_paths.h"
#include "forms/toolkit_impl.h"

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
}  // namespace

void Toolkit::Impl::fileRead(ControlState& c, const std::string& path) {
    std::vector<DirEntry> entries = directories.list(path);  // throws before anything changes
    std::vector<std::string> names;
    for (const auto& e : entries)
        if (PassesFilter(c.def, e) && MatchesPattern(e.name, c.def.pattern)) names.push_back(e.name);
    std::sort(names.begin(), names.end(), NameLess);
    c.items = std::move(names);
    c.path = path;
    c.index = -1;
    c.top = 0;
}

void Toolkit::Impl::fileSet(WindowState& w, ControlState& c, std::string path) {
    std::string target = NormaliseDirPath(path, c.path.empty() ? "/" : c.path);
    try {
        fileRead(c, target);
    } catch (const DirectoryError& e) {
        messageBox(e.what(), w.def.caption, MsgButtons::OK, MsgResult::OK);
    }
}

void Toolkit::Impl::fileRefresh(ControlState& c) {
    const std::string selected =
        c.index >= 0 && c.index < static_cast<int>(c.items.size()) ? c.items[static_cast<std::size_t>(c.index)] : "";
    const int top = c.top;
    try {
        fileRead(c, c.path);
    } catch (const DirectoryError&) {
        return;  // what it showed stays; choosing the directory again tells why
    }
    auto it = std::find(c.items.begin(), c.items.end(), selected);
    if (!selected.empty() && it != c.items.end()) c.index = static_cast<int>(it - c.items.begin());
    c.top = top;
    listScrollIntoView(c);
}

}  // namespace forms
