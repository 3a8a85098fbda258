// The search: a start by largest first (and, where parts must be apart, one that places those
// first), an exact branch and bound on small problems, then moves and swaps of parts between
// groups while they make the heaviest group lighter or the groups more even. Every step runs in
// a fixed order and stops within a fixed amount of work, so the answer is the same every time.
#include "balanced_groups/group_search.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zemlok::balanced {
namespace {

// Sums of squared loads: a load may reach 2^47 (200 entrants of the largest estimate counted).
__extension__ using Wide = __int128;

constexpr int Unplaced = -1;

// Work bounds. Branch and bound runs on problems of up to ExactParts parts; on the small ones
// (SmallParts parts, SmallGroups groups) it always runs to the end, which takes well under a
// million steps; on the others it stops after ExactSteps. Untying the parts that must be apart
// takes at most KnotSteps per knot; the improvement at most ImproveTries tried moves and swaps.
constexpr std::size_t ExactParts = 16;
constexpr std::size_t SmallParts = 12;
constexpr int SmallGroups = 4;
constexpr long ExactSteps = 100000;
// Branch and bound keeps its groups on the stack; the plan never asks for more than 10.
constexpr int MaxSearchGroups = 16;
constexpr long KnotSteps = 20000;
constexpr long ImproveTries = 1000000;

bool MayJoin(const PartsProblem& p, const Assignment& a, int part, int group, int except = Unplaced) {
    for (int q : p.apart[static_cast<std::size_t>(part)]) {
        if (q != except && a[static_cast<std::size_t>(q)] == group) return false;
    }
    return true;
}

std::int64_t Weight(const PartsProblem& p, int part) { return p.weights[static_cast<std::size_t>(part)]; }

// The parts heaviest first, equal ones by lower index.
std::vector<int> HeaviestFirst(const PartsProblem& p, std::vector<int> parts) {
    std::stable_sort(parts.begin(), parts.end(), [&](int x, int y) { return Weight(p, x) > Weight(p, y); });
    return parts;
}

std::vector<int> AllParts(const PartsProblem& p) {
    std::vector<int> parts(p.weights.size());
    std::iota(parts.begin(), parts.end(), 0);
    return parts;
}

// The lightest group the part may join (the lower group on a tie); Unplaced when none may.
int LightestOpen(const PartsProblem& p, const Assignment& a, const std::vector<std::int64_t>& loads, int part) {
    int best = Unplaced;
    for (int g = 0; g < p.groups; ++g) {
        if (!MayJoin(p, a, part, g)) continue;
        if (best == Unplaced || loads[static_cast<std::size_t>(g)] < loads[static_cast<std::size_t>(best)]) best = g;
    }
    return best;
}

bool PlaceLargestFirst(const PartsProblem& p, const std::vector<int>& parts, Assignment& a,
                       std::vector<std::int64_t>& loads) {
    for (int part : HeaviestFirst(p, parts)) {
        const int g = LightestOpen(p, a, loads, part);
        if (g == Unplaced) return false;
        a[static_cast<std::size_t>(part)] = g;
        loads[static_cast<std::size_t>(g)] += Weight(p, part);
    }
    return true;
}

// --- Parts that must be apart, placed first ---------------------------------------------------

// The knots: parts linked by apart, directly or through others, each knot in ascending order and
// the knots by their first part. Parts without an apart are in none.
std::vector<std::vector<int>> Knots(const PartsProblem& p) {
    const std::size_t n = p.weights.size();
    std::vector<int> knotOf(n, Unplaced);
    std::vector<std::vector<int>> knots;
    for (std::size_t first = 0; first < n; ++first) {
        if (knotOf[first] != Unplaced || p.apart[first].empty()) continue;
        const int k = static_cast<int>(knots.size());
        std::vector<int> knot{static_cast<int>(first)};
        knotOf[first] = k;
        for (std::size_t at = 0; at < knot.size(); ++at) {
            for (int q : p.apart[static_cast<std::size_t>(knot[at])]) {
                if (knotOf[static_cast<std::size_t>(q)] != Unplaced) continue;
                knotOf[static_cast<std::size_t>(q)] = k;
                knot.push_back(q);
            }
        }
        std::sort(knot.begin(), knot.end());
        knots.push_back(std::move(knot));
    }
    return knots;
}

// Places one knot by backtracking, the part with the most groups closed to it first (then the
// one with more parts to keep apart from, the heavier, the lower index), each into the lighter
// open groups first; groups still empty are alike, so only the first of them is tried.
class KnotPlacer {
public:
    KnotPlacer(const PartsProblem& p, Assignment& a, std::vector<std::int64_t>& loads, std::vector<int>& used)
        : p_(p), a_(a), loads_(loads), used_(used) {}

