// Drive, directory and file lists on a directory source held in memory.
#include <functional>

#include "test_window.h"
#include "text/utf8.h"

namespace forms_test {
namespace {

using forms::CellScreen;
using forms::Event;
using forms::KeyCode;

// Screen places of the lists in "Form".
constexpr int DriveRow = InnerRow0 + 4, DriveCol = InnerCol0 + 20;
// The last 1 in each sum steps from the list's corner to its first text cell.
constexpr int DirFirstRow = InnerRow0 + 6 + 1, DirTextCol = InnerCol0 + 20 + 1;
constexpr int FileFirstRow = InnerRow0 + 4 + 1, FileTextCol = InnerCol0 + 40 + 1;

// Takes the row interface that directory, file and drive lists share, so one helper reads all
// three. Rows come in list order, which lets the tests check sorting as well as content.
std::vector<std::string> Items(const forms::ListRows& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i));
    return out;
}

// Decodes before cutting, since columns count characters and not bytes. A column beyond the end of
// the row throws out_of_range, while a count that runs past the end is cut short.
std::u32string Cells(const CellScreen& s, int row, int col, int n) {
    return text::DecodeUtf8(s.rowText(row)).substr(static_cast<std::size_t>(col), static_cast<std::size_t>(n));
}

// Starts each test with "Form" loaded and its events recorded in log. A test that changes dirs in
// its body does so after the lists have read it, so the change shows when a list reads again: on a
// new path, a refresh or a drop-down.
class DirectoryLists : public ToolkitFixture {
protected:
    // The lists read the machine when their window loads.
    DirectoryLists() {
        recordAll();
        tk.load("Form");
    }
    // Queues the Tabs without pressing them; they take effect when the script runs. From the
    // form's starting focus, 4 reach Drive1 and 5 reach Dir1.
    void focus(int tabs) {
        for (int i = 0; i < tabs; ++i) backend.key(KeyCode::Tab);
    }
};

using Names = std::vector<std::string>;

TEST_F(DirectoryLists, StartOnTheCurrentDirectory) {
    EXPECT_EQ(tk.driveList("Form", "Drive1").drive(), "/");
    EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg");
    // Rows hold full paths: the directories from the root down to the current one, then its
    // subdirectories. With /home/reg current, its own row is therefore index 2, after "/" and
    // "/home".
    EXPECT_EQ(Items(tk.dirList("Form", "Dir1")), (Names{"/", "/home", "/home/reg", "/home/reg/Archive", "/home/reg/events"}));
    EXPECT_EQ(tk.dirList("Form", "Dir1").index(), 2);
    EXPECT_EQ(tk.fileList("Form", "File1").path(), "/home/reg");
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"Class.txt", "locked.dat", "roster.dat"}));
    EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "");
    EXPECT_EQ(Items(tk.driveList("Form", "Drive1")), (Names{"/", "/mnt/usb"}));
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(Cells(s, DriveRow, DriveCol, 12), U"[/        ▼]");
        // On screen a row shows just the last part of its path, indented one cell per level:
        // /home/reg/Archive is three levels down and gets three spaces.
        EXPECT_EQ(Cells(s, DirFirstRow + 0, DirTextCol, 16), U"/               ");
        EXPECT_EQ(Cells(s, DirFirstRow + 1, DirTextCol, 16), U" home           ");
        EXPECT_EQ(Cells(s, DirFirstRow + 2, DirTextCol, 16), U"  reg           ");
        EXPECT_EQ(Cells(s, DirFirstRow + 3, DirTextCol, 16), U"   Archive      ");
        EXPECT_EQ(Cells(s, DirFirstRow + 4, DirTextCol, 16), U"   events       ");
        // The directory's own row stands out (inverted) while the list has no focus.
        EXPECT_EQ(s.rowBackgrounds(DirFirstRow + 2).substr(DirTextCol, 16), std::string(16, '0'));
        EXPECT_EQ(Cells(s, FileFirstRow, FileTextCol, 16), U"Class.txt       ");
    });
    runScript();
}

