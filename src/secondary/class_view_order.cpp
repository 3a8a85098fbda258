#include "secondary/class_view_order.h"

#include <algorithm>
#include <cmath>

namespace zemlok {

namespace {

// Numeric order with a value that is not a number placed after every number, so that a damaged
// record cannot break the ordering.
bool LapBefore(float a, float b) {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}

bool ClassOrderBefore(const EntrantRecord& a, const EntrantRecord& b) {
    if (a.ClassIdx != b.ClassIdx) return a.ClassIdx < b.ClassIdx;
    // Within a class by name, as the main window's name sort orders them.
    return LastNameLess(a, b);
}

bool GroupOrderBefore(const EntrantRecord& a, const EntrantRecord& b) {
    if (a.GroupNo != b.GroupNo) return a.GroupNo < b.GroupNo;
    return LapBefore(a.LapEst, b.LapEst);
}

}  // namespace

std::vector<EntrantRecord> ClassViewListing(std::span<const EntrantRecord> entrants, int classIdx,
                                            ClassViewOrder order) {
    std::vector<EntrantRecord> listed;
    for (const EntrantRecord& e : entrants)
        if (classIdx == AllClasses || e.ClassIdx == classIdx) listed.push_back(e);
    if (order == ClassViewOrder::ByClass)
        std::stable_sort(listed.begin(), listed.end(), ClassOrderBefore);
    else
        std::stable_sort(listed.begin(), listed.end(), GroupOrderBefore);
    return listed;
}

}  // namespace zemlok