    bool place(const std::vector<int>& knot) {
        steps_ = 0;
        return placeNext(knot, knot.size());
    }

private:
    int closedGroups(int part) const {
        std::vector<bool> closed(static_cast<std::size_t>(p_.groups), false);
        int count = 0;
        for (int q : p_.apart[static_cast<std::size_t>(part)]) {
            const int g = a_[static_cast<std::size_t>(q)];
            if (g != Unplaced && !closed[static_cast<std::size_t>(g)]) {
                closed[static_cast<std::size_t>(g)] = true;
                ++count;
            }
        }
        return count;
    }

    int nextPart(const std::vector<int>& knot) const {
        int best = Unplaced, bestClosed = -1;
        for (int part : knot) {
            if (a_[static_cast<std::size_t>(part)] != Unplaced) continue;
            const int closed = closedGroups(part);
            if (best == Unplaced || closed > bestClosed ||
                (closed == bestClosed &&
                 (p_.apart[static_cast<std::size_t>(part)].size() > p_.apart[static_cast<std::size_t>(best)].size() ||
                  (p_.apart[static_cast<std::size_t>(part)].size() == p_.apart[static_cast<std::size_t>(best)].size() &&
                   Weight(p_, part) > Weight(p_, best))))) {
                best = part;
                bestClosed = closed;
            }
        }
        return best;
    }

    bool placeNext(const std::vector<int>& knot, std::size_t left) {
        if (left == 0) return true;
        if (++steps_ > KnotSteps) return false;
        const int part = nextPart(knot);
        std::vector<int> groups;
        bool emptyTried = false;
        for (int g = 0; g < p_.groups; ++g) {
            if (!MayJoin(p_, a_, part, g)) continue;
            if (used_[static_cast<std::size_t>(g)] == 0) {
                if (emptyTried) continue;
                emptyTried = true;
            }
            groups.push_back(g);
        }
        std::stable_sort(groups.begin(), groups.end(), [&](int x, int y) {
            return loads_[static_cast<std::size_t>(x)] < loads_[static_cast<std::size_t>(y)];
        });
        for (int g : groups) {
            set(part, g, +1);
            if (placeNext(knot, left - 1)) return true;
            set(part, g, -1);
            if (steps_ > KnotSteps) return false;
        }
        return false;
    }

    void set(int part, int g, int sign) {
        a_[static_cast<std::size_t>(part)] = sign > 0 ? g : Unplaced;
        loads_[static_cast<std::size_t>(g)] += sign * Weight(p_, part);
        used_[static_cast<std::size_t>(g)] += sign;
    }

    const PartsProblem& p_;
    Assignment& a_;
    std::vector<std::int64_t>& loads_;
    std::vector<int>& used_;
    long steps_ = 0;
};

// The knots placed first, heaviest knot first, then every other part largest first. The parts
// of knots that could not be placed are returned in `tangled`.
Assignment ApartFirst(const PartsProblem& p, std::vector<int>& tangled) {
    Assignment a(p.weights.size(), Unplaced);
    std::vector<std::int64_t> loads(static_cast<std::size_t>(p.groups), 0);
    std::vector<int> used(static_cast<std::size_t>(p.groups), 0);
    std::vector<std::vector<int>> knots = Knots(p);
    auto knotWeight = [&](const std::vector<int>& k) {
        std::int64_t w = 0;
        for (int part : k) w += Weight(p, part);
        return w;
    };
    std::stable_sort(knots.begin(), knots.end(),
                     [&](const auto& x, const auto& y) { return knotWeight(x) > knotWeight(y); });
    KnotPlacer placer(p, a, loads, used);
    std::vector<int> free;
    std::vector<bool> inKnot(p.weights.size(), false);
    for (const std::vector<int>& knot : knots) {
        for (int part : knot) inKnot[static_cast<std::size_t>(part)] = true;
        if (!placer.place(knot)) {
            for (int part : knot) a[static_cast<std::size_t>(part)] = Unplaced;
            tangled.insert(tangled.end(), knot.begin(), knot.end());
        }
    }
    if (!tangled.empty()) {
        std::sort(tangled.begin(), tangled.end());
        return {};
    }
    for (std::size_t part = 0; part < p.weights.size(); ++part) {
        if (!inKnot[part]) free.push_back(static_cast<int>(part));
    }
    PlaceLargestFirst(p, free, a, loads);  // free parts may join any group
    return a;
}

// --- Exact branch and bound ----------------------------------------------------------------

// Finds a placement whose heaviest group is lighter than `bound`, the lightest there is, unless
// it runs out of steps first. The parts go heaviest first; each tries the groups lightest first,
// the empty ones being alike (only the first is tried); a branch ends when a group would reach
// the bound or the room left below it cannot hold the parts still to come.
class Exact {
public:
    Exact(const PartsProblem& p, std::int64_t bound, long steps)
        : p_(p), order_(HeaviestFirst(p, AllParts(p))), best_(bound), stepsLeft_(steps),
          a_(p.weights.size(), Unplaced), loads_(static_cast<std::size_t>(p.groups), 0),
          floor_(LoadLowerBound(p)) {
        rest_.assign(order_.size() + 1, 0);
        for (std::size_t i = order_.size(); i-- > 0;) rest_[i] = rest_[i + 1] + Weight(p, order_[i]);
    }

