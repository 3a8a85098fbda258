// The exact search: a binary search over a trial load, and for each load the groups filled one
// at a time by sets of the parts left (bin completion), with the sets that failed remembered.
#include "balanced_groups/exact_groups.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace zemlok::balanced {
namespace {

using Mask = std::uint32_t;  // a set of parts, by their place in the heaviest-first order

constexpr int NoCount = 0xFFFF;             // the fewest of no group yet
constexpr std::size_t MaxRemembered = 1 << 20;  // sets remembered where they need a table

class Exact {
public:
    Exact(const PartsProblem& p, long steps) : p_(p), n_(static_cast<int>(p.weights.size())), g_(p.groups), stepsLeft_(steps) {
        order_.resize(static_cast<std::size_t>(n_));
        std::iota(order_.begin(), order_.end(), 0);
        std::stable_sort(order_.begin(), order_.end(), [&](int x, int y) {
            return p.weights[static_cast<std::size_t>(x)] > p.weights[static_cast<std::size_t>(y)];
        });
        std::vector<int> position(static_cast<std::size_t>(n_));
        for (int k = 0; k < n_; ++k) position[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])] = k;
        const Mask allGroups = g_ >= 32 ? ~Mask{0} : (Mask{1} << g_) - 1;
        for (int k = 0; k < n_; ++k) {
            const std::size_t part = static_cast<std::size_t>(order_[static_cast<std::size_t>(k)]);
            w_.push_back(p.weights[part]);
            count_.push_back(part < p.counts.size() ? p.counts[part] : 0);
            allowed_.push_back(part < p.allowed.size() ? p.allowed[part] & allGroups : allGroups);
            Mask apart = 0;
            for (int q : p.apart[part]) apart |= Mask{1} << position[static_cast<std::size_t>(q)];
            apart_.push_back(apart);
        }
        for (int g = 0; g < g_; ++g) {
            base_.push_back(static_cast<std::size_t>(g) < p.base.size() ? p.base[static_cast<std::size_t>(g)] : 0);
            baseCount_.push_back(static_cast<std::size_t>(g) < p.baseCounts.size() ? p.baseCounts[static_cast<std::size_t>(g)] : 0);
        }
        alike_ = std::all_of(base_.begin(), base_.end(), [](std::int64_t b) { return b == 0; }) &&
                 std::all_of(baseCount_.begin(), baseCount_.end(), [](int c) { return c == 0; }) &&
                 std::all_of(allowed_.begin(), allowed_.end(), [&](Mask a) { return a == allGroups; });
        spread_ = p.countSpread;
        const bool anyCount = std::any_of(count_.begin(), count_.end(), [](int c) { return c != 0; }) ||
                              std::any_of(baseCount_.begin(), baseCount_.end(), [](int c) { return c != 0; });
        if (!anyCount) spread_.reset();  // nothing to spread: every spread is 0
        // A rule tells parts and placements apart: no set is then remembered as failed, none left
        // out for being less than full, no part alike another.
        ruled_ = static_cast<bool>(p.rule);
        dense_ = alike_ && !spread_ && !ruled_;
        // The parts that may join no group from g on, and none after g.
        for (int g = 0; g <= g_; ++g) {
            Mask dead = 0, lastHere = 0;
            for (int k = 0; k < n_; ++k) {
                const Mask from = g >= 32 ? 0 : ~((Mask{1} << g) - 1);
                const Mask after = g + 1 >= 32 ? 0 : ~((Mask{1} << (g + 1)) - 1);
                if ((allowed_[static_cast<std::size_t>(k)] & from) == 0) dead |= Mask{1} << k;
                if ((allowed_[static_cast<std::size_t>(k)] & after) == 0) lastHere |= Mask{1} << k;
            }
            deadFrom_.push_back(dead);
            lastChance_.push_back(lastHere);
        }
    }

    // No group can be heavier than this: every part in the heaviest group.
    std::int64_t upperBound() const {
        std::int64_t total = 0;
        for (std::int64_t w : w_) total += w;
        return total + *std::max_element(base_.begin(), base_.end());
    }

    std::int64_t lowerBound() const {
        std::int64_t total = 0, bound = 0;
        for (std::int64_t w : w_) total += w;
        for (std::int64_t b : base_) {
            total += b;
            bound = std::max(bound, b);
        }
        bound = std::max(bound, (total + g_ - 1) / g_);
        for (int k = 0; k < n_; ++k) {
            std::int64_t best = std::numeric_limits<std::int64_t>::max();
            for (int g = 0; g < g_; ++g) {
                if (allowed_[static_cast<std::size_t>(k)] >> g & 1) best = std::min(best, base_[static_cast<std::size_t>(g)] + w_[static_cast<std::size_t>(k)]);
            }
            bound = std::max(bound, best);
        }
        if (alike_) {
            // Of the m * groups + 1 heaviest parts some group holds m + 1: at least the lightest
            // m + 1 of them.
            for (int m = 1; m * g_ + 1 <= n_; ++m) {
                std::int64_t sum = 0;
                for (int k = m * g_ - m; k <= m * g_; ++k) sum += w_[static_cast<std::size_t>(k)];
                bound = std::max(bound, sum);
            }
        }
        return bound;
    }

    // Forgets the sets that failed: needed before a trial load above the last.
    void forget() {
        if (dense_) {
            denseFailed_.assign(std::size_t{1} << n_, 0);
        } else {
            sparseFailed_.clear();
        }
    }

    // Whether the parts fit with no group above cap; the placement is then placement(). What
    // failed under a load fails under every lighter one, so it is remembered from one trial to
    // the next as long as the loads tried go down.
    bool fits(std::int64_t cap) {
        cap_ = cap;
        for (std::int64_t b : base_) {
            if (b > cap) return false;
        }
        roomFrom_.assign(static_cast<std::size_t>(g_) + 1, 0);
        for (int g = g_; g-- > 0;) roomFrom_[static_cast<std::size_t>(g)] = roomFrom_[static_cast<std::size_t>(g) + 1] + (cap - base_[static_cast<std::size_t>(g)]);
        if (dense_ && denseFailed_.empty()) forget();
        chosen_.assign(static_cast<std::size_t>(g_), 0);
        const Mask all = n_ >= 32 ? ~Mask{0} : (Mask{1} << n_) - 1;
        std::int64_t total = 0;
        for (std::int64_t w : w_) total += w;
        return fill(all, 0, NoCount, 0, total);
    }

    bool outOfSteps() const { return stepsLeft_ < 0; }

    Assignment placement() const {
        Assignment a(static_cast<std::size_t>(n_), 0);
        for (int g = 0; g < g_; ++g) {
            for (int k = 0; k < n_; ++k) {
                if (chosen_[static_cast<std::size_t>(g)] >> k & 1) a[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])] = g;
            }
        }
        return a;
    }

