#include "entrants/roster.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "entrants/work_files.h"
#include "platform/faulty_files.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/scratch_dir.h"

namespace {

using zemlok::EncodeRecord;
using zemlok::EntrantRecord;
using zemlok::EntrantRoster;

constexpr const char* TempName = zemlok::RewriteWorkFile;

// Lap estimate and group follow from the car number, so records with different numbers differ in
// several fields. Car 11 gets 71 seconds and group 11 % 3 = 2.
EntrantRecord Entrant(const std::string& last, std::int16_t car) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, "Ann");
    zemlok::StoreText(r.NameLast, last);
    r.IDCar = car;
    r.LapEst = 60.0f + car;
    r.GroupNo = static_cast<std::int16_t>(car % 3);
    return r;
}

std::string Bytes(const EntrantRecord& r) {
    auto b = EncodeRecord(r);
    return std::string(b.begin(), b.end());
}

// Records follow one another without header or separator, so the result is a complete data file.
std::string FileOf(const std::vector<EntrantRecord>& records) {
    std::string out;
    for (const auto& r : records) out += Bytes(r);
    return out;
}

// Each test works in its own folder, which is also the working folder of the temporary file.
class RosterFileTest : public ::testing::Test {
protected:
    RosterFileTest() { roster.SetDataFileName(dir.file("event.dat")); }

    // Slots 1..n hold entrants named E1.., with car numbers 11, 12, ...
    std::vector<EntrantRecord> Hold(int n) {
        std::vector<EntrantRecord> held;
        for (int i = 1; i <= n; ++i) {
            // Slots above n keep what they held; only the count set below leaves them out. The
            // copies in held come from the roster itself, so they are what a later write must
            // store.
            roster.SetSlot(i, Entrant("E" + std::to_string(i), static_cast<std::int16_t>(10 + i)));
            held.push_back(roster.Roster(i));
        }
        roster.SetRosterCount(n);
        return held;
    }

    std::string Data() const { return scratch::ReadBytes(files.placed(roster.DataFileName())); }

    scratch::ScratchDir dir;
    testfiles::FaultyFiles files{dir.path()};
    EntrantRoster roster{files};
};

TEST_F(RosterFileTest, CreateRosterZeroesEverySlotAndKeepsTheCount) {
    Hold(3);
    unsigned before = roster.Version();
    roster.CreateRoster();
    // The count is kept apart from the slots, so three entrants are still counted although their
    // records are now zero.
    EXPECT_EQ(roster.RosterCount(), 3);
    for (const EntrantRecord& slot : roster.Roster()) EXPECT_EQ(EncodeRecord(slot), zemlok::RecordBytes{});
    EXPECT_NE(roster.Version(), before);
}

TEST_F(RosterFileTest, ClearSlotLeavesSpacesAndZeros) {
    Hold(2);
    roster.ClearSlot(2);
    EXPECT_EQ(roster.Roster(2), zemlok::ClearedRecord());
    EXPECT_EQ(roster.Roster(1), Entrant("E1", 11));
    // 201 lies just past the last slot. A bad index must throw and not reach memory outside the
    // roster.
    EXPECT_THROW(roster.ClearSlot(201), platform::SubscriptError);
    EXPECT_THROW(roster.ClearSlot(-1), platform::SubscriptError);
}

TEST_F(RosterFileTest, WritesGrowTheFileRecordByRecord) {
    auto held = Hold(3);
    for (int n = 1; n <= 3; ++n) roster.WriteRosterRecord(n);
    const std::string data = Data();
    // Three records of 88 bytes. Record n starts at (n - 1) * 88, so record 2 is the 88 bytes from
    // offset 88.
    ASSERT_EQ(data.size(), 264u);
    EXPECT_EQ(data.substr(88, 88), Bytes(held[1]));
    EXPECT_EQ(data, FileOf(held));

    roster.SetSlot(5, Entrant("Far", 99));
    // Record 4 was not written before, so writing record 5 has to fill the gap: bytes 264 to 351
    // become zeros, which is also what the untouched slot 4 holds.
    roster.WriteRosterRecord(5);
    EXPECT_EQ(Data().size(), 5u * 88);
    EXPECT_EQ(Data().substr(3 * 88, 88), std::string(88, '\0'));
}

