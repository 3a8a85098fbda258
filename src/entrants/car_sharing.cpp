#include "entrants/car_sharing.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "entrants/texts.h"

namespace zemlok {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

// The name without the novice prefix; the name itself when it has none (or is nothing else).
std::string_view WithoutNovicePrefix(std::string_view name) {
    if (name.size() > NovicePrefix.size() && SameLetters(name.substr(0, NovicePrefix.size()), NovicePrefix))
        return name.substr(NovicePrefix.size());
    return name;
}

bool NoviceVariants(std::string_view a, std::string_view b) {
    return SameLetters(WithoutNovicePrefix(a), b) || SameLetters(a, WithoutNovicePrefix(b));
}

// The entrants' classes as the rule compares them: the index and the name, or nothing.
struct ClassOfEntrant {
    int index = -1;
    std::string_view name;
};

std::optional<ClassOfEntrant> ClassOf(const EntrantRecord& e, std::span<const std::string> classItems) {
    if (e.ClassIdx < 0 || static_cast<std::size_t>(e.ClassIdx) >= classItems.size()) return std::nullopt;
    return ClassOfEntrant{e.ClassIdx, SpacesTrimmed(classItems[static_cast<std::size_t>(e.ClassIdx)])};
}

// The holders of the number, all but the entrant itself, narrowed step by step.
SharedNumberLink Resolve(std::span<const EntrantRecord> e, std::span<const std::string> classItems, std::size_t x,
                         std::int16_t number, std::vector<std::size_t> holders) {
    SharedNumberLink link{x, number, SharingStep::OnlyHolder, {}};
    if (holders.size() == 1) {
        link.holders = std::move(holders);
        return link;
    }
    const auto narrowed = [&](SharingStep step, auto keeps) {
        std::vector<std::size_t> kept;
        std::copy_if(holders.begin(), holders.end(), std::back_inserter(kept), keeps);
        if (!kept.empty()) {
            link.step = step;
            link.holders = std::move(kept);
        }
        return !link.holders.empty();
    };
    if (narrowed(SharingStep::MutualListing, [&](std::size_t y) { return ListsSharedNumber(e[y], e[x].IDCar); }))
        return link;
    const std::optional<ClassOfEntrant> own = ClassOf(e[x], classItems);
    if (own) {
        if (narrowed(SharingStep::SameClass, [&](std::size_t y) {
                const auto other = ClassOf(e[y], classItems);
                return other && other->index == own->index;
            }))
            return link;
        if (narrowed(SharingStep::NoviceVariant, [&](std::size_t y) {
                const auto other = ClassOf(e[y], classItems);
                return other && !own->name.empty() && !other->name.empty() && NoviceVariants(own->name, other->name);
            }))
            return link;
    }
    link.step = SharingStep::Ambiguous;
    link.holders = std::move(holders);
    return link;
}

}  // namespace

bool ListsSharedNumber(const EntrantRecord& entrant, std::int16_t number) {
    return number != 0 && std::find(entrant.SN.begin(), entrant.SN.end(), number) != entrant.SN.end();
}

CarNumberIndex::CarNumberIndex(std::span<const EntrantRecord> entrants) : positions_(entrants.size()) {
    std::iota(positions_.begin(), positions_.end(), std::size_t{0});
    // Stable, so that the holders of one number stay in roster order.
    std::stable_sort(positions_.begin(), positions_.end(),
                     [&](std::size_t a, std::size_t b) { return entrants[a].IDCar < entrants[b].IDCar; });
    numbers_.reserve(positions_.size());
    for (std::size_t at : positions_) numbers_.push_back(entrants[at].IDCar);
}

std::vector<std::int16_t> CarNumberIndex::numbers() const {
    std::vector<std::int16_t> out;
    std::unique_copy(numbers_.begin(), numbers_.end(), std::back_inserter(out));
    return out;
}

std::span<const std::size_t> CarNumberIndex::holders(std::int16_t number) const {
    // A number's holders are few: their end is found by a step at a time, not a second search.
    const auto first = std::lower_bound(numbers_.begin(), numbers_.end(), number);
    auto last = first;
    while (last != numbers_.end() && *last == number) ++last;
    return {positions_.data() + (first - numbers_.begin()), static_cast<std::size_t>(last - first)};
}

CarSharing::CarSharing(std::span<const EntrantRecord> entrants, std::span<const std::string> classItems)
    : index_(entrants), carOf_(entrants.size()) {
    for (std::size_t x = 0; x < entrants.size(); ++x) {
        const auto& sn = entrants[x].SN;
        for (std::size_t k = 0; k < sn.size(); ++k) {
            if (sn[k] == 0 || std::find(sn.begin(), sn.begin() + static_cast<std::ptrdiff_t>(k), sn[k]) !=
                                  sn.begin() + static_cast<std::ptrdiff_t>(k))
                continue;
            std::vector<std::size_t> others;
            for (std::size_t y : index_.holders(sn[k]))
                if (y != x) others.push_back(y);
            if (others.empty()) continue;
            links_.push_back(Resolve(entrants, classItems, x, sn[k], std::move(others)));
        }
    }

    for (const SharedNumberLink& link : links_) {
        if (!link.named()) continue;
        for (std::size_t y : link.holders) pairs_.emplace_back(std::min(link.entrant, y), std::max(link.entrant, y));
    }
    // Both naming each other finds a pair twice.
    std::sort(pairs_.begin(), pairs_.end());
    pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());

    // The drivers of one car: each joined to the lowest position among them.
    std::vector<std::size_t> leader(entrants.size());
    std::iota(leader.begin(), leader.end(), std::size_t{0});
    const auto find = [&](std::size_t i) {
        while (leader[i] != i) i = leader[i] = leader[leader[i]];
        return i;
    };
    for (const auto& [a, b] : pairs_) {
        const std::size_t ra = find(a), rb = find(b);
        leader[std::max(ra, rb)] = std::min(ra, rb);
    }
    // A car's leader is its first driver, so the cars are numbered in the order of those.
    int cars = 0;
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const std::size_t r = find(i);
        carOf_[i] = r == i ? cars++ : carOf_[r];
    }
}

}  // namespace zemlok
