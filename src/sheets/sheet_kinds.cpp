// Every kind of sheet in one table: its name, what it holds and how it is made. A new kind is its
// sheet's file (what it holds, sheet_content.h), its SheetKind and a line here; the compiler names
// a SheetKind that the switch lacks.
#include <stdexcept>

#include "sheets/sheet_content.h"
#include "sheets/sheets.h"

namespace sheets {
namespace {

struct KindEntry {
    SheetKindText text;
    SheetContent (*make)(const SheetInput& input);  // none for All, which makes every other
};

KindEntry EntryOf(SheetKind kind) {
    switch (kind) {
        case SheetKind::Groups:
            return {{kind, "groups", "Groups sheet",
                     "a page summing up the run groups (cars and estimated time as bars), then each\n"
                     "group (\"Not grouped\" last) by estimated lap with boxes for three run times"},
                    GroupsSheet};
        case SheetKind::Checkin:
            return {{kind, "checkin", "Check-in sheet",
                     "every entrant by last and first name, with a box to tick and a line to sign"},
                    CheckinSheet};
        case SheetKind::Classes:
            return {{kind, "classes", "Classes sheet", "a section per class in class-file order, its entrants by name"},
                    ClassesSheet};
        case SheetKind::All: return {{kind, "all", "All three sheets", "the three in one file"}, nullptr};
    }
    throw std::logic_error("a sheet of no known kind");
}

}  // namespace

std::vector<SheetKindText> SheetKinds() {
    std::vector<SheetKindText> kinds;
    for (int k = 0; k <= static_cast<int>(SheetKind::All); ++k) kinds.push_back(EntryOf(static_cast<SheetKind>(k)).text);
    return kinds;
}

std::string_view SheetKindName(SheetKind kind) { return EntryOf(kind).text.name; }

std::string_view SheetKindTitle(SheetKind kind) { return EntryOf(kind).text.title; }

std::vector<SheetContent> SheetsOfKind(SheetKind kind, const SheetInput& input) {
    if (kind != SheetKind::All) return {EntryOf(kind).make(input)};
    std::vector<SheetContent> sheets;
    for (const SheetKindText& each : SheetKinds()) {
        if (each.kind != SheetKind::All) sheets.push_back(EntryOf(each.kind).make(input));
    }
    return sheets;
}

}  // namespace sheets