TEST_F(DirectoryLists, FileFilterSwitchesAndPatterns) {
    // Each case changes the definition of File1 rather than the running list. As defined, hidden
    // and system are off, which is why clearing normal, readOnly and archive leaves an empty list.
    // Patterns are separated by semicolons and ignore case, so "*.TXT" finds Class.txt.
    struct Case {
        const char* name;
        std::function<void(forms::ControlDef&)> set;
        Names expected;
    } cases[] = {
        {"as defined", [](auto&) {}, {"Class.txt", "locked.dat", "roster.dat"}},
        {"hidden on", [](auto& c) { c.hidden = true; }, {".profile", "Class.txt", "locked.dat", "roster.dat"}},
        {"system on", [](auto& c) { c.system = true; }, {"Class.txt", "fifo", "locked.dat", "roster.dat"}},
        {"read-only only", [](auto& c) { c.normal = false; }, {"locked.dat"}},
        {"nothing on", [](auto& c) { c.normal = c.readOnly = c.archive = false; }, {}},
        {"hidden only", [](auto& c) { c.normal = c.readOnly = false; c.hidden = true; }, {".profile"}},
        {"one pattern", [](auto& c) { c.pattern = "*.dat"; }, {"locked.dat", "roster.dat"}},
        {"two patterns, any case", [](auto& c) { c.pattern = "*.TXT;R*"; }, {"Class.txt", "roster.dat"}},
    };
    for (auto& c : cases) {
        // The fixture's form is already loaded with the unchanged definition, so each case needs a
        // toolkit of its own. The directory source is shared, as the cases only read it.
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        forms::WindowDef w = TestForm();
        // The switch has to be set before define and load, because the list is filled when the
        // window loads.
        for (auto& control : w.controls)
            if (control.name == "File1") c.set(control);
        t.define(w);
        t.load("Form");
        Names got;
        for (int i = 0; i < t.fileList("Form", "File1").count(); ++i) got.push_back(t.fileList("Form", "File1").item(i));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// Both lists list names beginning with a letter beyond ASCII after the ASCII ones.
TEST_F(DirectoryLists, NamesBeyondAsciiAreListedAfterTheAsciiLetters) {
    dirs.addDir("/home/reg/club", {File("\u00c4rger.dat"), File("1.dat"), File("zoo.dat"), File("Apfel.dat"),
                                   Dir("\u00d6sterreich"), Dir("2024"), Dir("Wien")});
    dirs.addDir("/home/reg/club/\u00d6sterreich");
    dirs.addDir("/home/reg/club/2024");
    dirs.addDir("/home/reg/club/Wien");
    tk.fileList("Form", "File1").setPath("/home/reg/club");
    // A dictionary order would put the umlaut next to Apfel; here it follows zoo.dat. The
    // directory list below applies the same rule to its subdirectories, after the rows of the path
    // itself.
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"1.dat", "Apfel.dat", "zoo.dat", "\u00c4rger.dat"}));
    tk.dirList("Form", "Dir1").setPath("/home/reg/club");
    EXPECT_EQ(Items(tk.dirList("Form", "Dir1")), (Names{"/", "/home", "/home/reg", "/home/reg/club", "/home/reg/club/2024",
                                        "/home/reg/club/Wien", "/home/reg/club/\u00d6sterreich"}));
}

TEST_F(DirectoryLists, SettingThePathFiresChangeOnlyWhenItDiffers) {
    // The trailing slash is dropped from the stored path. That is why the next call, without the
    // slash, names the same directory and fires nothing.
    tk.dirList("Form", "Dir1").setPath("/home/reg/events/");
    EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg/events");
    EXPECT_EQ(Items(tk.dirList("Form", "Dir1")), (Names{"/", "/home", "/home/reg", "/home/reg/events"}));
    tk.dirList("Form", "Dir1").setPath("/home/reg/events");
    tk.dirList("Form", "Dir1").setPath("..");  // relative to the list's directory
    EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg");
    tk.dirList("Form", "Dir1").setPath("/");
    // At the root the path part is a single row, so the index is 0 and the rest are
    // subdirectories.
    EXPECT_EQ(Items(tk.dirList("Form", "Dir1")), (Names{"/", "/home", "/mnt", "/tmp"}));
    EXPECT_EQ(tk.dirList("Form", "Dir1").index(), 0);
    // Four paths were set and three differed from the one before: to events, back up to reg, and
    // to the root.
    EXPECT_EQ(joined(), "Dir1.Change Dir1.Change Dir1.Change");
}

