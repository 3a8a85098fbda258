// The club's rules and posted groups in every combination, on seeded random events: a failure
// names its round and options, and the same run makes it again.
#include <gtest/gtest.h>

#include <algorithm>

#include "club_field.h"

namespace {

using namespace zemlok::balanced;
using groupfix::ClubField;
using groupfix::Rng;
using zemlok::EntrantRecord;

// One set of grouping options to try. A move budget only has meaning with posted groups kept, so
// moves is nonzero only where keep is set. The text goes into the failure trace and leaves out
// whatever is at its default: keep, three moves and split read "keep moves 3 split", with
// co-drivers apart unmentioned.
struct Combination {
    bool keep, split, together, spread;
    int moves;
    CoDrivers coDrivers;

    std::string text() const {
        return std::string(keep ? "keep" : "fresh") + (moves ? " moves " + std::to_string(moves) : "") +
               (split ? " split" : "") + (together ? " together" : "") + (spread ? " spread" : "") +
               (coDrivers == CoDrivers::Together ? " co-drivers together" : "");
    }
};

// Reads one option from each of six bits. A budget without kept posted groups is skipped, such as
// bits = 2, which drops a quarter of the 64 and leaves 48. Half of those run co-drivers together.
std::vector<Combination> EveryCombination() {
    std::vector<Combination> all;
    for (int bits = 0; bits < 64; ++bits) {
        const bool keep = bits & 1;
        const int moves = bits & 2 ? 3 : 0;
        if (moves && !keep) continue;
        all.push_back({keep, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0, moves,
                       bits & 32 ? CoDrivers::Together : CoDrivers::Apart});
    }
    return all;
}

// The hard rules of every combination: everyone in 1..N; the co-driver rule; posted entrants
// where they were unless listed as moved or forced; the entrants listed as placed exactly those
// without a posted group; moves within K; classes run together in one group unless co-drivers
// apart split them (or their posted entrants already ran apart); novices spread as allowed; the
// same plan twice.
TEST(ClubRulesProperties, TheRulesHoldInEveryCombination) {
    // One generator feeds all rounds, and the loop over combinations draws nothing from it. An
    // extra draw anywhere in a round changes that field and all later ones.
    Rng rng(33);
    const std::vector<Combination> combinations = EveryCombination();
    int plans = 0;
    for (int round = 0; round < 60; ++round) {
        const int groups = rng.between(2, 5);
        // At least as many early entrants as groups, because a grouping with more groups than
        // entrants is refused and the plan asserted below would not come.
        ClubField f = groupfix::PostedField(rng, rng.between(groups, 40), rng.between(0, 6), groups);
        // Now and then two posted entrants of one group turn out to share a car.
        if (rng.below(3) == 0) {
            // The field builder fills only the first shared number, so the third is free to link
            // the pair. With posted groups kept and co-drivers apart, such a pair cannot both
            // stay, which brings about forced moves. It can also join two cars into one with more
            // drivers than groups. Setting both indices to the size ends both loops after one
            // pair.
            for (std::size_t a = 0; a < f.entrants.size(); ++a) {
                for (std::size_t b = a + 1; b < f.entrants.size(); ++b) {
                    EntrantRecord &x = f.entrants[a], &y = f.entrants[b];
                    if (x.GroupNo > 0 && x.GroupNo == y.GroupNo && x.SN[2] == 0 && y.SN[2] == 0 && x.IDCar != y.IDCar) {
                        x.SN[2] = y.IDCar;
                        a = b = f.entrants.size();
                    }
                }
            }
        }
        // Class 2 is one of the field's novice classes, so the second set pulls against spreading
        // when both options are on.
        const std::vector<std::vector<int>> sets = {{0, 1}, {2, 3, 4}};
        const std::vector<std::size_t> leader = groupfix::CarLeaders(f.entrants, f.classes.size());
        // Counts are kept at the index of each car's leader and stay 0 for its other drivers, so a
        // lookup has to go through leader[i].
        std::vector<int> driversOfCar(f.entrants.size(), 0);
        for (std::size_t l : leader) ++driversOfCar[l];
        for (const Combination& c : combinations) {
            SCOPED_TRACE("round " + std::to_string(round) + ", " + c.text());
            GroupingOptions o;
            o.groups = groups;
            o.keepPosted = c.keep;
            o.moves = c.moves;
            o.splitClasses = c.split;
            o.coDrivers = c.coDrivers;
            o.spreadNovices = c.spread;
            if (c.together) o.together = sets;
            const GroupingOutcome out = BalanceGroups(f.entrants, f.classes, o);
            // Three drivers of one car cannot run apart in two groups, whatever the other options
            // say. Run together they need only one group, so that rule must still give a plan for
            // the same field.
            if (c.coDrivers == CoDrivers::Apart && groupfix::CarBeyond(f.entrants, f.classes.size(), groups)) {
                ASSERT_TRUE(std::holds_alternative<GroupingRefusal>(out));
                continue;
            }
            ASSERT_TRUE(std::holds_alternative<GroupPlan>(out));
            const GroupPlan& plan = std::get<GroupPlan>(out);
            ++plans;
            ASSERT_EQ(plan.groupOf.size(), f.entrants.size());
            for (std::int16_t g : plan.groupOf) ASSERT_TRUE(g >= 1 && g <= groups);
            groupfix::ExpectCoDriverRule(f.entrants, f.classes.size(), plan, c.coDrivers, "co-drivers");

            // Chosen and forced moves share one list, since either explains why an entrant left
            // the posted group. Placed entrants had no group to leave and are tracked separately.
            std::vector<bool> listed(f.entrants.size(), false), placed(f.entrants.size(), false);
            for (const EntrantMove& m : plan.moved) listed[m.entrant] = true;
            for (const EntrantMove& m : plan.forced) listed[m.entrant] = true;
            for (const EntrantMove& m : plan.placed) placed[m.entrant] = true;
            if (c.keep) {
                int moved = 0;
                for (const EntrantMove& m : plan.moved) {
                    EXPECT_EQ(m.from, f.entrants[m.entrant].GroupNo);
                    EXPECT_EQ(m.to, plan.groupOf[m.entrant]);
                    EXPECT_NE(m.from, m.to);
                    ++moved;
                }
                // Only chosen moves are charged to the budget, one per entrant; forced moves and
                // placements are not. With a budget of 0 the moved list must therefore be empty.
                EXPECT_EQ(moved, plan.movesCost);
                EXPECT_LE(plan.movesCost, c.moves);
                int kept = 0;
                for (std::size_t i = 0; i < f.entrants.size(); ++i) {
                    const int posted = f.entrants[i].GroupNo;
                    // A group number outside 1..N counts as not posted, so 0 means the entrant
                    // must be listed as placed.
                    const bool had = posted >= 1 && posted <= groups;
                    EXPECT_EQ(placed[i], !had) << "entrant " << i;
                    if (had && !listed[i]) {
                        EXPECT_EQ(plan.groupOf[i], posted) << "entrant " << i << " moved unlisted";
                        ++kept;
                    }
                }
                EXPECT_EQ(plan.kept, kept);
                for (const EntrantMove& m : plan.forced) {
                    // A forced move leaves or joins another driver of its car.
                    ASSERT_TRUE(m.coDriver.has_value());
                    EXPECT_EQ(leader[m.entrant], leader[*m.coDriver]);
                    // Apart, the reason for the move is where the co-driver was posted: both held
                    // the group being left. Together, it is where the co-driver ends up in the
                    // plan, which may not be where that driver was posted.
                    if (c.coDrivers == CoDrivers::Apart) {
                        EXPECT_EQ(f.entrants[*m.coDriver].GroupNo, m.from);
                    } else {
                        EXPECT_EQ(plan.groupOf[*m.coDriver], m.to);
                    }
                }
            } else {
                // The entrants still carry their posted numbers here, so a fresh grouping has to
                // ignore them and report no changes.
                EXPECT_TRUE(plan.placed.empty() && plan.moved.empty() && plan.forced.empty());
            }

            // Splitting classes does not loosen this: the check runs with split on as well.
            if (c.together && !c.keep) {
                // Each set in one group, unless drivers of one car run apart in it.
                for (const std::vector<int>& set : sets) {
                    std::set<int> in;
                    bool shared = false;
                    for (std::size_t i = 0; i < f.entrants.size(); ++i) {
                        if (std::count(set.begin(), set.end(), f.entrants[i].ClassIdx) == 0) continue;
                        if (static_cast<std::size_t>(f.entrants[i].ClassIdx) >= f.classes.size()) continue;
                        in.insert(plan.groupOf[i]);
                        // A co-driver in a class outside the set also counts, since keeping that
                        // driver apart can pull the set's own entrant away.
                        shared = shared || driversOfCar[leader[i]] > 1;
                    }
                    if (!shared || c.coDrivers == CoDrivers::Together) {
                        // At most one rather than exactly one, because a set may have no entrants
                        // in this field.
                        EXPECT_LE(in.size(), 1u) << "set of class " << set[0];
                    }
                }
            }

            // Counted from the class names, independently of the plan. The field draws each class
            // from its own class list, so the index stays within the flags.
            int novices = 0;
            for (std::size_t i = 0; i < f.entrants.size(); ++i)
                novices += NoviceClasses(f.classes, DefaultNovicePrefix)[static_cast<std::size_t>(f.entrants[i].ClassIdx)];
            EXPECT_EQ(plan.novicesSpread, c.spread && novices > 0);
            if (plan.novicesSpread) {
                const auto [fewest, most] = std::minmax_element(
                    plan.groups.begin(), plan.groups.end(),
                    [](const GroupSummary& x, const GroupSummary& y) { return x.novices < y.novices; });
                EXPECT_GE(plan.noviceSpreadAllowed, 2);
                EXPECT_LE(most->novices - fewest->novices, plan.noviceSpreadAllowed);
            }
            // The group summaries must account for every novice even when spreading is off.
            int counted = 0;
            for (const GroupSummary& g : plan.groups) counted += g.novices;
            EXPECT_EQ(counted, novices);

            const GroupingOutcome again = BalanceGroups(f.entrants, f.classes, o);
            EXPECT_EQ(std::get<GroupPlan>(again).groupOf, plan.groupOf);
        }
    }
    // Guards against a run that passes because nearly everything was refused. Co-drivers together
    // give 60 × 24 = 1440 plans by themselves, so passing 1500 also takes plans with co-drivers
    // apart.
    EXPECT_GT(plans, 1500);
}

}  // namespace
