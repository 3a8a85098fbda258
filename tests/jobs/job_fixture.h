#pragma once
// The jobs run on either roster store, as each program has it, in a scratch event folder that is
// the working folder of the tests' file system: zemlok-roster's store names a data file
// (DataFileStore); zemlok's holds the
// roster File/Open loaded from it, with the file's lock (HeldRosterStore). A test runs its cases
// on both kinds, and reads what each program holds afterwards and what each front end would say.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "entrants/class_table.h"
#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "entrants/record_fixtures.h"
#include "entrants/roster_file_content.h"
#include "jobs/message_text.h"
#include "jobs/roster_store.h"
#include "platform/faulty_files.h"
#include "platform/file_lock.h"
#include "platform/scratch_dir.h"

namespace jobfix {

namespace jobs = zemlok::jobs;
using Lines = std::vector<std::string>;
using zemlok::EntrantRecord;

enum class Kind { DataFile, Held };
inline constexpr Kind BothKinds[] = {Kind::DataFile, Kind::Held};
inline const char* NameOf(Kind kind) { return kind == Kind::DataFile ? "zemlok-roster's store" : "zemlok's store"; }

inline std::string Bytes(const std::vector<zemlok::EntrantRecord>& records) { return zemlok::DataFileBytes(records); }

using recordfix::Entrant;

// A store of the kind on the data file at path, as the program of that kind has it, on the file
// system `files`.
class Store {
public:
    Store(platform::FileSystem& files, Kind kind, const std::string& dataFile, const std::string& classFile = "Class.txt")
        : files_(files), kind_(kind), roster_(files) {
        if (kind == Kind::DataFile) {
            file_.emplace(files, dataFile, classFile);
            return;
        }
        roster_.SetDataFileName(dataFile);
        roster_.LoadRosterFile();
        roster_.KeepDataFileLock(files.lock(dataFile));
        classes_ = zemlok::ReadClassTable(files, classFile);
        held_.emplace(roster_, classes_, classFile);
    }

    zemlok::jobs::RosterStore& operator*() {
        if (file_) return *file_;
        return *held_;
    }
    // The entrants the program holds after the job: zemlok's roster in memory; for zemlok-roster,
    // which holds none, what its data file takes.
    std::vector<zemlok::EntrantRecord> held() {
        if (kind_ == Kind::Held) return (**this).entrants();
        return zemlok::jobs::DataFileStore(files_, (**this).dataFile(), (**this).classFile()).entrants();
    }
    zemlok::EntrantRoster& roster() { return roster_; }

private:
    platform::FileSystem& files_;
    Kind kind_;
    zemlok::EntrantRoster roster_;
    zemlok::ClassTable classes_;
    std::optional<zemlok::jobs::DataFileStore> file_;
    std::optional<zemlok::jobs::HeldRosterStore> held_;
};

// A scratch event folder, the working folder of the tests' file system, with a class file of
// three classes.
class EventFolder : public ::testing::Test {
protected:
    EventFolder() { Write("Class.txt", kClassFile); }

    void Write(const std::string& name, const std::string& bytes) { scratch::WriteBytes(dir.file(name), bytes); }
    std::string Read(const std::string& name) const { return scratch::ReadBytes(dir.file(name)); }

    static constexpr const char* kClassFile = "Stock\r\nCS\r\nStreet Touring\r\n";
    scratch::ScratchDir dir;
    testfiles::FaultyFiles files{dir.path()};
};

// What each front end would say of an outcome: zemlok-roster's two streams, the window's list.
inline std::vector<std::string> Err(const zemlok::jobs::Told& told) { return zemlok::jobs::ForCommandLine(told).err; }
inline std::vector<std::string> Out(const zemlok::jobs::Told& told) { return zemlok::jobs::ForCommandLine(told).out; }
inline std::vector<std::string> Window(const zemlok::jobs::Told& told) { return zemlok::jobs::ForWindow(told); }

}  // namespace jobfix