TEST_F(DirectoryLists, UnreadableDirectoryIsReportedAndTheListStaysAsItWas) {
    dirs.unreadable.insert("/mnt/usb");
    // Queued before setPath, since a failing path opens a message box that holds the call until a
    // key answers it. An unreadable directory and a missing one give different messages.
    backend.check([&](const CellScreen& s) { EXPECT_TRUE(Shows(s, "Disk not ready")); });
    backend.key(KeyCode::Enter);
    tk.dirList("Form", "Dir1").setPath("/mnt/usb");
    backend.check([&](const CellScreen& s) { EXPECT_TRUE(Shows(s, "Path not found")); });
    backend.key(KeyCode::Enter);
    tk.fileList("Form", "File1").setPath("/nowhere");
    EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg");
    // Three rows for the path and two subdirectories, as before the failed call.
    EXPECT_EQ(tk.dirList("Form", "Dir1").count(), 5);
    EXPECT_EQ(tk.fileList("Form", "File1").path(), "/home/reg");
    EXPECT_EQ(tk.fileList("Form", "File1").count(), 3);
    EXPECT_TRUE(log.empty());
}

TEST_F(DirectoryLists, DirectoryListByKeysAndMouse) {
    focus(5);  // Dir1
    backend.key(KeyCode::Up);  // the highlight moves, the directory stays
    backend.then([&] {
        EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg");
        // The highlighted row and the open directory are separate: Up moves the index from 2 to 1
        // and leaves path alone until Enter or a double click.
        EXPECT_EQ(tk.dirList("Form", "Dir1").index(), 1);
    });
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(s.rowBackgrounds(DirFirstRow + 1).substr(DirTextCol, 16), std::string(16, '1'));  // highlight
        EXPECT_EQ(s.rowBackgrounds(DirFirstRow + 2).substr(DirTextCol, 16), std::string(16, '0'));  // directory
    });
    backend.key(KeyCode::Enter);  // opens /home
    backend.then([&] { EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home"); });
    // Under /home the rows are "/", "/home" and "/home/reg", so End lands on reg.
    backend.key(KeyCode::End).key(KeyCode::Enter);  // its last subdirectory: reg
    backend.then([&] { EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg"); });
    // Rows count from 0: "/", home, reg, Archive, events. Row 4 is therefore events, and column 4
    // lies inside its name, which is indented by three.
    backend.click(DirFirstRow + 4, DirTextCol + 4);  // one click only highlights
    backend.then([&] { EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg"); });
    backend.doubleClick(DirFirstRow + 4, DirTextCol + 4);  // "events"
    runScript();
    EXPECT_EQ(tk.dirList("Form", "Dir1").path(), "/home/reg/events");
    // One Change per directory opened: Enter on /home, Enter on reg, and the double click on
    // events. Moving the highlight by key or click adds none.
    EXPECT_EQ(joined(), "Dir1.Change Dir1.Change Dir1.Change");
}

TEST_F(DirectoryLists, DirectoryChangeHandlerCanMoveTheFileList) {
    // The handler runs inside setPath of the directory list, so the file list has already moved
    // when that call returns; no script has to run in between.
    tk.on("Form", "Dir1", Event::Change, [&] { tk.fileList("Form", "File1").setPath(tk.dirList("Form", "Dir1").path()); });
    // A relative name is resolved against the list's own directory, here /home/reg.
    tk.dirList("Form", "Dir1").setPath("events");
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"autumn.dat", "notes.txt", "spring.dat"}));
    EXPECT_EQ(tk.fileList("Form", "File1").path(), "/home/reg/events");
}

TEST_F(DirectoryLists, FileListSelectionByMouseAndKeys) {
    backend.click(FileFirstRow + 1, FileTextCol + 2);
    backend.then([&] { EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "locked.dat"); });
    backend.key(KeyCode::Down);
    backend.then([&] { EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "roster.dat"); });
    backend.doubleClick(FileFirstRow, FileTextCol + 2);
    backend.click(FileFirstRow + 4, FileTextCol + 2);  // an empty row: nothing
    runScript();
    EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "Class.txt");
    // The first click, the Down key and the double click each give a Click, the double click adds
    // DblClick, and the empty row gives nothing. Selecting by key thus counts as a Click too.
    EXPECT_EQ(joined(), "File1.Click File1.Click File1.Click File1.DblClick");
    // A new path lists the new directory with nothing selected, and fires nothing.
    log.clear();
    tk.fileList("Form", "File1").setPath("/home/reg/events");
    EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "");
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"autumn.dat", "notes.txt", "spring.dat"}));
    // Selecting from the program changes fileName but fires no Click, unlike the same choice made
    // by key or mouse.
    tk.fileList("Form", "File1").setIndex(2);
    EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "spring.dat");
    EXPECT_TRUE(log.empty());
}

