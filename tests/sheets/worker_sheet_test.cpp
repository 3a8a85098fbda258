#include "sheets/worker_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "sheets/sheet_fixtures.h"
#include "sheets/worker_fixture.h"

namespace {

using namespace zemlok::workers;

using workfix::kRequest;

std::vector<std::string> Pages(const std::string& text) {
    std::vector<std::string> out;
    std::string page;
    std::istringstream in(text);
    while (std::getline(in, page, '\f')) out.push_back(page);
    return out;
}

std::string ReadGolden(const std::string& name) {
    std::ifstream in(std::string(SHEETS_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A page a turn: what is missing, the roles with their members and the empty slots marked, the
// workers by station with the station's captain; the entrant in no group on a page of its own.
// ZEMLOK_UPDATE_GOLDEN=1 writes the golden file instead, for a deliberate change of the layout.
TEST(WorkerSheet, APageATurnWithItsGapsThenTheRolesThenTheStations) {
    const workfix::Field f;
    const std::string text = sheets::WorkerSheetText(kRequest, f.input());
    if (std::getenv("ZEMLOK_UPDATE_GOLDEN")) std::ofstream(std::string(SHEETS_GOLDEN_DIR) + "/workers.txt") << text;
    EXPECT_EQ(text, ReadGolden("workers.txt"));

    const std::vector<std::string> pages = Pages(text);
    ASSERT_EQ(pages.size(), 3u) << text;
    // While group 1 runs, group 2 works: no captain among them.
    EXPECT_NE(pages[0].find("\nGroup 2 works while group 1 runs\n"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Captain      1  NOT STAFFED"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Station 1, no captain"), std::string::npos) << pages[0];
    // Franz holds Grid and Start; Grid is Zhang's, so he starts.
    EXPECT_NE(pages[0].find("Start           \u00d6sterberg, Franz"), std::string::npos) << pages[0];
    // While group 2 runs, group 1 works: no instructor and no starter among them.
    EXPECT_NE(pages[1].find("\nGroup 1 works while group 2 runs\n"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("Instructor      NOT STAFFED"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("Station 1, captain Carla abbott"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("In no group: no turn to work"), std::string::npos) << pages[2];
}

// Every entrant of a turn's working group on its page once, on a field that needs more pages.
TEST(WorkerSheet, ALargeGroupGoesOnOverPagesUnderItsTurn) {
    std::vector<zemlok::EntrantRecord> entrants = sheetfix::Field200();
    for (std::size_t i = 0; i < entrants.size(); ++i) entrants[i].GroupNo = static_cast<std::int16_t>(1 + i % 2);
    const std::vector<RoleSet> roles(entrants.size(), RoleSet{Role::Timing});
    const WorkAssignment work = std::get<WorkAssignment>(AssignWork(entrants, roles, sheetfix::Classes(), {}));
    const std::vector<sheets::SheetContent> sheets = sheets::WorkerSheets({entrants, sheetfix::Classes(), work});
    ASSERT_EQ(sheets.size(), 2u);
    for (const sheets::SheetContent& sheet : sheets) {
        std::vector<int> seen(entrants.size(), 0);
        for (const sheets::Section& s : sheet.sections) {
            for (const sheets::Row& r : s.rows) {
                if (r.entrant >= 0) ++seen[static_cast<std::size_t>(r.entrant)];
            }
        }
        int shown = 0;
        for (int n : seen) {
            EXPECT_LE(n, 1);
            shown += n;
        }
        EXPECT_EQ(shown, 100) << sheet.name;
    }
    const std::vector<std::string> pages = Pages(sheets::WorkerSheetText(kRequest, {entrants, sheetfix::Classes(), work}));
    EXPECT_GT(pages.size(), 4u);
    for (const std::string& page : pages) {
        const bool first = page.find("Group 2 works while group 1 runs") != std::string::npos;
        const bool second = page.find("Group 1 works while group 2 runs") != std::string::npos;
        EXPECT_TRUE(first != second) << page;
    }
}

}  // namespace
