/*
 * Groups entrants into shared cars from the numbers they list and the class names. Links resolves
 * each listed number to holders, Share asks those links about two entrants, Pairs gathers the
 * sharing pairs, and CarLeaders merges the pairs into cars. Entrants are identified by their
 * position in the vector, so results fit only that vector in that order.
 */
#pragma once
// The rule of a shared car read plainly, for the tests that check the index-based one and those
// whose own references need to know who shares a car: every holder found by a look at every
// entrant, each step a filter over them, the cars by joining pairs until nothing changes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "entrants/car_sharing.h"
#include "entrants/entrant_record.h"

namespace sharingref {

using zemlok::EntrantRecord;
using zemlok::SharedNumberLink;
using zemlok::SharingStep;

// Only a to z change, so the result doesn't depend on the locale. Inner spaces stay: " gt a "
// becomes "GT A".
inline std::string Upper(const std::string& s) {
    std::string out;
    for (char c : s) out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out;
}

// The entrant's class name in capitals, or nothing ("" and false) for no class.
inline bool ClassName(const EntrantRecord& e, const std::vector<std::string>& classes, std::string& name) {
    // On failure name keeps its old content, so a caller that reuses the string must test the
    // result first.
    if (e.ClassIdx < 0 || e.ClassIdx >= static_cast<int>(classes.size())) return false;
    name = Upper(classes[static_cast<std::size_t>(e.ClassIdx)]);
    return true;
}

// "NOVGTS" and "GTS" match in either order. The length test keeps a class named just "NOV" from
// turning into an empty name.
inline bool Novice(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    const auto off = [](const std::string& s) { return s.size() > 3 && s.rfind("NOV", 0) == 0 ? s.substr(3) : s; };
    return off(a) == b || a == off(b);
}

inline std::vector<SharedNumberLink> Links(const std::vector<EntrantRecord>& e, const std::vector<std::string>& classes) {
    std::vector<SharedNumberLink> out;
    for (std::size_t x = 0; x < e.size(); ++x) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::int16_t n = e[x].SN[k];
            bool before = false;
            for (std::size_t j = 0; j < k; ++j) before = before || e[x].SN[j] == n;
            // Zero is an empty entry, and a repeated number counts once: 12, 0, 12 gives a single
            // link.
            if (n == 0 || before) continue;
            std::vector<std::size_t> holders;
            for (std::size_t y = 0; y < e.size(); ++y)
                if (y != x && e[y].IDCar == n) holders.push_back(y);
            if (holders.empty()) continue;
            // A single holder is taken without looking at its class or its own list.
            SharedNumberLink link{x, n, SharingStep::OnlyHolder, holders};
            if (holders.size() > 1) {
                std::vector<std::size_t> mutual, sameClass, novice;
                std::string own, other;
                const bool hasClass = ClassName(e[x], classes, own);
                for (std::size_t y : holders) {
                    // Without the zero test, an entrant with no car number would match every
                    // holder that has an empty entry.
                    if (e[x].IDCar != 0 && (e[y].SN[0] == e[x].IDCar || e[y].SN[1] == e[x].IDCar || e[y].SN[2] == e[x].IDCar))
                        mutual.push_back(y);
                    if (hasClass && ClassName(e[y], classes, other)) {
                        if (e[y].ClassIdx == e[x].ClassIdx) sameClass.push_back(y);
                        if (Novice(own, other)) novice.push_back(y);
                    }
                }
                // The first filter that finds anyone decides, and may keep several holders. If
                // none does, the link keeps all holders as ambiguous.
                if (!mutual.empty()) link = {x, n, SharingStep::MutualListing, mutual};
                else if (!sameClass.empty()) link = {x, n, SharingStep::SameClass, sameClass};
                else if (!novice.empty()) link = {x, n, SharingStep::NoviceVariant, novice};
                else link.step = SharingStep::Ambiguous;
            }
            out.push_back(link);
        }
    }
    return out;
}

// Whether a or b names the other.
inline bool Share(const std::vector<SharedNumberLink>& links, std::size_t a, std::size_t b) {
    // One direction is enough: a link from a to b or from b to a.
    for (const SharedNumberLink& l : links) {
        if (!l.named() || (l.entrant != a && l.entrant != b)) continue;
        for (std::size_t y : l.holders)
            if (y == (l.entrant == a ? b : a)) return true;
    }
    return false;
}

inline std::vector<std::pair<std::size_t, std::size_t>> Pairs(const std::vector<EntrantRecord>& e,
                                                              const std::vector<std::string>& classes) {
    const std::vector<SharedNumberLink> links = Links(e, classes);
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t a = 0; a < e.size(); ++a)
        for (std::size_t b = a + 1; b < e.size(); ++b)
            if (Share(links, a, b)) out.emplace_back(a, b);
    return out;
}

// For each entrant the lowest position among the drivers of its car.
inline std::vector<std::size_t> CarLeaders(const std::vector<EntrantRecord>& e, const std::vector<std::string>& classes) {
    std::vector<std::size_t> leader(e.size());
    for (std::size_t i = 0; i < e.size(); ++i) leader[i] = i;
    const auto pairs = Pairs(e, classes);
    // One pass may not reach everyone. With pairs (0,3), (1,2), (2,3) the first pass leaves
    // leaders 0,1,0,0 and the second brings entrant 1 to 0. Leaders only fall, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [a, b] : pairs) {
            const std::size_t low = std::min(leader[a], leader[b]);
            if (leader[a] != low || leader[b] != low) {
                leader[a] = leader[b] = low;
                changed = true;
            }
        }
    }
    return leader;
}

}  // namespace sharingref
