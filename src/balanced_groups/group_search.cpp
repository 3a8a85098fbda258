// The search: a start by largest first (and, where parts must be apart, one that places those
// first; where a count is spread, one that places the counted parts first), the exact search on
// small problems, then moves and swaps of parts between groups while they make the heaviest
// group lighter or the groups more even. Every step runs in a fixed order and stops within a
// fixed amount of work, so the answer is the same every time.
#include "balanced_groups/group_search.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "balanced_groups/exact_groups.h"

namespace zemlok::balanced {
namespace {

// Sums of squared loads: a load may reach 2^47 (200 entrants of the largest estimate counted).
__extension__ using Wide = __int128;

constexpr int Unplaced = -1;

// Work bounds. The exact search stops after ExactSearchSteps steps; untying the parts that must be apart takes at most KnotSteps per knot; the least
// spread of a count at most SpreadSteps; the improvement at most ImproveTries tried moves and
// swaps.
constexpr long KnotSteps = 20000;
constexpr std::size_t SpreadExactParts = 16;
constexpr long SpreadSteps = 200000;
constexpr long ImproveTries = 1000000;

bool Allowed(const PartsProblem& p, int part, int group) {
    const std::size_t at = static_cast<std::size_t>(part);
    return at >= p.allowed.size() || (p.allowed[at] >> group & 1);
}

bool MayJoin(const PartsProblem& p, const Assignment& a, int part, int group, int except = Unplaced) {
    if (!Allowed(p, part, group)) return false;
    for (int q : p.apart[static_cast<std::size_t>(part)]) {
        if (q != except && a[static_cast<std::size_t>(q)] == group) return false;
    }
    return true;
}

std::int64_t Weight(const PartsProblem& p, int part) { return p.weights[static_cast<std::size_t>(part)]; }

int Count(const PartsProblem& p, int part) {
    const std::size_t at = static_cast<std::size_t>(part);
    return at < p.counts.size() ? p.counts[at] : 0;
}

// The loads already in the groups.
std::vector<std::int64_t> BaseLoads(const PartsProblem& p) { return GroupLoads(p, {}); }

std::vector<int> BaseCounts(const PartsProblem& p) {
    std::vector<int> counts(static_cast<std::size_t>(p.groups), 0);
    for (std::size_t g = 0; g < counts.size() && g < p.baseCounts.size(); ++g) counts[g] = p.baseCounts[g];
    return counts;
}

// Whether the groups are alike before any part is placed: nothing in them, every part free to
// join any. Only then are two empty groups the same choice.
bool GroupsAlike(const PartsProblem& p) {
    const std::vector<std::int64_t> loads = BaseLoads(p);
    const std::vector<int> counts = BaseCounts(p);
    const std::uint32_t all = (std::uint32_t{1} << p.groups) - 1;
    return std::all_of(loads.begin(), loads.end(), [](std::int64_t l) { return l == 0; }) &&
           std::all_of(counts.begin(), counts.end(), [](int c) { return c == 0; }) &&
           std::all_of(p.allowed.begin(), p.allowed.end(), [&](std::uint32_t a) { return (a & all) == all; });
}

std::int64_t SpreadExcess(const PartsProblem& p, const std::vector<int>& counts) {
    if (!p.countSpread || counts.empty()) return 0;
    const auto [fewest, most] = std::minmax_element(counts.begin(), counts.end());
    return std::max<std::int64_t>(0, *most - *fewest - *p.countSpread);
}

std::vector<int> GroupCounts(const PartsProblem& p, const Assignment& a) {
    std::vector<int> counts = BaseCounts(p);
    for (std::size_t part = 0; part < a.size(); ++part) counts[static_cast<std::size_t>(a[part])] += Count(p, static_cast<int>(part));
    return counts;
}

Wide SquaredLoads(const std::vector<std::int64_t>& loads) {
    Wide sum = 0;
    for (std::int64_t l : loads) sum += Wide(l) * l;
    return sum;
}

// How placements rank: what is unmet first, then the heaviest group, then the evenness.
struct Score {
    std::int64_t unmet = 0;
    std::int64_t heaviest = 0;
    Wide squares = 0;
    bool operator<(const Score& o) const {
        if (unmet != o.unmet) return unmet < o.unmet;
        if (heaviest != o.heaviest) return heaviest < o.heaviest;
        return squares < o.squares;
    }
};

Score ScoreOf(const PartsProblem& p, const Assignment& a) {
    const std::vector<std::int64_t> loads = GroupLoads(p, a);
    return {Unmet(p, a), *std::max_element(loads.begin(), loads.end()), SquaredLoads(loads)};
}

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

// The counted parts as the least spread places them, the others then largest first.
std::optional<Assignment> CountsFirst(const PartsProblem& p);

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
    std::vector<std::int64_t> loads = BaseLoads(p);
    // Groups that differ are never alike, as if none were empty.
    std::vector<int> used(static_cast<std::size_t>(p.groups), GroupsAlike(p) ? 0 : 1);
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

// --- The least spread of a count ---------------------------------------------------------

class LeastSpread {
public:
    explicit LeastSpread(const PartsProblem& p)
        : p_(p), counts_(BaseCounts(p)), a_(p.weights.size(), Unplaced), alike_(GroupsAlike(p)) {
        for (int part : AllParts(p)) {
            if (Count(p, part) > 0) parts_.push_back(part);
        }
        std::stable_sort(parts_.begin(), parts_.end(), [&](int x, int y) { return Count(p, x) > Count(p, y); });
        for (int c : counts_) total_ += c;
        for (int part : parts_) {
            total_ += Count(p, part);
            for (int q : p.apart[static_cast<std::size_t>(part)]) apartCounted_ = apartCounted_ || Count(p, q) > 0;
        }
        held_.assign(static_cast<std::size_t>(p.groups), 0);
    }

