// Browsing in the file dialog: the name box following the lists, the modes' treatment of typing,
// the drives, Cancel, the double click, and which entries the lists show.
#include "file_scenario.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <set>

#include "entrants/class_table.h"
#include "mainwin/program.h"
#include "platform/machine_files.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;
namespace fd = zemlok::screens::file_dialog;

namespace {

using namespace file_scenario;
using testing_support::ChooseDirectory;
using testing_support::ClickCancel;
using testing_support::ClickFile;
using testing_support::ClickOK;
using testing_support::ChooseNew;
using testing_support::ChooseOpen;
using testing_support::ChooseSaveAs;
using testing_support::PhasedScript;
using testing_support::ReadFile;
using testing_support::ReplaceNameBoxText;
using testing_support::TypeIntoNameBox;
using testing_support::WriteDataFile;
using testing_support::WriteFile;

// A made-up machine: three drives, the last of which cannot be read.
class FakeDirectories : public forms::DirectorySource {
public:
    // The order matters to the tests: Down in the drive list goes from / to /mnt/usb and then to
    // /mnt/cd.
    std::vector<std::string> drives() override { return {"/", "/mnt/usb", "/mnt/cd"}; }
    // Takes the longest mount point that is the path itself or a parent of it, with / as the
    // fallback. The added slash makes whole names match: /mnt/usb/events lies on /mnt/usb, but
    // /mnt/usbx would lie on /.
    std::string driveOf(const std::string& path) override {
        std::string best = "/";
        for (const std::string& d : drives())
            if (d != "/" && (path == d || path.rfind(d + "/", 0) == 0) && d.size() > best.size()) best = d;
        return best;
    }
    std::string currentDirectory() override { return current; }
    // Throws for /mnt/cd, although /mnt lists it, and for a path the tree does not hold. A test
    // looks for the first error's text on the screen.
    std::vector<forms::DirEntry> list(const std::string& dir) override {
        if (dir == "/mnt/cd") throw forms::DirectoryError("Disk not ready");
        auto it = tree.find(dir);
        if (it == tree.end()) throw forms::DirectoryError("Path not found");
        return it->second;
    }

    std::string current = "/home/ann/club";
    // Maps a directory to its entries, where true marks a subdirectory. A subdirectory needs a key
    // of its own here to be browsed into; /mnt/cd has none because list() throws before the
    // lookup.
    std::map<std::string, std::vector<forms::DirEntry>> tree{
        {"/", {{"home", true}, {"mnt", true}, {"BOOT.DAT"}}},
        {"/home", {{"ann", true}}},
        {"/home/ann", {{"club", true}}},
        {"/home/ann/club", {{"ROSTER.DAT"}, {"notes.txt"}, {"old", true}}},
        {"/home/ann/club/old", {{"2023.DAT"}}},
        {"/mnt", {{"usb", true}, {"cd", true}}},
        {"/mnt/usb", {{"events", true}, {"USB.DAT"}}},
        {"/mnt/usb/events", {{"SPRING.DAT"}}},
    };
};

// The program on a made-up machine; nothing may be opened or written in it.
class FakeMachine : public ::testing::Test {
protected:
    // Class.txt is written before the program is installed, so that it is there whenever the
    // program first reads the folder.
    FakeMachine() : tk(backend, dirs), phases(backend) {
        WriteFile(folder.file("Class.txt"), testing_support::DefaultClasses);
        zemlok::InstallProgram(tk, state);
    }
    // Just queues the phase; nothing happens before run(). The checks in a phase see the outcome
    // of the input sent by the phase before it.
    void then(std::function<void()> phase) { phases.then(std::move(phase)); }
    // Call it last in the test body, while the locals that the phases captured by reference still
    // exist.
    void run() {
        phases.start();
        testing_support::RunScriptToEnd(tk, backend);
    }
    std::string nameBox() { return tk.control(fd::Text1).text(); }
    bool shows(const std::string& text) { return testing_support::ScreenShowsText(backend.screen(), text); }

