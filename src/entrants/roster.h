#pragma once
// The program-wide roster: 201 slots (slot 0 never used), the count of entrants held, and the
// path of the current data file.
#include <array>
#include <cstdint>
#include <string>

#include "entrants/entrant_record.h"

namespace zemlok {

constexpr int RosterCapacity = 200;

extern std::array<EntrantRecord, RosterCapacity + 1> Roster;
extern std::int16_t RosterCount;
extern std::string DataFileName;

// Creates the roster anew: every byte of every slot zero. RosterCount is left as it is.
void CreateRoster();
// Clears slot n as a delete does: spaces in the text fields, zero in every number.
void ClearSlot(int n);

// Record operations on the data file named by DataFileName; each opens, works and closes. The
// writes replace the file whole, so a failure leaves it as it was.
void ReadRosterRecord(int n);    // record n into slot n
void WriteRosterRecord(int n);   // slot n as record n; the file grows as needed
// Writes slots 1..RosterCount as records 1..RosterCount in place; later records stay.
void WriteRosterRecords();
// Rebuilds the data file so that it holds exactly slots 1..RosterCount, through "t2m3mp7.tmp";
// the data file is replaced whole and never left absent or half-written.
void RewriteRosterFile();

// Slots 1..RosterCount as the bytes of a data file holding exactly them.
std::string HeldRecordBytes();

// Raised by every change of the roster in memory or on disk (creation, record writes, rewrites),
// so that a view can tell that what it lists is stale.
extern unsigned RosterVersion;

// Back to the state at program start (tests).
void ResetRosterState();

}  // namespace zemlok
