#pragma once
// A directory source held in memory, so list tests know exactly what the lists must show.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/directory_source.h"

namespace forms_test {

class FakeDirectories : public forms::DirectorySource {
public:
    FakeDirectories();

    std::vector<std::string> drives() override { return driveList; }
    std::string driveOf(const std::string& path) override;
    std::string currentDirectory() override { return current; }
    std::vector<forms::DirEntry> list(const std::string& dir) override;

    // Adds a directory (and its parents) with the given entries.
    void addDir(const std::string& path, std::vector<forms::DirEntry> entries = {});

    std::vector<std::string> driveList{"/", "/mnt/usb"};
    std::string current = "/home/reg";
    std::map<std::string, std::vector<forms::DirEntry>> dirs;
    std::set<std::string> unreadable;  // list() throws for these
    std::vector<std::string> listed;   // every directory asked for, in order
};

forms::DirEntry File(std::string name, bool readOnly = false, bool system = false);
forms::DirEntry Dir(std::string name);

}  // namespace forms_test
