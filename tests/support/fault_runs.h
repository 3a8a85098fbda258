#pragma once
// One menu operation of the whole program, run on the headless backend again and again with the
// k-th write, flush, rename or delete of the file layer failing, for every k the operation
// reaches. After each failure the program must show the error and end with status 1, and every
// watched file must hold one of the contents it may hold: as before the operation, as after it,
// whole, never a mix and never half a file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "platform/faulty_files.h"
#include "platform/file_error.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"
#include "support/file_dialog_driver.h"

namespace testing_support {

// A file's content, or nothing when the file does not exist.
using FileState = std::optional<std::string>;

inline std::string RecordsBytes(const std::vector<zemlok::EntrantRecord>& records) {
    std::string out;
    for (const auto& r : records) {
        const auto b = zemlok::EncodeRecord(r);
        out.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return out;
}

// The failures injected: a full disk on writes, renames and flushes, a device error and a refused
// delete.
struct Fault {
    testfiles::Op op;
    int err;
    const char* name;
};
inline const std::vector<Fault>& Faults() {
    using testfiles::Op;
    static const std::vector<Fault> faults = {
        {Op::Write, ENOSPC, "write, disk full"},   {Op::Write, EIO, "write, I/O error"},
        {Op::Flush, EIO, "flush, I/O error"},      {Op::Flush, ENOSPC, "flush, disk full"},
        {Op::Rename, ENOSPC, "rename, disk full"}, {Op::Rename, EIO, "rename, I/O error"},
        {Op::Delete, EACCES, "delete, refused"},   {Op::Delete, EIO, "delete, I/O error"},
    };
    return faults;
}

struct FaultCase {
    std::string name;
    // Files in the run's folder before the run (names relative to it).
    std::map<std::string, std::string> files;
    // When set, the file of this name holds these entrants and is in use as Open leaves it.
    std::string dataFile;
    std::vector<zemlok::EntrantRecord> entrants;
    // Queues the operation's input; runs after start-up, with the fault armed.
    std::function<void(AppHarness&, PhasedScript&)> operation;
    // The files that must stay whole, each with the contents it may hold besides its content
    // before the run and its content after a run without faults (an operation that writes the
    // file twice by design may leave its first, whole, version).
    std::map<std::string, std::vector<FileState>> watched;
    // Failures the operation is meant to pass over (the backup copy of Open): the run may then
    // go on to its end.
    bool mayGoOn = false;
};

struct FaultRun {
    int status = 0;
    bool shownMessage = false;  // the message of the injected error on the screen
    std::string errorOutput;    // what went to standard error
    std::map<std::string, FileState> files;
    int calls[4] = {0, 0, 0, 0};  // per Op, counted from the start of the operation
    int rosterCount = 0;
    bool scriptDone = false;      // every step of the script reached
};

inline FileState StateOf(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    return ReadFile(path);
}

inline std::string Describe(const FileState& s) {
    if (!s) return "(absent)";
    std::ostringstream out;
    out << s->size() << " bytes";
    return out.str();
}

// One run of the case; `fault` and `k` arm the k-th call of that kind to fail.
inline FaultRun RunFaultCase(const FaultCase& c, const Fault* fault, int k) {
    FaultRun result;
    {
        AppHarness h;
        for (const auto& [name, bytes] : c.files) WriteFile(h.dir.file(name), bytes);
        PhasedScript phases(h.backend);
        CloseAboutBox(h.backend);
        phases.then([&] {
            if (!c.dataFile.empty()) UseDataFile(h.tk, h.state, h.dir.file(c.dataFile), c.entrants);
            h.files.clearFaults();
            if (fault) h.files.failNth(fault->op, k, fault->err);
        });
        c.operation(h, phases);
        phases.start();

        std::ostringstream err;
        std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
        try {
            result.status = h.run();
        } catch (...) {
            std::cerr.rdbuf(saved);
            throw;
        }
        std::cerr.rdbuf(saved);
        for (int op = 0; op < 4; ++op) result.calls[op] = h.files.count(static_cast<testfiles::Op>(op));
        h.files.clearFaults();

        result.errorOutput = err.str();
        result.scriptDone = h.backend.scriptDone();
        if (fault) result.shownMessage = ScreenShowsText(h.screen(), platform::MessageForErrno(fault->err));
        result.rosterCount = h.roster.RosterCount();
        for (const auto& [name, allowed] : c.watched) result.files[name] = StateOf(h.dir.file(name));
    }
    return result;
}

// Runs the case once without faults, then once for every fault kind and every k up to the
// number of such calls the run made. Returns the number of faulted runs.
inline int CheckEveryFault(const FaultCase& c) {
    SCOPED_TRACE(c.name);
    const FaultRun clean = RunFaultCase(c, nullptr, 0);
    EXPECT_EQ(clean.status, forms::InputEndedStatus) << "the operation failed without a fault";
    EXPECT_TRUE(clean.scriptDone) << "the run without a fault ended before its script";

    std::map<std::string, std::vector<FileState>> allowed = c.watched;
    for (auto& [name, states] : allowed) {
        auto before = c.files.find(name);
        if (name == c.dataFile) states.push_back(RecordsBytes(c.entrants));
        else states.push_back(before == c.files.end() ? FileState{} : FileState{before->second});
        states.push_back(clean.files.at(name));
    }

    int runs = 0;
    for (const Fault& fault : Faults()) {
        const int calls = clean.calls[static_cast<int>(fault.op)];
        for (int k = 1; k <= calls; ++k) {
            SCOPED_TRACE(std::string(fault.name) + ", call " + std::to_string(k) + " of " + std::to_string(calls));
            const FaultRun run = RunFaultCase(c, &fault, k);
            ++runs;
            if (!(c.mayGoOn && run.status == forms::InputEndedStatus)) {
                EXPECT_EQ(run.status, 1) << "the program did not end on the error";
                EXPECT_TRUE(run.shownMessage) << "no \"" << platform::MessageForErrno(fault.err) << "\" on the screen";
                EXPECT_NE(run.errorOutput.find(platform::MessageForErrno(fault.err)), std::string::npos)
                    << "standard error: " << run.errorOutput;
            }
            for (const auto& [name, states] : allowed) {
                const FileState& now = run.files.at(name);
                bool known = false;
                for (const FileState& s : states) known = known || s == now;
                EXPECT_TRUE(known) << name << " holds " << Describe(now) << ", not a content it may hold";
            }
        }
    }
    return runs;
}

}  // namespace testing_support
