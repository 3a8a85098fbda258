// The check-in list: every entrant in name order, a box to tick and a line to sign on.
#include <numeric>

#include "sheets/name_order.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"

namespace sheets {
namespace {

// CheckinSheet fills its cells in this column order, so a column added or moved here needs the
// same change there.
const Table kCheckinTable = {
    {
        {"Name", CellKind::Text, {0, 0, 36}, 0, 150},
        {"No.", CellKind::Number, {0, 37, 6}, 152, 32},
        {"Class", CellKind::Text, {0, 45, 10}, 192, 50},
        {"Group", CellKind::Number, {0, 56, 5}, 244, 30},
        {"Car", CellKind::Text, {0, 63, 15}, 282, 86},
        {"In", CellKind::TickBox, {1, 37, 3}, 372, 16},
        {"Signature", CellKind::SignatureLine, {1, 45, 34}, 394, 126},
    },
    3,
    24,
};

}  // namespace

// An empty roster gives the title with no sections, not a table without rows.
SheetContent CheckinSheet(const SheetInput& input) {
    SheetContent sheet{"Check-in", {}};
    if (input.entrants.empty()) return sheet;
    std::vector<std::size_t> all(input.entrants.size());
    // Positions 0 to n - 1 in roster order, which ByName hands back rearranged.
    std::iota(all.begin(), all.end(), std::size_t{0});

    // The section keeps only a pointer to the table, which stays valid after the return because
    // the table is static.
    Section s{"", &kCheckinTable, {}, true};
    for (std::size_t i : ByName(input.entrants, all)) {
        // Here i is a roster position, not a row number: if entrant 5 sorts first, row 0 carries
        // 5.
        const zemlok::EntrantRecord& e = input.entrants[i];
        s.rows.push_back({{{NameLastFirst(e)},
                           {NumberPrint(e.IDCar)},
                           {ClassPrint(input.classItems, e.ClassIdx)},
                           {GroupPrint(e.GroupNo)},
                           {FieldText(e.ModCar)},
                           {},
                           {}},
                          static_cast<int>(i)});
    }
    sheet.sections.push_back(std::move(s));
    return sheet;
}

}  // namespace sheets
