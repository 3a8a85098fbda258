#pragma once
// Balanced run groups a registrar can post: every entrant placed in one of N groups, drivers of
// one car in different groups (or, as some clubs run them, in one), each class in one group
// unless its own co-drivers force a split, classes a club runs together in one group, novices
// spread when asked, and the groups as even as the search can make them (by estimated lap or by
// cars). Groups already posted stay: with keepPosted only the entrants without one are placed,
// and at most a few named moves are made. Pure: the caller reads the roster and writes the
// groups back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string>
#include <variant>
#include <vector>

#include "balanced_groups/grouping_terms.h"
#include "entrants/entrant_record.h"

namespace zemlok::balanced {

enum class Measure {
    Time,   // the sum of the estimated laps of a group
    Count,  // the number of its cars
};

struct GroupingOptions {
    int groups = 1;                  // 1 .. MaxGroups, and at most the number of entrants
    std::optional<Measure> measure;  // by default Time when every entrant has an estimate, else Count
    bool splitClasses = false;       // place entrants one by one, classes split as balance wants
    // Posted groups stay: an entrant whose GroupNo is 1 .. groups keeps it; only the others are
    // placed. Without it, a roster that had groups gets its groups numbered to keep as many
    // entrants as possible in the number they had.
    bool keepPosted = false;
    // With keepPosted: how many posted entrants may move (a part moves whole and counts by its
    // posted entrants) where that makes the heaviest group lighter. Moves the drivers of a car
    // force are made all the same and not counted.
    int moves = 0;
    CoDrivers coDrivers = CoDrivers::Apart;
    // Sets of classes (indices into the class file) that run in one group, as one part.
    std::vector<std::vector<int>> together;
    // A novice's class name begins with this (NoviceClasses in club_rules.h); the plan counts
    // each group's novices (none against a class file known by its count only).
    std::string novicePrefix = DefaultNovicePrefix;
    // The novices' counts per group differ by at most 2, or as little as the parts allow.
    bool spreadNovices = false;
    // A rule over whole groups the grouping must meet (none: no rule).
    GroupRule groupRule;
};

// An estimated lap counts when it is a time above 0 (not 0, negative, or a damaged value).
bool HasEstimate(const EntrantRecord& entrant);

struct GroupSummary {
    int number = 0;               // 1 .. N
    int cars = 0;                 // its entrants
    int novices = 0;              // of them in a novice class
    std::int64_t lapMillis = 0;   // the sum of their estimated laps (by time, missing ones as the median)
    std::int64_t load = 0;        // what was balanced: cars by count, by time lapMillis (an entrant at least 1)
    std::vector<int> classes;     // the classes of its entrants, in class file order, NoClass last
};

// A class in more than one group because drivers of one car run in it, or (posted groups kept)
// because it was posted so.
struct SplitClass {
    int classIdx = 0;
    std::vector<int> groups;  // ascending
    bool asPosted = false;    // its posted entrants were in these groups already
};

// An entrant placed or moved by a grouping that kept the posted groups.
struct EntrantMove {
    std::size_t entrant = 0;  // its position in the roster, from 0
    int from = 0;             // its posted group; 0 for an entrant placed
    int to = 0;               // its group now
    // Forced: the co-driver it was posted with (apart) or whom it joins (together).
    std::optional<std::size_t> coDriver;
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
    CoDrivers coDrivers = CoDrivers::Apart;
    bool sharedCars = false;            // some car has more than one driver
    // Sets of classes that run together (two classes or more), each ascending, by first class.
    std::vector<std::vector<int>> together;

    // Posted groups kept: the placed, the moved and the forced moves, each in roster order (the
    // drivers of one car one after the other), and the posted entrants still in their group.
    bool keptPosted = false;
    std::vector<EntrantMove> placed;
    std::vector<EntrantMove> moved;    // within the moves allowed
    std::vector<EntrantMove> forced;   // by the drivers of a car, not counted among them
    int movesAllowed = 0;
    int movesCost = 0;                 // the posted entrants the moves moved
    int kept = 0;
    // A fresh grouping of a roster that had groups: the entrants with a group 1 .. N before, and
    // of them those now in another.
    int hadGroups = 0;
    int changedGroup = 0;

    bool novicesSpread = false;        // asked, and some entrant is a novice
    int noviceSpreadAllowed = 0;       // the widest spread the parts allowed (at least 2)
};

// No grouping is made.
struct GroupingRefusal {
    enum class Reason {
        GroupCount,      // groups outside 1 .. MaxGroups or above the number of entrants
        TooManyDrivers,  // more drivers share one car than there are groups
        NoEstimates,     // by time, and no entrant has an estimated lap
        RuleUnmet,       // no grouping found meets the rule over whole groups
    };
    Reason reason = Reason::GroupCount;
    int groups = 0;
    std::size_t entrants = 0;
    // TooManyDrivers: each such car's drivers (positions in the roster, from 0), in roster order.
    std::vector<std::vector<std::size_t>> cars;
    std::int64_t shortfall = 0;  // RuleUnmet: what the rule said of the best grouping found
    std::vector<std::int16_t> closest;  // RuleUnmet: that grouping, each entrant's group in roster order
};

using GroupingOutcome = std::variant<GroupPlan, GroupingRefusal>;

// The groups for the entrants (in roster order), against the class file's items (ClassIdx k is
// item k). Every entrant is placed; two entrants who share a car (entrants/car_sharing.h), or who
// drive one car through others who share it, never share a group (with CoDrivers::Together,
// always do). With keepPosted a posted entrant keeps its group unless the drivers of a car force
// a move or the moves allowed take it elsewhere; an entrant placed joins the group where its
// class (or set) runs when the rules allow, else the search picks among the groups that may take
// it. The same entrants and options give the same plan every time.
GroupingOutcome BalanceGroups(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                              const GroupingOptions& options);
// The same against a class file known by its number of items only: no class name is known, so
// no shared number is told apart by a class's novice variant.
GroupingOutcome BalanceGroups(const std::vector<EntrantRecord>& entrants, std::size_t classCount,
                              const GroupingOptions& options);

// The entrants with the plan's groups: GroupNo set, every other byte as it was, in their order.
std::vector<EntrantRecord> WithGroups(std::vector<EntrantRecord> entrants, const GroupPlan& plan);

}  // namespace zemlok::balanced
