// Editing an entrant: the dialog filled from the data file, stored back, the list row replaced.
#include "entrant_scenario.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;
namespace ed = zemlok::screens::entrant_dialog;

namespace {

using namespace entrant_scenario;
using testing_support::ChooseEdit;
using testing_support::Field;
using testing_support::ReplaceFields;

zemlok::EntrantRecord Muller() {
    zemlok::EntrantRecord r = Entrant("J\x94rg", "M\x81ller", 7, 1, 4, 75.5f, "Skoda", "Gr\x81n", 70, 81.5f);
    r.SN = {-2, 0, 31};
    return r;
}
const zemlok::EntrantRecord Ann = Entrant("Ann", "Lee", 5, 0, 1, 80.0f, "Mini", "Red");
const zemlok::EntrantRecord Bob = Entrant("Bob", "Ray", 9, 2, 2, 90.0f, "Golf", "Blue");

class EditTest : public Scenario {};

TEST_F(EditTest, FillsTheDialogFromTheRecordOnDisk) {
    start({Ann, Muller(), Bob});
    testing_support::SelectRow(script(), tk(), state(), 1);
    // Memory that differs from the file loses: the opening reads the record first.
    at([&] {
        zemlok::EntrantRecord stale = roster().Roster(2);
        zemlok::StoreText(stale.NameFirst, "Stale");
        roster().SetSlot(2, stale);
    });
    ChooseEdit(script());
    at([&] {
        EXPECT_TRUE(tk().isShown(ed::Window));
        EXPECT_EQ(tk().caption(ed::Window), "Edit Entrant");
        // The texts without their fill spaces.
        EXPECT_EQ(box(ed::NameFirst), "J\u00f6rg");
        EXPECT_EQ(box(ed::NameLast), "M\u00fcller");
        EXPECT_EQ(box(ed::CarColor), "Gr\u00fcn");
        EXPECT_EQ(box(ed::IDCar), " 7");
        EXPECT_EQ(box(ed::LapEst), " 75.5");
        EXPECT_EQ(box(ed::ModCar), "Skoda");
        EXPECT_EQ(box(ed::SN1, 0), "-2");
        EXPECT_EQ(box(ed::SN1, 1), " 0");
        EXPECT_EQ(box(ed::SN1, 2), " 31");
        EXPECT_EQ(tk().control(ed::List1).index(), 1);
        EXPECT_EQ(tk().focusedControl(), ed::NameFirst.name);
    });
    run();
}

// A class the list does not hold (none chosen, or a class of a longer class file, such as an
// import with added classes made elsewhere) selects no row, and an edit that picks no class keeps
// it: an unchanged edit writes the same bytes. A class picked in the list is stored.
TEST(EditClassTest, ClassOutsideTheListSelectsNoRowAndIsKeptUnlessOneIsPicked) {
    for (int classIdx : {-1, 3, 20, 65}) {
        for (bool pick : {false, true}) {
            SCOPED_TRACE(testing::Message() << "ClassIdx " << classIdx << (pick ? ", row 1 picked" : ", unchanged"));
            AppHarness local;
            const std::string path = local.dir.file("EVENT.DAT");
            const zemlok::EntrantRecord ann = Entrant("Ann", "Lee", 5, classIdx, 2, 80.0f, "Mini", "Red", 12, 81.5f);
            testing_support::StartWithDataFile(local.backend, local.tk, local.state, path, {ann, Bob});
            // Start from a chosen class, so that the opening has to clear it.
            local.backend.then([&] { local.tk.control(ed::List1).setIndex(2); });
            testing_support::SelectRow(local.backend, local.tk, local.state, 0);
            ChooseEdit(local.backend);
            local.backend.then([&] { EXPECT_EQ(local.tk.control(ed::List1).index(), -1); });
            if (pick) ReplaceFields(local.backend, {{Field::Class, "1"}});
            local.backend.key(forms::KeyCode::Enter);
            local.backend.then([&] {
                zemlok::EntrantRecord expected = ann;
                if (pick) expected.ClassIdx = 1;
                EXPECT_EQ(testing_support::ReadFile(path), Encoded(expected) + Encoded(Bob));
                EXPECT_EQ(local.roster.Roster(1), expected);
                EXPECT_EQ(local.tk.control(mw::Classlbl).text(), pick ? "Modified       " : "");
            });
            local.runScript();
        }
    }
}

TEST_F(EditTest, SavingUnchangedKeepsTheRecordByteForByte) {
    start({Ann, Muller(), Bob});
    at([&] {
        const zemlok::MainList list(tk(), state());
        list.show({.sortLabel = zemlok::SortLabelChange::Shown, .sortCaption = "sorted by Name"});
    });
    testing_support::SelectRow(script(), tk(), state(), 1);
    ChooseEdit(script());
    script().key(forms::KeyCode::Enter);
    at([&] {
        // " 75.5" read back as plain seconds, fill spaces stored again as fill spaces, group
        // number and lap times carried along.
        EXPECT_EQ(fileBytes(), Encoded(Ann) + Encoded(Muller()) + Encoded(Bob));
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "J\u00f6rg M\u00fcller", "Bob Ray"}));
        EXPECT_EQ(tk().control(mw::NameList).index(), 1);
        EXPECT_EQ(tk().control(mw::Classlbl).text(), "Modified       ");
        EXPECT_FALSE(tk().control(mw::LabelSort).visible());
        EXPECT_FALSE(tk().isShown(ed::Window));
        ExpectDialogBoxesEmpty(tk());
    });
    run();
}

