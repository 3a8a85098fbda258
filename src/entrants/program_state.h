#pragma once
// What the program works on from start-up to its end: the roster with its data file, and the
// class table read from the class file at start-up. The program builds one and hands it to every
// subsystem; nothing else holds entrants or classes, and no window is read back to learn them.
#include "entrants/class_table.h"
#include "entrants/roster.h"

namespace zemlok {

struct ProgramState {
    EntrantRoster roster;
    ClassTable classes;  // empty until start-up has read them
};

}  // namespace zemlok