    // The better placement, or nothing.
    std::optional<Assignment> run() {
        search(0, 0, 0);
        return found_;
    }

private:
    void search(std::size_t i, int usedGroups, std::int64_t heaviest) {
        if (best_ <= floor_ || --stepsLeft_ < 0) return;
        if (i == order_.size()) {
            best_ = heaviest;
            found_ = a_;
            return;
        }
        Wide room = 0;
        for (std::int64_t load : loads_) room += std::max<std::int64_t>(0, best_ - 1 - load);
        if (room < rest_[i]) return;

        const int part = order_[i];
        const std::int64_t w = Weight(p_, part);
        // The open groups, lightest first (insertion sort: there are at most a few).
        const int open = std::min(usedGroups + 1, p_.groups);
        int groups[MaxSearchGroups];
        for (int g = 0; g < open; ++g) {
            int at = g;
            while (at > 0 && loads_[static_cast<std::size_t>(groups[at - 1])] > loads_[static_cast<std::size_t>(g)]) {
                groups[at] = groups[at - 1];
                --at;
            }
            groups[at] = g;
        }
        for (int k = 0; k < open; ++k) {
            const int g = groups[k];
            const std::size_t gi = static_cast<std::size_t>(g);
            if (loads_[gi] + w >= best_ || !MayJoin(p_, a_, part, g)) continue;
            a_[static_cast<std::size_t>(part)] = g;
            loads_[gi] += w;
            search(i + 1, std::max(usedGroups, g + 1), std::max(heaviest, loads_[gi]));
            loads_[gi] -= w;
            a_[static_cast<std::size_t>(part)] = Unplaced;
            if (best_ <= floor_ || stepsLeft_ < 0) return;
        }
    }

    const PartsProblem& p_;
    std::vector<int> order_;
    std::vector<std::int64_t> rest_;  // the weight of the parts from position i on
    std::int64_t best_;
    long stepsLeft_;
    Assignment a_;
    std::vector<std::int64_t> loads_;
    std::int64_t floor_;
    std::optional<Assignment> found_;
};

// --- Improvement: moves and swaps -----------------------------------------------------------

class Improver {
public:
    Improver(const PartsProblem& p, Assignment a) : p_(p), a_(std::move(a)), loads_(GroupLoads(p, a_)) {}

    Assignment run() {
        while (triesLeft_ > 0) {
            const bool moved = moves();
            const bool swapped = swaps();
            if (!moved && !swapped) break;
        }
        return a_;
    }

private:
    std::int64_t heaviestBut(int x, int y) const {
        std::int64_t h = 0;
        for (int g = 0; g < p_.groups; ++g) {
            if (g != x && g != y) h = std::max(h, loads_[static_cast<std::size_t>(g)]);
        }
        return h;
    }

    // Whether groups x and y taking these loads instead make the heaviest group lighter, or keep
    // it and make the two more even (a smaller sum of squares).
    bool better(int x, int y, std::int64_t newX, std::int64_t newY) {
        if (--triesLeft_ < 0) return false;
        const std::int64_t oldX = loads_[static_cast<std::size_t>(x)], oldY = loads_[static_cast<std::size_t>(y)];
        const std::int64_t others = heaviestBut(x, y);
        const std::int64_t before = std::max({others, oldX, oldY});
        const std::int64_t after = std::max({others, newX, newY});
        if (after != before) return after < before;
        return Wide(newX) * newX + Wide(newY) * newY < Wide(oldX) * oldX + Wide(oldY) * oldY;
    }

