// The list by class: a section per class in class-file order, the entrants by name.
#include <algorithm>

#include "sheets/name_order.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"

namespace sheets {
namespace {

const Table kClassTable = {
    {
        {"Name", CellKind::Text, {0, 2, 36}, 12, 200},
        {"No.", CellKind::Number, {0, 39, 6}, 216, 40},
        {"Car", CellKind::Text, {0, 47, 15}, 272, 130},
        {"Group", CellKind::Number, {0, 64, 5}, 410, 40},
    },
    1,
    15,
};

}  // namespace

SheetContent ClassesSheet(const SheetInput& input) {
    const auto& entrants = input.entrants;
    std::vector<std::string> classOf;
    for (const auto& e : entrants) classOf.push_back(ClassPrint(input.classItems, e.ClassIdx));
    // A class is known by its printed name, so an item written twice in the class file gives one
    // section, at its first place.
    std::vector<std::string> names;
    for (std::size_t k = 0; k < input.classItems.size(); ++k) {
        std::string name = ClassPrint(input.classItems, static_cast<int>(k));
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    names.push_back("");  // entrants of no class come last

    SheetContent sheet{"Classes", {}};
    for (const std::string& name : names) {
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < entrants.size(); ++i) {
            if (classOf[i] == name) positions.push_back(i);
        }
        if (positions.empty()) continue;
        Section s{name.empty() ? "No class" : name, &kClassTable, {}, false};
        for (std::size_t i : ByName(entrants, positions)) {
            const zemlok::EntrantRecord& e = entrants[i];
            s.rows.push_back({{{NameLastFirst(e)},
                               {NumberPrint(e.IDCar)},
                               {FieldText(e.ModCar)},
                               {GroupPrint(e.GroupNo)}},
                              static_cast<int>(i)});
        }
        sheet.sections.push_back(std::move(s));
    }
    return sheet;
}

}  // namespace sheets
