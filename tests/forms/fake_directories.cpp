/*
 * Serves a fixed directory tree from a map of full path to entries. The constructor fills the map
 * through addDir(), and list() looks a path up as written. A directory named among its parent's
 * entries but without a key of its own, such as /home/reg/.cache, fails as not found.
 */
#include "fake_directories.h"

namespace forms_test {

FakeDirectories::FakeDirectories() {
    addDir("/", {Dir("home"), Dir("mnt"), Dir("tmp")});
    addDir("/home", {Dir("reg")});
    addDir("/home/reg", {Dir("events"), Dir(".cache"), Dir("Archive"), File("roster.dat"), File("Class.txt"),
                         File(".profile"), File("locked.dat", true), File("fifo", false, true)});
    addDir("/home/reg/events", {File("spring.dat"), File("autumn.dat"), File("notes.txt")});
    addDir("/home/reg/Archive");
    addDir("/mnt", {Dir("usb")});
    addDir("/mnt/usb", {File("backup.dat")});
    addDir("/tmp");
}

std::string FakeDirectories::driveOf(const std::string& path) {
    std::string best = "/";
    // The longest matching drive wins: /mnt/usb/x gives /mnt/usb, not /. The added slash keeps
    // /mnt/usbx from matching.
    for (const auto& d : driveList)
        if (d != "/" && (path == d || path.rfind(d + "/", 0) == 0) && d.size() > best.size()) best = d;
    return best;
}

std::vector<forms::DirEntry> FakeDirectories::list(const std::string& dir) {
    // Recorded before the checks, so requests that throw are logged too.
    listed.push_back(dir);
    if (unreadable.count(dir)) throw forms::DirectoryError("Disk not ready");
    auto it = dirs.find(dir);
    if (it == dirs.end()) throw forms::DirectoryError("Path not found");
    return it->second;
}

void FakeDirectories::addDir(const std::string& path, std::vector<forms::DirEntry> entries) {
    dirs[path] = std::move(entries);
}

forms::DirEntry File(std::string name, bool readOnly, bool system) {
    forms::DirEntry e;
    // Must read the name before the next line moves it away.
    e.hidden = !name.empty() && name.front() == '.';
    e.name = std::move(name);
    e.readOnly = readOnly;
    e.system = system;
    return e;
}

forms::DirEntry Dir(std::string name) {
    forms::DirEntry e = File(std::move(name));
    e.isDirectory = true;
    return e;
}

}  // namespace forms_test