    int run() {
        best_ = Greedy();
        if (parts_.size() <= SpreadExactParts) search(0);
        return best_;
    }

    // The counted parts placed at the least spread found (the others Unplaced); empty when none
    // was found.
    const Assignment& placement() const { return placement_; }

private:
    int spread(const std::vector<int>& counts) const {
        const auto [fewest, most] = std::minmax_element(counts.begin(), counts.end());
        return *most - *fewest;
    }

    // Most first into the group of fewest that may take it (the lower on a tie), then single
    // moves while they make the counts more even.
    int Greedy() {
        Assignment a(p_.weights.size(), Unplaced);
        std::vector<int> counts = counts_;
        for (int part : parts_) {
            int best = Unplaced;
            for (int g = 0; g < p_.groups; ++g) {
                if (MayJoin(p_, a, part, g) && (best == Unplaced || counts[static_cast<std::size_t>(g)] < counts[static_cast<std::size_t>(best)])) best = g;
            }
            if (best == Unplaced) return std::numeric_limits<int>::max();  // the search below decides

            a[static_cast<std::size_t>(part)] = best;
            counts[static_cast<std::size_t>(best)] += Count(p_, part);
        }
        for (bool moved = true; moved;) {
            moved = false;
            for (int part : parts_) {
                const int c = Count(p_, part);
                const std::size_t from = static_cast<std::size_t>(a[static_cast<std::size_t>(part)]);
                for (int g = 0; g < p_.groups && !moved; ++g) {
                    const std::size_t to = static_cast<std::size_t>(g);
                    if (to == from || !MayJoin(p_, a, part, g)) continue;
                    // Squares fall when the receiving group ends below where the giving one was.
                    if (counts[to] + c < counts[from]) {
                        counts[from] -= c;
                        counts[to] += c;
                        a[static_cast<std::size_t>(part)] = g;
                        moved = true;
                    }
                }
            }
        }
        placement_ = a;
        return spread(counts);
    }

    // Every placement of the counted parts, most first; where the groups are alike, groups of
    // equal counts are alike too (only groups yet without a counted part when counted parts must
    // be apart). A branch ends where the most so far less the fewest any group can end with (the
    // even share, rounded down) is no better than the best.
    void search(std::size_t k) {
        if (--steps_ < 0 || best_ <= (total_ % p_.groups != 0 ? 1 : 0)) return;
        const int most = *std::max_element(counts_.begin(), counts_.end());
        if (most - total_ / p_.groups >= best_) return;
        if (k == parts_.size()) {
            if (spread(counts_) < best_) {
                best_ = spread(counts_);
                placement_ = a_;
            }
            return;
        }
        const int part = parts_[k];
        for (int g = 0; g < p_.groups; ++g) {
            if (!MayJoin(p_, a_, part, g)) continue;
            bool seen = false;
            for (int h = 0; h < g && alike_ && !seen; ++h) {
                const std::size_t gs = static_cast<std::size_t>(g), hs = static_cast<std::size_t>(h);
                seen = counts_[hs] == counts_[gs] && (!apartCounted_ || (held_[hs] == 0 && held_[gs] == 0));
            }
            if (seen) continue;
            set(part, g, +1);
            search(k + 1);
            set(part, g, -1);
        }
    }

