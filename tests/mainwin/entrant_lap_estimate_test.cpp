// The estimated lap as the add and the edit store it: one reading for both, minutes and seconds
// around a colon in the first ten characters, plain seconds without one.
#include "entrant_scenario.h"

namespace {

using namespace entrant_scenario;
using testing_support::Field;

TEST(EntrantLapEstimate, TheAddAndTheEditReadTheTextAlike) {
    const struct {
        const char* typed;
        float seconds;
    } cases[] = {
        {"1:15.5", 75.5f},  {"75.5", 75.5f},          {" 75.5", 75.5f},  // the edit's own text
        {"0:58", 58.0f},    {":45", 45.0f},           {"2:", 120.0f},    {"-12.25", -12.25f},
        {"", 0.0f},         {"abc", 0.0f},            {"1.234568E+07", 12345680.0f},
        {"12 s", 12.0f},    {"0000000001:30", 1.0f},  // the colon lies beyond the tenth character
    };
    for (bool edit : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(edit ? "edit \"" : "add \"") + c.typed + "\"");
            AppHarness h;
            const std::string data = h.dir.file("EVENT.DAT");
            const zemlok::EntrantRecord held = Entrant("Ann", "Lee", 7, 0, 1, 80.0f, "Mini", "Red");
            testing_support::StartWithDataFile(h.backend, h.tk, h.state, data, {held});
            if (edit) {
                testing_support::SelectRow(h.backend, h.tk, h.state, 0);
                testing_support::ChooseEdit(h.backend);
                testing_support::ReplaceFields(h.backend, {{Field::LapEst, c.typed}});
            } else {
                testing_support::ChooseAdd(h.backend);
                testing_support::TypeEntrant(h.backend, {.last = "Fox", .lapEst = c.typed, .car = "3"});
            }
            h.backend.key(forms::KeyCode::Enter);
            h.backend.then([&] {
                const auto records = testing_support::ReadDataFile(data);
                ASSERT_EQ(records.size(), edit ? 1u : 2u);
                EXPECT_EQ(records.back().LapEst, c.seconds);
                EXPECT_EQ(h.roster.Roster(static_cast<int>(records.size())).LapEst, c.seconds);
            });
            h.runScript();
        }
    }
}

}  // namespace
