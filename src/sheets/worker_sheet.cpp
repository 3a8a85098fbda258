// The worker sheet's content: a sheet a turn, its sections the gaps, the roles and the stations.
#include "sheets/worker_sheet.h"

#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "workers/work_text.h"

namespace sheets {
namespace {

namespace w = zemlok::workers;

// Who works: the role (or "Worker"), a captain's or worker's station, the member, a box to tick
// at the work check and a line to sign on; a blank line between entries for the pen.
const Table kWorkTable = {
    {
        {"Role", CellKind::Text, {0, 0, 10}, 0, 62},
        {"St.", CellKind::Number, {0, 11, 3}, 64, 20},
        {"Name", CellKind::Text, {0, 16, 28}, 92, 150},
        {"No.", CellKind::Number, {0, 45, 5}, 244, 30},
        {"Class", CellKind::Text, {0, 52, 9}, 282, 56},
        {"In", CellKind::TickBox, {0, 62, 3}, 342, 16},
        {"Signature", CellKind::SignatureLine, {0, 66, 14}, 364, 156},
    },
    2,
    22,
};

// What a turn lacks: the roles short of members, their slots, the members holding one of them.
const Table kGapTable = {
    {
        {"Roles", CellKind::Text, {0, 0, 40}, 0, 240},
        {"Needed", CellKind::Number, {0, 42, 8}, 250, 60},
        {"Holders", CellKind::Number, {0, 52, 8}, 320, 60},
        {"Short", CellKind::Number, {0, 62, 8}, 390, 60},
    },
    1,
    16,
};

// The entrants in no group.
const Table kUngroupedTable = {
    {
        {"Name", CellKind::Text, {0, 0, 36}, 0, 200},
        {"No.", CellKind::Number, {0, 37, 6}, 204, 40},
        {"Class", CellKind::Text, {0, 45, 10}, 252, 60},
    },
    1,
    16,
};

// Turns one work assignment into sheet content. It keeps only a reference to the input, so it must
// not outlive it, and its methods are const: each call builds its result afresh.
struct Builder {
    const WorkerSheetInput& in;

    // The cells stand in the column order of kWorkTable, since RowLines pairs cell and column by
    // position. The last two stay empty because CellText draws the tick box and signature line
    // from the column alone. A station of 0 prints as blank.
    Row member(const std::string& role, int station, std::size_t i) const {
        // The index is not checked here, so the work assignment must have been made from this same
        // list of entrants.
        const zemlok::EntrantRecord& e = in.entrants[i];
        return {{{role},
                 {station > 0 ? std::to_string(station) : ""},
                 {NameLastFirst(e)},
                 {NumberPrint(e.IDCar)},
                 {ClassPrint(in.classItems, e.ClassIdx)},
                 {},
                 {}},
                static_cast<int>(i)};
    }

    // The same seven cells as member, with the notice in the Name column. The row carries -1 where
    // a member's row carries the entrant's index.
    Row gap(const std::string& role, int station) const {
        return {{{role}, {station > 0 ? std::to_string(station) : ""}, {NotStaffedText}, {}, {}, {}, {}}, -1};
    }