    void set(int part, int g, int sign) {
        a_[static_cast<std::size_t>(part)] = sign > 0 ? g : Unplaced;
        counts_[static_cast<std::size_t>(g)] += sign * Count(p_, part);
        held_[static_cast<std::size_t>(g)] += sign;
    }

    const PartsProblem& p_;
    std::vector<int> parts_;   // the counted parts, most first
    std::vector<int> counts_;  // by group
    std::vector<int> held_;    // the counted parts in each group
    Assignment a_;             // the counted parts placed so far
    Assignment placement_;     // at the best
    bool alike_;
    bool apartCounted_ = false;  // some counted parts must be apart
    int total_ = 0;
    int best_ = 0;
    long steps_ = SpreadSteps;
};

// --- Counted parts first -----------------------------------------------------------------

std::optional<Assignment> CountsFirst(const PartsProblem& p) {
    LeastSpread least(p);
    least.run();
    Assignment a = least.placement();
    if (a.empty()) return std::nullopt;
    std::vector<int> rest;
    for (int part : AllParts(p)) {
        if (a[static_cast<std::size_t>(part)] == Unplaced) rest.push_back(part);
    }
    std::vector<std::int64_t> loads = BaseLoads(p);
    for (std::size_t part = 0; part < a.size(); ++part) {
        if (a[part] != Unplaced) loads[static_cast<std::size_t>(a[part])] += p.weights[part];
    }
    if (!PlaceLargestFirst(p, rest, a, loads)) return std::nullopt;
    return a;
}

// --- Improvement: moves and swaps -----------------------------------------------------------

class Improver {
public:
    Improver(const PartsProblem& p, Assignment a)
        : p_(p), a_(std::move(a)), loads_(GroupLoads(p, a_)), counts_(GroupCounts(p, a_)) {
        ruleShortfall_ = p_.rule ? p_.rule(a_) : 0;
        score_ = {SpreadExcess(p_, counts_) + ruleShortfall_, *std::max_element(loads_.begin(), loads_.end()),
                  SquaredLoads(loads_)};
    }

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

    // What the groups would be with load w and count c taken from group x to group y.
    struct Change {
        int x, y;
        std::int64_t w;
        int c;
        Score lowest;  // its score with the rule met; the rule can only make it worse
    };

    // Whether the change ranks better than the groups as they are, as far as can be told without
    // the rule: the heaviest group lighter or, keeping it, the groups more even, and with a count
    // spread, its spread no wider (first of all).
    bool mayBeBetter(Change& ch) {
        if (--triesLeft_ < 0) return false;
        const std::size_t x = static_cast<std::size_t>(ch.x), y = static_cast<std::size_t>(ch.y);
        const std::int64_t oldX = loads_[x], oldY = loads_[y], newX = oldX - ch.w, newY = oldY + ch.w;
        ch.lowest.heaviest = std::max({heaviestBut(ch.x, ch.y), newX, newY});
        ch.lowest.squares = score_.squares - Wide(oldX) * oldX - Wide(oldY) * oldY + Wide(newX) * newX + Wide(newY) * newY;
        ch.lowest.unmet = 0;
        if (p_.countSpread && ch.c != 0) {
            counts_[x] -= ch.c;
            counts_[y] += ch.c;
            ch.lowest.unmet = SpreadExcess(p_, counts_);
            counts_[x] += ch.c;
            counts_[y] -= ch.c;
        } else if (p_.countSpread) {
            ch.lowest.unmet = SpreadExcess(p_, counts_);
        }
        return ch.lowest < score_;
    }

    void put(int part, int g) {
        const std::size_t from = static_cast<std::size_t>(a_[static_cast<std::size_t>(part)]);
        loads_[from] -= Weight(p_, part);
        counts_[from] -= Count(p_, part);
        a_[static_cast<std::size_t>(part)] = g;
        loads_[static_cast<std::size_t>(g)] += Weight(p_, part);
        counts_[static_cast<std::size_t>(g)] += Count(p_, part);
    }

    // Takes the change made by `apply` (undone by `undo`) when the rule, asked last, leaves it
    // better.
    template <typename Apply, typename Undo>
    bool take(const Change& ch, Apply apply, Undo undo) {
        apply();
        Score now = ch.lowest;
        std::int64_t shortfall = 0;
        if (p_.rule) {
            shortfall = p_.rule(a_);
            now.unmet += shortfall;
            if (!(now < score_)) {
                undo();
                return false;
            }
        }
        ruleShortfall_ = shortfall;
        score_ = now;
        return true;
    }

