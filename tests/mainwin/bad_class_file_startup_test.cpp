// Start-up with class lists no registrar meant to write: the program starts and its class list
// holds what the file gives, a class far down a long list is chosen and shown by name, and a
// Class.txt that cannot be read (not a plain file, or too large) ends the run with its message.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "entrants/class_table.h"
#include "entrants/roster.h"
#include "mainlist/main_list.h"
#include "screens/names.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"
#include "support/file_dialog_driver.h"

namespace mw = zemlok::screens::main_window;
namespace ed = zemlok::screens::entrant_dialog;

namespace {

using testing_support::AppHarness;

std::string Numbered(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "Class " + std::to_string(i) + "\r\n";
    return out;
}

TEST(BadClassFileStartUp, TheProgramStartsWithWhateverTheFileGives) {
    const std::string huge(zemlok::ClassFileMaxBytes, 'B');  // the largest file read
    std::string binary;
    for (int b = 0; b < 256; ++b) binary += static_cast<char>(b == 26 ? 'z' : b);  // no end mark
    const struct {
        const char* what;
        std::string content;
        int rows;
        std::string firstRow;
    } cases[] = {
        {"empty", "", 0, ""},
        {"binary", binary, 4, ""},
        {"one line of 1 MB", huge, 1, huge},
        {"a quote left open", "\"Open, Unlimited\r\nStock\r\n", 2, "Open, Unlimited"},
        {"1000 items", Numbered(1000), 1000, "Class 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness h(nullptr);
        testing_support::WriteFile(h.dir.file("Class.txt"), c.content);
        testing_support::PhasedScript phases(h.backend);
        testing_support::CloseAboutBox(h.backend);
        bool reached = false;
        phases.then([&] {
            EXPECT_TRUE(h.tk.isShown(mw::Window));
            EXPECT_EQ(h.tk.control(ed::List1).count(), c.rows);
            if (c.rows > 0 && !c.firstRow.empty()) {
                EXPECT_EQ(h.tk.control(ed::List1).item(0), c.firstRow);
            }
            reached = true;
        });
        phases.start();
        h.runScript();
        EXPECT_TRUE(reached);
    }
}

// The 1000th class, far beyond the 21 of the fixed table, is chosen in the dialog, stored as its
// position and shown by name on the main window.
TEST(BadClassFileStartUp, AClassFarDownALongListIsStoredAndShown) {
    AppHarness h(nullptr);
    testing_support::WriteFile(h.dir.file("Class.txt"), Numbered(1000));
    const std::string data = h.dir.file("EVENT.DAT");
    testing_support::StartWithDataFile(h.backend, h.tk, h.state, data, {});
    testing_support::ChooseAdd(h.backend);
    testing_support::TypeEntrant(h.backend, {.first = "Ann", .last = "Lee", .classRow = 999});
    h.backend.key(forms::KeyCode::Enter);
    bool reached = false;
    h.backend.then([&] {
        ASSERT_EQ(h.roster.RosterCount(), 1);
        EXPECT_EQ(testing_support::ReadDataFile(data).at(0).ClassIdx, 999);
        zemlok::MainList(h.tk, h.state).show({.row = 0, .detail = zemlok::DetailChange::Selected});
        EXPECT_EQ(h.tk.control(mw::Classlbl).text(), "Class 999      ");
        reached = true;
    });
    h.runScript();
    EXPECT_TRUE(reached);
}

// A Class.txt that is not a plain file (a directory, a FIFO that would wait for a writer for
// ever, a link to an endless device) or that is past the size of any class list cannot be read:
// its message, and the run ends with status 1 before the main window is ever shown.
TEST(BadClassFileStartUp, AClassFileThatCannotBeReadEndsTheRun) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* message;
    } cases[] = {
        {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }, "Bad file name"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "Bad file name"},
        {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "Bad file name"},
        {"one byte past 1 MB",
         [](const std::string& p) { testing_support::WriteFile(p, std::string(zemlok::ClassFileMaxBytes + 1, 'C')); },
         zemlok::ClassFileTooLargeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness h(nullptr);
        c.make(h.dir.file("Class.txt"));
        bool mainShown = false;
        h.backend.then([&] { mainShown = h.tk.isShown(mw::Window); });
        // The run ends at start-up: the step after it is never reached.
        h.runScript(1, testing_support::ScriptEnd::MayStopEarly);
        EXPECT_FALSE(mainShown);
        EXPECT_TRUE(testing_support::ScreenShowsText(h.screen(), c.message));
    }
}

}  // namespace