TEST_F(DirectoryLists, RefreshListsNewFilesAndKeepsTheSelection) {
    tk.fileList("Form", "File1").setPath("/home/reg/events");
    tk.fileList("Form", "File1").setIndex(2);  // spring.dat
    log.clear();
    // Puts the file straight into the source in memory. The list does not notice until refresh
    // reads the directory again and sorts the new name in first.
    dirs.dirs["/home/reg/events"].push_back(File("aaa.dat"));
    tk.fileList("Form", "File1").refresh();
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"aaa.dat", "autumn.dat", "notes.txt", "spring.dat"}));
    // The selection is kept by name, not by row: spring.dat moves from index 2 to 3, and keeping
    // the index would have selected notes.txt.
    EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "spring.dat");
    // The selected file gone: nothing is selected.
    auto& entries = dirs.dirs["/home/reg/events"];
    std::erase_if(entries, [](const forms::DirEntry& e) { return e.name == "spring.dat"; });
    tk.fileList("Form", "File1").refresh();
    EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "");
    // An unreadable directory leaves the list as it was, without a message.
    dirs.unreadable.insert("/home/reg/events");
    // No key is queued here, so a message box would find no input and throw; the call returning
    // normally shows that none was opened.
    tk.fileList("Form", "File1").refresh();
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"aaa.dat", "autumn.dat", "notes.txt"}));
    EXPECT_TRUE(log.empty());
}

// A pattern set while the program runs lists the directory again by it, keeping the selected
// file only while it still matches; no event fires.
TEST_F(DirectoryLists, APatternSetLaterListsTheDirectoryAgain) {
    tk.fileList("Form", "File1").setPath("/home/reg/events");
    tk.fileList("Form", "File1").setIndex(2);  // spring.dat
    log.clear();
    EXPECT_EQ(tk.fileList("Form", "File1").pattern(), "*.*");
    tk.fileList("Form", "File1").setPattern("*.txt;*.DAT");
    EXPECT_EQ(tk.fileList("Form", "File1").pattern(), "*.txt;*.DAT");
    // The rows stay in name order across both patterns: notes.txt matches the first one but still
    // stands between the two .dat files.
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"autumn.dat", "notes.txt", "spring.dat"}));
    EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "spring.dat");
    tk.fileList("Form", "File1").setPattern("*.txt");
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"notes.txt"}));
    // The selected spring.dat no longer matches, so the selection is dropped instead of passing to
    // the remaining file.
    EXPECT_EQ(tk.fileList("Form", "File1").fileName(), "");
    tk.fileList("Form", "File1").setPattern("*.*");
    EXPECT_EQ(Items(tk.fileList("Form", "File1")), (Names{"autumn.dat", "notes.txt", "spring.dat"}));
    EXPECT_TRUE(log.empty());
}