    // Each part, in order, into the first group where it does better.
    bool moves() {
        bool any = false;
        for (int part = 0; part < static_cast<int>(a_.size()); ++part) {
            const std::int64_t w = Weight(p_, part);
            if (w == 0 && Count(p_, part) == 0 && !p_.rule) continue;
            const int from = a_[static_cast<std::size_t>(part)];
            for (int g = 0; g < p_.groups; ++g) {
                if (g == from || !MayJoin(p_, a_, part, g)) continue;
                Change ch{from, g, w, Count(p_, part), {}};
                if (mayBeBetter(ch) && take(ch, [&] { put(part, g); }, [&] { put(part, from); })) {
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
                const int c = Count(p_, x) - Count(p_, y);
                if (gx == gy || (d == 0 && c == 0 && !p_.rule)) continue;
                Change ch{gx, gy, d, c, {}};
                if (!mayBeBetter(ch)) continue;
                if (!MayJoin(p_, a_, x, gy, y) || !MayJoin(p_, a_, y, gx, x)) continue;
                if (take(ch, [&] { put(x, gy); put(y, gx); }, [&] { put(x, gx); put(y, gy); })) any = true;
            }
        }
        return any;
    }

    const PartsProblem& p_;
    Assignment a_;
    std::vector<std::int64_t> loads_;
    std::vector<int> counts_;
    std::int64_t ruleShortfall_ = 0;
    Score score_;
    long triesLeft_ = ImproveTries;
};

}  // namespace

std::int64_t LoadLowerBound(const PartsProblem& problem) {
    const std::vector<std::int64_t> base = BaseLoads(problem);
    std::int64_t total = 0, bound = 0;
    for (std::int64_t b : base) {
        total += b;
        bound = std::max(bound, b);
    }
    for (int part : AllParts(problem)) {
        total += Weight(problem, part);
        std::int64_t lightest = std::numeric_limits<std::int64_t>::max();
        for (int g = 0; g < problem.groups; ++g) {
            if (Allowed(problem, part, g)) lightest = std::min(lightest, base[static_cast<std::size_t>(g)] + Weight(problem, part));
        }
        bound = std::max(bound, lightest);
    }
    return std::max(bound, (total + problem.groups - 1) / problem.groups);
}

std::int64_t Unmet(const PartsProblem& problem, const Assignment& assignment) {
    return SpreadExcess(problem, GroupCounts(problem, assignment)) + (problem.rule ? problem.rule(assignment) : 0);
}

int LeastCountSpread(const PartsProblem& problem) { return LeastSpread(problem).run(); }

std::optional<Assignment> LargestFirst(const PartsProblem& problem) {
    Assignment a(problem.weights.size(), Unplaced);
    std::vector<std::int64_t> loads = BaseLoads(problem);
    if (!PlaceLargestFirst(problem, AllParts(problem), a, loads)) return std::nullopt;
    return a;
}

SearchOutcome SearchGroups(const PartsProblem& problem) {
    SearchOutcome out;
    if (problem.weights.empty()) return out;

    // The starts, the first of the best kept: largest first, the apart parts first, the counted
    // parts first.
    std::optional<Assignment> start = LargestFirst(problem);
    std::optional<Score> startScore;
    if (start) startScore = ScoreOf(problem, *start);
    auto consider = [&](Assignment other) {
        const Score score = ScoreOf(problem, other);
        if (!start || score.unmet < startScore->unmet ||
            (score.unmet == startScore->unmet && score.heaviest < startScore->heaviest)) {
            start = std::move(other);
            startScore = score;
        }
    };
    Assignment apart = ApartFirst(problem, out.tangled);
    if (!out.tangled.empty()) {
        // The largest-first placement keeps every part apart all the same.
        if (start) out.tangled.clear();
    } else {
        consider(std::move(apart));
    }
    if (problem.countSpread) {
        if (std::optional<Assignment> counted = CountsFirst(problem)) {
            consider(std::move(*counted));
            out.tangled.clear();
        }
    }
    if (!start) return out;

    // With the count's spread or the rule unmet, the exact search looks for the lightest that
    // meets them, however heavy.
    const ExactOutcome exact = ExactGroups(
        problem, startScore->unmet > 0 ? std::numeric_limits<std::int64_t>::max() : startScore->heaviest, ExactSearchSteps);
    if (exact.assignment) {
        const Score score = ScoreOf(problem, *exact.assignment);
        if (score.unmet < startScore->unmet || (score.unmet == startScore->unmet && score.heaviest < startScore->heaviest))
            start = *exact.assignment;
    }
    out.assignment = Improver(problem, std::move(*start)).run();
    return out;
}

}  // namespace zemlok::balanced
