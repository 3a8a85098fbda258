#include "roster_check/roster_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>
#include <tuple>

#include "entrants/car_sharing.h"
#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "text/counted.h"

namespace zemlok::check {
namespace {

using Entrants = std::vector<EntrantRecord>;

// "Ann Lee (entrant 3, car 12)"; "entrant 3 (car 12)" without a name.
std::string Who(const Entrants& e, std::size_t i, bool withCar = true) {
    const std::string name = NameText(e[i]);
    const std::string place = "entrant " + std::to_string(i + 1);
    const std::string car = withCar ? "car " + std::to_string(e[i].IDCar) : "";
    // With withCar false the car part goes, brackets included where nothing else is in them: "Ann
    // Lee (entrant 3)", or plain "entrant 3" without a name.
    if (name.empty()) return place + (withCar ? " (" + car + ")" : "");
    return name + " (" + place + (withCar ? ", " + car : "") + ")";
}

// The holders of a number come from the index, never from a look at every pair of entrants.
void CarNumbersTwice(const Entrants& e, const CarNumberIndex& index, std::vector<Finding>& out) {
    for (const std::int16_t number : index.numbers()) {
        const std::span<const std::size_t> list = index.holders(number);
        // A number gives one finding however many entrants hold it: three entrants with car 7 make
        // one line with three positions, not three pairs.
        if (list.size() < 2) continue;
        std::string text = "car number " + std::to_string(number) + " is used by " +
                           std::to_string(list.size()) + " entrants: ";
        Finding f{FindingKind::CarNumberTwice, "", {}};
        for (std::size_t k = 0; k < list.size(); ++k) {
            // The car is left out of each name because the sentence has already given the number
            // they have in common.
            text += (k ? ", " : "") + Who(e, list[k], false);
            f.entrants.push_back(static_cast<int>(list[k]) + 1);
        }
        f.text = std::move(text);
        out.push_back(std::move(f));
    }
}

// A shared number names holders who do not list the entrant's number back: the sharing is
// named on one side only.
void SharedNumberClashes(const Entrants& e, const CarSharing& sharing, std::vector<Finding>& out) {
    for (const SharedNumberLink& link : sharing.links()) {
        const std::size_t x = link.entrant;
        if (!link.named() || link.number == e[x].IDCar) continue;
        for (const std::size_t y : link.holders) {
            if (ListsSharedNumber(e[y], e[x].IDCar)) continue;
            out.push_back({FindingKind::SharedNumberClash,
                           "car number " + std::to_string(link.number) + " is used twice: by " + Who(e, y, false) +
                               " and as a shared number of " + Who(e, x) + "; if they share a car, give " +
                               EntrantName(e[y], y + 1) + " the shared number " + std::to_string(e[x].IDCar),
                           {static_cast<int>(y + 1), static_cast<int>(x + 1)}});
        }
    }
}

// "Ann Ash (car 35) shares car 12, which 2 entrants hold: Ben Birch (CAM-C) and Cy Cole (DST)"
void AmbiguousSharedNumbers(const Entrants& e, const std::vector<std::string>& classItems,
                            const CarSharing& sharing, std::vector<Finding>& out) {
    for (const SharedNumberLink& link : sharing.links()) {
        if (link.named()) continue;
        const std::size_t x = link.entrant;
        Finding f{FindingKind::AmbiguousSharedNumber, "", {static_cast<int>(x + 1)}};
        std::vector<std::string> holders;
        for (const std::size_t y : link.holders) {
            holders.push_back(EntrantName(e[y], y + 1) + " (" + ClassItemText(classItems, e[y].ClassIdx) + ")");
            f.entrants.push_back(static_cast<int>(y + 1));
        }
        f.text = EntrantName(e[x], x + 1) + " (car " + std::to_string(e[x].IDCar) + ") shares car " +
                 std::to_string(link.number) + ", which " + std::to_string(link.holders.size()) +
                 " entrants hold: " + text::Series(holders);
        out.push_back(std::move(f));
    }
}

// Bytes without spaces and with ASCII capitals made small: names and car texts compared "case and
// spaces aside".
template <std::size_t N>
struct FoldedField {
    std::array<char, N> bytes{};  // the folded bytes, then zeros (a zero is dropped as a space is)
    bool empty() const { return bytes[0] == '\0'; }
    friend auto operator<=>(const FoldedField&, const FoldedField&) = default;
};

// A field folded in place: a key of no allocation.
template <std::size_t N>
FoldedField<N> Folded(const std::array<char, N>& field) {
    FoldedField<N> out;
    std::size_t n = 0;
    for (char c : field) {
        if (c == ' ' || c == '\0') continue;
        out.bytes[n++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// The same car by its text: the model given on both and the same, and the colour the same when
// both give one.
bool SameCarText(const EntrantRecord& a, const EntrantRecord& b) {
    const auto model = Folded(a.ModCar);
    if (model.empty() || model != Folded(b.ModCar)) return false;
    const auto colourA = Folded(a.CarColor), colourB = Folded(b.CarColor);
    return colourA.empty() || colourB.empty() || colourA == colourB;
}

// "Mazda Miata, Red": the first one's model, and the colour either gives.
std::string CarText(const EntrantRecord& a, const EntrantRecord& b) {
    const std::string model = Cp437ToUtf8(TrimSpaces(FieldBytes(a.ModCar)));
    std::string colour = TrimSpaces(FieldBytes(a.CarColor));
    if (colour.empty()) colour = TrimSpaces(FieldBytes(b.CarColor));
    return colour.empty() ? model : model + ", " + Cp437ToUtf8(colour);
}

// Registration exports seldom say who shares a car: two entrants of one car text whose numbers
// differ by 100, or are the same in two classes, are the usual sign. The other entrant is looked
// up by its number, so no pair of entrants is looked at for nothing.
void LikelyCoDrivers(const Entrants& e, const CarSharing& sharing, std::vector<Finding>& out) {
    std::vector<std::pair<std::size_t, std::size_t>> likely;
    const auto consider = [&](std::size_t a, std::size_t b) {
        if (sharing.carOf()[a] == sharing.carOf()[b] || !SameCarText(e[a], e[b])) return;
        if (ListsSharedNumber(e[a], e[b].IDCar) || ListsSharedNumber(e[b], e[a].IDCar)) return;
        likely.emplace_back(std::min(a, b), std::max(a, b));
    };
    for (std::size_t a = 0; a < e.size(); ++a) {
        if (e[a].IDCar + 100 <= INT16_MAX) {
            for (const std::size_t b : sharing.index().holders(static_cast<std::int16_t>(e[a].IDCar + 100))) consider(a, b);
        }
        for (const std::size_t b : sharing.index().holders(e[a].IDCar)) {
            if (b > a && e[b].ClassIdx != e[a].ClassIdx) consider(a, b);
        }
    }
    std::sort(likely.begin(), likely.end());
    for (const auto& [a, b] : likely) {
        out.push_back({FindingKind::LikelyCoDrivers,
                       Who(e, a) + " and " + Who(e, b) + " may share one car (" + CarText(e[a], e[b]) +
                           "): if so, enter the shared number " + std::to_string(e[b].IDCar) + " for " +
                           EntrantName(e[a], a + 1) + " and " + std::to_string(e[a].IDCar) + " for " +
                           EntrantName(e[b], b + 1),
                       {static_cast<int>(a + 1), static_cast<int>(b + 1)}});
    }
}

// Drivers of one car, joined directly or through others, in one group: the car would run twice
// at once.
void CoDriversInOneGroup(const Entrants& e, const CarSharing& sharing, std::vector<Finding>& out) {
    // The entrants by car, each car's in roster order: one sort, not a list for every car.
    std::vector<std::size_t> byCar(e.size());
    std::iota(byCar.begin(), byCar.end(), std::size_t{0});
    std::stable_sort(byCar.begin(), byCar.end(),
                     [&](std::size_t a, std::size_t b) { return sharing.carOf()[a] < sharing.carOf()[b]; });
    std::vector<std::pair<std::size_t, std::size_t>> together;
    for (std::size_t first = 0, end = 0; first < byCar.size(); first = end) {
        const auto car = sharing.carOf()[byCar[first]];
        for (end = first + 1; end < byCar.size() && sharing.carOf()[byCar[end]] == car; ++end) {
        }
        for (std::size_t k = first; k < end; ++k) {
            for (std::size_t l = k + 1; l < end; ++l) {
                const std::size_t a = byCar[k], b = byCar[l];
                if (e[a].GroupNo != 0 && e[a].GroupNo == e[b].GroupNo) together.emplace_back(a, b);
            }
        }
    }
    std::sort(together.begin(), together.end());
    for (const auto& [a, b] : together) {
        out.push_back({FindingKind::CoDriversSameGroup,
                       Who(e, a) + " and " + Who(e, b) + " share a car but are both in run group " +
                           std::to_string(e[a].GroupNo),
                       {static_cast<int>(a + 1), static_cast<int>(b + 1)}});
    }
}

// One driver cannot drive two cars of one group at once: the same first and last name, case and
// spaces aside, on entrants of one group. Entrants without a last name are no one's.
void DriversTwiceInOneGroup(const Entrants& e, std::vector<Finding>& out) {
    struct Driver {
        std::int16_t group;
        FoldedField<std::tuple_size_v<decltype(EntrantRecord::NameFirst)>> first;
        FoldedField<std::tuple_size_v<decltype(EntrantRecord::NameLast)>> last;
        std::size_t entrant;
        bool sameDriver(const Driver& o) const { return group == o.group && first == o.first && last == o.last; }
    };
    // The drivers sorted by group and name, each name's entrants in roster order.
    std::vector<Driver> drivers;
    drivers.reserve(e.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        Driver d{e[i].GroupNo, Folded(e[i].NameFirst), Folded(e[i].NameLast), i};
        if (d.group == 0 || d.last.empty()) continue;
        drivers.push_back(d);
    }
    std::sort(drivers.begin(), drivers.end(), [](const Driver& a, const Driver& b) {
        return std::tie(a.group, a.first, a.last, a.entrant) < std::tie(b.group, b.first, b.last, b.entrant);
    });
    std::vector<Finding> found;
    for (std::size_t first = 0, end = 0; first < drivers.size(); first = end) {
        for (end = first + 1; end < drivers.size() && drivers[end].sameDriver(drivers[first]); ++end) {
        }
        if (end - first < 2) continue;
        std::vector<std::size_t> list;
        for (std::size_t k = first; k < end; ++k) list.push_back(drivers[k].entrant);
        Finding f{FindingKind::DriverTwiceInGroup, "", {}};
        std::vector<std::string> cars;
        for (const std::size_t i : list) {
            cars.push_back("car " + std::to_string(e[i].IDCar) + " (entrant " + std::to_string(i + 1) + ")");
            f.entrants.push_back(static_cast<int>(i + 1));
        }
        f.text = NameText(e[list.front()]) + " is entered " +
                 (list.size() == 2 ? std::string("twice") : std::to_string(list.size()) + " times") +
                 " in run group " + std::to_string(e[list.front()].GroupNo) + ", with " + text::Series(cars) +
                 ": a driver cannot drive two cars of one group at once";
        found.push_back(std::move(f));
    }
    // In roster order of their first entrants, as every other finding.
    std::sort(found.begin(), found.end(), [](const Finding& x, const Finding& y) { return x.entrants < y.entrants; });
    for (Finding& f : found) out.push_back(std::move(f));
}

// Valid indexes run from 0 to classCount - 1: with 5 classes, 4 passes and 5 is reported. With an
// empty class file each entrant gets a finding.
void ClassesOutsideFile(const Entrants& e, std::size_t classCount, std::vector<Finding>& out) {
    for (std::size_t i = 0; i < e.size(); ++i) {
        const int idx = e[i].ClassIdx;
        // The sign is tested before the cast, as a negative index would turn into a huge unsigned
        // number.
        if (idx >= 0 && static_cast<std::size_t>(idx) < classCount) continue;
        // Just -1 is worded as having no class; another negative index, such as -2, is shown with
        // its number as lying outside the file.
        const std::string text = idx == -1 ? Who(e, i) + " has no class"
                                           : Who(e, i) + " has class index " + std::to_string(idx) +
                                                 ", outside the class file (" + std::to_string(classCount) +
                                                 " classes)";
        out.push_back({FindingKind::ClassOutsideFile, text, {static_cast<int>(i + 1)}});
    }
}

void WithoutGroup(const Entrants& e, std::vector<Finding>& out) {
    const bool anyGrouped = std::any_of(e.begin(), e.end(), [](const EntrantRecord& r) { return r.GroupNo != 0; });
    // A roster in which nobody has a group has not been grouped, and that is no finding. Once a
    // single entrant has one, each entrant still at 0 is reported.
    if (!anyGrouped) return;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i].GroupNo != 0) continue;
        out.push_back({FindingKind::NoGroup, Who(e, i) + " is in no run group while others are",
                       {static_cast<int>(i + 1)}});
    }
}

// Looks at the last name alone, so the text may still show a first name. One character other than
// a space or code 0 is enough for the name to count as filled.
void EmptyLastNames(const Entrants& e, std::vector<Finding>& out) {
    for (std::size_t i = 0; i < e.size(); ++i) {
        // Code 0, as a fresh slot holds it, shows as a space: such a name is just as empty.
        const bool empty = std::all_of(e[i].NameLast.begin(), e[i].NameLast.end(),
                                       [](char c) { return c == ' ' || c == '\0'; });
        if (empty) out.push_back({FindingKind::EmptyLastName, Who(e, i) + " has no last name", {static_cast<int>(i + 1)}});
    }
}

}  // namespace

std::vector<Finding> CheckRoster(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                                 const CheckRules& rules) {
    std::vector<Finding> out;
    const CarSharing sharing(entrants, classItems);
    CarNumbersTwice(entrants, sharing.index(), out);
    SharedNumberClashes(entrants, sharing, out);
    AmbiguousSharedNumbers(entrants, classItems, sharing, out);
    LikelyCoDrivers(entrants, sharing, out);
    if (!rules.coDriversTogether) CoDriversInOneGroup(entrants, sharing, out);
    DriversTwiceInOneGroup(entrants, out);
    ClassesOutsideFile(entrants, classItems.size(), out);
    WithoutGroup(entrants, out);
    EmptyLastNames(entrants, out);
    return out;
}

std::vector<Finding> RecordsNotLoaded(std::int64_t records, std::size_t taken, bool endsAtBlankLastName) {
    // Signed arithmetic keeps the difference negative, instead of wrapping round, should more
    // entrants be passed than the file has records; the result is then empty.
    const std::int64_t left = records - static_cast<std::int64_t>(taken);
    if (left <= 0) return {};
    const std::int64_t first = static_cast<std::int64_t>(taken) + 1;
    if (endsAtBlankLastName) {
        // The blank record is itself one of those left. With 10 records and 6 taken, 4 are left:
        // record 7 is the blank one and 3 come after it. With 7 records none comes after, and the
        // sentence changes to the singular.
        const std::int64_t after = left - 1;
        return {{FindingKind::EmptyLastName,
                 "record " + std::to_string(first) +
                     " of the data file has a blank last name, so the roster ends before it: it" +
                     (after > 0 ? " and the " + text::Counted(after, "record") +
                                      " after it are"
                                : " is") +
                     " not loaded",
                 {}}};
    }
    // No positions are given here or above, because these records have no place in the roster.
    return {{FindingKind::PastTheLimit,
             "the data file holds " + std::to_string(records) + " records; only the first " +
                 std::to_string(taken) + " are loaded",
             {}}};
}

std::vector<Finding> CheckRosterOfFile(const std::vector<EntrantRecord>& entrants,
                                       const std::vector<std::string>& classItems, std::int64_t records,
                                       bool endsAtBlankLastName, const CheckRules& rules) {
    std::vector<Finding> findings = CheckRoster(entrants, classItems, rules);
    for (Finding& f : RecordsNotLoaded(records, entrants.size(), endsAtBlankLastName)) findings.push_back(std::move(f));
    return findings;
}

std::string ClosingLine(std::size_t findings) { return text::Counted(static_cast<std::int64_t>(findings), "finding"); }

}  // namespace zemlok::check
