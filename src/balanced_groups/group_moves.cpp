/*
 * Searches, depth first and within a budget of move costs, for a placement whose heaviest group is
 * lighter than now, and among equally light ones for the cheapest. Parts that cost more than the
 * whole budget are fixed first; the others are then placed one at a time, heaviest first, with
 * branches cut by room, pinned loads and the best load so far. Each full placement is judged
 * against the best, which starts as the present one, so that one comes back at cost 0 when nothing
 * better turns up or the steps run out.
 */
#include "balanced_groups/group_moves.h"

#include <algorithm>
#include <numeric>

namespace zemlok::balanced {
namespace {

// Squares of loads above about 3.04 billion no longer fit in 64 signed bits.
__extension__ using Wide = __int128;

class Mover {
public:
    Mover(const MovesProblem& m, long steps) : m_(m), p_(m.parts), stepsLeft_(steps), a_(m.now) {
        const std::size_t n = m.now.size();
        loads_.assign(static_cast<std::size_t>(p_.groups), 0);
        for (std::size_t g = 0; g < loads_.size() && g < p_.base.size(); ++g) loads_[g] = p_.base[g];
        for (std::size_t x = 0; x < n; ++x) {
            if (m.cost[x] <= m.budget) {
                movable_.push_back(static_cast<int>(x));
                // -1 marks a part not yet placed, which matches no group when parts are kept
                // apart.
                a_[x] = -1;
            } else {
                loads_[static_cast<std::size_t>(m.now[x])] += p_.weights[x];
            }
        }
        std::stable_sort(movable_.begin(), movable_.end(),
                         [&](int x, int y) { return p_.weights[static_cast<std::size_t>(x)] > p_.weights[static_cast<std::size_t>(y)]; });
        rest_.assign(movable_.size() + 1, 0);
        for (std::size_t k = movable_.size(); k-- > 0;) rest_[k] = rest_[k + 1] + p_.weights[static_cast<std::size_t>(movable_[k])];
        nowUnmet_ = Unmet(p_, m.now);
        best_ = m.now;
        const std::vector<std::int64_t> loads = GroupLoads(p_, m.now);
        // Needs at least one group, since there is no heaviest load among none.
        bestHeaviest_ = *std::max_element(loads.begin(), loads.end());
        bestUnmet_ = nowUnmet_;
        bestSquares_ = Squares(loads);
    }

    MovesOutcome run() {
        place(0, 0);
        MovesOutcome out{best_, bestCost_};
        return out;
    }

private:
    static Wide Squares(const std::vector<std::int64_t>& loads) {
        Wide sum = 0;
        for (std::int64_t l : loads) sum += Wide(l) * l;
        return sum;
    }

    bool mayJoin(int x, int g) const {
        const std::size_t xs = static_cast<std::size_t>(x);
        // Parts past the end of the allowed list may join any group.
        if (xs < p_.allowed.size() && !(p_.allowed[xs] >> g & 1)) return false;
        // Only parts already placed or fixed are seen here, so whichever of a pair comes later
        // makes the check and its own list must name the other.
        for (int q : p_.apart[xs]) {
            if (a_[static_cast<std::size_t>(q)] == g) return false;
        }
        return true;
    }

    // The parts from k on that can no longer move (they cost more than is left) pin their loads
    // to their groups: no group may end above the best so far.
    bool pinnedTooHeavy(std::size_t k, int left) const {
        std::vector<std::int64_t> pinned = loads_;
        for (std::size_t j = k; j < movable_.size(); ++j) {
            const std::size_t x = static_cast<std::size_t>(movable_[j]);
            // With a budget of 5 and 4 spent, a part costing 2 can only stay, so its weight counts
            // in its present group before its turn comes.
            if (m_.cost[x] > left) pinned[static_cast<std::size_t>(m_.now[x])] += p_.weights[x];
        }
        return *std::max_element(pinned.begin(), pinned.end()) > limit();
    }

    // The heaviest load a placement may have to be taken: below `now`'s until a move has made it
    // lighter, then no heavier than the best.
    std::int64_t limit() const { return improved_ ? bestHeaviest_ : bestHeaviest_ - 1; }

    void place(std::size_t k, int spent) {
        if (--stepsLeft_ < 0) return;
        if (k == movable_.size()) {
            judge(spent);
            return;
        }
        Wide room = 0;
        // With a limit of 10 and loads of 7 and 4 there is room for 3 + 6 = 9, so parts weighing
        // 10 in all cannot fit. Groups over the limit count as 0, not as negative room.
        for (std::int64_t load : loads_) room += std::max<std::int64_t>(0, limit() - load);
        if (room < rest_[k] || pinnedTooHeavy(k, m_.budget - spent)) return;
        const int x = movable_[k];
        const std::size_t xs = static_cast<std::size_t>(x);
        const int home = m_.now[xs];
        // Step -1 is the present group, tried first because staying is free: with home 2 of three
        // groups the order is 2, 0, 1.
        for (int step = -1; step < p_.groups; ++step) {
            const int g = step < 0 ? home : step;
            if (step >= 0 && g == home) continue;
            const int cost = g == home ? 0 : m_.cost[xs];
            if (spent + cost > m_.budget || !mayJoin(x, g)) continue;
            const std::size_t gs = static_cast<std::size_t>(g);
            if (loads_[gs] + p_.weights[xs] > limit()) continue;
            a_[xs] = g;
            loads_[gs] += p_.weights[xs];
            place(k + 1, spent + cost);
            // The load and the mark are restored before the step check, so each call leaves both
            // as it found them.
            loads_[gs] -= p_.weights[xs];
            a_[xs] = -1;
            if (stepsLeft_ < 0) return;
        }
    }

    void judge(int spent) {
        const std::int64_t heaviest = *std::max_element(loads_.begin(), loads_.end());
        // With no movable parts this is the only test of the load, since place then comes here
        // before its own cuts.
        if (heaviest > limit() || (heaviest == bestHeaviest_ && spent > bestCost_)) return;
        const std::int64_t unmet = Unmet(p_, a_);
        // A lighter placement may not break the rule more than the present one does.
        if (unmet > nowUnmet_) return;
        const Wide squares = Squares(loads_);
        // A lighter load is taken whatever it costs within the budget, and an equal load at lower
        // cost too. Only when both are equal do the unmet rule and then the squares decide; loads
        // of 6 and 4 (52) beat 7 and 3 (58) where the heaviest group is another.
        if (heaviest == bestHeaviest_ && spent == bestCost_ &&
            (unmet > bestUnmet_ || (unmet == bestUnmet_ && squares >= bestSquares_)))
            return;
        best_ = a_;
        improved_ = true;
        bestHeaviest_ = heaviest;
        bestCost_ = spent;
        bestUnmet_ = unmet;
        bestSquares_ = squares;
    }

    const MovesProblem& m_;
    const PartsProblem& p_;
    long stepsLeft_;
    Assignment a_;                       // the fixed parts where they are, the movable as placed
    std::vector<int> movable_;           // heaviest first
    std::vector<std::int64_t> rest_;     // the weight of the movable parts from k on
    std::vector<std::int64_t> loads_;
    std::int64_t nowUnmet_ = 0;
    Assignment best_;
    std::int64_t bestHeaviest_ = 0;
    bool improved_ = false;
    int bestCost_ = 0;
    std::int64_t bestUnmet_ = 0;
    Wide bestSquares_ = 0;
};

}  // namespace

MovesOutcome FewestMovesForMostGain(const MovesProblem& problem, long steps) {
    if (problem.now.empty()) return {problem.now, 0};
    return Mover(problem, steps).run();
}

}  // namespace zemlok::balanced
