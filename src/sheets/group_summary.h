#pragma once
// The run groups of a roster and their figures: which groups there are, in print order, and per
// group the cars and the total estimated lap time, each also as a fraction of the largest group's,
// for the bars that show an unbalanced grouping at a glance.
#include <cstdint>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"

namespace sheets {

// The group numbers held, ascending, with 0 (no group) last.
std::vector<std::int16_t> GroupsInPrintOrder(const std::vector<zemlok::EntrantRecord>& entrants);

// "Group 3"; "Not grouped" for 0.
std::string GroupHeading(std::int16_t group);

struct GroupFigure {
    std::int16_t group = 0;
    int cars = 0;
    double seconds = 0;          // the sum of the finite estimates
    int estimates = 0;           // its entrants with an estimated lap
    bool estimated = false;      // an entrant of the group has an estimated lap
    double carsFraction = 0;     // of the most cars in a group
    double secondsFraction = 0;  // of the longest total; 0 when no group has a positive total
};

// One figure per group, in print order.
std::vector<GroupFigure> GroupFigures(const std::vector<zemlok::EntrantRecord>& entrants);

// Whether some entrant in a group (any number but 0) lacks an estimated lap while another entrant
// has one. Groups are then balanced by their cars, not their times (balanced run groups are), and
// a total of the few estimates given would read as an imbalance: the summary shows how many of
// each group's entrants have an estimate instead.
bool SomeGroupedLackEstimates(const std::vector<GroupFigure>& figures);

}  // namespace sheets
