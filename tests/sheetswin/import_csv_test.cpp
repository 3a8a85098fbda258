// Import CSV on a small roster: the file chosen in the file dialog in its mode "Import CSV File",
// its entrants appended after the held ones, all of them or none; the main window left as after
// an add; the refusals, each leaving the roster, the list and the data file as they were; the
// one question for the whole import's duplicate car numbers.
#include <filesystem>

#include "entrants/texts.h"
#include "mainlist/main_list.h"
#include "screens/alerts.h"
#include "screens/names.h"
#include "screens/screen_expect.h"
#include "sheets_scenario.h"

namespace mw = zemlok::screens::main_window;
namespace fd = zemlok::screens::file_dialog;
namespace sw = zemlok::screens::sheets_window;

namespace {

using namespace sheets_scenario;
using testing_support::ReadFile;
using testing_support::WriteFile;

using screen_expect::TextAt;

// Screen cells of the list's first row: the window's inner area starts at row 2, column 3.
constexpr int ListRow0 = 16, ListCol = 6;

constexpr const char* Header = "First Name,Last Name,Number,Class,Vehicle\r\n";
// Two late entrants: Fay's car name is longer than the 15 characters a record holds.
const std::string LateEntries =
    std::string(Header) + "Fay,Ng,21,Stock,Mazda MX-5 Miata Club Edition\r\nGus,Orr,22,open,Golf\r\n";

struct ImportRun : SheetsRun {
    std::string csv = file("late.csv");
    Rows rowsBefore;

    // What every refusal leaves: the roster, the data file and the main list as they were.
    void expectNothingImported(const std::vector<zemlok::EntrantRecord>& held) {
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(held));
        EXPECT_EQ(h.roster.RosterCount(), static_cast<int>(held.size()));
        EXPECT_EQ(mainRows(), rowsBefore);
        EXPECT_FALSE(h.tk.isShown(fd::Window));
        EXPECT_EQ(h.tk.activeWindow(), sw::Window);
    }
};

class ImportCsv : public ::testing::Test, public ImportRun {};

TEST(ImportCsvCases, AppendsAfterTheHeldEntrantsAndLeavesTheMainWindowAsAnAddWould) {
    struct Case {
        const char* name;
        std::vector<zemlok::EntrantRecord> held;
    };
    for (const Case& c : {Case{"after five entrants", Field()}, Case{"into an empty roster", {}}}) {
        SCOPED_TRACE(c.name);
        ImportRun t;
        WriteFile(t.csv, LateEntries);
        t.startWith(c.held);
        t.then([&] {
            zemlok::MainList(t.h.tk, t.h.state)
                .show({.sortLabel = zemlok::SortLabelChange::Shown, .sortCaption = "sorted by Name"});
            EXPECT_EQ(t.h.tk.control(mw::EditDelmnu).visible(), !c.held.empty());
        });
        t.importFile(t.csv);
        t.then([&] {
            const std::vector<zemlok::EntrantRecord> stored = testing_support::ReadDataFile(t.dataFile);
            const std::size_t n = c.held.size();
            ASSERT_EQ(stored.size(), n + 2);
            EXPECT_EQ(RecordsBytes({stored.begin(), stored.begin() + static_cast<long>(n)}), RecordsBytes(c.held));
            EXPECT_EQ(zemlok::RowText(stored[n]), "Fay Ng");
            EXPECT_EQ(stored[n].IDCar, 21);
            EXPECT_EQ(stored[n].ClassIdx, 0);
            EXPECT_EQ(zemlok::FieldBytes(stored[n].ModCar), "Mazda MX-5 Miat");
            EXPECT_EQ(zemlok::RowText(stored[n + 1]), "Gus Orr");
            EXPECT_EQ(stored[n + 1].ClassIdx, 2);  // "open" is the class file's "Open"
            EXPECT_EQ(t.h.roster.RosterCount(), static_cast<int>(n + 2));
            EXPECT_EQ(RecordsBytes({t.h.roster.Entrants().begin(), t.h.roster.Entrants().end()}), RecordsBytes(stored));

            // The main window: every entrant listed, the last imported one selected and shown.
            Rows expected;
            for (const auto& e : stored) expected.push_back(zemlok::RowText(e));
            EXPECT_EQ(t.mainRows(), expected);
            EXPECT_EQ(t.h.tk.control(mw::NameList).index(), static_cast<int>(n + 1));
            EXPECT_EQ(t.h.tk.control(mw::CarIDLbl).text(), " 22");
            EXPECT_EQ(t.h.tk.control(mw::Classlbl).text(), "Open           ");  // as stored, 15 characters
            EXPECT_FALSE(t.h.tk.control(mw::LabelSort).visible());
            EXPECT_TRUE(t.h.tk.control(mw::EditDispmnu).visible());
            EXPECT_TRUE(t.h.tk.control(mw::EditDelmnu).visible());

            // The list: the count first, then the file, how it was read, what was cut.
            EXPECT_EQ(t.result(), SheetsRun::shown({"2 entrants imported, 1 warning", "Import of " + t.csv,
                                                    "Read as UTF-8, comma-separated: 3 lines",
                                                    "line 2: Vehicle \"Mazda MX-5 Miata Club Edition\" cut to 15 "
                                                    "characters: \"Mazda MX-5 Miat\""}));
            EXPECT_EQ(t.h.tk.activeWindow(), sw::Window);
        });
        t.run();
    }
}