TEST_F(RosterFileTest, ReadingARecordReplacesTheWholeSlot) {
    scratch::WriteBytes(roster.DataFileName(), FileOf({Entrant("A", 1), Entrant("B", 2)}));
    roster.SetSlot(2, Entrant("Memory", 77));
    roster.ReadRosterRecord(2);
    EXPECT_EQ(roster.Roster(2), Entrant("B", 2));
}

// A record the file does not hold whole (the file was removed, or cut short, outside the
// program) leaves the slot as it is held, and the file is neither created nor changed.
TEST_F(RosterFileTest, ARecordTheFileDoesNotHoldLeavesTheSlot) {
    const std::string two = FileOf({Entrant("A", 1), Entrant("B", 2)});
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nothing: no file of that name
        int n;
        bool fromFile;
    };
    const Case cases[] = {
        {"a whole record", two, 2, true},
        {"no file", std::nullopt, 1, false},
        {"past the end", two, 3, false},
        {"cut inside the record", two.substr(0, 88 + 50), 2, false},
        {"an empty file", std::string(), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file) scratch::WriteBytes(roster.DataFileName(), *c.file);
        else if (files.fileExists(roster.DataFileName())) files.deleteFile(roster.DataFileName());
        const EntrantRecord held = Entrant("Held", 99);
        roster.SetSlot(c.n, held);
        const unsigned before = roster.Version();
        roster.ReadRosterRecord(c.n);
        EXPECT_EQ(roster.Roster(c.n), c.fromFile ? Entrant("B", 2) : held);
        // Only a record that differs from the slot is a change of the entrants held.
        EXPECT_EQ(roster.Version() != before, c.fromFile);
        EXPECT_EQ(files.fileExists(roster.DataFileName()), c.file.has_value());
        if (c.file) {
            EXPECT_EQ(Data(), *c.file);
        }
    }
    // Nor is a folder that no longer exists created, or its file.
    roster.SetDataFileName(dir.file("gone/event.dat"));
    roster.SetSlot(1, Entrant("Held", 99));
    roster.ReadRosterRecord(1);
    EXPECT_EQ(roster.Roster(1), Entrant("Held", 99));
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
}

