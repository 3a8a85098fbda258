#pragma once
// Where a job finds its roster and puts it back: the data file, its lock, the class file and the
// files a write must leave as they are. zemlok-roster works on a data file named on its command
// line (DataFileStore), zemlok on the roster it holds in its program state (HeldRosterStore), whose
// data file is that roster's copy on disk. The jobs see only this interface, so each is written
// once for both programs.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "entrants/class_table.h"
#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "exchange/data_file.h"
#include "jobs/messages.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "roster_check/roster_check.h"

namespace zemlok::jobs {

// How far the data file goes beside the roster taken from it.
struct DataFileExtent {
    std::int64_t records = 0;        // the file's records
    std::size_t taken = 0;           // those File/Open takes
    bool endsAtBlankLastName = false;  // the roster ended at a record with a blank last name
};

// What became of a write of the data file.
struct StoreWrite {
    bool stands = true;              // the data file holds the new roster (else the old one stands)
    std::optional<Failure> failure;  // the write's error: with stands, not sure on disk
    bool failed() const { return failure.has_value(); }
};

class RosterStore {
public:
    virtual ~RosterStore() = default;

    // The file system the job reads and writes every file through.
    virtual platform::FileSystem& files() = 0;
    virtual const std::string& dataFile() const = 0;
    virtual const std::string& classFile() const = 0;
    // The class table the roster's class indexes name.
    virtual const ClassTable& classes() = 0;
    // Whether there is a roster to work on: the data file exists, or a roster is held.
    virtual bool exists() = 0;
    // The entrants, in roster order. A file error is thrown.
    virtual std::vector<EntrantRecord> entrants() = 0;
    // How far the data file goes beside them; read from the file when the roster is held (the
    // entrants themselves when the file is not made yet). A file error is thrown.
    virtual DataFileExtent fileExtent() = 0;
    // The records that reading the roster for this job left out: none when the roster is held,
    // since nothing is read then.
    virtual std::vector<check::Finding> recordsReadingLeftOut() = 0;
    // Holds the data file for the job's write, so that no other program writes it meanwhile:
    // platform::FileInUseError when another holds it. Work files that killed writes left beside
    // it are cleared then.
    virtual void lockForWrite() = 0;
    // The data file replaced whole by exactly these entrants (at most 200), never one of the kept
    // files (the class file and `kept`); a held roster takes them first and is put back when the
    // write fails, unless the file holds them all the same, so that memory and disk never part.
    virtual StoreWrite write(const std::vector<EntrantRecord>& entrants, std::span<const platform::KeptFile> kept) = 0;

    // The records of the data file that the roster does not take (after a blank last name, past
    // 200), which writing the roster back would drop; none when the file is not made yet.
    std::vector<check::Finding> recordsNotTaken();
    // The files no output may replace: the data file, the class file, and the event's files beside
    // the data file that the jobs read, where they exist (the groups file of the club's rules, the
    // roles file): a sheet printed under such a name would put the club's own file out of reach.
    std::vector<platform::KeptFile> keptByOutputs();
};

// A data file named on the command line, read when a job first asks for it, and its class file.
class DataFileStore final : public RosterStore {
public:
    DataFileStore(platform::FileSystem& files, std::string dataFile, std::string classFile);

    platform::FileSystem& files() override { return files_; }

    const std::string& dataFile() const override { return dataFile_; }
    const std::string& classFile() const override { return classFile_; }
    const ClassTable& classes() override;
    bool exists() override;
    std::vector<EntrantRecord> entrants() override;
    DataFileExtent fileExtent() override;
    std::vector<check::Finding> recordsReadingLeftOut() override;
    void lockForWrite() override;
    StoreWrite write(const std::vector<EntrantRecord>& entrants, std::span<const platform::KeptFile> kept) override;

private:
    const exchange::DataFileRoster& read();

    platform::FileSystem& files_;
    std::string dataFile_, classFile_;
    std::optional<exchange::DataFileRoster> read_;
    std::optional<ClassTable> classes_;
    platform::FileLock lock_;  // held from lockForWrite until the store goes
};

// The roster the program holds (the data file in use, whose lock it holds since File/Open) and
// the classes it read at start-up from the class file.
class HeldRosterStore final : public RosterStore {
public:
    HeldRosterStore(EntrantRoster& roster, const ClassTable& classes, std::string classFile = ClassFileName);

    platform::FileSystem& files() override { return roster_.files(); }

    const std::string& dataFile() const override { return roster_.DataFileName(); }
    const std::string& classFile() const override { return classFile_; }
    const ClassTable& classes() override { return classes_; }
    bool exists() override { return true; }
    std::vector<EntrantRecord> entrants() override;
    DataFileExtent fileExtent() override;
    std::vector<check::Finding> recordsReadingLeftOut() override { return {}; }
    void lockForWrite() override {}
    StoreWrite write(const std::vector<EntrantRecord>& entrants, std::span<const platform::KeptFile> kept) override;

private:
    EntrantRoster& roster_;
    const ClassTable& classes_;
    std::string classFile_;
};

}  // namespace zemlok::jobs
