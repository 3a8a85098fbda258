// List boxes: rows in the order added, selection by keys and mouse, scrolling, events.
#include <functional>
#include <string>
#include <vector>

#include "test_window.h"
#include "text/utf8.h"

namespace forms_test {
namespace {

using forms::KeyCode;

// "Items": screen rows 7 to 12, columns 4 to 19; four rows of entries on rows 8 to 11.
constexpr int ListTop = InnerRow0 + 4, ListLeft = InnerCol0 + 1, FirstRow = ListTop + 1;

// Tests queue keys, clicks and checks on the backend, and runScript() plays them in order. Calls
// on tk outside a then() take effect at once, before the script plays.
class ListBoxes : public ToolkitFixture {
protected:
    void fill(int n) {
        for (int i = 0; i < n; ++i) tk.listBox("Form", "Items").addItem("r" + std::to_string(i));
    }
    // Needs the focus on Name, where the window starts: the Tabs pass Code 0 and Code 1 and stop
    // on Items.
    void focusList() { backend.key(KeyCode::Tab).key(KeyCode::Tab).key(KeyCode::Tab); }
    // Cuts by code points, since the frame characters take several bytes in UTF-8 and would shift
    // a byte offset. The 14 cells are columns 5 to 18, between the frames at 4 and 19, so short
    // rows come back padded with blanks.
    std::string rowText(const forms::CellScreen& s, int i) {
        return text::EncodeUtf8(text::DecodeUtf8(s.rowText(FirstRow + i)).substr(ListLeft + 1, 14));
    }
};

TEST_F(ListBoxes, KeysMoveTheSelectionAndFireClickOnEachChange) {
    fill(8);
    recordAll();
    focusList();
    // With four rows in view a page key moves three: PgUp goes 7, 4, 1 and PgDn from 0 reaches 3.
    // The ends do not wrap, so Up on row 0 and Down on row 7 stay put.
    struct Step {
        KeyCode key;
        int index;
    } steps[] = {{KeyCode::Up, 0} /* nothing selected: the first row */, {KeyCode::Up, 0}, {KeyCode::Down, 1},
                 {KeyCode::End, 7}, {KeyCode::Down, 7}, {KeyCode::PgUp, 4}, {KeyCode::PgUp, 1},
                 {KeyCode::PgDn, 4}, {KeyCode::Home, 0}, {KeyCode::PgDn, 3}};
    for (const auto& s : steps) {
        backend.key(s.key);
        // Runs during runScript(), after this loop has ended, hence the copy of the step.
        backend.then([&, s] { EXPECT_EQ(tk.listBox("Form", "Items").index(), s.index); });
    }
    runScript();
    EXPECT_EQ(log.size(), 8u);  // the two moves that stayed put fired nothing
    for (const auto& e : log) EXPECT_EQ(e, "Items.Click");
}

// The counterpart of the first Up in the key test: Down without a selection must not skip to r1.
TEST_F(ListBoxes, DownWithNothingSelectedSelectsTheFirstRow) {
    fill(3);
    focusList();
    backend.key(KeyCode::Down);
    runScript();
    EXPECT_EQ(tk.listBox("Form", "Items").index(), 0);
    EXPECT_EQ(tk.listBox("Form", "Items").item(tk.listBox("Form", "Items").index()), "r0");
}

TEST_F(ListBoxes, ScrollsToKeepTheSelectionInViewAndShowsAThumb) {
    fill(8);
    focusList();
    backend.key(KeyCode::End);
    backend.check([&](const forms::CellScreen& s) {
        // End selects r7, and the view moves just far enough to show it on its last line: r4 to
        // r7.
        EXPECT_EQ(rowText(s, 0), "r4            ");
        EXPECT_EQ(rowText(s, 3), "r7            ");
        // The selected row in the focus colours, the thumb at the bottom of the right frame.
        EXPECT_EQ(s.rowBackgrounds(FirstRow + 3).substr(ListLeft + 1, 14), std::string(14, '1'));
        EXPECT_EQ(s.rowForegrounds(FirstRow + 3).substr(ListLeft + 1, 14), std::string(14, 'f'));
        EXPECT_EQ(s.at(FirstRow + 3, ListLeft + 15).ch, U'▓');
        EXPECT_EQ(s.at(FirstRow, ListLeft + 15).ch, U'║');  // the focused list's double frame
    });
    backend.key(KeyCode::Tab);  // without the focus: the selection inverted in the list's colours
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(s.at(FirstRow, ListLeft + 15).ch, U'│');  // a single frame again
        // The Tab changed neither the selection nor the scrolling, so r7 is still on the fourth
        // line. The line above it, r6, is checked as well to show that only the selected row is
        // inverted.
        EXPECT_EQ(s.rowBackgrounds(FirstRow + 3).substr(ListLeft + 1, 14), std::string(14, '0'));
        EXPECT_EQ(s.rowForegrounds(FirstRow + 3).substr(ListLeft + 1, 14), std::string(14, '7'));
        EXPECT_EQ(s.rowBackgrounds(FirstRow + 2).substr(ListLeft + 1, 14), std::string(14, '7'));
    });
    runScript();
}

