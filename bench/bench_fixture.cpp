/*
 * Builds the field of 200 made-up entrants and runs the whole program around a benchmark body.
 * WithOpenRoster writes the field to a data file in a temporary Folder, queues an Enter with a
 * callback, and starts the program loop; the callback opens the file through the dialog and hands
 * the live program to the body. A RepeatingBackend can then feed keys for as long as the benchmark
 * state keeps running, after which the ordinary headless input takes over. Folder changes the
 * process's current directory, so two of them must not overlap carelessly.
 */
#include "bench_fixture.h"

#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>

#include "entrants/roster_file_content.h"
#include "files/file_operations.h"
#include "mainwin/program.h"
#include "platform/machine_files.h"

namespace bench {

namespace fs = std::filesystem;

std::vector<zemlok::EntrantRecord> Field(bool someGrouped) {
    static const char* firsts[] = {"Ann", "Bob", "Carla", "Dmitri", "Eve", "Franz", "Gia", "Hal"};
    static const char* lasts[] = {"Smith", "Jones", "Smithson", "Lee", "van Dyke", "O'Neil",
                                  "Zhang", "abbott", "Novak", "Garcia"};
    std::mt19937 random(2024);  // the same field every run
    std::vector<zemlok::EntrantRecord> field;
    for (int i = 0; i < FieldSize; ++i) {
        zemlok::EntrantRecord r = zemlok::ClearedRecord();
        zemlok::StoreText(r.NameFirst, firsts[random() % 8]);
        // The index makes each last name distinct even when the drawn names repeat.
        zemlok::StoreText(r.NameLast, std::string(lasts[random() % 10]) + " " + std::to_string(i));
        zemlok::StoreText(r.ModCar, "Model " + std::to_string(random() % 50));
        zemlok::StoreText(r.CarColor, "Red");
        r.IDCar = static_cast<std::int16_t>(1 + random() % 999);
        r.ClassIdx = static_cast<std::int16_t>(random() % 3);
        // Entrants 0, 5, 10, 15 and 20 get groups 1, 2, 3, 4 and 1; the others stay at 0.
        r.GroupNo = static_cast<std::int16_t>(someGrouped && i % 5 == 0 ? 1 + i % 4 : 0);
        // From 60.000 to 119.999.
        r.LapEst = 60.0f + static_cast<float>(random() % 60000) / 1000.0f;
        r.SN = {static_cast<std::int16_t>(i), 0, 0};
        r.Lap = {r.LapEst + 1, r.LapEst - 0.5f, 0};
        field.push_back(r);
    }
    return field;
}

Folder::Folder() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("zemlok-bench-" + std::to_string(rd()));
        // create_directory returns false for a folder that already exists, so only one made here
        // is taken, and the destructor's remove_all cannot delete another's.
        if (fs::create_directory(candidate)) path_ = fs::canonical(candidate);
    }
    if (path_.empty()) throw std::runtime_error("cannot make a temporary folder");
    previous_ = fs::current_path();
    fs::current_path(path_);
    std::ofstream(file("Class.txt"), std::ios::binary) << "Stock\r\nModified\r\nOpen\r\n";
}

Folder::~Folder() {
    // The error codes keep the destructor from throwing. The current directory is put back first,
    // so the folder is not removed from under the process.
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

forms::InputEvent RepeatingBackend::nextEvent() {
    if (!state || keys.empty()) return HeadlessBackend::nextEvent();
    // Each call counts one iteration. Once it returns false the state is dropped, so it is not
    // asked again and the queued input can end the run.
    if (!state->KeepRunning()) {
        state = nullptr;
        return HeadlessBackend::nextEvent();
    }
    forms::InputEvent e;
    e.type = forms::EventType::Key;
    // With two keys the order is first, second, first, and so on.
    e.key.code = keys[next_++ % keys.size()];
    return e;
}

void RepeatingBackend::present(const forms::CellScreen& screen) {
    ++presented;
    HeadlessBackend::present(screen);
}

void PointDialogAt(const LiveProgram& program, const fs::path& path) {
    // As the File menu does before it shows the dialog: its load handler sets up its lists.
    program.tk.load("Fileio");
    program.dialog.directories.setPath(path.parent_path().string());
    const std::string name = path.filename().string();
    const forms::FileList& files = program.dialog.files;
    for (int k = 0; k < files.count(); ++k) {
        if (files.item(k) == name) {
            files.setIndex(k);
            return;
        }
    }
    throw std::runtime_error("the file dialog does not list " + name);
}

void WithOpenRoster(benchmark::State& state, const RosterBody& body, bool someGrouped,
                    RepeatingBackend* backend) {
    // Declared first, so destroyed last: the folder outlives the program objects working in it.
    Folder folder;
    // No "." in the name: Open makes no backup copy, so every iteration does the same work.
    const std::string data = folder.file("ROSTER200");
    std::ofstream(data, std::ios::binary) << zemlok::DataFileBytes(Field(someGrouped));

    RepeatingBackend own;
    RepeatingBackend& input = backend ? *backend : own;
    // The machine's file system in the process's current directory, as the program has it.
    zemlok::ProgramState programState(std::make_unique<platform::MachineFiles>());
    forms::Toolkit tk(input, programState.files());
    zemlok::InstallProgram(tk, programState);
    const zemlok::MainList list(tk, programState);
    LiveProgram program{tk, programState, list, zemlok::FileDialog(tk, programState, list)};
    bool ran = false;
    // Queued before the loop starts; the body runs inside RunProgram, while the locals it captures
    // by reference still live.
    input.key(forms::KeyCode::Enter).then([&] {
        PointDialogAt(program, data);
        program.list.show(zemlok::OpenRoster(program.dialog));
        if (programState.roster.RosterCount() != FieldSize) {
            state.SkipWithError("the roster did not load");
            return;
        }
        ran = true;
        body(program);
    });
    const int status = zemlok::RunProgram(tk);
    // An error already reported by the callback is not reported again as a program that never
    // started.
    if (status == 1) state.SkipWithError("the program ended with a file error");
    else if (!ran && !state.error_occurred()) state.SkipWithError("the program never got going");
}

}  // namespace bench