    SheetContent turn(const w::TurnWork& t) const {
        SheetContent sheet{w::TurnHeading(t.turn), {}};
        if (!t.staffed()) {
            // In the text form this heading takes 68 columns with a one-digit group, and exactly
            // 80 with " (continued)" after it; a longer wording would be cut with an ellipsis.
            Section gaps{"Not staffed: these roles need more members of group " + std::to_string(t.turn.working) +
                             " than hold them",
                         &kGapTable, {}, false};
            // One row a shortage, not one a role: a shortage can name several roles, whose slots
            // and holders are counted together.
            for (const w::Shortage& s : t.shortages)
                gaps.rows.push_back({{{w::RoleSetText(s.roles)},
                                      {std::to_string(s.needed)},
                                      {std::to_string(s.holders)},
                                      {std::to_string(s.missing)}},
                                     -1});
            sheet.sections.push_back(std::move(gaps));
        }
        Section roles{"Roles", &kWorkTable, {}, false};
        for (w::Role r : w::AllRoles) {
            const std::string name(w::RoleName(r));
            const std::vector<std::size_t>& filled = t.filled[w::RoleIndex(r)];
            const bool captain = r == w::Role::Captain;
            // Filled slots come first, in slot order; for a captain the slot's position k also
            // decides the station, so the order of this list matters.
            for (std::size_t k = 0; k < filled.size(); ++k)
                roles.rows.push_back(member(name, captain ? StationOfCaptain(k) : 0, filled[k]));
            // Counting goes on from the last filled slot: with 3 needed and 2 filled, k runs from
            // 2 to 2 and adds one gap row. Where the need is met, none is added.
            for (int k = static_cast<int>(filled.size()); k < t.needs[w::RoleIndex(r)]; ++k)
                roles.rows.push_back(gap(name, captain ? StationOfCaptain(static_cast<std::size_t>(k)) : 0));
        }
        // With no slot filled or needed the section is left out, rather than printed as bare
        // column headings.
        if (!roles.rows.empty()) sheet.sections.push_back(std::move(roles));
        for (std::size_t s = 0; s < t.stations.size(); ++s) {
            // A station without workers gets no section; a captain it may have still stands under
            // Roles.
            if (t.stations[s].empty()) continue;
            const int station = static_cast<int>(s) + 1;
            Section workers{StationHeading(t, s), &kWorkTable, {}, false};
            for (std::size_t i : t.stations[s]) workers.rows.push_back(member("Worker", station, i));
            sheet.sections.push_back(std::move(workers));
        }
        return sheet;
    }

    // The number printed beside captain slot k, counted from 0; member and gap leave the column
    // blank for a result that is not above 0.
    int StationOfCaptain(std::size_t k) const { return w::CaptainStation(k, in.work.stations); }

    // "Station 2, captain Lee, Ann"; "Station 2, no captain" where the slot is empty.
    std::string StationHeading(const w::TurnWork& t, std::size_t s) const {
        const std::string heading = "Station " + std::to_string(s + 1);
        const std::vector<std::size_t>& captains = t.filled[w::RoleIndex(w::Role::Captain)];
        // Captain slot s is taken to lead station s. With 2 captains needed and 1 filled, station
        // 1 names its captain, station 2 reads "no captain", and station 3 has the bare heading.
        if (s < captains.size()) return heading + ", captain " + DriverName(in.entrants[captains[s]]);
        if (static_cast<int>(s) < t.needs[w::RoleIndex(w::Role::Captain)]) return heading + ", no captain";
        return heading;
    }

    SheetContent ungrouped() const {
        SheetContent sheet{"In no group: no turn to work", {}};
        // The heading is empty because the sheet's name already says it; RenderText then writes no
        // heading line.
        Section s{"", &kUngroupedTable, {}, false};
        for (std::size_t i : in.work.ungrouped) {
            const zemlok::EntrantRecord& e = in.entrants[i];
            s.rows.push_back({{{NameLastFirst(e)}, {NumberPrint(e.IDCar)}, {ClassPrint(in.classItems, e.ClassIdx)}},
                              static_cast<int>(i)});
        }
        sheet.sections.push_back(std::move(s));
        return sheet;
    }
};

}  // namespace

// The sections point to the tables above, which last as long as the program, so the sheets may be
// used after this returns. Without turns or ungrouped entrants the result is empty.
std::vector<SheetContent> WorkerSheets(const WorkerSheetInput& input) {
    const Builder b{input};
    std::vector<SheetContent> sheets;
    for (const w::TurnWork& t : input.work.turns) sheets.push_back(b.turn(t));
    if (!input.work.ungrouped.empty()) sheets.push_back(b.ungrouped());
    return sheets;
}

// The request's paper plays no part here, as a text page has a fixed size.
std::string WorkerSheetText(const WorkerSheetRequest& request, const WorkerSheetInput& input) {
    return ContentText(WorkerSheets(input), request.title, request.date);
}

std::string WorkerSheetPdf(const WorkerSheetRequest& request, const WorkerSheetInput& input, PdfModule& module) {
    return ContentPdf(WorkerSheets(input), request.paper, request.title, request.date, module);
}

void WriteWorkerSheetFile(platform::FileSystem& files, const std::string& path, const WorkerSheetRequest& request,
                          const WorkerSheetInput& input, PdfModule& module, std::span<const platform::KeptFile> kept) {
    // The kept files are handed on as given; nothing is checked against them here.
    WriteContentFile(files, path, WorkerSheets(input), request.paper, request.title, request.date, module, kept);
}

}  // namespace sheets
