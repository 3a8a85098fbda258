#include "entrants/roster.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/fault_seam.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/scratch_dir.h"

namespace {

namespace fault = platform::testing;
using zemlok::EncodeRecord;
using zemlok::EntrantRecord;
using zemlok::Roster;
using zemlok::RosterCount;

constexpr const char* TempName = "t2m3mp7.tmp";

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

std::string FileOf(const std::vector<EntrantRecord>& records) {
    std::string out;
    for (const auto& r : records) out += Bytes(r);
    return out;
}

// Each test works in its own folder, which is also the current directory for the temporary file.
class RosterFileTest : public ::testing::Test {
protected:
    RosterFileTest() : cwd(dir.path()) {
        zemlok::ResetRosterState();
        zemlok::DataFileName = dir.file("event.dat");
    }
    ~RosterFileTest() override {
        fault::ClearFaults();
        zemlok::ResetRosterState();
    }

    // Slots 1..n hold entrants named E1.., with car numbers 11, 12, ...
    std::vector<EntrantRecord> Hold(int n) {
        std::vector<EntrantRecord> held;
        for (int i = 1; i <= n; ++i) {
            Roster[i] = Entrant("E" + std::to_string(i), static_cast<std::int16_t>(10 + i));
            held.push_back(Roster[i]);
        }
        RosterCount = static_cast<std::int16_t>(n);
        return held;
    }

    std::string Data() const { return scratch::ReadBytes(zemlok::DataFileName); }

    scratch::ScratchDir dir;
    scratch::InDirectory cwd;
};

TEST_F(RosterFileTest, CreateRosterZeroesEverySlotAndKeepsTheCount) {
    Hold(3);
    unsigned before = zemlok::RosterVersion;
    zemlok::CreateRoster();
    EXPECT_EQ(RosterCount, 3);
    for (const EntrantRecord& slot : Roster) EXPECT_EQ(EncodeRecord(slot), zemlok::RecordBytes{});
    EXPECT_NE(zemlok::RosterVersion, before);
}

TEST_F(RosterFileTest, ClearSlotLeavesSpacesAndZeros) {
    Hold(2);
    zemlok::ClearSlot(2);
    EXPECT_EQ(Roster[2], zemlok::ClearedRecord());
    EXPECT_EQ(Roster[1], Entrant("E1", 11));
    EXPECT_THROW(zemlok::ClearSlot(201), platform::FileError);
    EXPECT_THROW(zemlok::ClearSlot(-1), platform::FileError);
}

TEST_F(RosterFileTest, WritesGrowTheFileRecordByRecord) {
    auto held = Hold(3);
    unsigned before = zemlok::RosterVersion;
    for (int n = 1; n <= 3; ++n) zemlok::WriteRosterRecord(n);
    EXPECT_GE(zemlok::RosterVersion, before + 3);
    const std::string data = Data();
    ASSERT_EQ(data.size(), 264u);
    EXPECT_EQ(data.substr(88, 88), Bytes(held[1]));
    EXPECT_EQ(data, FileOf(held));

    Roster[5] = Entrant("Far", 99);
    zemlok::WriteRosterRecord(5);
    EXPECT_EQ(Data().size(), 5u * 88);
    EXPECT_EQ(Data().substr(3 * 88, 88), std::string(88, '\0'));
}

TEST_F(RosterFileTest, ReadingARecordReplacesTheWholeSlot) {
    scratch::WriteBytes(zemlok::DataFileName, FileOf({Entrant("A", 1), Entrant("B", 2)}));
    Roster[2] = Entrant("Memory", 77);
    zemlok::ReadRosterRecord(2);
    EXPECT_EQ(Roster[2], Entrant("B", 2));
    zemlok::ReadRosterRecord(3);  // past the end: nothing but zeros
    EXPECT_EQ(Roster[3], EntrantRecord{});
}

TEST_F(RosterFileTest, RecordNumbersOutsideTheRosterAreErrors) {
    struct Case {
        int n;
        const char* message;
    };
    for (const Case& c : {Case{0, "Bad record number"}, Case{-5, "Bad record number"},
                          Case{201, "Subscript out of range"}}) {
        try {
            zemlok::ReadRosterRecord(c.n);
            ADD_FAILURE() << "read " << c.n;
        } catch (const platform::FileError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.n;
        }
        try {
            zemlok::WriteRosterRecord(c.n);
            ADD_FAILURE() << "write " << c.n;
        } catch (const platform::FileError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.n;
        }
    }
}

TEST_F(RosterFileTest, FileErrorsCarryTheDataFileName) {
    zemlok::DataFileName = dir.file("nowhere/event.dat");
    try {
        zemlok::WriteRosterRecord(1);
        ADD_FAILURE() << "write went through";
    } catch (const platform::FileError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
        EXPECT_EQ(e.path(), zemlok::DataFileName);
    }
}

TEST_F(RosterFileTest, WriteRosterRecordsRewritesInPlaceAndKeepsLaterRecords) {
    const std::vector<EntrantRecord> old = {Entrant("O1", 1), Entrant("O2", 2), Entrant("O3", 3),
                                            Entrant("O4", 4), Entrant("O5", 5)};
    scratch::WriteBytes(zemlok::DataFileName, FileOf(old));
    auto held = Hold(3);
    zemlok::WriteRosterRecords();
    EXPECT_EQ(Data(), FileOf({held[0], held[1], held[2], old[3], old[4]}));
}

TEST_F(RosterFileTest, RewriteLeavesExactlyTheHeldRecords) {
    scratch::WriteBytes(zemlok::DataFileName, FileOf({Entrant("O1", 1), Entrant("O2", 2),
                                                      Entrant("O3", 3)}));
    auto held = Hold(2);
    unsigned before = zemlok::RosterVersion;
    zemlok::RewriteRosterFile();
    EXPECT_NE(zemlok::RosterVersion, before);
    EXPECT_EQ(Data(), FileOf(held));
    EXPECT_FALSE(platform::FileExists(TempName));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"event.dat"});
}

