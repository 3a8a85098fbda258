#pragma once
// A whole program on the headless backend, on a file system whose working folder is a fresh
// temporary folder (the process's current directory is never changed, so tests run side by
// side).
#include <filesystem>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/program_state.h"
#include "entrants/roster.h"
#include "forms/headless.h"
#include "forms/toolkit.h"
#include "platform/faulty_files.h"
#include "support/script_end.h"

namespace testing_support {

// A temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// An entrant for fixtures: names and numbers as given, the rest spaces and zeros.
zemlok::EntrantRecord MakeEntrant(const std::string& first, const std::string& last, int idCar = 0,
                                  int classIdx = 0, int groupNo = 0, float lapEst = 0);
// A data file holding exactly these records.
void WriteDataFile(const std::string& path, const std::vector<zemlok::EntrantRecord>& records);
std::vector<zemlok::EntrantRecord> ReadDataFile(const std::string& path);

constexpr const char* DefaultClasses = "Stock\r\nModified\r\nOpen\r\n";

// The rows a list of the program shows (a list box, a file or a directory list), in its order.
template <class Handle>
std::vector<std::string> RowsOf(forms::Toolkit& tk, forms::ControlId<Handle> id) {
    const Handle list = tk.control(id);
    std::vector<std::string> rows;
    for (int k = 0; k < list.count(); ++k) rows.push_back(list.item(k));
    return rows;
}

// Runs the program on the toolkit until its script ends and checks how the run ended
// (ExpectRunEnded).
void RunScriptToEnd(forms::Toolkit& tk, const forms::HeadlessBackend& backend,
                    int status = forms::InputEndedStatus, ScriptEnd end = ScriptEnd::Whole);

struct AppHarness {
    // Writes Class.txt (unless classes is null) and installs the program on a state of its own,
    // whose file system works in `dir` (and fails a step where a test arms it), its PDFs made by
    // the PDF module at pdfModule (this build's unless a test names another).
    explicit AppHarness(const char* classes = DefaultClasses, const std::string& pdfModule = ZEMLOK_PDF_MODULE_FILE);
    ~AppHarness();

    // Runs the program until the script ends; returns its status.
    int run();
    // Runs it and checks the status and the script's end (RunScriptToEnd).
    void runScript(int status = forms::InputEndedStatus, ScriptEnd end = ScriptEnd::Whole);

    // The screen as last presented to the backend.
    const forms::CellScreen& screen() const { return backend.screen(); }
    std::string line(int row) const { return screen().rowText(row); }

    TempDir dir;
    forms::HeadlessBackend backend;
    testfiles::FaultyFiles& files;  // the state's
    zemlok::ProgramState state;
    zemlok::EntrantRoster& roster = state.roster;
    forms::Toolkit tk;
};

}  // namespace testing_support
