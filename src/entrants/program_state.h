#pragma once
// What the program works on from start-up to its end: the file system it reads and writes
// through, the roster with its data file, and the class table read from the class file at
// start-up. The program builds one and hands it to every subsystem; nothing else holds entrants,
// classes or the machine's files, and no window is read back to learn them.
#include <memory>

#include "entrants/class_table.h"
#include "entrants/roster.h"
#include "platform/file_system.h"

namespace zemlok {

class ProgramState {
public:
    // The state on this file system, which it owns: the machine's own in the program
    // (platform::MachineFiles in the process's current directory), a test's in a test.
    explicit ProgramState(std::unique_ptr<platform::FileSystem> files)
        : files_(std::move(files)), roster(*files_) {}
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    platform::FileSystem& files() const { return *files_; }

private:
    // First, so that it goes last: the roster holds a lock of it.
    std::unique_ptr<platform::FileSystem> files_;

public:
    EntrantRoster roster;
    ClassTable classes;  // empty until start-up has read them
};

}  // namespace zemlok