TEST_F(DirectoryLists, DriveListByKeys) {
    focus(4);  // Drive1
    // A closed drive list takes the next drive on an arrow key and fires Change immediately; an
    // open one moves its highlight and waits for Enter.
    backend.key(KeyCode::Down);  // at once to the next drive
    backend.then([&] { EXPECT_EQ(tk.driveList("Form", "Drive1").drive(), "/mnt/usb"); });
    backend.key(KeyCode::Down);  // already the last
    backend.key(KeyCode::F4);
    backend.check([&](const CellScreen& s) {
        // The dropped box starts on the row below the selector: frame at +1, "/" at +2 and
        // "/mnt/usb" at +3, with the current drive highlighted.
        EXPECT_EQ(Cells(s, DriveRow + 1, DriveCol, 12), U"╔══════════╗");
        EXPECT_EQ(Cells(s, DriveRow + 2, DriveCol, 12), U"║/         ║");
        EXPECT_EQ(Cells(s, DriveRow + 3, DriveCol, 12), U"║/mnt/usb  ║");
        EXPECT_EQ(s.rowBackgrounds(DriveRow + 3).substr(DriveCol + 1, 10), std::string(10, '1'));
    });
    // Up highlights "/", but Esc discards that choice, so the drive stays /mnt/usb and no event is
    // added.
    backend.key(KeyCode::Up).key(KeyCode::Esc);  // closed without a change
    backend.check([&](const CellScreen& s) { EXPECT_FALSE(Shows(s, "│/mnt/usb  │")); });
    backend.then([&] { EXPECT_EQ(tk.driveList("Form", "Drive1").drive(), "/mnt/usb"); });
    backend.key(KeyCode::Enter).key(KeyCode::Up).key(KeyCode::Enter);  // Enter drops down too
    backend.then([&] { EXPECT_EQ(tk.driveList("Form", "Drive1").drive(), "/"); });
    backend.key(KeyCode::Down, false);
    runScript();
    // The changes are the first Down to /mnt/usb, Enter on "/" in the dropped list, and the last
    // Down. The Down on the last drive and the Esc leave no trace.
    EXPECT_EQ(joined(), "Drive1.Change Drive1.Change Drive1.Change");
}

TEST_F(DirectoryLists, DriveListByMouseAndProgram) {
    // A click on the selector gives it the focus and drops its list in one step, which is why the
    // following click can pick a row.
    backend.click(DriveRow, DriveCol + 3);
    backend.then([&] { EXPECT_EQ(tk.focusedControl(), "Drive1"); });
    backend.click(DriveRow + 3, DriveCol + 3);  // "/mnt/usb" in the dropped list
    backend.click(DriveRow, DriveCol + 3).click(20, 70);  // dropped, then closed by a click elsewhere
    backend.check([&](const CellScreen& s) { EXPECT_FALSE(Shows(s, "│/         │")); });
    runScript();
    EXPECT_EQ(tk.driveList("Form", "Drive1").drive(), "/mnt/usb");
    tk.driveList("Form", "Drive1").setDrive("/mnt/usb");  // the same: no change
    tk.driveList("Form", "Drive1").setDrive("/");
    // One Change comes from the click on "/mnt/usb" and one from setDrive("/"). Setting a
    // different drive from the program fires the event just as a user's choice does.
    EXPECT_EQ(joined(), "Drive1.Change Drive1.Change");
}

TEST_F(DirectoryLists, TheFocusedDriveListShowsItsDriveInTheFocusColours) {
    // Reads the selector's 12 cells as colour digits: backgrounds when bg is true, otherwise
    // foregrounds.
    const auto drive = [](const CellScreen& s, bool bg) {
        const std::string row = bg ? s.rowBackgrounds(DriveRow) : s.rowForegrounds(DriveRow);
        return row.substr(DriveCol, 12);
    };
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(drive(s, true), std::string(12, '7'));
        EXPECT_EQ(drive(s, false), std::string(12, '0'));
    });
    // Queued between the two checks, so the first sees the selector without the focus and the
    // second with it.
    focus(4);
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(Cells(s, DriveRow, DriveCol, 12), U"[/        ▼]");
        // The two literals join into 12 digits: one bracket, nine cells for the drive in the focus
        // colour, then the arrow and the closing bracket.
        EXPECT_EQ(drive(s, true), "7111111111" "77");  // the brackets and the arrow keep theirs
        EXPECT_EQ(drive(s, false), "0fffffffff" "00");
    });
    runScript();
}

