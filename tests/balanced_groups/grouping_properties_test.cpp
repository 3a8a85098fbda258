// Seeded random fields: a failure names its seed and round, and the same run makes it again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "balanced_groups/balanced_groups.h"
#include "grouping_fixtures.h"

namespace {

using namespace zemlok::balanced;
using groupfix::Driver;
using groupfix::Rng;
using zemlok::EntrantRecord;

// A field shaped like a real event: 40 to 60 classes of 1 to 12 entrants, estimates of 45 to 95
// seconds, and a few cars with two drivers (car numbers 1000 apart, naming each other), mostly
// in one class.
std::vector<Driver> RealShapedField(Rng& rng, int& classes) {
    classes = rng.between(40, 60);
    std::vector<Driver> drivers;
    for (int c = 0; c < classes; ++c) {
        const int entrants = rng.between(1, 12);
        for (int k = 0; k < entrants; ++k) {
            const float lap = 45.0f + static_cast<float>(rng.below(50000)) / 1000.0f;
            drivers.push_back({static_cast<std::int16_t>(drivers.size() + 1), static_cast<std::int16_t>(c), lap});
        }
    }
    const int shared = rng.below(11);
    for (int k = 0; k < shared; ++k) {
        Driver& first = drivers[static_cast<std::size_t>(rng.below(static_cast<int>(drivers.size())))];
        if (first.shared[0] != 0) continue;
        const std::int16_t other = static_cast<std::int16_t>(first.car + 1000);
        const std::int16_t cls = rng.below(10) < 7 ? first.cls : static_cast<std::int16_t>(rng.below(classes));
        first.shared[0] = other;
        drivers.push_back({other, cls, first.lap + 1.5f, {first.car, 0, 0}});
    }
    return drivers;
}

// On real-shaped fields, for every number of groups at which no class is more than a quarter
// of an even group: the hard rules hold, and the heaviest group is within 3% of the even share.
TEST(GroupingProperties, RealShapedFieldsComeWithinThreePercentOfEven) {
    Rng rng(1861);
    int fields = 0;
    for (int round = 0; round < 300; ++round) {
        int classes = 0;
        const std::vector<EntrantRecord> e = groupfix::Roster(RealShapedField(rng, classes));
        const Measure measure = round % 2 ? Measure::Count : Measure::Time;
        std::vector<std::int64_t> classLoad(static_cast<std::size_t>(classes), 0);
        std::int64_t total = 0;
        for (const EntrantRecord& r : e) {
            const std::int64_t w = measure == Measure::Count ? 1 : std::llround(r.LapEst * 1000.0);
            classLoad[static_cast<std::size_t>(r.ClassIdx)] += w;
            total += w;
        }
        const std::int64_t largestClass = *std::max_element(classLoad.begin(), classLoad.end());
        for (int n = 2; n <= MaxGroups; ++n) {
            if (largestClass * 4 * n > total) break;
            SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(n) + " groups");
            GroupingOptions o;
            o.groups = n;
            o.measure = measure;
            const GroupingOutcome out = BalanceGroups(e, static_cast<std::size_t>(classes), o);
            ASSERT_TRUE(std::holds_alternative<GroupPlan>(out));
            const GroupPlan& plan = std::get<GroupPlan>(out);
            groupfix::ExpectHardRules(e, static_cast<std::size_t>(classes), n, false, plan, "real-shaped");
            std::vector<std::int64_t> loads(static_cast<std::size_t>(n), 0);
            for (std::size_t i = 0; i < e.size(); ++i) {
                loads[static_cast<std::size_t>(plan.groupOf[i] - 1)] +=
                    measure == Measure::Count ? 1 : std::llround(e[i].LapEst * 1000.0);
            }
            const std::int64_t heaviest = *std::max_element(loads.begin(), loads.end());
            EXPECT_LE(static_cast<double>(heaviest), 1.03 * static_cast<double>(total) / n);
            ++fields;
        }
    }
    EXPECT_GT(fields, 300);  // the shapes allow several numbers of groups: the rounds test something
}