private:
    std::int64_t weightOf(Mask set) const {
        std::int64_t sum = 0;
        for (Mask m = set; m; m &= m - 1) sum += w_[static_cast<std::size_t>(std::countr_zero(m))];
        return sum;
    }
    int countOf(Mask set) const {
        int sum = 0;
        for (Mask m = set; m; m &= m - 1) sum += count_[static_cast<std::size_t>(std::countr_zero(m))];
        return sum;
    }
    bool keepsApart(Mask set) const {
        for (Mask m = set; m; m &= m - 1) {
            if (apart_[static_cast<std::size_t>(std::countr_zero(m))] & set) return false;
        }
        return true;
    }
    bool alikeParts(int x, int y) const {
        const std::size_t a = static_cast<std::size_t>(x), b = static_cast<std::size_t>(y);
        return !ruled_ && w_[a] == w_[b] && count_[a] == count_[b] && allowed_[a] == allowed_[b] && apart_[a] == 0 &&
               apart_[b] == 0;
    }

    // The counts' spread with one more group's count; false when it grows too wide.
    bool spreadWith(int count, int& lo, int& hi) const {
        lo = lo == NoCount ? count : std::min(lo, count);
        hi = std::max(hi, count);
        return !spread_ || hi - lo <= *spread_;
    }

    std::uint64_t key(Mask set, int group, int lo, int hi) const {
        return std::uint64_t{set} | std::uint64_t(group) << 20 | std::uint64_t(lo & 0xFFFF) << 24 |
               std::uint64_t(hi & 0xFFFF) << 40;
    }
    bool failedBefore(Mask set, int group, int lo, int hi) const {
        if (ruled_) return false;
        if (dense_) return denseFailed_[set] >= g_ - group;
        const auto at = sparseFailed_.find(key(set, alike_ ? 0 : group, lo, hi));
        return at != sparseFailed_.end() && at->second >= g_ - group;
    }
    void remember(Mask set, int group, int lo, int hi) {
        if (ruled_) return;
        if (dense_) {
            denseFailed_[set] = static_cast<std::uint8_t>(std::max<int>(denseFailed_[set], g_ - group));
        } else if (sparseFailed_.size() < MaxRemembered) {
            std::uint8_t& left = sparseFailed_[key(set, alike_ ? 0 : group, lo, hi)];
            left = static_cast<std::uint8_t>(std::max<int>(left, g_ - group));
        }
    }

    struct Bin {
        Mask left;
        int group, lo, hi;
        std::int64_t weight;      // of the parts left
        std::int64_t room;        // under the trial load in this group
        std::int64_t need;        // what this group must take for the others to hold the rest
        std::vector<int> candidates;  // the parts left that may join the set
        std::vector<std::int64_t> after;  // the weight of the candidates from each on
    };

    // The parts of `left` placed in groups `group` on, the groups before holding counts lo..hi.
    bool fill(Mask left, int group, int lo, int hi, std::int64_t weight) {
        if (--stepsLeft_ < 0) return false;
        if (left == 0) {
            for (int g = group; g < g_; ++g) {
                if (!spreadWith(baseCount_[static_cast<std::size_t>(g)], lo, hi)) return false;
                chosen_[static_cast<std::size_t>(g)] = 0;
            }
            return meetsRule();
        }
        if (group == g_ || weight > roomFrom_[static_cast<std::size_t>(group)] || (left & deadFrom_[static_cast<std::size_t>(group)]))
            return false;
        if (failedBefore(left, group, lo, hi)) return false;
        const std::int64_t room = cap_ - base_[static_cast<std::size_t>(group)];
        bool done = false;
        if (group == g_ - 1) {
            // The last group takes every part left.
            bool may = weight <= room && keepsApart(left);
            for (Mask m = left; m && may; m &= m - 1) may = allowed_[static_cast<std::size_t>(std::countr_zero(m))] >> group & 1;
            int l = lo, h = hi;
            if (may && spreadWith(baseCount_[static_cast<std::size_t>(group)] + countOf(left), l, h)) {
                chosen_[static_cast<std::size_t>(group)] = left;
                done = meetsRule();
            }
        } else {
            Bin bin{left, group, lo, hi, weight, room, weight - roomFrom_[static_cast<std::size_t>(group) + 1], {}, {}};

            Mask anchor = 0;
            if (alike_) anchor = left & (~left + 1);  // the heaviest part left, into this group
            for (Mask m = left & ~anchor; m; m &= m - 1) {
                const int k = std::countr_zero(m);
                if ((allowed_[static_cast<std::size_t>(k)] >> group & 1) && !(apart_[static_cast<std::size_t>(k)] & anchor))
                    bin.candidates.push_back(k);
                else if (lastChance_[static_cast<std::size_t>(group)] >> k & 1)
                    return false;  // a part that can only be here cannot be
            }
            bin.after.assign(bin.candidates.size() + 1, 0);
            for (std::size_t c = bin.candidates.size(); c-- > 0;)
                bin.after[c] = bin.after[c + 1] + w_[static_cast<std::size_t>(bin.candidates[c])];
            done = pick(bin, 0, anchor, anchor ? weightOf(anchor) : 0);
        }
        if (!done && !outOfSteps()) remember(left, group, lo, hi);
        return done;
    }


    // The set of this group: candidates from c on taken or not, `set` taken so far.
    bool pick(const Bin& bin, std::size_t c, Mask set, std::int64_t weight) {
        if (--stepsLeft_ < 0) return false;
        if (weight + bin.after[c] < bin.need) return false;
        if (c == bin.candidates.size()) return close(bin, set, weight);
        const int k = bin.candidates[c];
        const std::size_t ks = static_cast<std::size_t>(k);
        if (weight + w_[ks] <= bin.room && !(apart_[ks] & set) && pick(bin, c + 1, set | Mask{1} << k, weight + w_[ks]))
            return true;
        if (outOfSteps()) return false;
        // Left out: so are the parts alike that follow it (taking a later one instead is the same).
        std::size_t next = c + 1;
        while (next < bin.candidates.size() && alikeParts(k, bin.candidates[next])) ++next;
        for (std::size_t skipped = c; skipped < next; ++skipped) {
            if (lastChance_[static_cast<std::size_t>(bin.group)] >> bin.candidates[skipped] & 1) return false;
        }
        return pick(bin, next, set, weight);
    }

    bool close(const Bin& bin, Mask set, std::int64_t weight) {
        if (set == 0 && alike_) return false;
        // Only sets that no part left out could join: a part that fits and carries no count would
        // move in from wherever it goes at no cost.
        for (int k : bin.candidates) {
            if (ruled_) break;
            const std::size_t ks = static_cast<std::size_t>(k);
            if (!(set >> k & 1) && count_[ks] == 0 && weight + w_[ks] <= bin.room && !(apart_[ks] & set)) return false;
        }
        int lo = bin.lo, hi = bin.hi;
        if (!spreadWith(baseCount_[static_cast<std::size_t>(bin.group)] + countOf(set), lo, hi)) return false;
        chosen_[static_cast<std::size_t>(bin.group)] = set;
        return fill(bin.left & ~set, bin.group + 1, lo, hi, bin.weight - weight);
    }

    bool meetsRule() {
        return !ruled_ || p_.rule(placement()) == 0;
    }

    const PartsProblem& p_;
    int n_, g_;
    long stepsLeft_;
    std::vector<int> order_;             // place -> part, heaviest first
    std::vector<std::int64_t> w_;        // by place
    std::vector<int> count_;
    std::vector<Mask> allowed_;          // groups
    std::vector<Mask> apart_;            // places
    std::vector<std::int64_t> base_;     // by group
    std::vector<int> baseCount_;
    bool alike_ = true, dense_ = true, ruled_ = false;
    std::optional<int> spread_;
    std::vector<Mask> deadFrom_, lastChance_;  // by group
    std::int64_t cap_ = 0;
    std::vector<std::int64_t> roomFrom_;  // under the trial load, in the groups from g on
    std::vector<std::uint8_t> denseFailed_;
    std::unordered_map<std::uint64_t, std::uint8_t> sparseFailed_;
    std::vector<Mask> chosen_;           // the set of each group
};

}  // namespace

ExactOutcome ExactGroups(const PartsProblem& problem, std::int64_t bound, long steps) {
    const std::size_t parts = problem.weights.size();
    if (parts == 0 || parts > ExactPartsLimit || problem.groups < 1 || problem.groups > MaxSearchGroups) return {};
    Exact exact(problem, steps);
    const std::int64_t lo = exact.lowerBound();
    ExactOutcome out;
    if (lo >= bound) {
        out.proven = true;
        return out;
    }
    // The bound itself first: the lightest is often there, and a tight load is soon tried.
    if (exact.fits(lo)) {
        out.assignment = exact.placement();
        out.proven = true;
        return out;
    }
    if (exact.outOfSteps()) return out;
    // Then down from the load to beat, each placement found setting the next load: only the
    // last trial fails, and what failed in one holds in the next.
    exact.forget();
    for (std::int64_t trial = std::min(bound - 1, exact.upperBound()); trial > lo;) {
        if (exact.fits(trial)) {
            out.assignment = exact.placement();
            trial = LargestLoad(problem, *out.assignment) - 1;
        } else if (exact.outOfSteps()) {
            return out;
        } else {
            break;
        }
    }
    out.proven = true;
    return out;
}

}  // namespace zemlok::balanced
