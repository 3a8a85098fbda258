#pragma once
// The benchmarks' world: the whole program on the headless backend in a temporary folder that is
// the current directory, with a roster of 200 entrants as a registrar's file holds them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/program_state.h"
#include "files/file_dialog.h"
#include "forms/headless.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"

namespace bench {

constexpr int FieldSize = 200;

// 200 distinct entrants in no particular order: varied names, classes, car numbers, lap
// estimates; every fifth one already in a group of 1..4 when `someGrouped`.
std::vector<zemlok::EntrantRecord> Field(bool someGrouped = false);

// A temporary folder made the current directory, with a Class.txt; removed at the end. The
// benchmarks run the programs as they run, on the machine's file system in the process's current
// directory, one at a time.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A headless backend whose input, once `repeat` is set, is that key again and again for as long
// as the benchmark's state keeps running, so each loop turn of the toolkit is one iteration.
class RepeatingBackend : public forms::HeadlessBackend {
public:
    forms::InputEvent nextEvent() override;
    void present(const forms::CellScreen& screen) override;

    benchmark::State* state = nullptr;
    std::vector<forms::KeyCode> keys;  // taken in turn
    std::size_t presented = 0;

private:
    std::size_t next_ = 0;
};

// The program live: its toolkit and state, the main window's list and the file dialog as its
// handlers see them.
struct LiveProgram {
    forms::Toolkit& tk;
    zemlok::ProgramState& state;
    zemlok::MainList list;
    zemlok::FileDialog dialog;
    zemlok::EntrantRoster& roster() { return state.roster; }
};

// The program started (About box closed) in the folder, with the 200-entrant file opened through
// File/Open's own operation; then `body` runs with the program live, and the run ends.
using RosterBody = std::function<void(LiveProgram&)>;
void WithOpenRoster(benchmark::State& state, const RosterBody& body, bool someGrouped = false,
                    RepeatingBackend* backend = nullptr);

// Puts the file at `path` in the file dialog's lists as a click on it would, so that OpenRoster
// reads it.
void PointDialogAt(const LiveProgram& program, const std::filesystem::path& path);

}  // namespace bench
