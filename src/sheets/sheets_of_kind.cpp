/*
 * Builds the sheets of a kind afresh from the input; All lists groups, check-in and classes, and a
 * value outside the enum gives none.
 */
#include "sheets/sheet_content.h"

namespace sheets {

std::vector<SheetContent> SheetsOfKind(SheetKind kind, const SheetInput& input) {
    switch (kind) {
        case SheetKind::Groups: return {GroupsSheet(input)};
        case SheetKind::Checkin: return {CheckinSheet(input)};
        case SheetKind::Classes: return {ClassesSheet(input)};
        case SheetKind::All: return {GroupsSheet(input), CheckinSheet(input), ClassesSheet(input)};
    }
    return {};
}

}  // namespace sheets
