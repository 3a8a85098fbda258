#pragma once
// How the window runs the jobs (src/jobs/): on the roster it holds, asking their questions in
// boxes with what they are about at the top of its list, and showing their outcome in the list,
// a failure's message in a box too.
#include <functional>
#include <string>
#include <vector>

#include "jobs/outcome.h"
#include "jobs/roster_store.h"
#include "mainlist/view_change.h"
#include "sheetswin/sheets_window.h"

namespace zemlok {

// The title of Balance groups...'s boxes.
inline constexpr const char* BalanceTitle = "Balance Groups";

// What the window's jobs work on: the roster in use, the classes read at start-up.
jobs::HeldRosterStore StoreOf(const SheetsWindow& window);

// The window's answers to a job's questions: each asked in a box, No the default, while the list
// shows what it is about.
jobs::Ask AskerOf(const SheetsWindow& window);

// The outcome in the list, what became of the job first, then the rest; the message of a failure
// it tells in a box. Nothing for a cancelled job. When the job wrote the roster, the main window
// shows `change` first; when that fails, only the detail panel is missing (the roster and the
// data file hold the change): the list says why after the outcome's first lines, and a box.
void ShowOutcome(const SheetsWindow& window, const jobs::Outcome& outcome, const ViewChange& change = {});

}  // namespace zemlok