// Something that is no plain file under the data file's name is refused as the file services
// refuse it everywhere, without waiting on it or reading from it: a link to /dev/zero would
// otherwise give a record of zeros.
TEST_F(RosterFileTest, ARecordReadRefusesWhatIsNoPlainFile) {
    // A folder, a named pipe and a link to a device. Opening a pipe to read can block until a
    // writer appears, so a read that did not look at the kind of file first could hang the test.
    const std::function<void(const std::string&)> makers[] = {
        [](const std::string& p) { std::filesystem::create_directory(p); },
        [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
        [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
    };
    for (std::size_t k = 0; k < std::size(makers); ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        roster.SetDataFileName(dir.file("odd" + std::to_string(k)));
        makers[k](roster.DataFileName());
        roster.SetSlot(1, Entrant("Held", 99));
        try {
            roster.ReadRosterRecord(1);
            ADD_FAILURE() << "the read went through";
        } catch (const platform::FileError& e) {
            EXPECT_STREQ(e.what(), "Bad file name");
        }
        // The refusal comes before the slot is touched.
        EXPECT_EQ(roster.Roster(1), Entrant("Held", 99));
    }
}

// After the file was cut short or removed outside the program, the next write of any kind puts
// every entrant held back on disk: the records the file lost come from the slots, not as zeros.
TEST_F(RosterFileTest, TheNextWriteAfterTheFileLostRecordsPutsTheWholeRosterBack) {
    struct Damage {
        const char* what;
        void (*apply)(const std::string& path, const std::string& whole);
    };
    const Damage damages[] = {
        {"removed", [](const std::string& p, const std::string&) { std::filesystem::remove(p); }},
        {"emptied", [](const std::string& p, const std::string&) { scratch::WriteBytes(p, ""); }},
        {"cut inside record 2", [](const std::string& p, const std::string& w) { scratch::WriteBytes(p, w.substr(0, 130)); }},
    };
    struct Write {
        const char* what;
        void (*run)(EntrantRoster&);
    };
    const Write writes[] = {
        {"record 1", [](EntrantRoster& r) { r.WriteRosterRecord(1); }},
        {"record 2", [](EntrantRoster& r) { r.WriteRosterRecord(2); }},
        {"records 1 to the count", [](EntrantRoster& r) { r.WriteRosterRecord(1, r.RosterCount()); }},
        {"rewrite through the work file", [](EntrantRoster& r) { zemlok::RewriteThroughWorkFile(r); }},
        {"rewrite", [](EntrantRoster& r) { r.RewriteRosterFile(); }},
    };
    for (const Damage& d : damages) {
        for (const Write& w : writes) {
            SCOPED_TRACE(std::string(d.what) + ", " + w.what);
            const auto held = Hold(3);
            roster.RewriteRosterFile();
            d.apply(roster.DataFileName(), Data());
            for (int n = 1; n <= 3; ++n) roster.ReadRosterRecord(n);
            w.run(roster);
            EXPECT_EQ(Data(), FileOf(held));
        }
    }
}

// A record number below 1 is a file error; a slot beyond the roster is an error of its own kind.
// Both end the program, so both carry the data file for the line on standard error.
TEST_F(RosterFileTest, RecordNumbersOutsideTheRosterAreErrors) {
    struct Case {
        int n;
        const char* message;
        bool subscript;
    };
    for (const Case& c : {Case{0, "Bad record number", false}, Case{-5, "Bad record number", false},
                          Case{201, "Subscript out of range", true}}) {
        // Reading and writing must refuse a bad number in the same way, so both run against the
        // same expectations.
        const std::function<void()> calls[] = {[&] { roster.ReadRosterRecord(c.n); },
                                               [&] { roster.WriteRosterRecord(c.n); }};
        for (const auto& call : calls) {
            try {
                call();
                ADD_FAILURE() << "record " << c.n << " went through";
            } catch (const platform::RunTimeError& e) {
                EXPECT_STREQ(e.what(), c.message) << c.n;
                EXPECT_EQ(e.path(), roster.DataFileName()) << c.n;
                // The two casts tell the kinds apart through their common base: one must succeed
                // and the other fail. Catching the base also lets both kinds reach the check of
                // the path.
                EXPECT_EQ(dynamic_cast<const platform::SubscriptError*>(&e) != nullptr, c.subscript) << c.n;
                EXPECT_EQ(dynamic_cast<const platform::FileError*>(&e) != nullptr, !c.subscript) << c.n;
            }
        }
    }
    EXPECT_THROW(roster.Roster(201), platform::SubscriptError);
    // Without a file involved, a negative number is a subscript error; the same number given to a
    // record read or write is a bad record number.
    EXPECT_THROW(roster.Roster(-1), platform::SubscriptError);
    EXPECT_THROW(roster.SetRosterCount(201), platform::SubscriptError);
    EXPECT_THROW(roster.SetRosterCount(-1), platform::SubscriptError);
}

TEST_F(RosterFileTest, FileErrorsCarryTheDataFileName) {
    // The folder does not exist. A write creates a missing file but not a missing folder.
    roster.SetDataFileName(dir.file("nowhere/event.dat"));
    try {
        roster.WriteRosterRecord(1);
        ADD_FAILURE() << "write went through";
    } catch (const platform::FileError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
        EXPECT_EQ(e.path(), roster.DataFileName());
    }
}

// Records first..last take slots first..last; every other record keeps its place and bytes.
TEST_F(RosterFileTest, WritingARangeOfRecordsKeepsTheOthers) {
    const std::vector<EntrantRecord> old = {Entrant("O1", 1), Entrant("O2", 2), Entrant("O3", 3),
                                            Entrant("O4", 4), Entrant("O5", 5)};
    struct Case {
        int first, last;
        std::vector<int> fromHeld;  // the records (1..5) that hold the held slot afterwards
    };
    // For 2..3 the file must end as O1, E2, E3, O4, O5. The last case, 2..1, is an empty range: it
    // writes nothing and is no error.
    for (const Case& c : {Case{1, 3, {1, 2, 3}}, Case{2, 3, {2, 3}}, Case{3, 3, {3}}, Case{2, 1, {}}}) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        // The old file is put back for each case, so one range cannot hide the effect of another.
        scratch::WriteBytes(roster.DataFileName(), FileOf(old));
        const auto held = Hold(3);
        roster.WriteRosterRecord(c.first, c.last);
        std::vector<EntrantRecord> expected = old;
        for (int n : c.fromHeld) expected[static_cast<std::size_t>(n - 1)] = held[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(Data(), FileOf(expected));
    }
    // Ranges that leave the roster at either end are refused as a whole. The last case wrote
    // nothing, so the file must still equal the old records after both calls.
    EXPECT_THROW(roster.WriteRosterRecord(0, 2), platform::FileError);
    EXPECT_THROW(roster.WriteRosterRecord(1, 201), platform::SubscriptError);
    EXPECT_EQ(Data(), FileOf(old));
}

// Whatever the file holds after the records written and held (more records, a partial one,
// bytes of any kind, more than a copy piece of them) stays byte for byte with every write of
// records; only the rebuild to exactly the held records drops it.
TEST_F(RosterFileTest, WritingRecordsKeepsEveryByteAfterThem) {
    std::string tail = std::string("a partial record");
    for (int i = 0; i < 150001; ++i) tail += static_cast<char>(i * 31 + i / 7);
    const std::vector<EntrantRecord> old = {Entrant("O1", 1), Entrant("O2", 2), Entrant("O3", 3),
                                            Entrant("O4", 4)};
    const struct {
        const char* what;
        void (*run)(EntrantRoster&);
        std::vector<int> written;  // records that take the held slot
    } writes[] = {
        {"record 2", [](EntrantRoster& r) { r.WriteRosterRecord(2); }, {2}},
        {"records 1 to the count", [](EntrantRoster& r) { r.WriteRosterRecord(1, r.RosterCount()); }, {1, 2, 3}},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        scratch::WriteBytes(roster.DataFileName(), FileOf(old) + tail);
        const auto held = Hold(3);
        w.run(roster);
        std::vector<EntrantRecord> expected = old;
        for (int n : w.written) expected[static_cast<std::size_t>(n - 1)] = held[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(Data(), FileOf(expected) + tail);
    }
    roster.RewriteRosterFile();
    EXPECT_EQ(Data(), FileOf(Hold(3)));
}

TEST_F(RosterFileTest, RewriteLeavesExactlyTheHeldRecords) {
    scratch::WriteBytes(roster.DataFileName(), FileOf({Entrant("O1", 1), Entrant("O2", 2),
                                                      Entrant("O3", 3)}));
    auto held = Hold(2);
    zemlok::RewriteThroughWorkFile(roster);
    EXPECT_EQ(Data(), FileOf(held));
    EXPECT_FALSE(files.fileExists(TempName));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"event.dat"});
}

TEST_F(RosterFileTest, RewriteWithNoEntrantsLeavesAnEmptyFile) {
    scratch::WriteBytes(roster.DataFileName(), FileOf({Entrant("O1", 1)}));
    Hold(0);
    zemlok::RewriteThroughWorkFile(roster);
    EXPECT_TRUE(files.fileExists(roster.DataFileName()));
    EXPECT_EQ(Data(), "");
    EXPECT_FALSE(files.fileExists(TempName));
}

// The delete's work file holds a copy of the roster: it is as private as the data file, also when
// its removal at the end fails and it stays (an old one there, open to everyone, included).
TEST_F(RosterFileTest, TheRewritesWorkFileTakesTheModeOfTheDataFile) {
    const mode_t savedMask = ::umask(022);
    scratch::WriteBytes(dir.file(TempName), "");
    ASSERT_EQ(::chmod(dir.file(TempName).c_str(), 0666), 0);
    scratch::WriteBytes(roster.DataFileName(), FileOf({Entrant("O1", 1)}));
    ASSERT_EQ(::chmod(roster.DataFileName().c_str(), 0600), 0);
    const auto held = Hold(2);
    files.failNth(testfiles::Op::Delete, 1, EIO);
    EXPECT_THROW(zemlok::RewriteThroughWorkFile(roster), platform::FileError);
    files.clearFaults();
    EXPECT_EQ(Data(), FileOf(held));
    EXPECT_EQ(scratch::ReadBytes(dir.file(TempName)), FileOf(held));
    struct stat st {};
    ASSERT_EQ(::stat(dir.file(TempName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ::umask(savedMask);
}

TEST_F(RosterFileTest, LeftoverTemporaryFileWithMoreRecordsChangesNothing) {
    std::vector<EntrantRecord> stale;
    for (int i = 0; i < 6; ++i) stale.push_back(Entrant("Stale", static_cast<std::int16_t>(90 + i)));
    scratch::WriteBytes(dir.file(TempName), FileOf(stale));
    auto held = Hold(2);
    zemlok::RewriteThroughWorkFile(roster);
    EXPECT_EQ(Data(), FileOf(held));
    EXPECT_EQ(roster.Roster(1), held[0]);
    EXPECT_EQ(roster.Roster(2), held[1]);
    EXPECT_EQ(roster.Roster(3), EntrantRecord{});
    EXPECT_FALSE(files.fileExists(TempName));
}

TEST_F(RosterFileTest, RewriteOfADataFileNamedLikeTheTemporaryFileKeepsIt) {
    for (const std::string& name : {std::string(TempName), dir.file(TempName)}) {
        roster.SetDataFileName(name);
        scratch::WriteBytes(dir.file(TempName), FileOf({Entrant("O1", 1), Entrant("O2", 2), Entrant("O3", 3)}));
        auto held = Hold(2);
        zemlok::RewriteThroughWorkFile(roster);
        EXPECT_EQ(Data(), FileOf(held)) << name;
    }
}

TEST_F(RosterFileTest, RewriteOfAVanishedDataFileWritesItAnew) {
    auto held = Hold(2);
    ASSERT_FALSE(files.fileExists(roster.DataFileName()));
    zemlok::RewriteThroughWorkFile(roster);
    EXPECT_EQ(Data(), FileOf(held));
}

// A failure at every write, flush, rename and delete of each file-changing operation in turn:
// the data file is always whole, holding the old records or the new ones (never some entrants
// twice and others missing), and the entrants in memory stay.
TEST_F(RosterFileTest, InterruptedAtAnyStepTheDataFileStaysWhole) {
    const std::vector<EntrantRecord> old = {Entrant("O1", 1), Entrant("O2", 2), Entrant("O3", 3),
                                            Entrant("O4", 4)};
    const std::string oldData = FileOf(old);
    struct Case {
        const char* name;
        void (*run)(EntrantRoster&);
        // The file after the operation, given the three held entrants.
        std::string (*expected)(const std::vector<EntrantRecord>& held,
                                const std::vector<EntrantRecord>& old);
    };
    const Case cases[] = {
        {"rewrite through the work file", [](EntrantRoster& r) { zemlok::RewriteThroughWorkFile(r); },
         [](const auto& held, const auto&) { return FileOf(held); }},
        {"rewrite", [](EntrantRoster& r) { r.RewriteRosterFile(); },
         [](const auto& held, const auto&) { return FileOf(held); }},
        {"records 1 to the count", [](EntrantRoster& r) { r.WriteRosterRecord(1, r.RosterCount()); },
         [](const auto& held, const auto& o) { return FileOf({held[0], held[1], held[2], o[3]}); }},
        {"one record", [](EntrantRoster& r) { r.WriteRosterRecord(2); },
         [](const auto& held, const auto& o) { return FileOf({o[0], held[1], o[2], o[3]}); }},
    };
    for (const Case& c : cases) {
        for (testfiles::Op op : {testfiles::Op::Write, testfiles::Op::Flush, testfiles::Op::Rename, testfiles::Op::Delete}) {
            const int err = op == testfiles::Op::Write ? ENOSPC : EIO;
            bool completed = false;
            int interruptions = 0;
            for (int k = 1; !completed && k <= 50; ++k) {
                scratch::WriteBytes(roster.DataFileName(), oldData);
                if (files.fileExists(TempName)) files.deleteFile(TempName);
                auto held = Hold(3);
                const std::string newData = c.expected(held, old);
                files.clearFaults();
                files.failNth(op, k, err);
                try {
                    c.run(roster);
                    completed = true;
                } catch (const platform::FileError& e) {
                    ++interruptions;
                    EXPECT_EQ(e.what(), platform::MessageForErrno(err));
                }
                files.clearFaults();
                const std::string data = Data();
                const std::string trace = std::string(c.name) + " op " +
                                          std::to_string(static_cast<int>(op)) + " k " +
                                          std::to_string(k);
                EXPECT_TRUE(data == oldData || data == newData) << trace;
                for (int n = 1; n <= 3; ++n) EXPECT_EQ(roster.Roster(n), held[n - 1]) << trace;
                if (completed) {
                    EXPECT_EQ(data, newData) << trace;
                    EXPECT_FALSE(files.fileExists(TempName)) << trace;
                }
            }
            EXPECT_TRUE(completed) << c.name << " op " << static_cast<int>(op);
            // Deletes happen only in the delete's rebuild (its work file); writes, flushes and
            // renames in every operation.
            if (op != testfiles::Op::Delete || std::string(c.name) == "rewrite through the work file") {
                EXPECT_GE(interruptions, 1) << c.name << " op " << static_cast<int>(op);
            }
        }
    }
}

// Length divided by 88, with a half going to the even neighbour: 44 bytes are 0.5 and give 0, 132
// are 1.5 and give 2, 220 are 2.5 and give 2, 308 are 3.5 and give 4. The count is not limited to
// the 200 slots.
TEST(RecordCountForLength, RoundsAHalfRecordToTheEvenCount) {
    struct Case {
        std::int64_t bytes, records;
    } cases[] = {
        {0, 0}, {43, 0}, {44, 0}, {45, 1}, {88, 1}, {132, 2}, {176, 2},
        {220, 2}, {221, 3}, {264, 3}, {308, 4}, {88 * 200, 200}, {88 * 250 + 10, 250},
    };
    for (const Case& c : cases) EXPECT_EQ(zemlok::RecordCountForLength(c.bytes), c.records) << c.bytes << " bytes";
}

// Loading takes records as File/Open does: up to the first blank last name, never beyond slot
// 200, with a partial last record counted by the rounding rule and its missing bytes as zeros.
TEST_F(RosterFileTest, LoadingTakesTheRecordsUpToTheFirstBlankLastName) {
    const EntrantRecord blank = Entrant("", 0);
    std::vector<EntrantRecord> many;
    // One entrant more than the roster has slots, so that the limit is passed by exactly one
    // record.
    for (int i = 1; i <= 201; ++i) many.push_back(Entrant("N" + std::to_string(i), static_cast<std::int16_t>(i)));
    std::vector<EntrantRecord> twoHundredThenBlank(many.begin(), many.begin() + 200);
    twoHundredThenBlank.push_back(blank);
    struct Case {
        const char* what;
        std::string bytes;
        int taken;
        bool overLimit;
    };
    // After one record, 44 further bytes make 1.5 and count as 2; they cover the whole last name
    // (bytes 15 to 34) with x, so the partial record is not blank and is taken. Alone they make
    // 0.5 and count as 0. Record 201 sets overLimit only when it has a last name.
    const Case cases[] = {
        {"empty", "", 0, false},
        {"three", FileOf({Entrant("A", 1), Entrant("B", 2), Entrant("C", 3)}), 3, false},
        {"blank fourth", FileOf({Entrant("A", 1), Entrant("B", 2), Entrant("C", 3), blank, Entrant("E", 5)}), 3, false},
        {"blank first", FileOf({blank, Entrant("B", 2)}), 0, false},
        {"half a record after one", FileOf({Entrant("A", 1)}) + std::string(44, 'x'), 2, false},
        {"half a record after none", std::string(44, 'x'), 0, false},
        {"201 entrants", FileOf(many), 200, true},
        {"200 and a blank", FileOf(twoHundredThenBlank), 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(5);  // what the roster held before: all of it goes
        scratch::WriteBytes(roster.DataFileName(), c.bytes);
        const unsigned before = roster.Version();
        const zemlok::RosterLoad load = roster.LoadRosterFile();
        EXPECT_EQ(load.taken, c.taken);
        EXPECT_EQ(load.overLimit, c.overLimit);
        EXPECT_EQ(roster.RosterCount(), c.taken);
        // Even an empty file must move the version, because the five entrants held before are
        // gone.
        EXPECT_NE(roster.Version(), before);
        for (int n = 1; n <= c.taken; ++n) {
            std::string record = c.bytes.substr(static_cast<std::size_t>(n - 1) * 88, 88);
            // For the partial record substr gives only 44 bytes; the NULs added here are the zeros
            // the slot must hold in place of the missing ones.
            record.resize(88, '\0');
            EXPECT_EQ(Bytes(roster.Roster(n)), record) << "slot " << n;
        }
        // Covers the slots of the five earlier entrants and the records behind a blank last name,
        // such as E in the fourth case.
        for (int n = c.taken + 1; n <= zemlok::RosterCapacity; ++n)
            EXPECT_EQ(roster.Roster(n), EntrantRecord{}) << "slot " << n;
        EXPECT_EQ(Data(), c.bytes) << "loading wrote to the file";
    }
}

TEST_F(RosterFileTest, LoadingAFileThatCannotBeOpenedIsAFileError) {
    roster.SetDataFileName(dir.file("nowhere/event.dat"));
    // Loading reports a file it cannot open, whereas reading a single record passes over a missing
    // one and leaves the slot.
    EXPECT_THROW(roster.LoadRosterFile(), platform::FileError);
}

TEST_F(RosterFileTest, WritingTheWholeRosterLeavesExactlyTheHeldRecords) {
    scratch::WriteBytes(roster.DataFileName(), FileOf({Entrant("O1", 1), Entrant("O2", 2), Entrant("O3", 3)}));
    const auto held = Hold(2);
    roster.RewriteRosterFile();
    EXPECT_EQ(Data(), FileOf(held));
    roster.SetDataFileName(dir.file("new.dat"));  // a missing file is created
    roster.RewriteRosterFile();
    EXPECT_EQ(Data(), FileOf(held));
}

// Every change of the entrants held raises the version. Writing them to the data file, under
// the same name or another (Save As), and reading a record that the slot already holds change
// no entrant and leave it.
TEST_F(RosterFileTest, TheVersionRisesWithEveryChangeOfTheEntrantsAndOnlyThen) {
    scratch::WriteBytes(roster.DataFileName(), FileOf({Entrant("A", 1), Entrant("B", 2)}));
    Hold(2);
    // Some of these alter nothing that can be seen: the count is already 2, and the function given
    // to ChangeSlots does nothing. They must raise the version all the same, as a call that may
    // change entrants counts as a change.
    const std::function<void()> changes[] = {
        [&] { roster.CreateRoster(); },
        [&] { roster.SetRosterCount(2); },
        [&] { roster.SetSlot(1, Entrant("C", 3)); },
        [&] { roster.ClearSlot(2); },
        [&] { roster.ChangeSlots([](std::span<EntrantRecord>) {}); },
        [&] { roster.LoadRosterFile(); },
    };
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        const unsigned before = roster.Version();
        changes[k]();
        EXPECT_NE(roster.Version(), before) << "change " << k;
    }
    // The changes above ended with a load, so the slots are filled again, and the file differs
    // from them until the first writes below.
    Hold(2);
    // The order matters. The writes come first so that the file equals the slots when record 1 is
    // read; the new name followed by a rewrite then acts as Save As.
    const std::function<void()> noChanges[] = {
        [&] { roster.WriteRosterRecord(1); },
        [&] { roster.WriteRosterRecord(1, roster.RosterCount()); },
        [&] { zemlok::RewriteThroughWorkFile(roster); },
        [&] { roster.RewriteRosterFile(); },
        [&] { roster.ReadRosterRecord(1); },  // the file now holds what the slot holds
        [&] { roster.SetDataFileName(dir.file("copy.dat")); },
        [&] { roster.RewriteRosterFile(); },
    };
    for (std::size_t k = 0; k < std::size(noChanges); ++k) {
        const unsigned before = roster.Version();
        noChanges[k]();
        EXPECT_EQ(roster.Version(), before) << "no change " << k;
    }
    // Reads copy.dat, as the data file name was switched on the way, and so shows that the last
    // rewrite went to the new name.
    EXPECT_EQ(Data(), FileOf({roster.Roster(1), roster.Roster(2)}));
}

}  // namespace
