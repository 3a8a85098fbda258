// File/Open through the dialog: the backup, how many records are taken, and what the main window
// shows afterwards.
#include "file_scenario.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>

#include "files/file_operations.h"
#include "platform/tools/lock_probe_process.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;
namespace fd = zemlok::screens::file_dialog;

namespace {

using namespace file_scenario;
using testing_support::ReadFile;
using testing_support::ScreenShowsText;
using testing_support::WriteDataFile;
using testing_support::WriteFile;

class OpenTest : public Scenario {};

// The About box closed, then File/Open, a click on the file and one on OK, each a phase of
// `steps`, to which the test adds the phases that follow. `beforeOK` runs just before the click
// on OK (a test that starts noting there) and `afterOK` right after it, in the same phase (keys
// typed ahead).
testing_support::PhasedScript& OpenFromTheMenu(AppHarness& app, testing_support::PhasedScript& steps,
                                               std::string name, std::function<void()> beforeOK = {},
                                               std::function<void()> afterOK = {}) {
    testing_support::CloseAboutBox(app.backend);
    return steps.then([&app] { testing_support::ChooseOpen(app.backend); })
        .then([&app, name = std::move(name), beforeOK = std::move(beforeOK), afterOK = std::move(afterOK)] {
            testing_support::ClickFile(app.backend, app.tk, name);
            if (beforeOK) beforeOK();
            testing_support::ClickOK(app.backend);
            if (afterOK) afterOK();
        });
}

TEST_F(OpenTest, MakesTheBackupThenLoadsTheFile) {
    WriteDataFile(file("ROSTER.DAT"), {Ann, Bob, Cy});
    startEmpty();
    openFile("ROSTER.DAT");
    then([&] {
        EXPECT_FALSE(tk().isShown(fd::Window));
        EXPECT_EQ(roster().DataFileName(), file("ROSTER.DAT"));
        ASSERT_TRUE(std::filesystem::exists(file("ROSTER.bak")));
        EXPECT_EQ(ReadFile(file("ROSTER.bak")), Encoded({Ann, Bob, Cy}));
        EXPECT_EQ(ReadFile(file("ROSTER.DAT")), Encoded({Ann, Bob, Cy}));

        EXPECT_EQ(roster().RosterCount(), 3);
        EXPECT_EQ(roster().Roster(1), Ann);
        EXPECT_EQ(roster().Roster(3), Cy);
        EXPECT_EQ(roster().Roster(4), zemlok::EntrantRecord{});
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray", "Cy Fox"}));
        EXPECT_EQ(tk().control(mw::NameList).index(), 0);
        EXPECT_EQ(tk().control(mw::CarIDLbl).text(), " 7");  // the panel shows the first entrant
        EXPECT_EQ(tk().caption(mw::Window), "Filename is ROSTER.DAT");
        EXPECT_TRUE(workingMenusShown());
        EXPECT_TRUE(tk().control(mw::EditDispmnu).visible());
        EXPECT_TRUE(tk().control(mw::EditDelmnu).visible());
    });
    run();
}

// The backup of a file only its owner may read is only its owner's too, also where an older
// backup could be read by everyone; the data file keeps its mode.
TEST(OpenBackup, TakesTheModeOfThePrivateDataFile) {
    for (bool oldBackup : {false, true}) {
        SCOPED_TRACE(oldBackup ? "over an old backup of mode 0644" : "a new backup");
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        WriteDataFile(app.dir.file("ROSTER.DAT"), {Ann, Bob});
        ASSERT_EQ(::chmod(app.dir.file("ROSTER.DAT").c_str(), 0600), 0);
        if (oldBackup) {
            WriteFile(app.dir.file("ROSTER.bak"), "last week");
            ASSERT_EQ(::chmod(app.dir.file("ROSTER.bak").c_str(), 0644), 0);
        }
        const auto modeOf = [&](const char* name) {
            return std::filesystem::status(app.dir.file(name)).permissions() & std::filesystem::perms::mask;
        };
        OpenFromTheMenu(app, steps, "ROSTER.DAT");
        if (oldBackup) steps.then([&] { app.backend.type("y"); });
        steps.then([&] {
            EXPECT_EQ(ReadFile(app.dir.file("ROSTER.bak")), Encoded({Ann, Bob}));
            EXPECT_EQ(modeOf("ROSTER.bak"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            EXPECT_EQ(modeOf("ROSTER.DAT"), modeOf("ROSTER.bak"));
            EXPECT_EQ(app.roster.RosterCount(), 2);
        });
        steps.start();
        app.runScript();
    }
}

TEST(OpenBackup, AnExistingBackupIsReplacedOnlyAfterYes) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        WriteDataFile(app.dir.file("ROSTER.DAT"), {Ann, Bob});
        WriteFile(app.dir.file("ROSTER.bak"), "last week");
        OpenFromTheMenu(app, steps, "ROSTER.DAT")
            .then([&] {
                EXPECT_TRUE(ScreenShowsText(app.screen(), "Backup file already exists.  Do you want to "
                                                          "overwrite the old one?"));
                EXPECT_TRUE(ScreenShowsText(app.screen(), "Backup File Alert"));
                // Nothing is read before the answer.
                EXPECT_EQ(app.roster.RosterCount(), 0);
                EXPECT_EQ(ReadFile(app.dir.file("ROSTER.bak")), "last week");
                app.backend.type(yes ? "y" : "n");
            })
            .then([&] {
                EXPECT_EQ(ReadFile(app.dir.file("ROSTER.bak")), yes ? Encoded({Ann, Bob}) : "last week");
                EXPECT_EQ(app.roster.RosterCount(), 2);
                EXPECT_EQ(app.tk.caption(mw::Window), "Filename is ROSTER.DAT");
            });
        steps.start();
        app.runScript();
    }
}

// A file that cannot be a data file, such as a tab-separated export, is asked about before anything
// is done to it, No the default: a No (or an Enter) leaves everything as before the Open (the
// file, no backup, no lock on it, the roster, list and caption of the file in use); a Yes opens
// it as any other file, backup first.
TEST(OpenTextFile, IsOpenedOnlyAfterYes) {
    const std::string tsv = "First Name\tLast Name\tMember #\tClass\r\nAnna\tLee\t1\tCS\r\n";
    const struct {
        const char* name;
        std::function<void(forms::HeadlessBackend&)> answer;
        bool opened;
    } cases[] = {
        {"No", [](forms::HeadlessBackend& b) { b.type("n"); }, false},
        {"Enter", [](forms::HeadlessBackend& b) { b.key(forms::KeyCode::Enter); }, false},
        {"Yes", [](forms::HeadlessBackend& b) { b.type("y"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        WriteDataFile(app.dir.file("EVENT.DAT"), {Ann, Bob});
        WriteFile(app.dir.file("entries.tsv"), tsv);
        std::vector<std::string> rowsBefore;
        testing_support::CloseAboutBox(app.backend);
        for (const char* name : {"EVENT.DAT", "entries.tsv"}) {
            steps.then([&] { testing_support::ChooseOpen(app.backend); }).then([&app, name] {
                testing_support::ClickFile(app.backend, app.tk, name);
                testing_support::ClickOK(app.backend);
            });
        }
        steps.then([&] {
                EXPECT_TRUE(ScreenShowsText(app.screen(), zemlok::NotEntrantRecordsQuestion));
                EXPECT_TRUE(ScreenShowsText(app.screen(), "Open File"));
                // Nothing before the answer: no backup, the roster of the file in use.
                EXPECT_FALSE(std::filesystem::exists(app.dir.file("entries.bak")));
                EXPECT_EQ(app.roster.DataFileName(), app.dir.file("EVENT.DAT"));
                EXPECT_EQ(app.roster.RosterCount(), 2);
                c.answer(app.backend);
            })
            .then([&] {
                EXPECT_FALSE(app.tk.isShown(fd::Window));
                EXPECT_EQ(ReadFile(app.dir.file("entries.tsv")), tsv);
                EXPECT_EQ(std::filesystem::exists(app.dir.file("entries.bak")), c.opened);
                EXPECT_EQ(app.roster.DataFileName(), app.dir.file(c.opened ? "entries.tsv" : "EVENT.DAT"));
                EXPECT_EQ(app.tk.caption(mw::Window), c.opened ? "Filename is entries.tsv" : "Filename is EVENT.DAT");
                const std::vector<std::string> rows = testing_support::RowsOf(app.tk, mw::NameList);
                if (c.opened) {
                    EXPECT_EQ(app.roster.RosterCount(), 1);  // 52 bytes round to one record, as ever
                } else {
                    EXPECT_EQ(app.roster.RosterCount(), 2);
                    EXPECT_EQ(app.roster.Roster(1), Ann);
                    EXPECT_EQ(rows, (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
                }
                // The lock stays with the file in use, and the text file is free unless opened.
                lock_probe::Probe tsvProbe(app.dir.file("entries.tsv"));
                EXPECT_EQ(tsvProbe.ask("lock"), c.opened ? "Permission denied" : "held");
                lock_probe::Probe eventProbe(app.dir.file("EVENT.DAT"));
                EXPECT_EQ(eventProbe.ask("lock"), c.opened ? "held" : "Permission denied");
            });
        steps.start();
        app.runScript();
    }
}

// Here Enter means Yes and replaces the old backup, unlike the question about a file that holds no
// entrant records, where Enter means No.
TEST_F(OpenTest, EnterTakesTheDefaultYesOfTheBackupQuestion) {
    WriteDataFile(file("ROSTER.DAT"), {Ann});
    WriteFile(file("ROSTER.bak"), "old");
    startEmpty();
    openFile("ROSTER.DAT");
    // openFile ends with the backup question on the screen because ROSTER.bak exists; this step
    // only answers it.
    then([&] { script().key(forms::KeyCode::Enter); });
    then([&] { EXPECT_EQ(ReadFile(file("ROSTER.bak")), Encoded(Ann)); });
    run();
}

// Work files that a killed run left beside the data file go when it is opened; those of other
// files stay, and so does everything in other folders.
TEST_F(OpenTest, ClearsTheLeftoversOfTheOpenedFileOnly) {
    WriteDataFile(file("ROSTER.DAT"), {Ann});
    // A work file is named with a dot, the full name of the data file, ".zemlok-" and a suffix of
    // six characters. One leftover here holds records and the next holds none; both must go.
    WriteDataFile(file(".ROSTER.DAT.zemlok-a1B2c3"), {Ann, Bob});
    WriteDataFile(file(".ROSTER.DAT.zemlok-Zz9yX8"), {});
    // It has the same suffix as one of the removed files but another data file's name, so the data
    // file's name decides, not the suffix.
    WriteDataFile(file(".OTHER.DAT.zemlok-a1B2c3"), {Cy});
    startEmpty();
    openFile("ROSTER.DAT");
    then([&] {
        EXPECT_EQ(rows(), std::vector<std::string>{"Ann Lee"});
        EXPECT_EQ(folderNames(),
                  (std::vector<std::string>{".OTHER.DAT.zemlok-a1B2c3", "Class.txt", "ROSTER.DAT", "ROSTER.bak"}));
    });
    run();
}

TEST_F(OpenTest, NoBackupForANameWithoutADotInItsFirstNineCharacters) {
    WriteDataFile(file("ROSTER"), {Ann});
    WriteDataFile(file("ABCDEFGHI.DAT"), {Bob});
    const std::vector<std::string> before = folderNames();
    startEmpty();
    openFile("ROSTER");
    then([&] {
        EXPECT_EQ(rows(), std::vector<std::string>{"Ann Lee"});
        EXPECT_EQ(tk().caption(mw::Window), "Filename is ROSTER");
    });
    openFile("ABCDEFGHI.DAT");
    then([&] {
        EXPECT_EQ(rows(), std::vector<std::string>{"Bob Ray"});
        EXPECT_EQ(folderNames(), before);
    });
    run();
}

// The nine characters are characters as the registrar reads them: five umlauts take ten bytes.
TEST_F(OpenTest, ANameWithLettersOfTwoBytesIsBackedUpByItsCharacters) {
    // The dot is the sixth character but the eleventh byte. Counting bytes would put it past the
    // ninth position and the backup would be skipped.
    const std::string name = "\u00c4\u00d6\u00dc\u00e4\u00f6.dat";
    WriteDataFile(file(name), {Ann, Bob});
    startEmpty();
    openFile(name);
    then([&] {
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
        EXPECT_EQ(ReadFile(file("\u00c4\u00d6\u00dc\u00e4\u00f6.bak")), Encoded({Ann, Bob}));
    });
    run();
}

// The backup name worked out from ROSTER.bak is ROSTER.bak itself. The file does exist, yet the
// question must not appear, and no copy of the file onto itself may harm its contents.
TEST_F(OpenTest, AFileNamedLikeItsOwnBackupIsNeitherAskedAboutNorCopied) {
    WriteDataFile(file("ROSTER.bak"), {Ann, Bob});
    startEmpty();
    openFile("ROSTER.bak");
    then([&] {
        EXPECT_FALSE(screenShows("Backup File Alert"));
        EXPECT_EQ(ReadFile(file("ROSTER.bak")), Encoded({Ann, Bob}));
        EXPECT_EQ(roster().RosterCount(), 2);
    });
    run();
}

TEST_F(OpenTest, ABackupThatCannotBeWrittenLeavesNoneAndTheOpenGoesOn) {
    WriteDataFile(file("ROSTER.DAT"), {Ann});
    // A directory where the backup would go: the copy fails.
    std::filesystem::create_directory(file("ROSTER.bak"));
    startEmpty();
    openFile("ROSTER.DAT");
    then([&] {
        EXPECT_TRUE(std::filesystem::is_directory(file("ROSTER.bak")));
        EXPECT_EQ(roster().RosterCount(), 1);
        EXPECT_EQ(tk().caption(mw::Window), "Filename is ROSTER.DAT");
    });
    run();
}

TEST(OpenRecordCount, ALengthThatIsNoMultipleOf88RoundsHalfARecordToEven) {
    struct Case {
        std::size_t bytes;
        int entrants;
    } cases[] = {{0, 0}, {44, 0}, {132, 2}, {220, 2}, {221, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytes) + " bytes");
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        WriteFile(app.dir.file("ROSTER.DAT"), Encoded({Ann, Bob, Cy}).substr(0, c.bytes));
        OpenFromTheMenu(app, steps, "ROSTER.DAT")
            .then([&] {
                EXPECT_EQ(app.roster.RosterCount(), c.entrants);
                EXPECT_EQ(app.tk.control(mw::NameList).count(), c.entrants);
                const bool any = c.entrants > 0;
                EXPECT_EQ(app.tk.control(mw::NameList).index(), any ? 0 : -1);
                EXPECT_EQ(app.tk.control(mw::EditDispmnu).visible(), any);
                EXPECT_EQ(app.tk.control(mw::EditDelmnu).visible(), any);
                EXPECT_TRUE(app.tk.control(mw::Editmnu).visible());
                EXPECT_EQ(app.tk.caption(mw::Window), "Filename is ROSTER.DAT");
                if (c.entrants == 3) {
                    // The piece of the third record: its names, zeros where the file ends.
                    EXPECT_EQ(app.tk.control(mw::NameList).item(2), "Cy Fox");
                    EXPECT_EQ(app.roster.Roster(3).IDCar, 0);
                }
                // Opening never changes the file itself.
                EXPECT_EQ(ReadFile(app.dir.file("ROSTER.DAT")).size(), c.bytes);
            });
        steps.start();
        app.runScript();
    }
}

// Loading stops at the first record without a last name, whatever follows it. The file has five
// records, but only the three before the gap count.
TEST_F(OpenTest, ABlankLastNameEndsTheRoster) {
    // The first name and the car number are filled in, so it is the last name alone that ends the
    // roster.
    zemlok::EntrantRecord blank = MakeEntrant("Dee", "", 12);
    WriteDataFile(file("ROSTER.DAT"), {Ann, Bob, Cy, blank, MakeEntrant("Eve", "Orr", 14)});
    startEmpty();
    openFile("ROSTER.DAT");
    then([&] {
        EXPECT_EQ(roster().RosterCount(), 3);
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray", "Cy Fox"}));
        EXPECT_EQ(roster().Roster(4), zemlok::EntrantRecord{});
        // Eve stands in the file as record 5, but she must not be left in memory beyond the count.
        EXPECT_EQ(roster().Roster(5), zemlok::EntrantRecord{});
    });
    run();
}

TEST_F(OpenTest, ASecondOpenReplacesTheList) {
    WriteDataFile(file("A.DAT"), {Ann, Bob, Cy});
    WriteDataFile(file("B.DAT"), {MakeEntrant("Eve", "Orr", 14), MakeEntrant("Flo", "Day", 15)});
    startEmpty();
    openFile("A.DAT");
    then([&] { tk().control(mw::NameList).setIndex(2); });
    openFile("B.DAT");
    then([&] {
        EXPECT_EQ(roster().DataFileName(), file("B.DAT"));
        EXPECT_EQ(roster().RosterCount(), 2);
        EXPECT_EQ(rows(), (std::vector<std::string>{"Eve Orr", "Flo Day"}));
        EXPECT_EQ(tk().control(mw::NameList).index(), 0);
        EXPECT_EQ(tk().control(mw::CarIDLbl).text(), " 14");  // the panel follows the new first row
        EXPECT_EQ(roster().Roster(3), zemlok::EntrantRecord{});
        EXPECT_EQ(tk().caption(mw::Window), "Filename is B.DAT");
        EXPECT_TRUE(std::filesystem::exists(file("A.bak")));
        EXPECT_TRUE(std::filesystem::exists(file("B.bak")));
    });
    run();
}

TEST_F(OpenTest, AnEmptyFileAfterAFullOneLeavesTheListEmptyAndTheEditItemsHidden) {
    WriteDataFile(file("A.DAT"), {Ann, Bob});
    WriteFile(file("EMPTY.DAT"), "");
    startEmpty();
    openFile("A.DAT");
    then([&] { EXPECT_EQ(tk().control(mw::CarIDLbl).text(), " 7"); });
    openFile("EMPTY.DAT");
    then([&] {
        // Nobody is selected, so the panel no longer shows the first file's entrant.
        for (const auto& label : {mw::Classlbl, mw::Grouplbl, mw::CarIDLbl, mw::CarColorlbl, mw::EstLbl,
                                  mw::CarModLbl, mw::Share1Lbl, mw::Share2Lbl, mw::Share3Lbl})
            EXPECT_EQ(tk().control(label).text(), "") << label.name;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tk().control(mw::LapLbl, i).text(), "") << i;
        EXPECT_EQ(roster().RosterCount(), 0);
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(tk().control(mw::NameList).index(), -1);
        EXPECT_TRUE(workingMenusShown());
        EXPECT_FALSE(tk().control(mw::EditDispmnu).visible());
        EXPECT_FALSE(tk().control(mw::EditDelmnu).visible());
        EXPECT_EQ(tk().caption(mw::Window), "Filename is EMPTY.DAT");
    });
    run();
}

// Builds count distinct entrants numbered from 1, with the number in both names and as the car, so
// a record shows its own position: the last of 200 is "N200 L200".
std::vector<zemlok::EntrantRecord> Entrants(int count) {
    std::vector<zemlok::EntrantRecord> out;
    for (int i = 1; i <= count; ++i) out.push_back(MakeEntrant("N" + std::to_string(i), "L" + std::to_string(i), i));
    return out;
}

TEST(OpenLimit, MoreThan200RecordsLoadTheFirst200AndSaySo) {
    struct Case {
        const char* what;
        std::vector<zemlok::EntrantRecord> records;
        bool told;
    };
    std::vector<zemlok::EntrantRecord> endsAt201 = Entrants(200);
    endsAt201.push_back(MakeEntrant("", "", 0));
    endsAt201.push_back(MakeEntrant("Zed", "Zim", 999));
    const Case cases[] = {
        {"205 records", Entrants(205), true},
        {"exactly 200", Entrants(200), false},
        {"a blank last name in record 201", endsAt201, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        WriteDataFile(app.dir.file("BIG.DAT"), c.records);
        const std::string bytes = ReadFile(app.dir.file("BIG.DAT"));
        OpenFromTheMenu(app, steps, "BIG.DAT")
            .then([&] {
                const bool told = ScreenShowsText(app.screen(), zemlok::RosterLimitMessage);
                EXPECT_EQ(told, c.told);
                EXPECT_EQ(app.roster.RosterCount(), 200);
                EXPECT_EQ(app.tk.control(mw::NameList).count(), 200);
                EXPECT_EQ(app.roster.Roster(200), c.records[199]);
                EXPECT_EQ(app.tk.control(mw::NameList).item(199), "N200 L200");
                if (told) app.backend.key(forms::KeyCode::Enter);
            })
            .then([&] {
                EXPECT_FALSE(app.tk.isShown(fd::Window));
                EXPECT_EQ(ReadFile(app.dir.file("BIG.DAT")), bytes);
            });
        steps.start();
        app.runScript();
    }
}

// One reading of the data file's start serves the question about a file that holds no records,
// the backup and the load: the backup is written from those bytes, and the rest of a file that
// goes on past the records the roster looks at is copied from the file, byte for byte.
TEST(OpenReading, OneReadingServesTheCheckTheBackupAndTheLoad) {
    const std::string three = Encoded({Ann, Bob, Cy});
    const std::string blank = Encoded(MakeEntrant("", "", 0));
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"three entrants", three},
        {"three entrants, a blank record and 40000 bytes after them", three + blank + std::string(40000, 'Z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        const std::string path = app.dir.file("ROSTER.DAT");
        WriteFile(path, c.bytes);
        OpenFromTheMenu(app, steps, "ROSTER.DAT", [&] { app.files.noting = true; })
            .then([&] {
                app.files.noting = false;
                EXPECT_EQ(app.files.times("read " + path), 1) << testing::PrintToString(app.files.noted);
                EXPECT_EQ(app.files.times("copy " + path + " to " + app.dir.file("ROSTER.bak")), 1);
                EXPECT_EQ(ReadFile(app.dir.file("ROSTER.bak")), c.bytes);
                EXPECT_EQ(ReadFile(path), c.bytes);
                EXPECT_EQ(app.roster.RosterCount(), 3);
                EXPECT_EQ(app.roster.Roster(3), Cy);
            });
        steps.start();
        app.runScript();
    }
}

// The backup's waits for the disk come once the list is on the screen, before the registrar's
// first key is read; keys typed ahead are handled first, but nothing they change is written
// before the backup is sure on disk.
TEST(OpenBackup, IsFlushedOnceTheListIsShownAndBeforeAnyChange) {
    for (bool typedAhead : {false, true}) {
        SCOPED_TRACE(typedAhead ? "Sort by Name typed ahead" : "nothing typed ahead");
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        const std::string path = app.dir.file("ROSTER.DAT");
        WriteDataFile(path, {Cy, Bob, Ann});
        bool listShownAtSettle = false;
        app.files.onNote = [&](const std::string& line) {
            if (line == "settle") listShownAtSettle = ScreenShowsText(app.backend.screen(), "Cy Fox");
        };
        OpenFromTheMenu(
            app, steps, "ROSTER.DAT", [&] { app.files.noting = true; },
            [&] {
                if (typedAhead) app.backend.alt('s').type("n");
            })
            .then([&] {
                app.files.noting = false;
                app.files.onNote = nullptr;
                const auto& noted = app.files.noted;
                const auto at = [&](const std::string& line) {
                    return std::find(noted.begin(), noted.end(), line) - noted.begin();
                };
                ASSERT_LT(at("settle"), static_cast<std::ptrdiff_t>(noted.size())) << testing::PrintToString(noted);
                EXPECT_LT(at("copy " + path + " to " + app.dir.file("ROSTER.bak")), at("settle"));
                EXPECT_FALSE(app.files.flushesOwed());
                if (typedAhead) {
                    // The sort's own replacement made the flushes before it renamed its file
                    // over the data file.
                    const auto backupFlushed = at("flush " + std::filesystem::canonical(app.dir.file("ROSTER.bak")).string());
                    const auto renamed = std::find_if(noted.begin(), noted.end(), [](const std::string& line) {
                        return line.starts_with("rename ") && line.ends_with("/ROSTER.DAT");
                    }) - noted.begin();
                    EXPECT_LT(backupFlushed, renamed) << testing::PrintToString(noted);
                    EXPECT_LT(renamed, static_cast<std::ptrdiff_t>(noted.size()));
                    EXPECT_EQ(ReadFile(path), Encoded({Cy, Ann, Bob}));  // Fox, Lee, Ray
                } else {
                    EXPECT_TRUE(listShownAtSettle);
                    EXPECT_EQ(ReadFile(path), Encoded({Cy, Bob, Ann}));
                }
                EXPECT_EQ(ReadFile(app.dir.file("ROSTER.bak")), Encoded({Cy, Bob, Ann}));
            });
        steps.start();
        app.runScript();
    }
}

TEST_F(OpenTest, OpenWithNoFileSelectedEndsTheProgramWithItsMessage) {
    WriteDataFile(file("ROSTER.DAT"), {Ann});
    startEmpty();
    then([&] { testing_support::ChooseOpen(script()); });
    then([&] { testing_support::ClickOK(script()); });
    // The program is expected to end during this run, so the check that the file is unchanged
    // follows run instead of being queued as a step.
    run(1);
    EXPECT_EQ(ReadFile(file("ROSTER.DAT")), Encoded(Ann));
}

}  // namespace
