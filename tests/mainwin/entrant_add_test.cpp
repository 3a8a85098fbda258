// Adding entrants through the Edit menu and the keyboard: what reaches the data file, the list
// and the dialog afterwards.
#include "entrant_scenario.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;
namespace ed = zemlok::screens::entrant_dialog;

namespace {

using namespace entrant_scenario;
using testing_support::ChooseAdd;
using testing_support::TypeEntrant;

// The car numbers 7 and 9 differ from those the adds in these tests type, so the question about
// duplicate numbers does not interrupt the scripts.
const zemlok::EntrantRecord Ann = Entrant("Ann", "Lee", 7, 0, 2, 83.125f, "Mini", "Red", 70, 81.5f);
const zemlok::EntrantRecord Bob = Entrant("Bob", "Ray", 9, 2, 1, 95.0f, "Golf", "Blue", 90, 92.0f);

class AddTest : public Scenario {};

TEST_F(AddTest, WritesTheRecordBytesAtTheEndOfTheFile) {
    start({Ann, Bob});
    at([&] {
        const zemlok::MainList list(tk(), state());
        // The list is given a sort label first, so the test can see that the add removes it: an
        // entrant put at the end breaks the order the label claims.
        list.show({.sortLabel = zemlok::SortLabelChange::Shown, .sortCaption = "sorted by Name"});
    });
    ChooseAdd(script());
    // The inputs test each conversion. The first name and the model are longer than their 15-byte
    // fields and are cut, "1:15.5" becomes 75.5 seconds, "12.4" rounds to 12, and the empty shared
    // number is stored as 0.
    TypeEntrant(script(), {.first = "Maximilian-Alexander",
                           .last = "M\u00fcller",
                           .classRow = 1,
                           .lapEst = "1:15.5",
                           .model = "Porsche 911 Carrera",
                           .color = "Silver",
                           .car = "12.4",
                           .shared = {"5", "-3", ""}});
    script().key(forms::KeyCode::Enter);
    at([&] {
        // The last name is typed with the Unicode letter and stored as the single byte 0x81, so
        // the expected record is spelled out in bytes rather than built from the typed text.
        const std::string expected = Bytes{.first = "Maximilian-Alex",
                                           .last = "M\x81ller",
                                           .model = "Porsche 911 Car",
                                           .color = "Silver",
                                           .car = 12,
                                           .classIdx = 1,
                                           .lapEst = 75.5f,
                                           .sn = {5, -3, 0}}
                                         .str();
        const std::string bytes = fileBytes();
        // The size is asserted first because substr throws when its start lies beyond the end of a
        // string.
        ASSERT_EQ(bytes.size(), 3u * 88);
        // The two earlier records must be unchanged, byte for byte; the new one starts at 2 * 88 =
        // 176.
        EXPECT_EQ(bytes.substr(0, 88), Encoded(Ann));
        EXPECT_EQ(bytes.substr(88, 88), Encoded(Bob));
        EXPECT_EQ(bytes.substr(176), expected);

        EXPECT_EQ(roster().RosterCount(), 3);
        EXPECT_EQ(Encoded(roster().Roster(3)), expected);
        // The row shows the cut name, and the stored byte 0x81 has turned back into the typed
        // letter.
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray", "Maximilian-Alex M\u00fcller"}));
        EXPECT_EQ(tk().control(mw::NameList).index(), 2);
        // The new entrant is the selected one, and the panel shows it.
        EXPECT_EQ(tk().control(mw::EstLbl).text(), "01:15.500");
        EXPECT_EQ(tk().control(mw::CarIDLbl).text(), " 12");
        EXPECT_FALSE(tk().control(mw::LabelSort).visible());
        EXPECT_FALSE(tk().isShown(ed::Window));
        ExpectDialogBoxesEmpty(tk());
    });
    run();
}

TEST_F(AddTest, FirstAddShowsTheEditItemsOfAnEmptyFile) {
    start({});
    // With no entrants at the start the two Edit items are hidden; the state is checked here so
    // that their appearance after the add means something.
    at([&] {
        EXPECT_FALSE(tk().control(mw::EditDispmnu).visible());
        EXPECT_FALSE(tk().control(mw::EditDelmnu).visible());
    });
    ChooseAdd(script());
    TypeEntrant(script(), {.last = "Lee"});
    script().key(forms::KeyCode::Enter);
    at([&] {
        // Boxes left empty: spaces in every text byte but the last name, zero in every number.
        EXPECT_EQ(fileBytes(), (Bytes{.last = "Lee", .classIdx = -1}.str()));
        EXPECT_TRUE(tk().control(mw::EditDispmnu).visible());
        EXPECT_TRUE(tk().control(mw::EditDelmnu).visible());
        // The row text joins first and last name with a space, so an empty first name leaves a
        // leading space.
        EXPECT_EQ(rows(), std::vector<std::string>{" Lee"});
    });
    run();
}

TEST_F(AddTest, ClassIsMinusOneWithoutASelectionAndKeptForTheNextAdd) {
    start({});
    ChooseAdd(script());
    // No class row is given and nothing was selected before, so the first entrant is stored with
    // class -1.
    TypeEntrant(script(), {.last = "One", .car = "1"});
    script().key(forms::KeyCode::Enter);
    ChooseAdd(script());
    TypeEntrant(script(), {.last = "Two", .classRow = 2, .car = "2"});
    script().key(forms::KeyCode::Enter);
    ChooseAdd(script());
    // This looks at the reopened dialog before anything is typed: row 2 is still selected from the
    // second add. The third entrant picks no class and is therefore stored with class 2.
    at([&] { EXPECT_EQ(tk().control(ed::List1).index(), 2); });
    TypeEntrant(script(), {.last = "Three", .car = "3"});
    script().key(forms::KeyCode::Enter);
    at([&] {
        const auto records = testing_support::ReadDataFile(data);
        // The lines below index three records, so a shorter file has to stop the step here.
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[0].ClassIdx, -1);
        EXPECT_EQ(records[1].ClassIdx, 2);
        EXPECT_EQ(records[2].ClassIdx, 2);
        // A class the list does not name shows no class.
        zemlok::MainList(tk(), state()).show({.row = 0, .detail = zemlok::DetailChange::Selected});
        EXPECT_EQ(tk().control(mw::Classlbl).text(), "");
    });
    run();
}

