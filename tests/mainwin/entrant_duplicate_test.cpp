// The duplicate car number question of the add and the edit.
#include "entrant_scenario.h"
#include "screens/names.h"
#include "support/file_dialog_driver.h"

namespace ed = zemlok::screens::entrant_dialog;

namespace {

using namespace entrant_scenario;
using testing_support::ChooseAdd;
using testing_support::ChooseEdit;
using testing_support::Field;
using testing_support::ReplaceFields;
using testing_support::TypeEntrant;

// The screen is searched for this exact text, including the two spaces after the full stop.
const char* Question = "Duplicate Car Number.  Accept?";

// Ann and Bob share number 5 from the start. They come from the data file, which loads without
// asking, so a test can begin with two matches for one number.
const zemlok::EntrantRecord Ann = Entrant("Ann", "Lee", 5, 0, 1, 80.0f, "Mini", "Red");
const zemlok::EntrantRecord Bob = Entrant("Bob", "Ray", 5, 1, 2, 90.0f, "Golf", "Blue");
const zemlok::EntrantRecord Cyd = Entrant("Cyd", "Dee", 12, 2, 3, 70.0f, "Alfa", "Green");

// Both helpers queue a script step instead of checking at once, so each must be called at the
// point of the script where the screen is to be looked at.
class DuplicateTest : public Scenario {
protected:
    // Script step: the question is on the screen (and the dialog behind it is not active).
    void expectQuestion() {
        at([&] {
            EXPECT_TRUE(screenShows(Question));
            EXPECT_TRUE(screenShows("Problem Alert"));
        });
    }
    void expectNoQuestion() {
        at([&] { EXPECT_FALSE(screenShows(Question)); });
    }
};

TEST_F(DuplicateTest, YesStoresTheEntrant) {
    start({Cyd});
    ChooseAdd(script());
    TypeEntrant(script(), {.first = "Eve", .last = "Fox", .car = "12"});
    script().key(forms::KeyCode::Enter);
    expectQuestion();
    // The y key answers Yes, and the entrant must then be stored with the number 12 that Cyd
    // already has.
    script().type("y");
    at([&] {
        EXPECT_FALSE(screenShows(Question));
        const auto records = testing_support::ReadDataFile(data);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].IDCar, 12);
        EXPECT_EQ(rows(), (std::vector<std::string>{"Cyd Dee", "Eve Fox"}));
    });
    run();
}

TEST_F(DuplicateTest, NoShowsTheDialogAgainAsTypedAndStoresNothing) {
    start({Cyd});
    ChooseAdd(script());
    // Each box gets a different value, so a box that is emptied, or swapped with another when the
    // dialog comes back, is noticed.
    TypeEntrant(script(), {.first = "Eve", .last = "Fox", .classRow = 1, .lapEst = "1:05",
                           .model = "Lotus", .color = "Yellow", .car = "12",
                           .shared = {"21", "22", "23"}});
    script().key(forms::KeyCode::Enter);
    expectQuestion();
    // No is the default button.
    script().key(forms::KeyCode::Enter);
    at([&] {
        EXPECT_FALSE(screenShows(Question));
        EXPECT_TRUE(tk().isShown(ed::Window));
        // Being shown is not enough: the dialog must be the active window again, or the typing
        // below would not reach it.
        EXPECT_EQ(tk().activeWindow(), ed::Window);
        EXPECT_EQ(tk().caption(ed::Window), "Add Entrant");
        EXPECT_EQ(box(ed::NameFirst), "Eve");
        EXPECT_EQ(box(ed::NameLast), "Fox");
        EXPECT_EQ(tk().control(ed::List1).index(), 1);
        // The box must hold the text as typed, not the stored form of the time.
        EXPECT_EQ(box(ed::LapEst), "1:05");
        EXPECT_EQ(box(ed::ModCar), "Lotus");
        EXPECT_EQ(box(ed::CarColor), "Yellow");
        EXPECT_EQ(box(ed::IDCar), "12");
        EXPECT_EQ(box(ed::SN1, 0), "21");
        EXPECT_EQ(box(ed::SN1, 1), "22");
        EXPECT_EQ(box(ed::SN1, 2), "23");
        EXPECT_EQ(fileBytes(), Encoded(Cyd));
        EXPECT_EQ(roster().RosterCount(), 1);
        EXPECT_EQ(rows(), std::vector<std::string>{"Cyd Dee"});
    });
    // The second OK runs on its own: changing the number stores the entrant once, and the
    // first OK adds nothing after it.
    ReplaceFields(script(), {{Field::IDCar, "13"}});
    script().key(forms::KeyCode::Enter);
    expectNoQuestion();
    at([&] {
        EXPECT_FALSE(tk().isShown(ed::Window));
        const auto records = testing_support::ReadDataFile(data);
        // Two records, Cyd and one Eve, show that the two OKs together stored a single entrant.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].IDCar, 13);
        // "1:05" is 60 + 5 = 65 seconds.
        EXPECT_FLOAT_EQ(records[1].LapEst, 65.0f);
        EXPECT_EQ(roster().RosterCount(), 2);
        EXPECT_EQ(rows(), (std::vector<std::string>{"Cyd Dee", "Eve Fox"}));
    });
    run();
    // The file is read once more after the script has finished, to catch a record written late,
    // while the program ends.
    EXPECT_EQ(testing_support::ReadDataFile(data).size(), 2u);
}

