/*
 * Matches the rows of a roles file to entrants by name, and by car number where a row has one,
 * then words the rows that found no single entrant. MatchMembers looks rows up in an index of
 * folded names and either adds a row's roles to its one entrant or files the row as unmatched or
 * ambiguous; MatchLines merges those two lists into one. Entrants are passed on as indexes, so
 * both calls need the same entrants vector in the same order.
 */
#include "workers/members.h"

#include <map>

#include "entrants/texts.h"

namespace zemlok::workers {
namespace {

// The capitals of code page 437 beyond ASCII and their small letters.
constexpr struct {
    unsigned char capital, small;
} kCapitals[] = {
    {0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82}, {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4},
};

char Small(char c) {
    // Plain char may be signed; a byte such as 0x8E would then be negative and equal no capital in
    // the table.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u - 'A' + 'a');
    for (const auto& k : kCapitals) {
        if (k.capital == u) return static_cast<char>(k.small);
    }
    return c;
}

std::string PersonKey(std::string_view first, std::string_view last) {
    // The newline keeps the parts distinct: without it "Ann" "Alee" and "Anna" "Lee" would share
    // one key.
    return NameKey(first) + '\n' + NameKey(last);
}

std::string RowName(const MemberRow& row) {
    const std::string first = TrimSpaces(Cp437ToUtf8(row.first));
    const std::string last = TrimSpaces(Cp437ToUtf8(row.last));
    const std::string name = first.empty() ? last : last.empty() ? first : first + " " + last;
    return (name.empty() ? "no name" : name) + (row.number ? " (car " + std::to_string(*row.number) + ")" : "");
}

std::string EntrantName(const EntrantRecord& e) {
    const std::string name = NameText(e);
    return (name.empty() ? "no name" : name) + " (car " + std::to_string(e.IDCar) + ")";
}

}  // namespace

std::string NameKey(std::string_view storedBytes) {
    std::string out;
    for (char c : storedBytes) {
        if (c != ' ' && c != '\0') out += Small(c);
    }
    return out;
}

MemberMatch MatchMembers(const std::vector<EntrantRecord>& entrants, const std::vector<MemberRow>& rows) {
    MemberMatch match;
    // Sized up front, so an entrant no row names still has its set and the indexes follow the
    // roster.
    match.rolesOf.resize(entrants.size());
    // Entrants may share a name; equal keys keep the order of insertion, so found comes out in
    // roster order.
    std::multimap<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < entrants.size(); ++i)
        byName.emplace(PersonKey(FieldBytes(entrants[i].NameFirst), FieldBytes(entrants[i].NameLast)), i);

    for (const MemberRow& row : rows) {
        std::vector<std::size_t> found;
        const auto [from, to] = byName.equal_range(PersonKey(row.first, row.last));
        for (auto it = from; it != to; ++it) {
            if (!row.number || entrants[it->second].IDCar == *row.number) found.push_back(it->second);
        }
        // Several rows may add roles to the same entrant. A row with none or several adds no roles
        // at all.
        if (found.size() == 1) match.rolesOf[found.front()].add(row.roles);
        else (found.empty() ? match.unmatched : match.ambiguous).push_back({row, std::move(found)});
    }
    return match;
}

std::vector<std::string> MatchLines(const MemberMatch& match, const std::vector<EntrantRecord>& entrants) {
    // Both kinds in file order, as a registrar goes through the file to mend them.
    std::vector<std::string> lines;
    auto add = [&](const UnmatchedRow& u, std::string text) {
        lines.push_back("line " + std::to_string(u.row.line) + ": " + RowName(u.row) + " " + text);
    };
    std::size_t a = 0, b = 0;
    while (a < match.unmatched.size() || b < match.ambiguous.size()) {
        // Takes the smaller line number, or whatever is left once one list runs out; this needs
        // each list in ascending line order, as MatchMembers leaves them when its rows come that
        // way.
        const bool takeUnmatched = b == match.ambiguous.size() ||
                                   (a < match.unmatched.size() && match.unmatched[a].row.line <= match.ambiguous[b].row.line);
        if (takeUnmatched) {
            add(match.unmatched[a++], "matches no entrant");
            continue;
        }
        const UnmatchedRow& u = match.ambiguous[b++];
        std::string text = "matches " + std::to_string(u.entrants.size()) + " entrants:";
        for (std::size_t k = 0; k < u.entrants.size(); ++k)
            text += (k ? ", " : " ") + EntrantName(entrants[u.entrants[k]]);
        // A row with a number was already narrowed by it, so the hint would be no help there.
        if (!u.row.number) text += "; a Number column tells them apart";
        add(u, text);
    }
    return lines;
}

}  // namespace zemlok::workers
