/*
 * Reads roles and yes-or-no answers from the fields of a roles file, and writes role sets as text.
 * Key folds text before it is compared with the known words, so case, spaces and punctuation make
 * no difference there. RolesListed splits a field and looks each item up through RoleNamed; what
 * can't be placed is handed back as unknown, as AnswerOf hands back Unclear, for the caller to
 * deal with.
 */
#include "workers/roles.h"

namespace zemlok::workers {
namespace {

// The order must follow RoleIndex, by which RoleName picks the entry.
constexpr std::string_view kNames[RoleCount] = {"Instructor", "Timing", "Grid", "Start", "Captain"};

// A key has to be written as Key would fold it; one with a capital or a space could never match.
struct Alias {
    std::string_view key;
    Role role;
};

constexpr Alias kAliases[] = {
    {"instructor", Role::Instructor},      {"instructors", Role::Instructor},
    {"timing", Role::Timing},              {"timingandscoring", Role::Timing},
    {"timingscoring", Role::Timing},       {"scoring", Role::Timing},
    {"grid", Role::Grid},                  {"gridding", Role::Grid},
    {"grids", Role::Grid},                 {"start", Role::Start},
    {"starter", Role::Start},              {"starters", Role::Start},
    {"captain", Role::Captain},            {"captains", Role::Captain},
    {"cornercaptain", Role::Captain},      {"stationcaptain", Role::Captain},
    {"cornercaptains", Role::Captain},     {"stationcaptains", Role::Captain},
};

// Lower-case ASCII letters and digits only: "Timing & Scoring" -> "timingscoring".
std::string Key(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
    }
    return out;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Blank text has to leave here: substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string_view RoleName(Role role) { return kNames[RoleIndex(role)]; }

std::optional<Role> RoleNamed(std::string_view text) {
    const std::string key = Key(text);
    for (const Alias& a : kAliases) {
        if (a.key == key) return a.role;
    }
    return std::nullopt;
}

std::vector<Role> RoleSet::roles() const {
    std::vector<Role> out;
    // The result follows the order of AllRoles, whatever order the roles were added in.
    for (Role r : AllRoles) {
        if (has(r)) out.push_back(r);
    }
    return out;
}

std::string RoleSetText(RoleSet roles) {
    const std::vector<Role> list = roles.roles();
    std::string out;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (k > 0) out += k + 1 == list.size() ? " and " : ", ";
        out += RoleName(list[k]);
    }
    return out;
}

Answer AnswerOf(std::string_view field) {
    const std::string key = Key(field);
    // Punctuation is already gone from the key, so "[x]" and "Yes!" are Yes too.
    if (key == "yes" || key == "y" || key == "x" || key == "1" || key == "true") return Answer::Yes;
    // "-" has no letters: its key is empty, as an empty field's is; any other text without
    // letters or digits ("?", "...") is unclear.
    if (Trimmed(field) == "-" || Trimmed(field).empty()) return Answer::No;
    if (key == "no" || key == "n" || key == "0" || key == "false") return Answer::No;
    return Answer::Unclear;
}

ListedRoles RolesListed(std::string_view field) {
    ListedRoles out;
    std::size_t from = 0;
    // With "Grid;Foo", the first pass takes "Grid" and sets from to 5, the second takes "Foo" and
    // sets it to 9, past the size of 8, which ends the loop. An empty field or a trailing
    // separator gives one last pass with from equal to the size, where substr still allows an
    // empty item.
    while (from <= field.size()) {
        std::size_t end = field.find_first_of(";,", from);
        if (end == std::string_view::npos) end = field.size();
        const std::string_view item = Trimmed(field.substr(from, end - from));
        // Doubled or trailing separators leave empty items, which are not reported as unknown.
        if (!item.empty()) {
            if (const std::optional<Role> role = RoleNamed(item)) out.roles.add(*role);
            else out.unknown.emplace_back(item);
        }
        from = end + 1;
    }
    return out;
}

bool IsRolesListHeader(std::string_view header) {
    const std::string key = Key(header);
    return key == "roles" || key == "role" || key == "workerroles" || key == "workroles";
}

}  // namespace zemlok::workers