TEST_F(DuplicateTest, NoThenCancelStoresNothing) {
    start({Cyd});
    ChooseAdd(script());
    TypeEntrant(script(), {.last = "Fox", .car = "12"});
    script().key(forms::KeyCode::Enter);
    script().type("n");
    // The No brings the dialog back, so Cancel still has to be chosen to leave it. Nothing may
    // reach the file or the roster on either step.
    script().alt('c');
    at([&] {
        EXPECT_FALSE(tk().isShown(ed::Window));
        EXPECT_EQ(fileBytes(), Encoded(Cyd));
        EXPECT_EQ(roster().RosterCount(), 1);
        EXPECT_EQ(box(ed::NameLast), "");
    });
    run();
}

TEST_F(DuplicateTest, AsksOnceForEachEarlierMatch) {
    // The two holders of number 5 have Cyd with number 12 between them, so the search must go on
    // past the first match and past an entrant that does not match.
    start({Ann, Cyd, Bob});
    ChooseAdd(script());
    TypeEntrant(script(), {.last = "Fox", .car = "5"});
    script().key(forms::KeyCode::Enter);
    expectQuestion();
    script().type("y");
    expectQuestion();
    script().type("y");
    at([&] {
        EXPECT_FALSE(screenShows(Question));
        EXPECT_EQ(testing_support::ReadDataFile(data).size(), 4u);
    });
    // A No to the second question still stores nothing.
    ChooseAdd(script());
    // By now Fox holds number 5 as well. The first Yes must not settle the matter: a No to a later
    // match still leaves the file at four records.
    TypeEntrant(script(), {.last = "Gil", .car = "5"});
    script().key(forms::KeyCode::Enter);
    script().type("y");
    expectQuestion();
    script().type("n");
    at([&] {
        EXPECT_TRUE(tk().isShown(ed::Window));
        EXPECT_EQ(testing_support::ReadDataFile(data).size(), 4u);
    });
    run();
}

