/*
 * Checks the roster data file, a run of 88-byte records with nothing around them. RosterOfDataFile
 * applies the reading rules to bytes in memory: how a partial record counts, that a blank last
 * name ends the roster, and that at most 200 entrants are taken. The other tests go through real
 * files in a scratch directory, comparing ReadDataFile with the roster's own LoadRosterFile, and
 * checking what RewriteRosterFile writes and what DataFileHolds accepts.
 */
#include "entrants/roster_file_content.h"
#include "exchange/data_file.h"

#include <gtest/gtest.h>

#include "entrants/roster.h"

#include "platform/file_error.h"
#include "platform/machine_files.h"
#include "platform/scratch_dir.h"

namespace {

using zemlok::EntrantRecord;
using zemlok::exchange::RosterOfDataFile;

// The file bytes of a single record. It starts from a cleared record, so the fields not set here
// are the same in each one, and joining several results gives the bytes of a longer file.
std::string Record(const std::string& last, std::int16_t car = 0) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameLast, last);
    r.IDCar = car;
    return zemlok::DataFileBytes({&r, 1});
}

// The record count is the length divided by 88, rounded to the nearest, and the cases at a half go
// to the even number: 44 bytes (0.5) give 0 and 132 (1.5) give 2. The 221 bytes of the third case
// are just over 2.5 and give 3. `records` counts the whole file, also past a blank last name,
// while `taken` stops there.
TEST(RosterOfDataFile, TakesTheRecordsAsFileOpenTakesThem) {
    const std::string three = Record("A", 1) + Record("B", 2) + Record("C", 3);
    const struct {
        const char* name;
        std::string bytes;
        std::size_t taken;
        std::int64_t records;
        bool blank;
    } cases[] = {
        {"empty", "", 0, 0, false},
        {"three", three, 3, 3, false},
        {"half a record after an odd count is one more", three.substr(0, 220) + std::string(1, 'x'), 3, 3, false},
        {"44 bytes make no record", three.substr(0, 44), 0, 0, false},
        {"132 bytes make two", three.substr(0, 132), 2, 2, false},
        {"a blank last name ends the roster", Record("A") + Record("") + Record("C"), 1, 3, true},
    };
    for (const auto& c : cases) {
        const auto r = RosterOfDataFile(c.bytes);
        EXPECT_EQ(r.entrants.size(), c.taken) << c.name;
        EXPECT_EQ(r.records, c.records) << c.name;
        EXPECT_EQ(r.endsAtBlankLastName, c.blank) << c.name;
        EXPECT_EQ(r.recordsNotTaken(), c.records - static_cast<std::int64_t>(c.taken)) << c.name;
    }
    // The missing bytes of a last, partial record read as zeros.
    const auto partial = RosterOfDataFile(three.substr(0, 221));
    // Of the third record only 221 - 176 = 45 bytes are there. They include the start of the last
    // name but not the car number 3, which therefore reads as 0.
    EXPECT_EQ(partial.entrants[2].IDCar, 0);
    EXPECT_EQ(partial.entrants[2].NameLast[0], 'C');
}

TEST(RosterOfDataFile, NeverTakesMoreThan200) {
    std::string bytes;
    for (int i = 0; i < 203; ++i) bytes += Record("L" + std::to_string(i));
    const auto r = RosterOfDataFile(bytes);
    EXPECT_EQ(r.entrants.size(), 200u);
    EXPECT_EQ(r.recordsNotTaken(), 3);
    EXPECT_FALSE(r.endsAtBlankLastName);
}