TEST_F(AddTest, CancelEmptiesTheBoxesAndStoresNothing) {
    start({Ann});
    ChooseAdd(script());
    // Every box gets a value, so a box that Cancel forgets to empty shows when the dialog is
    // opened again.
    TypeEntrant(script(), {.first = "Cy", .last = "Dee", .classRow = 1, .lapEst = "1:00",
                           .model = "Alfa", .color = "Red", .car = "3", .shared = {"1", "2", "3"}});
    script().alt('c');
    at([&] {
        EXPECT_FALSE(tk().isShown(ed::Window));
        EXPECT_EQ(fileBytes(), Encoded(Ann));
        EXPECT_EQ(roster().RosterCount(), 1);
        EXPECT_EQ(rows(), std::vector<std::string>{"Ann Lee"});
    });
    // The dialog is reopened to see what the next add would start with.
    ChooseAdd(script());
    at([&] {
        EXPECT_TRUE(tk().isShown(ed::Window));
        EXPECT_EQ(tk().caption(ed::Window), "Add Entrant");
        ExpectDialogBoxesEmpty(tk());
        // Cancel leaves the class selection alone.
        EXPECT_EQ(tk().control(ed::List1).index(), 1);
    });
    run();
}

// The dialog's control box ("[■]" at the left of its top frame row) closes it as Cancel does:
// the boxes are emptied, so the next add never starts with what an add or an edit left in them.
TEST(EntrantDialogControlBox, ClosesTheDialogAsCancelDoes) {
    // Both ways into the dialog are tried, each with its own harness, because the boxes are filled
    // by typing in one case and from the stored entrant in the other.
    for (bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "after an edit" : "after an add");
        AppHarness h;
        const std::string data = h.dir.file("EVENT.DAT");
        testing_support::StartWithDataFile(h.backend, h.tk, h.state, data, {Ann});
        if (edit) {
            testing_support::SelectRow(h.backend, h.tk, h.state, 0);
            testing_support::ChooseEdit(h.backend);
            // The changed number must be dropped: the file is compared with Ann's original bytes
            // after closing.
            testing_support::ReplaceFields(h.backend, {{testing_support::Field::IDCar, "55"}});
        } else {
            ChooseAdd(h.backend);
            TypeEntrant(h.backend, {.first = "Cy", .last = "Dee", .classRow = 1, .lapEst = "1:00",
                                    .model = "Alfa", .color = "Red", .car = "3", .shared = {"1", "2", "3"}});
        }
        h.backend.click(0, 19);
        h.backend.then([&] {
            EXPECT_FALSE(h.tk.isShown(ed::Window));
            EXPECT_EQ(testing_support::ReadFile(data), Encoded(Ann));
            EXPECT_EQ(h.roster.RosterCount(), 1);
        });
        ChooseAdd(h.backend);
        h.backend.then([&] {
            EXPECT_TRUE(h.tk.isShown(ed::Window));
            ExpectDialogBoxesEmpty(h.tk);
            // As with Cancel, the class selection stays.
            EXPECT_EQ(h.tk.control(ed::List1).index(), edit ? Ann.ClassIdx : 1);
        });
        h.runScript();
    }
}

// Deleting Ann moves Bob to slot 1, and the add then takes slot 2, where Bob was. The dialog has
// no boxes for group and lap times, so anything left in the slot would be written with the new
// entrant.
TEST_F(AddTest, SlotFreedByADeleteStartsWithoutGroupAndLapTimes) {
    start({Ann, Bob});
    testing_support::SelectRow(script(), tk(), state(), 0);
    testing_support::ChooseDelete(script());
    ChooseAdd(script());
    TypeEntrant(script(), {.first = "Cy", .last = "Dee", .lapEst = "0:58", .car = "4"});
    script().key(forms::KeyCode::Enter);
    at([&] {
        const std::string bytes = fileBytes();
        ASSERT_EQ(bytes.size(), 2u * 88);
        EXPECT_EQ(bytes.substr(0, 88), Encoded(Bob));
        // The group and lap times are not named here and are expected as zero. "0:58" gives 58
        // seconds, and the class is -1 because none was picked.
        EXPECT_EQ(bytes.substr(88),
                  (Bytes{.first = "Cy", .last = "Dee", .car = 4, .classIdx = -1, .lapEst = 58.0f}.str()));
    });
    run();
}

}  // namespace