TEST_F(ListBoxes, MouseSelectsFiresClickAndDoubleClick) {
    fill(8);
    recordAll();
    backend.click(FirstRow + 1, ListLeft + 3);
    backend.then([&] {
        EXPECT_EQ(tk.listBox("Form", "Items").index(), 1);
        EXPECT_EQ(tk.focusedControl(), "Items");  // a click gives the focus
    });
    // A double click yields both events: the first press selects r2 and fires Click, the second
    // fires DblClick.
    backend.doubleClick(FirstRow + 2, ListLeft + 3);
    backend.click(FirstRow + 6, ListLeft + 3);  // below the list: nothing
    // Here r2 is already selected. Unlike a key that leaves the selection where it is, a click on
    // the selected row still fires Click.
    backend.click(FirstRow + 2, ListLeft + 3).wait(600).click(FirstRow + 2, ListLeft + 3);  // two slow clicks
    runScript();
    EXPECT_EQ(joined(), "Items.Click Items.Click Items.DblClick Items.Click Items.Click");
}

// Quick presses on one row pair off: the second makes a double click, the third starts afresh as
// a click, the fourth makes the next double click.
TEST_F(ListBoxes, QuickClicksPairOffIntoDoubleClicks) {
    struct Case {
        int presses;
        const char* events;
    } cases[] = {
        {1, "Items.Click"},
        {2, "Items.Click Items.DblClick"},
        {3, "Items.Click Items.DblClick Items.Click"},
        {4, "Items.Click Items.DblClick Items.Click Items.DblClick"},
    };
    // Each count gets a fresh backend and toolkit, so a press left unpaired in one case cannot
    // pair with the first press of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        t.define(TestForm());
        for (int i = 0; i < 3; ++i) t.listBox("Form", "Items").addItem("r" + std::to_string(i));
        std::vector<std::string> seen;
        t.on("Form", "Items", forms::Event::Click, [&] { seen.push_back("Items.Click"); });
        t.on("Form", "Items", forms::Event::DblClick, [&] { seen.push_back("Items.DblClick"); });
        for (int i = 0; i < c.presses; ++i) b.press(FirstRow + 1, ListLeft + 3).release(FirstRow + 1, ListLeft + 3);
        testing_support::ExpectRunEnded(t.run("Form"), forms::InputEndedStatus, b);
        std::string events;
        for (const auto& e : seen) events += (events.empty() ? "" : " ") + e;
        EXPECT_EQ(events, c.events);
    }
}

// Clearing empties the list in one step: no row, no selection, the view back at the top.
TEST_F(ListBoxes, ClearEmptiesTheListAndItsView) {
    fill(8);
    recordAll();
    // The handle is taken before the run and used inside it: it refers to the window's list, not
    // to a copy of the rows.
    forms::ListBox items = tk.listBox("Form", "Items");
    focusList();
    backend.key(KeyCode::End);
    // End has scrolled the view to r4, so "new" can appear on the first line only if clearing also
    // resets the view. Left scrolled, the single row would lie above it.
    backend.then([&] {
        items.clear();
        EXPECT_EQ(items.count(), 0);
        EXPECT_EQ(items.index(), -1);
        items.addItem("new");
    });
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(rowText(s, 0), "new           "); });
    // Emptied again, the list must paint blanks over the cells where "new" stood.
    backend.then([&] { tk.listBox("Form", "Items").clear(); });
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(rowText(s, 0), "              "); });
    runScript();
    EXPECT_EQ(joined(), "Items.Click");  // the End key's; clearing fires nothing
}

// Replacing every row in one step leaves the list as the rule of a rebuild does, row by row:
// append each new row, then remove the first while old rows remain. The rows, the selection and
// the view (the rows in sight) are compared for lists of every length before and after.
TEST_F(ListBoxes, ReplacingTheRowsLeavesWhatAppendingAndRemovingOneByOneLeaves) {
    struct Seen {
        std::vector<std::string> items;
        int index;
        std::vector<std::string> shown;
        bool operator==(const Seen&) const = default;
    };
    const auto run = [&](int oldRows, int selected, int newRows, bool inOneStep) {
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        t.define(TestForm());
        forms::ListBox items = t.listBox("Form", "Items");
        for (int i = 0; i < oldRows; ++i) items.addItem("old" + std::to_string(i));
        items.setIndex(selected);
        std::vector<std::string> rows;
        for (int i = 0; i < newRows; ++i) rows.push_back("new" + std::to_string(i));
        if (inOneStep) {
            items.replaceItems(rows);
        } else {
            int old = items.count();
            for (const std::string& r : rows) {
                items.addItem(r);
                if (old > 0) {
                    items.removeItem(0);
                    --old;
                }
            }
            for (; old > 0; --old) items.removeItem(0);
        }
        Seen seen{{}, items.index(), {}};
        for (int i = 0; i < items.count(); ++i) seen.items.push_back(items.item(i));
        b.check([&](const forms::CellScreen& s) {
            for (int i = 0; i < 4; ++i) seen.shown.push_back(rowText(s, i));
        });
        testing_support::ExpectRunEnded(t.run("Form"), forms::InputEndedStatus, b);
        return seen;
    };
    for (int oldRows : {0, 1, 3, 8, 12})
        for (int selected : {-1, 0, 2, 7, 11})
            for (int newRows : {0, 1, 3, 4, 6, 8, 12}) {
                SCOPED_TRACE(testing::Message() << oldRows << " old rows, row " << selected << " selected, "
                                                << newRows << " new rows");
                EXPECT_EQ(run(oldRows, selected, newRows, true), run(oldRows, selected, newRows, false));
            }
}