// Novices spread on real-shaped fields (every fourth class a novice class): their counts per
// group differ by no more than the parts allow (at most 2 but where the classes force more),
// the hard rules hold, and the heaviest group still comes within 3% of the even share.
TEST(GroupingProperties, NovicesSpreadOnRealShapedFieldsStillWithinThreePercent) {
    Rng rng(1862);
    int fields = 0, atTwo = 0;
    for (int round = 0; round < 150; ++round) {
        int classes = 0;
        const std::vector<EntrantRecord> e = groupfix::Roster(RealShapedField(rng, classes));
        std::vector<std::string> names;
        for (int c = 0; c < classes; ++c) names.push_back((c % 4 == 3 ? "NOV" : "C") + std::to_string(c));
        std::vector<std::int64_t> classLoad(static_cast<std::size_t>(classes), 0);
        std::int64_t total = 0;
        for (const EntrantRecord& r : e) {
            classLoad[static_cast<std::size_t>(r.ClassIdx)] += std::llround(r.LapEst * 1000.0);
            total += std::llround(r.LapEst * 1000.0);
        }
        const std::int64_t largestClass = *std::max_element(classLoad.begin(), classLoad.end());
        for (int n = 2; n <= 6; ++n) {
            if (largestClass * 4 * n > total) break;
            SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(n) + " groups");
            GroupingOptions o;
            o.groups = n;
            o.measure = Measure::Time;
            o.spreadNovices = true;
            const GroupingOutcome out = BalanceGroups(e, names, o);
            ASSERT_TRUE(std::holds_alternative<GroupPlan>(out));
            const GroupPlan& plan = std::get<GroupPlan>(out);
            groupfix::ExpectHardRules(e, static_cast<std::size_t>(classes), n, false, plan, "novices spread");
            int fewest = 1 << 30, most = 0;
            for (const GroupSummary& g : plan.groups) {
                fewest = std::min(fewest, g.novices);
                most = std::max(most, g.novices);
            }
            EXPECT_TRUE(plan.novicesSpread);
            EXPECT_LE(most - fewest, plan.noviceSpreadAllowed);
            atTwo += plan.noviceSpreadAllowed == 2;
            std::int64_t heaviest = 0;
            for (const GroupSummary& g : plan.groups) heaviest = std::max(heaviest, g.load);
            EXPECT_LE(static_cast<double>(heaviest), 1.03 * static_cast<double>(total) / n);
            ++fields;
        }
    }
    EXPECT_GT(fields, 150);
    EXPECT_GT(atTwo, fields * 9 / 10);  // real-shaped fields mostly allow the spread of 2
}

// Any roster at all (classes past the class file, no class, shared numbers of every kind,
// damaged estimates): a plan that keeps the hard rules, or the refusal that fits.
TEST(GroupingProperties, AnyRosterGetsAPlanOrTheRightRefusal) {
    Rng rng(4242);
    const float odd[] = {0.0f, -12.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         3.0e38f};
    for (int round = 0; round < 2500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int count = rng.between(0, 40);
        const std::size_t classCount = static_cast<std::size_t>(rng.between(0, 8));
        std::vector<Driver> drivers;
        for (int i = 0; i < count; ++i) {
            Driver d;
            d.car = static_cast<std::int16_t>(rng.between(0, 30));
            d.cls = static_cast<std::int16_t>(rng.between(-1, 9));
            d.lap = rng.below(6) == 0 ? odd[rng.below(5)] : 40.0f + static_cast<float>(rng.below(60));
            for (auto& sn : d.shared) sn = rng.below(8) == 0 ? static_cast<std::int16_t>(rng.between(0, 30)) : 0;
            drivers.push_back(d);
        }
        const std::vector<EntrantRecord> e = groupfix::Roster(drivers);
        GroupingOptions o;
        o.groups = rng.between(0, 11);
        o.splitClasses = rng.below(3) == 0;
        const int m = rng.below(3);
        if (m > 0) o.measure = m == 1 ? Measure::Time : Measure::Count;

        const GroupingOutcome out = BalanceGroups(e, classCount, o);
        using Reason = GroupingRefusal::Reason;
        const bool badCount = o.groups < 1 || o.groups > MaxGroups || static_cast<std::size_t>(o.groups) > e.size();
        const bool noEstimate = std::none_of(e.begin(), e.end(), [](const EntrantRecord& r) {
            return std::isfinite(r.LapEst) && r.LapEst > 0;
        });
        if (badCount) {
            ASSERT_TRUE(std::holds_alternative<GroupingRefusal>(out));
            EXPECT_EQ(std::get<GroupingRefusal>(out).reason, Reason::GroupCount);
        } else if (groupfix::CarBeyond(e, classCount, o.groups)) {
            ASSERT_TRUE(std::holds_alternative<GroupingRefusal>(out));
            const GroupingRefusal& r = std::get<GroupingRefusal>(out);
            EXPECT_EQ(r.reason, Reason::TooManyDrivers);
            const std::vector<std::size_t> leader = groupfix::CarLeaders(e, classCount);
            ASSERT_FALSE(r.cars.empty());
            for (const auto& car : r.cars) {
                EXPECT_GT(car.size(), static_cast<std::size_t>(o.groups));
                const std::size_t ofCar = static_cast<std::size_t>(
                    std::count(leader.begin(), leader.end(), leader[car.front()]));
                EXPECT_EQ(car.size(), ofCar);
                for (std::size_t i : car) EXPECT_EQ(leader[i], leader[car.front()]);
            }
        } else if (o.measure == Measure::Time && noEstimate) {
            ASSERT_TRUE(std::holds_alternative<GroupingRefusal>(out));
            EXPECT_EQ(std::get<GroupingRefusal>(out).reason, Reason::NoEstimates);
        } else {
            ASSERT_TRUE(std::holds_alternative<GroupPlan>(out));
            groupfix::ExpectHardRules(e, classCount, o.groups, o.splitClasses, std::get<GroupPlan>(out), "random roster");
        }
    }
}

}  // namespace