    void put(int part, int g) {
        loads_[static_cast<std::size_t>(a_[static_cast<std::size_t>(part)])] -= Weight(p_, part);
        a_[static_cast<std::size_t>(part)] = g;
        loads_[static_cast<std::size_t>(g)] += Weight(p_, part);
    }

    // Each part, in order, into the first group where it does better.
    bool moves() {
        bool any = false;
        for (int part = 0; part < static_cast<int>(a_.size()); ++part) {
            const std::int64_t w = Weight(p_, part);
            if (w == 0) continue;
            const int from = a_[static_cast<std::size_t>(part)];
            for (int g = 0; g < p_.groups; ++g) {
                if (g == from || !MayJoin(p_, a_, part, g)) continue;
                if (better(from, g, loads_[static_cast<std::size_t>(from)] - w, loads_[static_cast<std::size_t>(g)] + w)) {
                    put(part, g);
                    any = true;
                    break;
                }
            }
        }
        return any;
    }

    // Each pair of parts in two groups, in order, exchanged where that does better.
    bool swaps() {
        bool any = false;
        const int n = static_cast<int>(a_.size());
        for (int x = 0; x < n; ++x) {
            for (int y = x + 1; y < n; ++y) {
                const int gx = a_[static_cast<std::size_t>(x)], gy = a_[static_cast<std::size_t>(y)];
                const std::int64_t d = Weight(p_, x) - Weight(p_, y);
                if (gx == gy || d == 0) continue;
                if (!better(gx, gy, loads_[static_cast<std::size_t>(gx)] - d, loads_[static_cast<std::size_t>(gy)] + d))
                    continue;
                if (!MayJoin(p_, a_, x, gy, y) || !MayJoin(p_, a_, y, gx, x)) continue;
                put(x, gy);
                put(y, gx);
                any = true;
            }
        }
        return any;
    }

    const PartsProblem& p_;
    Assignment a_;
    std::vector<std::int64_t> loads_;
    long triesLeft_ = ImproveTries;
};

}  // namespace

std::vector<std::int64_t> GroupLoads(const PartsProblem& problem, const Assignment& assignment) {
    std::vector<std::int64_t> loads(static_cast<std::size_t>(problem.groups), 0);
    for (std::size_t part = 0; part < assignment.size(); ++part)
        loads[static_cast<std::size_t>(assignment[part])] += problem.weights[part];
    return loads;
}

std::int64_t LargestLoad(const PartsProblem& problem, const Assignment& assignment) {
    const std::vector<std::int64_t> loads = GroupLoads(problem, assignment);
    return *std::max_element(loads.begin(), loads.end());
}

std::int64_t LoadLowerBound(const PartsProblem& problem) {
    std::int64_t total = 0, heaviest = 0;
    for (std::int64_t w : problem.weights) {
        total += w;
        heaviest = std::max(heaviest, w);
    }
    return std::max(heaviest, (total + problem.groups - 1) / problem.groups);
}

std::optional<Assignment> LargestFirst(const PartsProblem& problem) {
    Assignment a(problem.weights.size(), Unplaced);
    std::vector<std::int64_t> loads(static_cast<std::size_t>(problem.groups), 0);
    if (!PlaceLargestFirst(problem, AllParts(problem), a, loads)) return std::nullopt;
    return a;
}

SearchOutcome SearchGroups(const PartsProblem& problem) {
    SearchOutcome out;
    if (problem.weights.empty()) return out;

    std::optional<Assignment> start = LargestFirst(problem);
    Assignment apart = ApartFirst(problem, out.tangled);
    if (!out.tangled.empty()) {
        // The largest-first placement keeps every part apart all the same.
        if (!start) return out;
        out.tangled.clear();
    } else if (!start || LargestLoad(problem, apart) < LargestLoad(problem, *start)) {
        start = std::move(apart);
    }

    const std::size_t parts = problem.weights.size();
    if (parts <= ExactParts && problem.groups <= MaxSearchGroups) {
        const bool small = parts <= SmallParts && problem.groups <= SmallGroups;
        Exact exact(problem, LargestLoad(problem, *start), small ? std::numeric_limits<long>::max() : ExactSteps);
        if (std::optional<Assignment> better = exact.run()) start = std::move(better);
    }
    out.assignment = Improver(problem, std::move(*start)).run();
    return out;
}

}  // namespace zemlok::balanced