// The question compares the number that OK stores (rounded, a half to the even neighbour, and
// kept within -32768..32767) with the stored numbers, in the add and in the edit: two entrants
// never end up with one car number unasked.
TEST(DuplicateCarNumber, ComparesTheNumberThatWillBeStored) {
    // One row gives the number already held, the text typed, whether the question must appear, and
    // the number that ends up in the file.
    struct Case {
        int held;         // the car number of the other entrant
        const char* typed;
        bool asks;
        int stored;
    };
    // "11.5" and "12.5" both round to the even 12, so both ask beside 12, while "12.5" beside 13
    // does not. "12.6" rounds to 13 and does not ask beside 12. "40000" is held at 32767, "12abc"
    // counts as its leading 12, and "-0.4" rounds to 0.
    const Case cases[] = {
        {12, "12.4", true, 12},        {12, "11.5", true, 12},    {12, "12.5", true, 12},
        {12, "12.6", false, 13},       {13, "12.5", false, 12},   {12, "12abc", true, 12},
        {32767, "40000", true, 32767}, {-32768, "-99999", true, -32768},
        {32766, "32766.5", true, 32766}, {0, "0.4", true, 0},  {0, "-0.4", true, 0},
    };
    for (bool edit : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(edit ? "edit " : "add ") + c.typed + " beside " + std::to_string(c.held));
            AppHarness h;
            const std::string data = h.dir.file("EVENT.DAT");
            const zemlok::EntrantRecord other = Entrant("Ann", "Lee", c.held, 0, 1, 80.0f, "Mini", "Red");
            // The edited entrant starts with number 7, which no case holds or types, so a question
            // can come only from the typed number meeting the other entrant's.
            const zemlok::EntrantRecord edited = Entrant("Bob", "Ray", 7, 1, 2, 90.0f, "Golf", "Blue");
            // The edit starts with two entrants and the add with one, so both end with two and the
            // entrant under test is records[1] either way.
            testing_support::StartWithDataFile(h.backend, h.tk, h.state, data,
                                               edit ? std::vector{other, edited} : std::vector{other});
            if (edit) {
                testing_support::SelectRow(h.backend, h.tk, h.state, 1);
                ChooseEdit(h.backend);
                ReplaceFields(h.backend, {{Field::IDCar, c.typed}});
            } else {
                ChooseAdd(h.backend);
                TypeEntrant(h.backend, {.last = "Fox", .car = c.typed});
            }
            h.backend.key(forms::KeyCode::Enter);
            // The check works in both directions: a missing question fails, and so does one too
            // many.
            h.backend.then([&] { EXPECT_EQ(testing_support::ScreenShowsText(h.screen(), Question), c.asks); });
            // The y is queued just for the cases that ask; otherwise the key would go to whatever
            // has the focus.
            if (c.asks) h.backend.type("y");
            h.backend.then([&] {
                const auto records = testing_support::ReadDataFile(data);
                ASSERT_EQ(records.size(), 2u);
                EXPECT_EQ(records[1].IDCar, c.stored);
            });
            h.runScript();
        }
    }
}

TEST_F(DuplicateTest, AnEmptyCarNumberMatchesCarNumberZero) {
    // Hal holds car number 0, the value stored for an empty box, so leaving the box empty must ask
    // too.
    start({Entrant("Hal", "Ivy", 0, 0, 0, 0, "", "")});
    ChooseAdd(script());
    TypeEntrant(script(), {.last = "Fox"});
    script().key(forms::KeyCode::Enter);
    expectQuestion();
    script().type("y");
    at([&] { EXPECT_EQ(testing_support::ReadDataFile(data).at(1).IDCar, 0); });
    run();
}

// The search has to leave out the entrant being edited; otherwise its own unchanged number 12
// would count as a duplicate on each edit.
TEST_F(DuplicateTest, EditKeepingItsOwnNumberAsksNothing) {
    start({Ann, Cyd});
    testing_support::SelectRow(script(), tk(), state(), 1);
    ChooseEdit(script());
    ReplaceFields(script(), {{Field::CarColor, "Black"}});
    script().key(forms::KeyCode::Enter);
    expectNoQuestion();
    at([&] {
        const auto records = testing_support::ReadDataFile(data);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].IDCar, 12);
        // The colour field is 10 bytes wide, so "Black" is stored with five fill spaces.
        EXPECT_EQ(zemlok::FieldBytes(records[1].CarColor), "Black     ");
    });
    run();
}

TEST_F(DuplicateTest, EditTakingAnotherEntrantsNumberAsks) {
    start({Ann, Cyd});
    testing_support::SelectRow(script(), tk(), state(), 1);
    ChooseEdit(script());
    ReplaceFields(script(), {{Field::IDCar, "5"}});
    script().key(forms::KeyCode::Enter);
    expectQuestion();
    script().type("n");
    at([&] {
        // After the No the dialog is still an edit, not an add; the later Yes must therefore
        // change record 2 and not append a third.
        EXPECT_EQ(tk().caption(ed::Window), "Edit Entrant");
        EXPECT_EQ(box(ed::IDCar), "5");
        EXPECT_EQ(fileBytes(), Encoded(Ann) + Encoded(Cyd));
    });
    // The earlier No is not remembered: a second OK with the same number 5 compares again and asks
    // again.
    script().key(forms::KeyCode::Enter);
    expectQuestion();
    script().type("y");
    at([&] { EXPECT_EQ(testing_support::ReadDataFile(data).at(1).IDCar, 5); });
    run();
}

}  // namespace
