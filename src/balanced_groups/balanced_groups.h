#pragma once
// Balanced run groups a registrar can post: every entrant placed in one of N groups, drivers of
// one car in different groups, each class in one group unless its own co-drivers force a split,
// and the groups as even as the search can make them (by estimated lap or by cars). Pure: the
// caller reads the roster and writes the groups back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok::balanced {

// The group numbers the program counts as groups.
inline constexpr int MaxGroups = 10;

// Entrants with no class, or a class index outside the class file, form one set that may be
// split freely; this stands for it wherever classes are listed (after the real ones).
inline constexpr int NoClass = -1;

enum class Measure {
    Time,   // the sum of the estimated laps of a group
    Count,  // the number of its cars
};

struct GroupingOptions {
    int groups = 1;                  // 1 .. MaxGroups, and at most the number of entrants
    std::optional<Measure> measure;  // by default Time when every entrant has an estimate, else Count
    bool splitClasses = false;       // place entrants one by one, classes split as balance wants
};

// An estimated lap counts when it is a time above 0 (not 0, negative, or a damaged value).
bool HasEstimate(const EntrantRecord& entrant);

struct GroupSummary {
    int number = 0;               // 1 .. N
    int cars = 0;                 // its entrants
    std::int64_t lapMillis = 0;   // the sum of their estimated laps (by time, missing ones as the median)
    std::int64_t load = 0;        // what was balanced: cars by count, by time lapMillis (an entrant at least 1)
    std::vector<int> classes;     // the classes of its entrants, in class file order, NoClass last
};

// A class in more than one group because drivers of one car run in it.
struct SplitClass {
    int classIdx = 0;
    std::vector<int> groups;  // ascending
};

struct GroupPlan {
    std::vector<std::int16_t> groupOf;  // for each entrant, in roster order, its group 1 .. N
    std::vector<GroupSummary> groups;   // group 1 first
    Measure measure = Measure::Count;
    bool measureChosen = false;         // given by the caller, not taken by default
    int withoutEstimate = 0;            // entrants without an estimated lap
    std::int64_t medianMillis = 0;      // by time: the median estimate, which each of those counts as
    std::int64_t totalLoad = 0;
    double largestShare = 1;            // the heaviest group's load / (totalLoad / N)
    std::vector<SplitClass> splitForCoDrivers;  // with classes whole, in class file order
};

// No grouping is made.
struct GroupingRefusal {
    enum class Reason {
        GroupCount,      // groups outside 1 .. MaxGroups or above the number of entrants
        TooManyDrivers,  // more drivers share one car than there are groups
        NoEstimates,     // by time, and no entrant has an estimated lap
    };
    Reason reason = Reason::GroupCount;
    int groups = 0;
    std::size_t entrants = 0;
    // TooManyDrivers: each such car's drivers (positions in the roster, from 0), in roster order.
    std::vector<std::vector<std::size_t>> cars;
};

using GroupingOutcome = std::variant<GroupPlan, GroupingRefusal>;

// The groups for the entrants (in roster order), against the class file's items (ClassIdx k is
// item k). Every entrant is placed; two entrants who share a car (entrants/car_sharing.h), or who
// drive one car through others who share it, never share a group. The same entrants and options
// give the same plan every time.
GroupingOutcome BalanceGroups(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                              const GroupingOptions& options);
// The same against a class file known by its number of items only: no class name is known, so
// no shared number is told apart by a class's novice variant.
GroupingOutcome BalanceGroups(const std::vector<EntrantRecord>& entrants, std::size_t classCount,
                              const GroupingOptions& options);

// The entrants with the plan's groups: GroupNo set, every other byte as it was, in their order.
std::vector<EntrantRecord> WithGroups(std::vector<EntrantRecord> entrants, const GroupPlan& plan);

}  // namespace zemlok::balanced