    // Members are constructed in this order: folder must precede state, state precede roster,
    // backend precede tk and phases, and dirs precede tk. Destruction runs the other way, so
    // phases and tk go before what they were given.
    testing_support::TempDir folder;
    forms::HeadlessBackend backend;
    FakeDirectories dirs;
    zemlok::ProgramState state{std::make_unique<platform::MachineFiles>(folder.path().string())};
    zemlok::EntrantRoster& roster = state.roster;
    forms::Toolkit tk;
    PhasedScript phases;
};

// The box shows directory, separator and file name, but at the root the separator is not doubled:
// / and BOOT.DAT give /BOOT.DAT.
TEST_F(FakeMachine, TheNameBoxShowsTheComposedPathBelowAndAtTheRoot) {
    testing_support::CloseAboutBox(backend);
    std::string mainCaption;
    then([&] {
        mainCaption = tk.caption(mw::Window);
        ChooseOpen(backend);
    });
    then([&] {
        EXPECT_EQ(tk.caption(fd::Window), "Open File");
        EXPECT_EQ(tk.control(fd::Drive1).drive(), "/");
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/home/ann/club");
        EXPECT_EQ(tk.control(fd::File1).path(), "/home/ann/club");
        EXPECT_EQ(nameBox(), "/home/ann/club/");  // no file selected: the trailing separator
        ClickFile(backend, tk, "ROSTER.DAT");
    });
    then([&] {
        EXPECT_EQ(nameBox(), "/home/ann/club/ROSTER.DAT");
        ClickFile(backend, tk, "notes.txt");
    });
    then([&] { EXPECT_EQ(nameBox(), "/home/ann/club/notes.txt"); });
    then([&] { ChooseDirectory(backend, tk, "/"); });
    then([&] {
        EXPECT_EQ(tk.control(fd::File1).path(), "/");
        EXPECT_EQ(nameBox(), "/");
        ClickFile(backend, tk, "BOOT.DAT");
    });
    then([&] {
        EXPECT_EQ(nameBox(), "/BOOT.DAT");
        ClickCancel(backend);
    });
    then([&] {
        // Browsing and Cancel leave the program as it was.
        EXPECT_FALSE(tk.isShown(fd::Window));
        EXPECT_EQ(roster.DataFileName(), "");
        EXPECT_EQ(roster.RosterCount(), 0);
        EXPECT_EQ(tk.caption(mw::Window), mainCaption);
        EXPECT_FALSE(tk.control(mw::Editmnu).visible());
        ChooseOpen(backend);
    });
    then([&] {
        // Shown again, the dialog is where it was left.
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/");
        EXPECT_EQ(tk.control(fd::File1).fileName(), "BOOT.DAT");
        EXPECT_EQ(nameBox(), "/BOOT.DAT");
    });
    run();
}

// In Open mode the box mirrors the lists, so neither the typed name nor the two Backspaces may
// change it.
TEST_F(FakeMachine, TheOpenModeNameBoxRefusesTyping) {
    testing_support::CloseAboutBox(backend);
    then([&] { ChooseOpen(backend); });
    then([&] { ClickFile(backend, tk, "ROSTER.DAT"); });
    then([&] {
        TypeIntoNameBox(backend, "X.DAT");
        backend.key(forms::KeyCode::Backspace).key(forms::KeyCode::Backspace);
    });
    then([&] {
        // Shows that the focus is in the name box; with the focus elsewhere, the unchanged text
        // would prove nothing.
        EXPECT_EQ(tk.focusedControl(), fd::Text1.name);
        EXPECT_EQ(nameBox(), "/home/ann/club/ROSTER.DAT");
        // Enter in the name box presses no button.
        backend.key(forms::KeyCode::Enter);
    });
    then([&] { EXPECT_TRUE(tk.isShown(fd::Window)); });
    run();
}

TEST_F(FakeMachine, ANameTypedInSaveAsSurvivesUntilTheListsChange) {
    // The loaded data file lies in the real temporary folder, while the dialog browses the made-up
    // directories.
    testing_support::StartWithDataFile(backend, tk, state, folder.file("EVENT.DAT"), {Ann});
    std::string mainCaption;
    then([&] {
        mainCaption = tk.caption(mw::Window);
        ChooseSaveAs(backend);
    });
    then([&] { ReplaceNameBoxText(backend, "/home/ann/club/COPY.DAT"); });
    then([&] {
        EXPECT_EQ(nameBox(), "/home/ann/club/COPY.DAT");
        // Leaving the box and coming back must not rebuild its text from the lists.
        backend.key(forms::KeyCode::Tab).key(forms::KeyCode::BackTab);
    });
    then([&] {
        EXPECT_EQ(nameBox(), "/home/ann/club/COPY.DAT");
        ClickFile(backend, tk, "notes.txt");
    });
    then([&] {
        EXPECT_EQ(nameBox(), "/home/ann/club/notes.txt");
        ReplaceNameBoxText(backend, "COPY2.DAT");
    });
    // A new directory leaves no file chosen, so COPY2.DAT gives way to the bare directory with its
    // trailing separator.
    then([&] { ChooseDirectory(backend, tk, "/home/ann/club/old"); });
    then([&] {
        EXPECT_EQ(nameBox(), "/home/ann/club/old/");
        ReplaceNameBoxText(backend, "COPY3.DAT");
    });
    then([&] {
        EXPECT_EQ(nameBox(), "COPY3.DAT");
        ClickCancel(backend);
    });
    then([&] {
        EXPECT_EQ(roster.DataFileName(), folder.file("EVENT.DAT"));
        EXPECT_EQ(tk.caption(mw::Window), mainCaption);
        EXPECT_FALSE(std::filesystem::exists(folder.file("COPY3.DAT")));
        // Shown in Open mode, the box keeps the typed text until the lists change.
        ChooseOpen(backend);
    });
    then([&] {
        EXPECT_EQ(nameBox(), "COPY3.DAT");
        // Cancel did not move the lists back, so they still stand in the old directory, where
        // 2023.DAT lies.
        ClickFile(backend, tk, "2023.DAT");
    });
    then([&] { EXPECT_EQ(nameBox(), "/home/ann/club/old/2023.DAT"); });
    run();
}

TEST_F(FakeMachine, ADriveShowsTheDirectoryLastShownOnIt) {
    testing_support::CloseAboutBox(backend);
    then([&] { ChooseOpen(backend); });
    then([&] {
        // The arrow keys below change the drive because the drive list has the focus when the
        // dialog opens.
        ASSERT_EQ(tk.focusedControl(), fd::Drive1.name);
        backend.key(forms::KeyCode::Down);  // "/" -> "/mnt/usb"
    });
    then([&] {
        EXPECT_EQ(tk.control(fd::Drive1).drive(), "/mnt/usb");
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/mnt/usb");  // never shown before: the mount point
        EXPECT_EQ(tk.control(fd::File1).path(), "/mnt/usb");
        EXPECT_EQ(nameBox(), "/mnt/usb/");
    });
    then([&] { ChooseDirectory(backend, tk, "/mnt/usb/events"); });
    then([&] {
        EXPECT_EQ(nameBox(), "/mnt/usb/events/");
        backend.key(forms::KeyCode::Up);  // back to "/"
    });
    then([&] {
        EXPECT_EQ(tk.control(fd::Drive1).drive(), "/");
        // The start directory counts as the last one shown on /, though it was not chosen by hand.
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/home/ann/club");
        EXPECT_EQ(nameBox(), "/home/ann/club/");
        backend.key(forms::KeyCode::Down);
    });
    then([&] {
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/mnt/usb/events");
        EXPECT_EQ(tk.control(fd::File1).path(), "/mnt/usb/events");
        backend.key(forms::KeyCode::Down);  // "/mnt/cd" cannot be read
    });
    then([&] {
        EXPECT_TRUE(shows("Disk not ready"));
        backend.key(forms::KeyCode::Enter);
    });
    then([&] {
        EXPECT_TRUE(tk.isShown(fd::Window));
        // The failed move is undone in full: the drive goes back to /mnt/usb, and both lists and
        // the box show what they did before.
        EXPECT_EQ(tk.control(fd::Drive1).drive(), "/mnt/usb");
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/mnt/usb/events");
        EXPECT_EQ(tk.control(fd::File1).path(), "/mnt/usb/events");
        EXPECT_EQ(nameBox(), "/mnt/usb/events/");
    });
    // A directory of another drive reached through Dir1 counts for that drive.
    then([&] { ChooseDirectory(backend, tk, "/home/ann/club/old"); });
    then([&] {
        // Browsing to a directory on / does not move the drive list, so Up still leads from
        // /mnt/usb to /.
        EXPECT_EQ(tk.control(fd::Drive1).drive(), "/mnt/usb");
        backend.key(forms::KeyCode::Up);
    });
    then([&] {
        // The directory reached by browsing has replaced /home/ann/club as the one remembered for
        // /.
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/home/ann/club/old");
        backend.key(forms::KeyCode::Down);
    });
    // Browsing onto / from this drive left the directory remembered for /mnt/usb alone.
    then([&] { EXPECT_EQ(tk.control(fd::Dir1).path(), "/mnt/usb/events"); });
    run();
}

TEST_F(FakeMachine, StartsOnTheDriveOfTheCurrentDirectory) {
    // Set after the fixture has installed the program, which works because the dialog takes its
    // start directory later than that.
    dirs.current = "/mnt/usb/events";
    testing_support::CloseAboutBox(backend);
    then([&] { ChooseNew(backend); });
    then([&] {
        EXPECT_EQ(tk.control(fd::Drive1).drive(), "/mnt/usb");
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/mnt/usb/events");
        EXPECT_EQ(tk.control(fd::File1).path(), "/mnt/usb/events");
        EXPECT_EQ(nameBox(), "/mnt/usb/events/");
        backend.key(forms::KeyCode::Up);
    });
    then([&] {
        // The current directory does not lie on "/": its mount point is shown.
        EXPECT_EQ(tk.control(fd::Dir1).path(), "/");
        backend.key(forms::KeyCode::Down);
    });
    then([&] { EXPECT_EQ(tk.control(fd::Dir1).path(), "/mnt/usb/events"); });
    run();
}

// Runs the dialog over a real folder, so these tests can check which files exist on disk
// afterwards.
class DialogOnDisk : public Scenario {};

TEST_F(DialogOnDisk, ADoubleClickOnAFileActsAsOK) {
    WriteDataFile(file("ROSTER.DAT"), {Ann, Bob});
    startEmpty();
    then([&] { ChooseOpen(script()); });
    then([&] { testing_support::DoubleClickFile(script(), tk(), "ROSTER.DAT"); });
    then([&] {
        EXPECT_FALSE(tk().isShown(fd::Window));
        EXPECT_EQ(roster().DataFileName(), file("ROSTER.DAT"));
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
        EXPECT_EQ(tk().caption(mw::Window), "Filename is ROSTER.DAT");
        // Opening this file also leaves a backup beside it, with the extension replaced by bak.
        EXPECT_TRUE(std::filesystem::exists(file("ROSTER.bak")));
    });
    run();
}

// The two modes take the name from different places: New from the box, Open from the file list.
// ROSTER.DAT stays selected in the list while NEW.DAT is typed into the box, so OK in Open mode
// loads ROSTER.DAT.
TEST_F(DialogOnDisk, OpenTakesTheListsChoiceWhateverTheBoxStillShows) {
    WriteDataFile(file("ROSTER.DAT"), {Ann});
    startEmpty();
    then([&] { ChooseNew(script()); });
    then([&] { ClickFile(script(), tk(), "ROSTER.DAT"); });
    then([&] {
        ReplaceNameBoxText(script(), file("NEW.DAT"));
        ClickOK(script());
    });
    then([&] {
        EXPECT_EQ(roster().DataFileName(), file("NEW.DAT"));
        ChooseOpen(script());
    });
    then([&] {
        EXPECT_EQ(tk().control(fd::Text1).text(), file("NEW.DAT"));
        ClickOK(script());
    });
    then([&] {
        EXPECT_EQ(roster().DataFileName(), file("ROSTER.DAT"));
        EXPECT_EQ(rows(), std::vector<std::string>{"Ann Lee"});
        // New has written nothing to disk by itself, and Open did not create the file either.
        EXPECT_FALSE(std::filesystem::exists(file("NEW.DAT")));
    });
    run();
}

TEST_F(DialogOnDisk, HiddenAndSpecialFilesAreNotListedReadOnlyOnesAre) {
    WriteDataFile(file("ROSTER.DAT"), {Ann});
    // A leading dot hides files and directories alike, and the named pipe is left out as a special
    // file, while missing write permission does not keep locked.DAT off the list.
    WriteFile(file(".hidden.DAT"), "");
    WriteFile(file("locked.DAT"), "");
    ::chmod(file("locked.DAT").c_str(), 0444);
    ASSERT_EQ(::mkfifo(file("pipe.DAT").c_str(), 0644), 0);
    std::filesystem::create_directory(file("sub"));
    std::filesystem::create_directory(file(".git"));
    startEmpty();
    then([&] { ChooseOpen(script()); });
    then([&] {
        // The order ignores case: by byte value ROSTER.DAT would come before locked.DAT.
        EXPECT_EQ(testing_support::FileListRows(tk()),
                  (std::vector<std::string>{"Class.txt", "locked.DAT", "ROSTER.DAT"}));
        // The path down to the folder, then its one listed subdirectory.
        const std::vector<std::string> dirRows = testing_support::RowsOf(tk(), fd::Dir1);
        // Guards the index size() - 2 used below, which would wrap round on a shorter list.
        ASSERT_GE(dirRows.size(), 2u);
        EXPECT_EQ(dirRows.front(), "/");
        EXPECT_EQ(dirRows.back(), file("sub"));
        EXPECT_EQ(dirRows[dirRows.size() - 2], folder());
        // The read-only file can be chosen like any other.
        ClickFile(script(), tk(), "locked.DAT");
    });
    then([&] { EXPECT_EQ(tk().control(fd::Text1).text(), file("locked.DAT")); });
    run();
}

}  // namespace