TEST(DataFile, ReadingNeverCreatesAFileAndWritingGivesExactlyTheRecords) {
    scratch::ScratchDir dir;
    platform::MachineFiles files(dir.path());
    const std::string path = dir.file("roster.dat");
    try {
        zemlok::exchange::ReadDataFile(files, path);
        // Reached only if the read did not throw, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    // The failed read must leave the directory empty, not an empty roster.dat behind.
    EXPECT_TRUE(dir.names().empty());

    const auto two = RosterOfDataFile(Record("A", 1) + Record("B", 2)).entrants;
    zemlok::RosterHolding(files, path, two).RewriteRosterFile();
    EXPECT_EQ(scratch::ReadBytes(path), Record("A", 1) + Record("B", 2));
    EXPECT_EQ(zemlok::exchange::ReadDataFile(files, path).entrants, two);
    // An empty roster must shorten the file to nothing; the 176 bytes written before may not
    // remain.
    zemlok::RosterHolding(files, path, {}).RewriteRosterFile();
    EXPECT_EQ(scratch::ReadBytes(path), "");
    // No temporary or backup file may be left beside the roster after the rewrites.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"roster.dat"}));
}

// zemlok's File/Open (LoadRosterFile) and the jobs' reading take the same entrants from every
// file, by the one rule; the rule needs no more of a long file than its first 201 records.
TEST(DataFile, FileOpenAndTheJobsTakeTheSameEntrants) {
    std::string many, twoHundredThenBlank;
    for (int i = 0; i < 250; ++i) many += Record("L" + std::to_string(i), static_cast<std::int16_t>(i));
    // Puts a blank record in place of number 201 and keeps the rest, so the length is still 250
    // records. The roster then ends exactly at 200 and is not over the limit, while in `many`
    // record 201 has a name and makes it so.
    twoHundredThenBlank = many.substr(0, 200 * 88) + Record("") + many.substr(201 * 88);
    const struct {
        const char* name;
        std::string bytes;
        std::size_t taken;
        bool overLimit;
    } cases[] = {
        {"empty", "", 0, false},
        {"a partial last record", many.substr(0, 2 * 88 + 50), 3, false},
        {"a blank last name", Record("A") + Record("B") + Record("") + Record("D"), 2, false},
        {"250 records", many, 200, true},
        {"a blank record 201 and more after it", twoHundredThenBlank, 200, false},
    };
    scratch::ScratchDir dir;
    platform::MachineFiles files(dir.path());
    const std::string path = dir.file("roster.dat");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scratch::WriteBytes(path, c.bytes);
        const zemlok::exchange::DataFileRoster read = zemlok::exchange::ReadDataFile(files, path);
        zemlok::EntrantRoster roster(files);
        roster.SetDataFileName(path);
        const zemlok::RosterLoad load = roster.LoadRosterFile();
        EXPECT_EQ(read.entrants.size(), c.taken);
        EXPECT_EQ(read.overLimit, c.overLimit);
        EXPECT_EQ(load.taken, static_cast<int>(c.taken));
        EXPECT_EQ(load.overLimit, c.overLimit);
        EXPECT_TRUE(std::equal(read.entrants.begin(), read.entrants.end(), roster.Entrants().begin(),
                               roster.Entrants().end()));
        const std::string_view leading = std::string_view(c.bytes).substr(0, zemlok::RosterFileLeadingBytes);
        // The rule gets the true file size apart from the leading bytes, so `records` can still be
        // 250 when only the start of the file is passed. For a shorter file, substr gives all of
        // it.
        const auto fromLeading = zemlok::RosterOfFileBytes(static_cast<std::int64_t>(c.bytes.size()), leading);
        EXPECT_EQ(fromLeading.entrants, read.entrants);
        EXPECT_EQ(fromLeading.records, read.records);
        EXPECT_EQ(fromLeading.overLimit, read.overLimit);
        EXPECT_EQ(fromLeading.endsAtBlankLastName, read.endsAtBlankLastName);
        EXPECT_EQ(scratch::ReadBytes(path), c.bytes) << "reading changed the file";
    }
}

// Whether a replacement that reported a failure put its content in place all the same.
TEST(DataFile, HoldsExactlyTheseEntrantsOrNot) {
    scratch::ScratchDir dir;
    platform::MachineFiles files(dir.path());
    const std::string path = dir.file("roster.dat");
    const auto two = RosterOfDataFile(Record("A", 1) + Record("B", 2)).entrants;
    // A missing file is not the same as an empty one: the answer is no even when no entrants are
    // asked for.
    EXPECT_FALSE(zemlok::exchange::DataFileHolds(files, path, {})) << "a missing file holds nothing";
    // The last case would yield the same two entrants when read, as the blank record ends the
    // roster. It must still be refused, so comparing the entrants taken is not enough.
    const struct {
        const char* name;
        std::string bytes;
        bool holds;
    } cases[] = {
        {"the same records", Record("A", 1) + Record("B", 2), true},
        {"the first of them", Record("A", 1), false},
        {"another number", Record("A", 1) + Record("B", 3), false},
        {"a record more after a blank last name", Record("A", 1) + Record("B", 2) + Record(""), false},
    };
    for (const auto& c : cases) {
        scratch::WriteBytes(path, c.bytes);
        EXPECT_EQ(zemlok::exchange::DataFileHolds(files, path, two), c.holds) << c.name;
    }
}

}  // namespace