// The boxes hold the texts without their fill: End puts the caret after the last letter, and what
// is typed there is stored, not cut off behind 15 spaces. Leading spaces are the entrant's own and
// stay; an edit that changes nothing writes the same bytes, the fill stored again.
TEST_F(EditTest, WhatIsTypedAfterTheTextIsStoredAndLeadingSpacesStay) {
    const zemlok::EntrantRecord indented = Entrant(" Al", "  Orr", 3, 1, 2, 70.0f, " Mini", "  Red");
    const struct {
        const char* name;
        zemlok::EntrantRecord entrant;
        std::vector<std::string> boxes;  // NameFirst, NameLast, ModCar, CarColor as filled
        std::string appendFirst, appendLast;
        zemlok::EntrantRecord stored;
    } cases[] = {
        {"letters after the names", Ann, {"Ann", "Lee", "Mini", "Red"}, "a", "-Smith",
         Entrant("Anna", "Lee-Smith", 5, 0, 1, 80.0f, "Mini", "Red")},
        {"leading spaces, unchanged", indented, {" Al", "  Orr", " Mini", "  Red"}, "", "", indented},
        {"a full field stays cut", Entrant("Maximilian-Carl", "Lee", 5, 0, 1, 80.0f, "Mini", "Red"),
         {"Maximilian-Carl", "Lee", "Mini", "Red"}, "o", "",
         Entrant("Maximilian-Carl", "Lee", 5, 0, 1, 80.0f, "Mini", "Red")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness local;
        const std::string path = local.dir.file("EVENT.DAT");
        testing_support::StartWithDataFile(local.backend, local.tk, local.state, path, {Bob, c.entrant});
        testing_support::SelectRow(local.backend, local.tk, local.state, 1);
        ChooseEdit(local.backend);
        local.backend.then([&] {
            std::vector<std::string> boxes;
            for (const auto& id : {ed::NameFirst, ed::NameLast, ed::ModCar, ed::CarColor})
                boxes.push_back(local.tk.control(id).text());
            EXPECT_EQ(boxes, c.boxes);
        });
        local.backend.key(forms::KeyCode::End).type(c.appendFirst);
        local.backend.key(forms::KeyCode::Tab).key(forms::KeyCode::End).type(c.appendLast);
        local.backend.key(forms::KeyCode::Enter);
        local.backend.then([&] {
            EXPECT_EQ(testing_support::ReadFile(path), Encoded(Bob) + Encoded(c.stored));
        });
        local.runScript();
    }
}

TEST_F(EditTest, StoresTheChangedFieldsInPlace) {
    start({Ann, Muller(), Bob});
    testing_support::SelectRow(script(), tk(), state(), 1);
    ChooseEdit(script());
    ReplaceFields(script(), {{Field::NameFirst, "Hans-Joachim-Friedrich"},
                             {Field::Class, "2"},
                             {Field::LapEst, "1:15.5"},
                             {Field::IDCar, "14.5"},
                             {Field::SN2, "40000"}});
    script().key(forms::KeyCode::Enter);
    at([&] {
        zemlok::EntrantRecord expected = Muller();
        zemlok::StoreText(expected.NameFirst, "Hans-Joachim-Fr");
        expected.ClassIdx = 2;
        expected.LapEst = 75.5f;  // minutes and seconds, as the add reads them
        expected.IDCar = 14;     // a half goes to the even neighbour
        expected.SN[2] = 32767;  // kept within the 16-bit range
        EXPECT_EQ(fileBytes(), Encoded(Ann) + Encoded(expected) + Encoded(Bob));
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Hans-Joachim-Fr M\u00fcller", "Bob Ray"}));
        EXPECT_EQ(tk().control(mw::NameList).index(), 1);
        EXPECT_EQ(tk().control(mw::Classlbl).text(), "Open           ");
        EXPECT_EQ(tk().control(mw::EstLbl).text(), "01:15.500");
    });
    run();
}

TEST_F(EditTest, AddedEstimateIsShownAsSecondsAndKeptWhenSavedUnchanged) {
    start({Ann});
    testing_support::ChooseAdd(script());
    testing_support::TypeEntrant(script(), {.last = "Fox", .lapEst = "1:15.5", .car = "3"});
    script().key(forms::KeyCode::Enter);
    ChooseEdit(script());  // the new row is selected
    at([&] { EXPECT_EQ(box(ed::LapEst), " 75.5"); });
    script().key(forms::KeyCode::Enter);
    at([&] {
        const auto records = testing_support::ReadDataFile(data);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_FLOAT_EQ(records[1].LapEst, 75.5f);
        EXPECT_EQ(tk().control(mw::EstLbl).text(), "01:15.500");
    });
    run();
}

// The number boxes hold four characters between their brackets: a box without the focus shows
// the start of its text, so a negative number never reads as a positive one.
TEST_F(EditTest, BoxesWithoutTheFocusShowTheStartOfTheirNumbers) {
    zemlok::EntrantRecord negative = Entrant("Ann", "Lee", -1234, 0, 1, 80.0f, "Mini", "Red");
    negative.SN = {-1234, -5678, 12345};
    start({negative});
    testing_support::SelectRow(script(), tk(), state(), 0);
    ChooseEdit(script());
    // Screen rows 17 and 19: the car number and the shared numbers.
    at([&] {
        EXPECT_NE(h.line(17).find("Car Number  [-123]"), std::string::npos) << h.line(17);
        EXPECT_NE(h.line(19).find("[-123]  [-567]  [ 123]"), std::string::npos) << h.line(19);
    });
    // With the focus the caret stands at the end, and the end is in view; leaving shows the start.
    for (int i = 0; i < 6; ++i) script().key(forms::KeyCode::Tab);
    at([&] { EXPECT_NE(h.line(17).find("[1234]"), std::string::npos) << h.line(17); });
    script().key(forms::KeyCode::Tab);
    at([&] { EXPECT_NE(h.line(17).find("[-123]"), std::string::npos) << h.line(17); });
    script().alt('c');
    run();
}

TEST_F(EditTest, DoubleClickOnARowOpensTheEdit) {
    start({Ann, Bob});
    int bobRow = -1, bobCol = -1;
    // Find Bob's row on the screen and double-click it.
    script().check([&](const forms::CellScreen& screen) {
        for (int r = 0; r < forms::ScreenRows; ++r) {
            const auto col = screen.rowText(r).find("Bob Ray");
            if (col != std::string::npos) {
                bobRow = r;
                bobCol = static_cast<int>(col);
            }
        }
        ASSERT_GE(bobRow, 0);
    });
    at([&] {
        // The position is known only now: script the double click at the front of what follows.
        script().doubleClick(bobRow, bobCol);
        script().then([&] {
            EXPECT_TRUE(tk().isShown(ed::Window));
            EXPECT_EQ(tk().caption(ed::Window), "Edit Entrant");
            EXPECT_EQ(box(ed::NameLast), "Ray");
        });
    });
    run();
}

}  // namespace