TEST_F(RosterFileTest, RewriteWithNoEntrantsLeavesAnEmptyFile) {
    scratch::WriteBytes(zemlok::DataFileName, FileOf({Entrant("O1", 1)}));
    Hold(0);
    zemlok::RewriteRosterFile();
    EXPECT_TRUE(platform::FileExists(zemlok::DataFileName));
    EXPECT_EQ(Data(), "");
    EXPECT_FALSE(platform::FileExists(TempName));
}

TEST_F(RosterFileTest, LeftoverTemporaryFileWithMoreRecordsChangesNothing) {
    std::vector<EntrantRecord> stale;
    for (int i = 0; i < 6; ++i) stale.push_back(Entrant("Stale", static_cast<std::int16_t>(90 + i)));
    scratch::WriteBytes(TempName, FileOf(stale));
    auto held = Hold(2);
    zemlok::RewriteRosterFile();
    EXPECT_EQ(Data(), FileOf(held));
    EXPECT_EQ(Roster[1], held[0]);
    EXPECT_EQ(Roster[2], held[1]);
    EXPECT_EQ(Roster[3], EntrantRecord{});
    EXPECT_FALSE(platform::FileExists(TempName));
}

TEST_F(RosterFileTest, RewriteOfADataFileNamedLikeTheTemporaryFileKeepsIt) {
    for (const std::string& name : {std::string(TempName), dir.file(TempName)}) {
        zemlok::DataFileName = name;
        scratch::WriteBytes(TempName, FileOf({Entrant("O1", 1), Entrant("O2", 2), Entrant("O3", 3)}));
        auto held = Hold(2);
        zemlok::RewriteRosterFile();
        EXPECT_EQ(Data(), FileOf(held)) << name;
    }
}

TEST_F(RosterFileTest, RewriteOfAVanishedDataFileWritesItAnew) {
    auto held = Hold(2);
    ASSERT_FALSE(platform::FileExists(zemlok::DataFileName));
    zemlok::RewriteRosterFile();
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
        void (*run)();
        // The file after the operation, given the three held entrants.
        std::string (*expected)(const std::vector<EntrantRecord>& held,
                                const std::vector<EntrantRecord>& old);
    };
    const Case cases[] = {
        {"rewrite", [] { zemlok::RewriteRosterFile(); },
         [](const auto& held, const auto&) { return FileOf(held); }},
        {"records in place", [] { zemlok::WriteRosterRecords(); },
         [](const auto& held, const auto& o) { return FileOf({held[0], held[1], held[2], o[3]}); }},
        {"one record", [] { zemlok::WriteRosterRecord(2); },
         [](const auto& held, const auto& o) { return FileOf({o[0], held[1], o[2], o[3]}); }},
    };
    for (const Case& c : cases) {
        for (fault::Op op : {fault::Op::Write, fault::Op::Flush, fault::Op::Rename, fault::Op::Delete}) {
            const int err = op == fault::Op::Write ? ENOSPC : EIO;
            bool completed = false;
            int interruptions = 0;
            for (int k = 1; !completed && k <= 50; ++k) {
                scratch::WriteBytes(zemlok::DataFileName, oldData);
                if (platform::FileExists(TempName)) platform::DeleteFile(TempName);
                auto held = Hold(3);
                const std::string newData = c.expected(held, old);
                fault::ClearFaults();
                fault::FailNth(op, k, err);
                try {
                    c.run();
                    completed = true;
                } catch (const platform::FileError& e) {
                    ++interruptions;
                    EXPECT_EQ(e.what(), platform::MessageForErrno(err));
                }
                fault::ClearFaults();
                const std::string data = Data();
                const std::string trace = std::string(c.name) + " op " +
                                          std::to_string(static_cast<int>(op)) + " k " +
                                          std::to_string(k);
                EXPECT_TRUE(data == oldData || data == newData) << trace;
                for (int n = 1; n <= 3; ++n) EXPECT_EQ(Roster[n], held[n - 1]) << trace;
                if (completed) {
                    EXPECT_EQ(data, newData) << trace;
                    EXPECT_FALSE(platform::FileExists(TempName)) << trace;
                }
            }
            EXPECT_TRUE(completed) << c.name << " op " << static_cast<int>(op);
            // Deletes happen only in the rewrite (its temporary file); writes, flushes and
            // renames in every operation.
            if (op != fault::Op::Delete || std::string(c.name) == "rewrite") {
                EXPECT_GE(interruptions, 1) << c.name << " op " << static_cast<int>(op);
            }
        }
    }
}

TEST_F(RosterFileTest, ResetRosterStateStartsAfresh) {
    Hold(4);
    zemlok::ResetRosterState();
    EXPECT_EQ(RosterCount, 0);
    EXPECT_EQ(zemlok::DataFileName, "");
    EXPECT_EQ(Roster[1], EntrantRecord{});
}

}  // namespace