TEST_F(ListBoxes, WheelScrollsTheViewOnly) {
    fill(8);
    tk.listBox("Form", "Items").setIndex(0);
    // The last argument is the direction, false for down. Two turns take the top row from 0 to 2,
    // one row each.
    backend.wheel(FirstRow, ListLeft + 3, false).wheel(FirstRow, ListLeft + 3, false);
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(rowText(s, 0), "r2            "); });
    // Ten more turns stop at the last full view, top row 4 (8 rows less the 4 in view), so r7
    // stays on the bottom line.
    for (int i = 0; i < 10; ++i) backend.wheel(FirstRow, ListLeft + 3, false);
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(rowText(s, 3), "r7            "); });
    // Turns beyond the end are not stored up: a single turn back goes straight from top row 4 to
    // 3.
    backend.wheel(FirstRow, ListLeft + 3, true);
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(rowText(s, 0), "r3            "); });
    runScript();
    // Row 0 has left the view, yet it is still the selected one.
    EXPECT_EQ(tk.listBox("Form", "Items").index(), 0);
}

TEST_F(ListBoxes, ProgramSelectionFiresNothingAndScrollsIntoView) {
    fill(8);
    recordAll();
    tk.listBox("Form", "Items").setIndex(6);
    EXPECT_EQ(tk.listBox("Form", "Items").index(), 6);
    tk.listBox("Form", "Items").setIndex(8);  // out of range: no selection
    EXPECT_EQ(tk.listBox("Form", "Items").index(), -1);
    tk.listBox("Form", "Items").setIndex(6);
    // The view scrolls only as far as needed: r3 to r6, with the selected row on the bottom line.
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(rowText(s, 3), "r6            "); });
    runScript();
    EXPECT_TRUE(log.empty());
}

// The selection belongs to the row, not to its number: r2 starts out selected among r0 to r3, and
// the index follows it. Removing row 0 gives 1. Inserting at 0 or at 2 gives 3, since a row
// inserted at the selected position goes in front of it.
TEST_F(ListBoxes, AddAndRemoveKeepTheSelectionOnItsRow) {
    struct Case {
        const char* name;
        std::function<void(forms::Toolkit&)> change;
        int index;
        const char* selected;
    } cases[] = {
        {"remove the selected row", [](auto& t) { t.listBox("Form", "Items").removeItem(2); }, -1, ""},
        {"remove a row above", [](auto& t) { t.listBox("Form", "Items").removeItem(0); }, 1, "r2"},
        {"remove a row below", [](auto& t) { t.listBox("Form", "Items").removeItem(3); }, 2, "r2"},
        {"insert at the selected row", [](auto& t) { t.listBox("Form", "Items").addItem("new", 2); }, 3, "r2"},
        {"insert above", [](auto& t) { t.listBox("Form", "Items").addItem("new", 0); }, 3, "r2"},
        {"insert below", [](auto& t) { t.listBox("Form", "Items").addItem("new", 3); }, 2, "r2"},
        {"append", [](auto& t) { t.listBox("Form", "Items").addItem("new"); }, 2, "r2"},
        {"remove out of range", [](auto& t) { t.listBox("Form", "Items").removeItem(9); }, 2, "r2"},
    };
    for (auto& c : cases) {
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        t.define(TestForm());
        for (int i = 0; i < 4; ++i) t.listBox("Form", "Items").addItem("r" + std::to_string(i));
        t.listBox("Form", "Items").setIndex(2);
        c.change(t);
        EXPECT_EQ(t.listBox("Form", "Items").index(), c.index) << c.name;
        // When the selected row was removed, c.index is -1, and item() answers that with an empty
        // string instead of failing.
        EXPECT_EQ(t.listBox("Form", "Items").item(c.index), c.selected) << c.name;
    }
    tk.listBox("Form", "Items").addItem("b");
    tk.listBox("Form", "Items").addItem("a", 0);
    tk.listBox("Form", "Items").addItem("c", 5);  // past the end: appended
    // Stops the test on a wrong count, as the rows read below would then mean little.
    ASSERT_EQ(tk.listBox("Form", "Items").count(), 3);
    EXPECT_EQ(tk.listBox("Form", "Items").item(0), "a");
    EXPECT_EQ(tk.listBox("Form", "Items").item(1), "b");
    EXPECT_EQ(tk.listBox("Form", "Items").item(2), "c");
    // Three rows end at index 2, so 3 is the first position past the end.
    EXPECT_EQ(tk.listBox("Form", "Items").item(3), "");
}

}  // namespace
}  // namespace forms_test
