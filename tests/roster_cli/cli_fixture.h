#pragma once
// zemlok-roster run in this process, its file system working in a scratch folder (the process's
// current directory is never changed), with a class file and helpers for data files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/record_fixtures.h"
#include "entrants/roster_file_content.h"
#include "exchange/data_file.h"
#include "platform/faulty_files.h"
#include "platform/scratch_dir.h"
#include "roster_cli/program.h"

namespace cli_test {

struct Outcome {
    int status = -1;
    std::string out, err;
};

inline std::string RecordBytes(const zemlok::EntrantRecord& r) { return zemlok::DataFileBytes({&r, 1}); }

using recordfix::Entrant;

class RosterCommandLine : public ::testing::Test {
protected:
    RosterCommandLine() { scratch::WriteBytes(dir.file("Class.txt"), kClassFile); }

    Outcome Run(std::vector<std::string> args,
                zemlok::cli::CommandSetUp setUp = zemlok::cli::CommandSetUp::Named) {
        args.insert(args.begin(), "zemlok-roster");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        Outcome o;
        auto files = std::make_unique<testfiles::FaultyFiles>(workingFolder.empty() ? dir.path() : workingFolder);
        if (beforeRun) beforeRun(*files);
        o.status = zemlok::cli::RunRosterProgram(static_cast<int>(argv.size()), argv.data(), out, err, setUp,
                                                 pdfModule, std::move(files));
        o.out = out.str();
        o.err = err.str();
        return o;
    }

    void Write(const std::string& name, const std::string& bytes) { scratch::WriteBytes(dir.file(name), bytes); }
    std::string Read(const std::string& name) { return scratch::ReadBytes(dir.file(name)); }

    static constexpr const char* kClassFile = "Stock\r\nCS\r\nStreet Touring\r\n";
    std::string pdfModule = ZEMLOK_PDF_MODULE_FILE;  // what every run prints its PDFs through
    scratch::ScratchDir dir;
    // What a test does to each run's file system before the run (arms a fault).
    std::function<void(testfiles::FaultyFiles&)> beforeRun;
    // Where the runs work, when not in dir.
    std::string workingFolder;
};

// The last line a run printed.
inline std::string LastLine(const std::string& text) {
    // Drops one final line end first, so "a\nb\n" gives "b" rather than an empty line.
    std::string t = text;
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t.substr(t.rfind('\n') == std::string::npos ? 0 : t.rfind('\n') + 1);
}

}  // namespace cli_test