TEST_F(ImportCsv, TheListShowsLongLinesWholeOverSeveralRows) {
    const std::string car(40, 'X');
    WriteFile(csv, std::string(Header) + "Fay,Ng,21,Stock," + car + "\r\n");
    startWith(Field());
    importFile(csv);
    then([&] {
        const Rows rows = result();
        ASSERT_EQ(rows.size(), 5u);
        // The finding takes two rows, the second indented; the screen shows both inside the frame.
        EXPECT_EQ(rows[3], "line 2: Vehicle \"" + car + "\" cut to 15");
        EXPECT_EQ(rows[4], "  characters: \"XXXXXXXXXXXXXXX\"");
        const forms::CellScreen& s = h.screen();
        EXPECT_EQ(TextAt(s, ListRow0, ListCol - 1, 1) + TextAt(s, ListRow0, ListCol + 68, 1), "││");
        EXPECT_EQ(TextAt(s, ListRow0 + 3, ListCol, 68), rows[3] + std::string(68 - rows[3].size(), ' '));
        EXPECT_EQ(TextAt(s, ListRow0 + 4, ListCol, 68), rows[4] + std::string(68 - rows[4].size(), ' '));
    });
    run();
}

TEST(ImportCsvCases, RefusalsImportNothingAndSayWhy) {
    struct Case {
        const char* name;
        std::string csv;                            // the file's content
        std::vector<std::string> says;              // lines the list must hold
    };
    std::string tooMany(Header);
    for (int k = 0; k < 196; ++k) tooMany += "A,B" + std::to_string(k) + "," + std::to_string(100 + k) + ",Stock,\r\n";
    const Case cases[] = {
        {"unknown classes", std::string(Header) + "Fay,Ng,21,Street,\r\nGus,Orr,22,EVX,\r\nHal,Ito,23,street,\r\n",
         {"line 2: unknown class \"Street\" (also on line 4)", "line 3: unknown class \"EVX\"",
          "The classes come from Class.txt, read at start-up: add them there and start ZEMLOK again, or "
          "import with zemlok-roster import --append --add-classes.",
          "Nothing was imported; the data file is unchanged."}},
        {"past 200 entrants", tooMany,
         {"201 entrants in all (5 held and 196 imported): a data file holds at most 200",
          "Nothing was imported; the data file is unchanged."}},
        {"a line without a last name", std::string(Header) + "Fay,Ng,21,Stock,\r\nGus,,22,Stock,\r\n",
         {"Nothing was imported; the data file is unchanged."}},
        {"no header naming the columns", "Fay;Ng;21\r\n", {"Nothing was imported; the data file is unchanged."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportRun t;
        WriteFile(t.csv, c.csv);
        t.startWith(Field());
        t.then([&] { t.rowsBefore = t.mainRows(); });
        t.importFile(t.csv);
        t.then([&] {
            t.expectNothingImported(Field());
            const Rows rows = t.result();
            for (const std::string& line : c.says) {
                const Rows want = SheetsRun::shown({line});
                EXPECT_NE(std::search(rows.begin(), rows.end(), want.begin(), want.end()), rows.end())
                    << "the list lacks: " << line << "\n" << t.resultText();
            }
            EXPECT_EQ(t.result().front(), "0 entrants imported, 0 warnings");
        });
        t.run();
    }
}

TEST_F(ImportCsv, TheDataFileItselfIsNotImported) {
    startWith(Field());
    then([&] { rowsBefore = mainRows(); });
    importFile(dataFile);
    then([&] {
        expectNothingImported(Field());
        EXPECT_EQ(result(), shown({"That is the data file, not a CSV file.  Nothing was imported.", "Import of " + dataFile}));
    });
    run();
}

TEST_F(ImportCsv, ADataFileHoldingRecordsTheRosterLacksIsNotAppendedTo) {
    // A blank last name in record 3 ended the roster at two entrants; records 3 to 5 would be lost
    // by writing the roster back.
    std::vector<zemlok::EntrantRecord> records = Field();
    zemlok::StoreText(records[2].NameLast, "");
    WriteFile(csv, LateEntries);
    startWith({records[0], records[1]});
    then([&] {
        testing_support::WriteDataFile(dataFile, records);
        rowsBefore = mainRows();
    });
    importFile(csv);
    then([&] {
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(records));
        EXPECT_EQ(h.roster.RosterCount(), 2);
        EXPECT_EQ(mainRows(), rowsBefore);
        EXPECT_EQ(result(), shown({"Nothing was imported; the data file is unchanged.", "Import of " + csv,
                                   "record 3 of the data file has a blank last name, so the roster ends before it: "
                                   "it and the 2 records after it are not loaded",
                                   "Appending would drop those records."}));
    });
    run();
}

TEST_F(ImportCsv, DuplicateCarNumbersAreAskedOnceForTheWholeImport) {
    // Fay takes Bob's 12, Gus Cy's 13: two duplicates, one question.
    WriteFile(csv, std::string(Header) + "Fay,Ng,12,Stock,\r\nGus,Orr,13,Open,\r\n");
    startWith(Field());
    then([&] { rowsBefore = mainRows(); });
    importFile(csv);
    then([&] {
        EXPECT_TRUE(screenShows(zemlok::screens::DuplicateCarNumberQuestion));
        EXPECT_TRUE(screenShows(zemlok::screens::ProblemAlertTitle));
        // The file dialog has gone: the list's first rows, below the box, name the numbers the
        // question is about, and the screen shows them.
        EXPECT_FALSE(h.tk.isShown(fd::Window));
        const Rows dup12 = shown({"car number 12 is used more than once: entrant 2 (Bob Adams), line 2 (Fay Ng)"});
        const Rows dup13 = shown({"car number 13 is used more than once: entrant 3 (Cy Moss), line 3 (Gus Orr)"});
        Rows first = dup12;
        first.insert(first.end(), dup13.begin(), dup13.end());
        const Rows rows = result();
        ASSERT_GE(rows.size(), first.size());
        EXPECT_EQ(Rows(rows.begin(), rows.begin() + static_cast<long>(first.size())), first) << resultText();
        EXPECT_EQ(std::count(rows.begin(), rows.end(), dup12.front()), 1) << "shown twice";
        for (std::size_t k = 0; k < first.size(); ++k)
            EXPECT_EQ(TextAt(h.screen(), ListRow0 + static_cast<int>(k), ListCol, static_cast<int>(first[k].size())),
                      first[k]);
        h.backend.key(forms::KeyCode::Enter);  // the default: No
    });
    then([&] {
        EXPECT_FALSE(screenShows(zemlok::screens::DuplicateCarNumberQuestion));
        expectNothingImported(Field());
        EXPECT_EQ(result().front(), "0 entrants imported, 2 warnings");
    });
    importFile(csv);
    answer(true);
    then([&] {
        EXPECT_FALSE(screenShows(zemlok::screens::DuplicateCarNumberQuestion)) << "asked a second time";
        EXPECT_EQ(h.roster.RosterCount(), 7);
        EXPECT_EQ(testing_support::ReadDataFile(dataFile).size(), 7u);
        EXPECT_EQ(mainRows().back(), "Gus Orr");
        EXPECT_EQ(result().front(), "2 entrants imported, 2 warnings");
    });
    run();
}

// A timing tool's file with its Checkin column: "Leave them out?" (No the default) while the list
// names who is not checked in; No imports everyone, Yes only those checked in.
TEST(ImportCsvCases, EntrantsNotCheckedInAreLeftOutOnlyAfterAYes) {
    const std::string tsv = "First Name\tLast Name\tNumber\tClass\tCheckin\r\n"
                            "Fay\tNg\t21\tStock\tYes\r\nGus\tOrr\t22\tOpen\tNo\r\nHal\tIto\t23\tOpen\tNo\r\n";
    const std::string named = "2 entrants not checked in (Checkin No): line 3 (Gus Orr) and line 4 (Hal Ito)";
    const struct {
        const char* name;
        bool yes;
        Rows imported;
        std::vector<std::string> outcome;  // the list's first lines
    } cases[] = {
        {"No, the default", false, {"Fay Ng", "Gus Orr", "Hal Ito"}, {"3 entrants imported, 0 warnings", "Import of "}},
        {"Yes", true, {"Fay Ng"}, {"1 entrant imported, 0 warnings", "Import of "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportRun t;
        const std::string path = t.file("timing.tsv");
        WriteFile(path, tsv);
        t.startWith(Field());
        t.importFile(path);
        t.then([&] {
            EXPECT_TRUE(t.screenShows("2 entrants are not checked in.  Leave them out?")) << t.resultText();
            const Rows first = SheetsRun::shown({named});
            const Rows rows = t.result();
            ASSERT_GE(rows.size(), first.size());
            EXPECT_EQ(Rows(rows.begin(), rows.begin() + static_cast<long>(first.size())), first) << t.resultText();
            EXPECT_EQ(TextAt(t.h.screen(), ListRow0, ListCol, static_cast<int>(first[0].size())), first[0]);
            if (c.yes) t.h.backend.type("y");
            else t.h.backend.key(forms::KeyCode::Enter);
        });
        t.then([&] {
            EXPECT_FALSE(t.screenShows("Leave them out?")) << "asked a second time";
            const Rows rows = t.mainRows();
            EXPECT_EQ(Rows(rows.begin() + 5, rows.end()), c.imported);
            EXPECT_EQ(testing_support::ReadDataFile(t.dataFile).size(), 5 + c.imported.size());
            const Rows list = t.result();
            ASSERT_GE(list.size(), 2u);
            EXPECT_EQ(list[0], c.outcome[0]);
            EXPECT_EQ(list[1].rfind(c.outcome[1], 0), 0u) << list[1];
            EXPECT_TRUE(t.resultHolds(named));
            EXPECT_EQ(t.resultHolds("Not imported: 2 entrants not checked in"), c.yes);
        });
        t.run();
    }
}

TEST_F(ImportCsv, CancelInTheFileDialogImportsNothing) {
    WriteFile(csv, LateEntries);
    startWith(Field());
    then([&] { rowsBefore = mainRows(); });
    press(sw::Importcmd);
    then([&] {
        testing_support::ReplaceNameBoxText(h.backend, csv);
        testing_support::ClickCancel(h.backend);
    });
    then([&] {
        expectNothingImported(Field());
        EXPECT_TRUE(result().empty());
    });
    run();
}

TEST_F(ImportCsv, AHeaderAloneImportsNothingAndWritesNothing) {
    WriteFile(csv, Header);
    startWith(Field());
    then([&] {
        rowsBefore = mainRows();
        std::filesystem::remove(dataFile);  // would come back if the empty import wrote the roster
    });
    importFile(csv);
    then([&] {
        EXPECT_FALSE(std::filesystem::exists(dataFile));
        EXPECT_EQ(result().front(), "0 entrants imported, 0 warnings");
    });
    run();
}

// The import's file dialog lists the CSV and tab-separated texts a registrar brings, with nothing
// chosen (the data file File/Open chose last is never what to import); its name box still takes
// any other pattern, and the other modes list every file again.
TEST_F(ImportCsv, TheDialogListsTextFilesWithNothingChosen) {
    for (const char* name : {"late.csv", "LATE2.CSV", "timing.tsv", "notes.txt", "other.dat", "entries.xlsx"})
        WriteFile(file(name), "x");
    dataFile = file("EVENT.DAT");  // in the file list's first rows
    testing_support::WriteDataFile(dataFile, Field());
    testing_support::CloseAboutBox(h.backend);
    then([&] { testing_support::ChooseOpen(h.backend); });
    then([&] {
        testing_support::ClickFile(h.backend, h.tk, "EVENT.DAT");
        testing_support::ClickOK(h.backend);
    });
    then([&] {
        EXPECT_EQ(h.roster.DataFileName(), dataFile);
        h.backend.key(forms::KeyCode::F3);
    });
    press(sw::Importcmd);
    then([&] {
        EXPECT_EQ(h.tk.caption(fd::Window), "Import CSV File");
        EXPECT_EQ(testing_support::RowsOf(h.tk, fd::File1),
                  (Rows{"Class.txt", "late.csv", "LATE2.CSV", "notes.txt", "timing.tsv"}));
        EXPECT_EQ(h.tk.control(fd::File1).fileName(), "");
        EXPECT_EQ(h.tk.control(fd::Text1).text(), h.dir.path().string() + "/");
        testing_support::ReplaceNameBoxText(h.backend, "*.dat");
        testing_support::ClickOK(h.backend);
    });
    then([&] {
        EXPECT_TRUE(h.tk.isShown(fd::Window));
        EXPECT_EQ(testing_support::RowsOf(h.tk, fd::File1), (Rows{"EVENT.DAT", "other.dat"}));
        EXPECT_EQ(h.tk.control(fd::Text1).text(), h.dir.path().string() + "/*.dat");
        EXPECT_TRUE(result().empty());
        testing_support::ClickCancel(h.backend);
        h.backend.key(forms::KeyCode::Esc);
    });
    then([&] { testing_support::ChooseOpen(h.backend); });
    then([&] {
        EXPECT_EQ(h.tk.caption(fd::Window), "Open File");
        EXPECT_EQ(testing_support::RowsOf(h.tk, fd::File1),
                  (Rows{"Class.txt", "entries.xlsx", "EVENT.bak", "EVENT.DAT", "late.csv", "LATE2.CSV", "notes.txt",
                        "other.dat", "timing.tsv"}));
        testing_support::ClickCancel(h.backend);
    });
    run();
}

}  // namespace
