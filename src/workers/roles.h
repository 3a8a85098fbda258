#pragma once
// The roles of a working turn and how a roles file names them: a column named for a role holding
// a yes, or a Roles column listing role names.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemlok::workers {

// In the order they are listed on the worker sheet and filled in a turn.
enum class Role { Instructor, Timing, Grid, Start, Captain };
inline constexpr std::size_t RoleCount = 5;
inline constexpr std::array<Role, RoleCount> AllRoles = {Role::Instructor, Role::Timing, Role::Grid, Role::Start,
                                                         Role::Captain};

inline constexpr std::size_t RoleIndex(Role role) { return static_cast<std::size_t>(role); }

// "Instructor", "Timing", "Grid", "Start", "Captain".
std::string_view RoleName(Role role);

// The role a header or a listed name stands for, without regard to case, spaces and punctuation:
// its own name, its plural, and the names registration sites use ("Timing and Scoring",
// "Starter", "Corner Captain", "Station Captain", "Gridding"). Nothing for any other text.
std::optional<Role> RoleNamed(std::string_view text);

// The roles a member may fill.
class RoleSet {
public:
    RoleSet() = default;
    RoleSet(std::initializer_list<Role> roles) {
        for (Role r : roles) add(r);
    }
    bool has(Role role) const { return (bits_ >> RoleIndex(role)) & 1u; }
    void add(Role role) { bits_ = static_cast<std::uint8_t>(bits_ | (1u << RoleIndex(role))); }
    void add(RoleSet other) { bits_ = static_cast<std::uint8_t>(bits_ | other.bits_); }
    bool empty() const { return bits_ == 0; }
    // Whether it holds any role of the other set.
    bool meets(RoleSet other) const { return (bits_ & other.bits_) != 0; }
    std::uint8_t bits() const { return bits_; }
    static RoleSet OfBits(std::uint8_t bits) {
        RoleSet s;
        s.bits_ = static_cast<std::uint8_t>(bits & ((1u << RoleCount) - 1));
        return s;
    }
    std::vector<Role> roles() const;  // in role order
    bool operator==(const RoleSet&) const = default;

private:
    std::uint8_t bits_ = 0;
};

// "Timing", "Timing and Grid", "Timing, Grid and Start".
std::string RoleSetText(RoleSet roles);

// What a role column's field says: Yes, Y, X, 1 and True (any case, spaces around) are a yes;
// an empty field, No, N, 0, False and "-" a no; anything else is unclear (and counts as no).
enum class Answer { Yes, No, Unclear };
Answer AnswerOf(std::string_view field);

// The roles a Roles column lists, separated by ";" or ",": those it names, and the items that
// name no role, as they stand (spaces around them dropped).
struct ListedRoles {
    RoleSet roles;
    std::vector<std::string> unknown;
};
ListedRoles RolesListed(std::string_view field);

// Whether a header names the Roles column ("Roles", "Role", "Worker Roles", "Work Roles").
bool IsRolesListHeader(std::string_view header);

}  // namespace zemlok::workers
