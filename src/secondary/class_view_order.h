#pragma once
// The class view's listing rules, apart from the screen: which entrants it lists and in what
// order. Works on copies; the roster itself is never reordered by the view.
#include <span>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok {

enum class ClassViewOrder {
    ByClass,  // class by class in class-file order, within a class by last name
    ByGroup,  // by group number, within a group by estimated lap time
};

// Class index that stands for "no class chosen": every entrant is listed.
inline constexpr int AllClasses = -1;

// The entrants of one class (all of them for AllClasses), in the view's order. Entrants equal
// under the order keep their roster order.
std::vector<EntrantRecord> ClassViewListing(std::span<const EntrantRecord> entrants, int classIdx,
                                            ClassViewOrder order);

}  // namespace zemlok
