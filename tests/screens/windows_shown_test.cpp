// Each secondary window shown on its own exactly as defined, compared cell by cell with the whole
// screen: desktop around it, frame, title row, menu bar, every control in place and colour.
#include <gtest/gtest.h>

#include "forms/headless.h"
#include "forms/toolkit.h"
#include "screens/names.h"
#include "screens/screen_expect.h"
#include "screens/windows.h"
#include "support/script_end.h"

namespace ed = zemlok::screens::entrant_dialog;
namespace fd = zemlok::screens::file_dialog;
namespace ab = zemlok::screens::about_box;
namespace sv = zemlok::screens::sorted_view;

namespace {

using forms::CellScreen;
using forms::DirEntry;
using screen_expect::TextAt;

// A fixed folder for the file dialog's lists: /event holds a subfolder and some files.
class EventFolder : public forms::DirectorySource {
public:
    std::vector<std::string> drives() override { return {"/"}; }
    std::string driveOf(const std::string&) override { return "/"; }
    std::string currentDirectory() override { return "/event"; }
    std::vector<DirEntry> list(const std::string& dir) override {
        if (dir == "/") return {{"event", true}};
        return {
            {"b.dat"},
            {"old", true},
            {"a.dat"},
            {".hidden", false, true},
            {"ro.dat", false, false, false, true},
            {"fifo", false, false, true},
        };
    }
};

// A window shown on its own, and what the run has it show beyond its definition.
struct Shown {
    forms::WindowDef def;
    screen_expect::WindowLook look;
    std::vector<std::string> classes;  // rows added to the entrant dialog's class list before the showing
};

void ExpectShownAsDefined(const Shown& w) {
    SCOPED_TRACE(w.def.name);
    forms::HeadlessBackend backend;
    EventFolder folder;
    forms::Toolkit tk(backend, folder);
    zemlok::screens::DefineAll(tk);
    for (const std::string& row : w.classes) tk.control(ed::List1).addItem(row);
    bool checked = false;
    backend.check([&](const CellScreen& s) {
        checked = true;
        CellScreen expected;
        screen_expect::PaintDesktop(expected);
        screen_expect::PaintWindow(expected, w.def, w.look);
        EXPECT_TRUE(screen_expect::SameScreen(s, expected));
        EXPECT_EQ(tk.focusedControl(), w.look.focus);
    });
    testing_support::ExpectRunEnded(tk.run(w.def.name), forms::InputEndedStatus, backend);
    EXPECT_TRUE(checked);
}

TEST(WindowsShown, EachSecondaryWindowAsDefined) {
    const std::vector<std::string> classes = {"Stock", "Modified", "Open"};
    const std::vector<Shown> windows = {
        {zemlok::screens::EntrantDialog(), {.focus = ed::NameFirst.name, .rows = {{ed::List1.name, classes}}}, classes},
        // Hidden and system files stay out of File1, subfolders out of it too; Dir1 marks /event.
        {zemlok::screens::FileDialog(),
         {.focus = fd::Drive1.name,
          .rows = {{fd::Drive1.name, {"/"}},
                   {fd::Dir1.name, {"/", " event", "  old"}},
                   {fd::File1.name, {"a.dat", "b.dat", "ro.dat"}}},
          .selected = {{fd::Dir1.name, 1}}},
         {}},
        {zemlok::screens::AboutBox(), {.focus = ab::Command1.name}, {}},
        // NameListlbl is not drawn until something shows it.
        {zemlok::screens::SortedView(), {.focus = sv::List1.name}, {}},
    };
    for (const Shown& w : windows) ExpectShownAsDefined(w);
}

TEST(WindowsShown, PositionsOthersRelyOn) {
    // Screen cells computed from the layouts, as the scenario drivers click them.
    forms::HeadlessBackend backend;
    EventFolder folder;
    forms::Toolkit tk(backend, folder);
    zemlok::screens::DefineAll(tk);
    bool checked = false;
    backend.check([&](const CellScreen& s) {
        checked = true;
        // Dataentr: OK's caption in the middle row of its box at inner (20, 9): screen row 22.
        EXPECT_EQ(TextAt(s, 21, 27, 12), "┌──────────┐");
        EXPECT_EQ(TextAt(s, 22, 27, 12), "│    OK    │");
        EXPECT_EQ(TextAt(s, 22, 44, 12), "│  Cancel  │");
        // Captions end in screen column 36 (inner 18), fields start at screen column 39.
        EXPECT_EQ(TextAt(s, 2, 25, 12), "  First Name");
        EXPECT_EQ(TextAt(s, 2, 39, 1), "[");
        EXPECT_EQ(TextAt(s, 11, 20, 17), "Estimated Laptime");
    });
    testing_support::ExpectRunEnded(tk.run(ed::Window), forms::InputEndedStatus, backend);
    EXPECT_TRUE(checked);
}

}  // namespace
