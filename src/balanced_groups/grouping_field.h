#pragma once
// What each way of grouping reads of the field (the entrants, their cars, weights, novices and
// the club's rules) and the steps the fresh grouping and the one that keeps posted groups share:
// the parts, the problem of the search, the rule asked through the posted numbers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "balanced_groups/group_parts.h"
#include "balanced_groups/group_search.h"
#include "balanced_groups/grouping_terms.h"
#include "entrants/entrant_record.h"

namespace zemlok::balanced {

struct GroupingField {
    const std::vector<EntrantRecord>& entrants;
    int groups = 1;
    std::vector<int> carOf;              // CarsOfEntrants
    std::vector<std::int64_t> weightOf;  // what each entrant weighs in the balance
    std::vector<int> noviceOf;           // 1 for an entrant of a novice class
    std::vector<int> units;              // TogetherUnits of the class file
    std::vector<int> before;             // each entrant's GroupNo when 1 .. groups, else 0
    bool apart = true;                   // drivers of one car apart (else together)
    bool splitClasses = false;
    bool spreadNovices = false;
    GroupRule rule;
};

// A grouping: each entrant's group, and what keeping posted groups adds.
struct Grouped {
    std::vector<int> groupOf;              // 1 .. groups
    std::optional<int> spreadAllowed;      // the novices' widest spread allowed, when spread
    // Posted groups kept: each entrant's posted group when it counted as posted (1 .. groups;
    // 0 for the others), whether a car's drivers forced it out, and the co-driver concerned.
    std::vector<int> postedOf;
    std::vector<bool> forced;
    std::vector<std::optional<std::size_t>> coDriverOf;
    int movesCost = 0;
};

// The parts the search places: classes (or sets of them) whole, split for co-drivers apart, or
// joined where the drivers of a car run together; entrants one by one with splitClasses.
std::vector<Part> PartsOf(const GroupingField& field);

// The problem of placing these parts: their weights and novices, and the parts to keep apart.
PartsProblem ProblemOf(const GroupingField& field, const std::vector<Part>& parts);

// The novices' spread the search is held to: the least the parts allow, and at least 2.
std::optional<int> SpreadAllowed(const GroupingField& field, const PartsProblem& problem);

// For each entrant its group (0 ..) as the parts' assignment puts it; entrants in no part keep
// what `into` holds for them.
void EntrantGroups(const std::vector<Part>& parts, const Assignment& assignment, std::vector<int>& into);

// A whole grouping meets the rule (no rule: always).
std::int64_t RuleShortfall(const GroupingField& field, const std::vector<int>& groupOf);

// The fresh grouping: every entrant placed by the search, the groups numbered to keep as many
// entrants as possible in the number they had (GroupNumbers); the search asks the rule about
// groupings so numbered, and where the best it finds still falls short, the numbering that keeps
// the most numbers among those that meet the rule (AcceptedGroupNumbers) is taken.
Grouped FreshGrouping(const GroupingField& field);

}  // namespace zemlok::balanced
