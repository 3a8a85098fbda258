// The jobs' messages in the two styles: every kind as zemlok-roster tells it (standard output or
// error, the program's name put before by the command line) and as the sheets window's list does;
// the order each lays an outcome out in; long lists cut in the window only.
#include <gtest/gtest.h>

#include "jobs/message_text.h"

namespace {

using namespace zemlok::jobs;
using Lines = std::vector<std::string>;
using Reason = zemlok::balanced::GroupingRefusal::Reason;

// One row of the table: a single message and the exact lines it must give in each style. An empty
// list is an expectation too: the message must say nothing there. A closing line not sure on disk,
// for example, leaves both command-line lists empty and still shows in the window.
struct Case {
    const char* name;
    // Built straight from one kind, such as Report or Failure, so a row for a new kind needs no
    // change to this struct.
    Message message;
    // The rows fill these by position and all three have the same type, so two lists swapped in a
    // row still compile and show up only as a failed comparison: standard output first, then
    // standard error, then the window.
    Lines out, err, window;
};

// Table-driven: a row puts one message through both styles, so a failure points at that kind's
// wording and not at the order of an outcome's messages, which the next test covers.
TEST(MessageText, EachKindInBothStyles) {
    // Neighbouring rows often differ in one value, to pin what that value decides. With Failure's
    // first flag set, the command line says "in use" where the window keeps "Permission denied";
    // the second flag chooses between "the data file" and "the file". An import's Unchanged speaks
    // on standard error after WriteFailed but is silent there after ReadFailed, while the window
    // tells both alike. Counts choose the wording: 5 gives "5 entrants", 1 gives "1 entrant", and
    // 0 findings read "0 findings" on standard output but "No findings" in the window. Keep such
    // pairs together when adding rows.
    const Case cases[] = {
        {"a report", Report{{"Group 1   3 cars", "Largest group 103% of the ideal"}},
         {"Group 1   3 cars", "Largest group 103% of the ideal"}, {}, {"Group 1   3 cars", "Largest group 103% of the ideal"}},
        {"a file error", Failure{"R.DAT", "Disk full"}, {}, {"R.DAT: Disk full"}, {"R.DAT: Disk full"}},
        {"an error of no file", Failure{"", "Out of memory"}, {}, {"Out of memory"}, {"Out of memory"}},
        {"the data file in use", Failure{"R.DAT", "Permission denied", true, true}, {},
         {"R.DAT: the data file is in use by another program (it may be open in zemlok)"}, {"R.DAT: Permission denied"}},
        {"another file in use", Failure{"Class.txt", "Permission denied", true, false}, {},
         {"Class.txt: the file is in use by another program (it may be open in zemlok)"}, {"Class.txt: Permission denied"}},
        {"an import's data file unchanged", Unchanged{Job::Import, Cause::WriteFailed, "R.DAT"}, {},
         {"nothing was imported; R.DAT is unchanged."}, {"Nothing was imported; the data file is unchanged."}},
        {"an import's new data file not written", Unchanged{Job::Import, Cause::Refused, "N.DAT", false}, {},
         {"nothing was imported; N.DAT was not written."}, {"Nothing was imported; the data file is unchanged."}},
        {"an import whose file could not be read", Unchanged{Job::Import, Cause::ReadFailed, "R.DAT"}, {}, {},
         {"Nothing was imported; the data file is unchanged."}},
        {"groups not written", Unchanged{Job::Groups, Cause::InUse, "R.DAT"}, {},
         {"no groups were written; R.DAT is unchanged."}, {"No groups were written; the data file is unchanged."}},
        {"groups that would drop records", Unchanged{Job::Groups, Cause::WouldDrop, "R.DAT"}, {},
         {"no groups were written; R.DAT is unchanged."}, {"No groups were written; the data file is unchanged."}},
        {"groups declined", Unchanged{Job::Groups, Cause::Declined, "R.DAT"}, {}, {},
         {"No groups were written; the data file is unchanged."}},
        {"an output another program holds", Unchanged{Job::Export, Cause::InUse, "R.DAT"}, {}, {"nothing was written."},
         {"Nothing was written."}},
        {"an output that failed", Unchanged{Job::Print, Cause::WriteFailed, "R.DAT"}, {}, {}, {"Nothing was written."}},
        {"a check that could not read", Unchanged{Job::Check, Cause::ReadFailed, "R.DAT"}, {}, {},
         {"The roster was not checked."}},
        {"imported entrants not sure on disk", NotSureOnDisk{Job::Import, "R.DAT"}, {},
         {"R.DAT holds the imported entrants, but the system could not make sure that they are safe on disk."},
         {"R.DAT holds the imported entrants, but the system could not make sure that they are safe on disk."}},
        {"groups not sure on disk", NotSureOnDisk{Job::Groups, "R.DAT"}, {},
         {"R.DAT holds the new groups, but the system could not make sure that they are safe on disk."},
         {"R.DAT holds the new groups, but the system could not make sure that they are safe on disk."}},
        {"an export not sure on disk", NotSureOnDisk{Job::Export, "R.csv"}, {},
         {"R.csv holds the exported entrants, but the system could not make sure that they are safe on disk."},
         {"R.csv holds the exported entrants, but the system could not make sure that they are safe on disk."}},
        {"a sheet not sure on disk", NotSureOnDisk{Job::Print, "R.pdf"}, {},
         {"R.pdf holds the new sheet, but the system could not make sure that it is safe on disk."},
         {"R.pdf holds the new sheet, but the system could not make sure that it is safe on disk."}},
        {"work assignments not sure on disk", NotSureOnDisk{Job::Workers, "R-workers.csv"}, {},
         {"R-workers.csv holds the work assignments, but the system could not make sure that they are safe on disk."},
         {"R-workers.csv holds the work assignments, but the system could not make sure that they are safe on disk."}},
        {"a closing line", Closing{"2 entrants imported, 0 warnings"}, {"2 entrants imported, 0 warnings"}, {},
         {"2 entrants imported, 0 warnings"}},
        {"a closing line not sure on disk", Closing{"Groups written to R.DAT", false}, {}, {}, {"Groups written to R.DAT"}},
        {"a record not grouped", RecordNotTaken{Job::Groups, "R.DAT", "record 2 ... not loaded"}, {},
         {"R.DAT: record 2 ... not loaded (nor grouped)"}, {"record 2 ... not loaded"}},
        {"a record not exported", RecordNotTaken{Job::Export, "R.DAT", "x"}, {}, {"R.DAT: x (nor exported)"}, {"x"}},
        {"a record not printed", RecordNotTaken{Job::Print, "R.DAT", "x"}, {}, {"R.DAT: x (nor printed)"}, {"x"}},
        {"a record an append would drop", RecordNotTaken{Job::Import, "R.DAT", "x"}, {}, {"R.DAT: x"}, {"x"}},
        {"an append that would drop records", WouldDropRecords{Job::Import}, {},
         {"appending would drop those records.  Nothing was imported."}, {"Appending would drop those records."}},
        {"groups that would drop records", WouldDropRecords{Job::Groups}, {}, {"writing the groups would drop those records."},
         {"Storing groups would drop those records."}},
        {"the CSV file as the data file", DataFileIsKept{Job::Import, "e.csv", "CSV file"}, {},
         {"e.csv: the data file must be another file than the CSV file and the class file"},
         {"That is the data file, not a CSV file.  Nothing was imported."}},
        {"the class file as an import's data file", DataFileIsKept{Job::Import, "Class.txt", "class file"}, {},
         {"Class.txt: the data file must be another file than the CSV file and the class file"},
         {"Class.txt is the class file itself, not a data file.  Nothing was imported."}},
        {"the class file as the groups' data file", DataFileIsKept{Job::Groups, "Class.txt", "class file"}, {},
         {"Class.txt: the data file must be another file than the class file"},
         {"Class.txt is the class file itself, not a data file.  No groups were written."}},
        {"a data file that exists", DataFileExists{"R.DAT"}, {},
         {"R.DAT: the data file already exists; give --append to add the entrants to it or --replace to replace it.  "
          "Nothing was imported."},
         {"R.DAT already exists.  Nothing was imported."}},
        {"the file imported", ImportOf{"late.csv"}, {}, {}, {"Import of late.csv"}},
        {"a file too large", TooLargeToImport{"big.csv"}, {},
         {"big.csv: the file is larger than 16 MB: it holds no roster of 200 entrants"},
         {"the file is larger than 16 MB: it holds no roster of 200 entrants"}},
        {"an import's errors", ImportErrors{"e.csv", {"line 2: no last name"}}, {}, {"e.csv: line 2: no last name"},
         {"line 2: no last name"}},
        {"classes not added", ClassesNotAdded{"Class.txt"}, {}, {},
         {"The classes come from Class.txt, read at start-up: add them there and start ZEMLOK again, or import with "
          "zemlok-roster import --append --add-classes."}},
        {"a dry run", DryRun{}, {}, {"dry run: nothing was written."}, {"Dry run: nothing was written."}},
        {"no estimates to balance by",
         GroupingRefused{"R.DAT", Reason::NoEstimates, {"no entrant has an estimated lap to balance the groups by"},
                         {"No entrant has an estimated lap to balance the groups by."}},
         {}, {"R.DAT: no entrant has an estimated lap to balance the groups by", "give --by count."},
         {"No entrant has an estimated lap to balance the groups by."}},
        {"too many groups", GroupingRefused{"R.DAT", Reason::GroupCount, {"7 groups for 6 entrants: at most 6 groups"},
                                            {"7 groups for 6 entrants: at most 6 groups."}},
         {}, {"R.DAT: 7 groups for 6 entrants: at most 6 groups"}, {"7 groups for 6 entrants: at most 6 groups."}},
        {"a groups file that cannot be taken", ClubRulesRefused{"./groups.txt", "line 2: no class Rally in the class file"},
         {}, {"./groups.txt: line 2: no class Rally in the class file"},
         {"./groups.txt: line 2: no class Rally in the class file"}},
        {"an option naming no class", OptionRefused{"--together", "no class Rally in the class file"}, {},
         {"--together: no class Rally in the class file"}, {"no class Rally in the class file"}},
        {"a plan not stored", PlanNotStored{"R.DAT"}, {},
         {"nothing was written; give --write to store these groups in R.DAT."},
         {"No groups were written; the data file is unchanged."}},
        {"an export over the class file", OutputIsKept{Job::Export, "Class.txt", "class file"}, {},
         {"Class.txt: the output would replace the class file"}, {"Class.txt is the class file itself.  Nothing was written."}},
        {"a sheet over the data file", OutputIsKept{Job::Print, "R.txt", "data file"}, {},
         {"R.txt: the sheet would replace the data file.  Nothing was printed."},
         {"R.txt is the data file itself.  Nothing was written."}},
        {"an output kept", OutputNotReplaced{"/e/R.csv"}, {}, {"/e/R.csv is kept as it was.  Nothing was written."},
         {"/e/R.csv is kept as it was.  Nothing was written."}},
        {"the export's warnings", ExportWarnings{"R.DAT", {"class index 9 lies outside the class file"}}, {},
         {"R.DAT: class index 9 lies outside the class file"}, {"class index 9 lies outside the class file"}},
        {"a sheet printed", SheetPrinted{sheets::SheetKind::Groups, 5, "R-groups.pdf"}, {"5 entrants printed to R-groups.pdf"},
         {}, {"Groups sheet of 5 entrants written to R-groups.pdf"}},
        {"all sheets printed", SheetPrinted{sheets::SheetKind::All, 1, "a.pdf"}, {"1 entrant printed to a.pdf"}, {},
         {"All three sheets of 1 entrant written to a.pdf"}},
        {"no findings", FindingsCount{0}, {"0 findings"}, {}, {"No findings"}},
        {"one finding", FindingsCount{1}, {"1 finding"}, {}, {"1 finding"}},
    };
    // The checks inside are EXPECT, not ASSERT, so a wrong row does not hide the rows after it.
    for (const Case& c : cases) {
        // The rows share the same three checks, so without this trace a failure would not say
        // which message it concerns.
        SCOPED_TRACE(c.name);
        // The first list is the outcome's head and the second its body. With the message alone in
        // the head and the body empty, all the lines compared below come from that message.
        const Told told{{c.message}, {}};
        const CommandLineText text = ForCommandLine(told);
        // Whole lists are compared, so an extra line, a missing one or one sent to the wrong
        // stream fails as surely as a wrong word does.
        EXPECT_EQ(text.out, c.out);
        EXPECT_EQ(text.err, c.err);
        EXPECT_EQ(ForWindow(told), c.window);
    }
}

// The command line writes the body, then the head, each on its stream; the window shows the head
// first. A long list is cut in the window alone.
TEST(MessageText, EachStyleLaysTheOutcomeOutInItsOrder) {
    // 302 lines are two more than the window shows of this list, so the cut and its count can both
    // be checked.
    Lines findings;
    // Numbered from 1, so the text tells the position: the last finding the window keeps is
    // "finding 300", and 301 and 302 are cut.
    for (int k = 1; k <= 302; ++k) findings.push_back("finding " + std::to_string(k));
    // Head and body each hold a message for standard output and one for standard error, so the
    // body-before-head order is checked on both streams. The long report stands between other
    // messages, to show that cutting it leaves its neighbours whole.
    const Told told{{Closing{"0 entrants imported, 0 warnings"}, Unchanged{Job::Import, Cause::Refused, "R.DAT"}},
                    {ImportOf{"e.csv"}, Report{{"Read as UTF-8"}}, Report{findings, true},
                     ImportErrors{"e.csv", {"line 2: no last name"}}}};
    const CommandLineText text = ForCommandLine(told);
    // ImportOf opens the body but says nothing on the command line, so the first report's line
    // comes first.
    Lines out = {"Read as UTF-8"};
    // All 302 findings, uncut, which makes 304 lines with the one before and the closing line
    // after.
    out.insert(out.end(), findings.begin(), findings.end());
    out.push_back("0 entrants imported, 0 warnings");
    EXPECT_EQ(text.out, out);
    // The body's import error precedes the head's message. The streams are separate lists, so
    // nothing here fixes how lines of one fall between lines of the other.
    EXPECT_EQ(text.err, (Lines{"e.csv: line 2: no last name", "nothing was imported; R.DAT is unchanged."}));
    // The window has a single list, so what the command line splits over two streams stands here
    // together: two lines of the head, then the body in its own order.
    Lines window = {"0 entrants imported, 0 warnings", "Nothing was imported; the data file is unchanged.",
                    "Import of e.csv", "Read as UTF-8"};
    // The end of the range is exclusive, so this copies findings 1 to 300.
    window.insert(window.end(), findings.begin(), findings.begin() + 300);
    // 302 - 300 = 2. The count stands where the list was cut, not at the end of the window's text.
    window.push_back("... and 2 more");
    // The limit applies to the long report and not to the whole text: this line still appears, as
    // the last of 306.
    window.push_back("line 2: no last name");
    EXPECT_EQ(ForWindow(told), window);
}

// The closing count comes on top of the limit, so a list that was cut is one line longer than the
// number asked for.
TEST(MessageText, FirstLinesSaysHowManyMoreThereAre) {
    // Four lines with a limit of 2: "a" and "b" stay, and 4 - 2 = 2 are counted.
    EXPECT_EQ(FirstLines({"a", "b", "c", "d"}, 2), (Lines{"a", "b", "... and 2 more"}));
    // The boundary: a list exactly as long as the limit comes back as it is, with no "... and 0
    // more".
    EXPECT_EQ(FirstLines({"a", "b"}, 2), (Lines{"a", "b"}));
}

// The result is a pointer, null where the outcome holds no failure, so a caller must test it
// before reading the message.
TEST(MessageText, TheWindowsBoxShowsTheFirstFailure) {
    EXPECT_EQ(FirstFailure(Told{{Closing{"x"}}, {}}), nullptr);
    // A failure in each list, and a message of another kind ahead of the head's: the search must
    // pass over the closing line and take the head before the body.
    const Told told{{Closing{"x"}, Failure{"a", "Disk full"}}, {Failure{"b", "Bad file name"}}};
    // ASSERT rather than EXPECT: the next line reads through the pointer, and a null one must end
    // the test here instead of crashing it.
    ASSERT_NE(FirstFailure(told), nullptr);
    // "a" is the head's failure; "b" would mean that the body was searched first.
    EXPECT_EQ(FirstFailure(told)->path, "a");
}

}  // namespace
