/*
 * Walks a work assignment in output order and writes a CSV row at each step: turn by turn, the
 * roles before the stations, and the ungrouped entrants last. The assignment's lists hold indexes
 * into entrants; name, number and class come from the record at that index, turn and station from
 * a per-entrant view of the same assignment, and only the role text from the place in the walk.
 */
#include "exchange/workers_export.h"

#include "exchange/export_writer.h"

namespace zemlok::exchange {
namespace {

constexpr char Comma = ',';

// A class index that is negative or past the end of the list gives an empty Class field, not a
// read out of bounds.
std::string ClassText(const std::vector<std::string>& classItems, int classIdx) {
    return classIdx >= 0 && static_cast<std::size_t>(classIdx) < classItems.size()
               ? classItems[static_cast<std::size_t>(classIdx)]
               : std::string();
}

}  // namespace

std::string WorkersCsv(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                       const workers::WorkAssignment& work) {
    const std::vector<workers::EntrantWork> of = workers::WorkOfEntrants(work, entrants.size());
    std::string out = std::string(WorkersHeader) + "\r\n";
    // The index is not checked here, so each one in the assignment must be below entrants.size().
    auto row = [&](std::size_t i, const std::string& role) {
        const EntrantRecord& r = entrants[i];
        const workers::EntrantWork& w = of[i];
        // The order must match the columns of WorkersHeader. A missing turn or a station of 0
        // becomes an empty field, which keeps the later columns in place.
        const std::string fields[] = {
            w.worksDuring ? std::to_string(*w.worksDuring) : "",
            role,
            w.station > 0 ? std::to_string(w.station) : "",
            CsvTextField(ExportedText(FieldBytes(r.NameFirst)), Comma),
            CsvTextField(ExportedText(FieldBytes(r.NameLast)), Comma),
            std::to_string(r.IDCar),
            CsvTextField(ClassText(classItems, r.ClassIdx), Comma),
        };
        for (std::size_t k = 0; k < std::size(fields); ++k) out += (k ? "," : "") + fields[k];
        out += "\r\n";
    };
    for (const workers::TurnWork& t : work.turns) {
        for (workers::Role role : workers::AllRoles) {
            for (std::size_t i : t.filled[workers::RoleIndex(role)]) row(i, std::string(workers::RoleName(role)));
        }
        for (const std::vector<std::size_t>& station : t.stations) {
            for (std::size_t i : station) row(i, WorkerRoleText);
        }
    }
    for (std::size_t i : work.ungrouped) row(i, NotGroupedRoleText);
    return out;
}

}  // namespace zemlok::exchange
