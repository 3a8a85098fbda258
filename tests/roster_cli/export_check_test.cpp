/*
 * Runs the export and check subcommands, and the program's usage errors, help and version, and
 * compares exit status, output and files. The three suite names are aliases of one fixture and
 * serve only to group the tests. Status 0 means done, 1 a failure or findings, and 2 a wrong
 * command line. Export is tested hardest by importing its output again and comparing the data
 * file's bytes.
 */
#include <cfloat>

#include "cli_fixture.h"

namespace {

using cli_test::Entrant;
using cli_test::LastLine;
using cli_test::RecordBytes;
using ExportCommand = cli_test::RosterCommandLine;
using CheckCommand = cli_test::RosterCommandLine;
using ProgramCommandLine = cli_test::RosterCommandLine;

// A data file with every field used, as zemlok and other files may leave it.
std::string FullFile() {
    // The literal is split after \x9A because a hex escape takes in every hex digit that follows,
    // and the d and e of the next letters are hex digits.
    auto a = Entrant("  Jos\x82", "M\x81ller-L\x9A" "denscheid", -32768, 2, -3);
    zemlok::StoreText(a.ModCar, "Mazda MX-5 \"NA\"");
    zemlok::StoreText(a.CarColor, "Red, Blue");
    a.LapEst = 0.1f;
    a.SN = {32767, -1, 112};
    // Values that a careless conversion to text would lose: 1e-45f becomes the smallest float
    // above zero, and -0.0f differs from 0 only in its sign bit, which the comparison of bytes
    // sees.
    a.Lap = {123456.79f, 1e-45f, -0.0f};
    auto b = Entrant("Bo", "\x01\x02\x7F\xFF", 112, -1, 1);
    b.LapEst = 75.123456f;
    b.Lap = {FLT_MAX, -FLT_MIN, 3.14159274f};
    zemlok::EntrantRecord zero;  // a record of code 0 but one letter, as a gap in a file holds it
    // The one letter keeps the last name from being blank, which would end the roster before this
    // record.
    zero.NameLast[5] = 'z';
    return RecordBytes(a) + RecordBytes(b) + RecordBytes(zero);
}

TEST_F(ExportCommand, ImportReplaceOfTheExportGivesBackTheDataFileByteForByte) {
    Write("roster.dat", FullFile());
    // The import below is given no format option, so it has to cope with commas, tabs and a byte
    // order mark by itself.
    for (const std::vector<std::string>& format : {std::vector<std::string>{}, {"--tsv"}, {"--bom"}}) {
        std::vector<std::string> args = {"export", "roster.dat", "-o", "out.csv"};
        args.insert(args.end(), format.begin(), format.end());
        const auto exported = Run(args);
        ASSERT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.err, "");
        EXPECT_EQ(exported.out, "3 entrants exported to out.csv\n");
        // Resets the target each round, so that a match cannot be left over from the format
        // before.
        Write("copy.dat", "old");
        const auto imported = Run({"import", "--replace", "out.csv", "copy.dat"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(LastLine(imported.out), "3 entrants imported, 0 warnings") << imported.out;
        EXPECT_EQ(Read("copy.dat"), FullFile());
    }
}

TEST_F(ExportCommand, WritesCsvToStandardOutput) {
    auto ann = Entrant("Ann", "Lee", 12, 1, 2);
    ann.LapEst = 75.5f;
    Write("roster.dat", RecordBytes(ann));
    const auto o = Run({"export", "roster.dat"});
    EXPECT_EQ(o.status, 0);
    // Class index 1 is written as its name, CS. Unused texts come out empty and unused numbers as
    // 0.
    EXPECT_EQ(o.out,
              "First Name,Last Name,Number,Class,Vehicle,Color,Est Lap,Group,Shared 1,Shared 2,Shared 3,"
              "Lap 1,Lap 2,Lap 3\r\nAnn,Lee,12,CS,,,75.5,2,0,0,0,0,0,0\r\n");
}

TEST_F(ExportCommand, ToldWhatItCannotExport) {
    // Record 2 has a blank last name and ends the roster, so "Lost" is not exported although its
    // own name is fine. Both this and class index 9 are only told on the error stream; the status
    // stays 0.
    Write("roster.dat", RecordBytes(Entrant("", "Far", 1, 9)) + RecordBytes(Entrant("", "", 2)) +
                            RecordBytes(Entrant("", "Lost", 3)));
    const auto o = Run({"export", "roster.dat"});
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.err.find("roster.dat: record 2 of the data file has a blank last name"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("class index 9 lies outside the class file"), std::string::npos) << o.err;
    EXPECT_EQ(o.out.find("Lost"), std::string::npos);
}

TEST_F(ExportCommand, NeverCreatesOrOverwritesTheDataFile) {
    const auto missing = Run({"export", "none.dat"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "zemlok-roster: none.dat: File not found\n");
    // Only the class file is there, so the failed export did not create the missing data file.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt"}));
    Write("roster.dat", RecordBytes(Entrant("", "Lee", 1)));
    // Naming the data file as the output is refused, and its bytes must be unchanged afterwards.
    EXPECT_EQ(Run({"export", "roster.dat", "-o", "roster.dat"}).status, 1);
    EXPECT_EQ(Read("roster.dat"), RecordBytes(Entrant("", "Lee", 1)));
}

TEST_F(CheckCommand, ListsTheFindingsAndFailsWhenThereAreAny) {
    // Two records load before the blank third. Bob repeats Ann's number, has class 7 of three and
    // has no group while Ann has one; with the records not loaded that makes 4 findings.
    Write("roster.dat", RecordBytes(Entrant("Ann", "Lee", 12, 0, 1)) + RecordBytes(Entrant("Bob", "Ray", 12, 7, 0)) +
                            RecordBytes(Entrant("", "", 3)) + RecordBytes(Entrant("", "Hidden", 4)));
    const auto o = Run({"check", "roster.dat"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out,
              "car number 12 is used by 2 entrants: Ann Lee (entrant 1), Bob Ray (entrant 2)\n"
              "Bob Ray (entrant 2, car 12) has class index 7, outside the class file (3 classes)\n"
              "Bob Ray (entrant 2, car 12) is in no run group while others are\n"
              "record 3 of the data file has a blank last name, so the roster ends before it: it and "
              "the 1 record after it are not loaded\n"
              "4 findings\n");

    Write("roster.dat", RecordBytes(Entrant("Ann", "Lee", 12, 0, 1)));
    const auto clean = Run({"check", "roster.dat"});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "0 findings\n");
}

TEST_F(CheckCommand, TakesTheClassFileGiven) {
    // Class index 3 is one past the three classes of the default file but is the last of the four
    // in big.txt.
    Write("roster.dat", RecordBytes(Entrant("Ann", "Lee", 12, 3)));
    Write("big.txt", "A\r\nB\r\nC\r\nD\r\n");
    EXPECT_EQ(Run({"check", "roster.dat"}).status, 1);
    EXPECT_EQ(Run({"check", "--classes", "big.txt", "roster.dat"}).status, 0);
    const auto missing = Run({"check", "--classes", "none.txt", "roster.dat"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "zemlok-roster: none.txt: File not found\n");
}

TEST_F(ProgramCommandLine, UsageErrorsHelpAndVersion) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {"no subcommand", {}, 2},
        {"unknown subcommand", {"frobnicate"}, 2},
        {"missing data file", {"export"}, 2},
        {"unknown option", {"check", "--fast", "x.dat"}, 2},
        {"append and replace", {"import", "--append", "--replace", "a.csv", "b.dat"}, 2},
        {"extra argument", {"check", "a.dat", "b.dat"}, 2},
        {"help", {"--help"}, 0},
        {"subcommand help", {"import", "--help"}, 0},
        {"version", {"--version"}, 0},
    };
    for (const auto& c : cases) {
        const auto o = Run(c.args);
        EXPECT_EQ(o.status, c.status) << c.name << "\n" << o.err;
        // Usage errors must explain themselves on the error stream, while help and version go to
        // standard output.
        if (c.status == 2) {
            EXPECT_NE(o.err, "") << c.name;
        } else {
            EXPECT_NE(o.out, "") << c.name;
        }
    }
    EXPECT_EQ(Run({"--version"}).out, "zemlok-roster 1.0\n");
    const auto help = Run({"--help"}).out;
    for (const char* sub : {"import", "export", "check"}) EXPECT_NE(help.find(sub), std::string::npos) << sub;
    const auto importHelp = Run({"import", "--help"}).out;
    for (const char* option : {"--append", "--replace", "--add-classes", "--dry-run", "--classes", "Car #"})
        EXPECT_NE(importHelp.find(option), std::string::npos) << option;
    // Several of these command lines name data files, yet none of the runs may leave one behind.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt"}));
}

}  // namespace