// Sticks mounted under one folder differ only at the end of their names: the dropped list is as
// wide as the longest drive (moved left when it would pass the screen's edge), and a click
// beyond the selector's own width chooses the drive on that row.
TEST_F(DirectoryLists, DroppedDrivesShowTheirWholeNames) {
    // 11 characters of folder and 55 of name make 66, which together with the frame is too wide to
    // start at the selector's own column.
    const std::string longName = "/media/reg/" + std::string(55, 'x');
    // The form has already loaded with the old drives; F4 shows the new ones because dropping the
    // list reads the drives again.
    dirs.driveList = {"/", "/media/reg/EVENTS-2024", "/media/reg/EVENTS-2025"};
    for (const std::string& d : dirs.driveList) dirs.addDir(d);
    dirs.addDir(longName);
    focus(4);
    backend.key(KeyCode::F4);
    backend.check([&](const CellScreen& s) {
        // The longest drive has 22 characters, so the frame makes the box 24 wide, twice the width
        // of the selector.
        EXPECT_EQ(Cells(s, DriveRow + 1, DriveCol, 24), U"╔══════════════════════╗");
        EXPECT_EQ(Cells(s, DriveRow + 3, DriveCol, 24), U"║/media/reg/EVENTS-2024║");
        EXPECT_EQ(Cells(s, DriveRow + 4, DriveCol, 24), U"║/media/reg/EVENTS-2025║");
    });
    // Column 20 lies beyond the selector's 12 cells but within the dropped box, on the row of the
    // third drive.
    backend.click(DriveRow + 4, DriveCol + 20);
    backend.then([&] {
        EXPECT_EQ(tk.driveList("Form", "Drive1").drive(), "/media/reg/EVENTS-2025");
        dirs.driveList.push_back(longName);
    });
    backend.key(KeyCode::F4);
    backend.check([&](const CellScreen& s) {
        // 66 characters and the frame: the box ends in the screen's last column.
        const int left = forms::ScreenCols - 68;
        // With 80 columns the left edge comes to 12. The long drive is fourth in the list, hence
        // the row at +5 below the top frame and three others.
        EXPECT_EQ(Cells(s, DriveRow + 5, left, 68), U"║" + text::DecodeUtf8(longName) + U"║");
    });
    backend.key(KeyCode::Esc);
    runScript();
}

TEST_F(DirectoryLists, UnreadableDriveIsReportedAndNotTaken) {
    dirs.unreadable.insert("/mnt/usb");
    focus(4);
    // The drive is read before it is taken: the failed read opens a message, and once that is
    // answered the old drive is still selected and no Change has fired.
    backend.key(KeyCode::Down);
    backend.check([&](const CellScreen& s) { EXPECT_TRUE(Shows(s, "Disk not ready")); });
    backend.key(KeyCode::Enter);
    backend.then([&] { EXPECT_EQ(tk.activeWindow(), "Form"); });
    runScript();
    EXPECT_EQ(tk.driveList("Form", "Drive1").drive(), "/");
    EXPECT_TRUE(log.empty());
}

// A list of one kind reached as another fails where it is resolved: a file list takes no rows
// of the program's, a list box has no path, a directory list neither a drive nor a file name.
TEST_F(DirectoryLists, ListKindsRefuseTheWrongOperations) {
    // The lookup itself throws, before any operation on the list is tried, so a wrong kind cannot
    // be reached by accident.
    EXPECT_THROW(tk.listBox("Form", "File1"), forms::WrongKind);
    EXPECT_THROW(tk.dirList("Form", "Items"), forms::WrongKind);
    EXPECT_THROW(tk.fileList("Form", "Items"), forms::WrongKind);
    EXPECT_THROW(tk.driveList("Form", "Dir1"), forms::WrongKind);
    EXPECT_THROW(tk.fileList("Form", "Dir1"), forms::WrongKind);
    // The general template lookup checks the kind in the same way as the named accessors.
    EXPECT_THROW(tk.control<forms::FileList>("Form", "Drive1"), forms::WrongKind);
}

}  // namespace
}  // namespace forms_test
