/*
 * Sets up and runs a whole program for a test inside a folder of its own. AppHarness makes the
 * folder, optionally writes Class.txt there, then installs the program, and run or runScript
 * drives it. The file and record helpers throw when a file cannot be opened, so a broken fixture
 * stops the test early.
 */
#include "support/app_harness.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "mainwin/program.h"

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("zemlok-test-" + std::to_string(rd()));
        // False means the name is already taken, so another number is tried; other failures throw.
        // If all 100 attempts collide, path_ stays empty and the check below reports it.
        if (fs::create_directory(candidate)) {
            path_ = fs::canonical(candidate);
            break;
        }
    }
    if (path_.empty()) throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

zemlok::EntrantRecord MakeEntrant(const std::string& first, const std::string& last, int idCar,
                                  int classIdx, int groupNo, float lapEst) {
    zemlok::EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, first);
    zemlok::StoreText(r.NameLast, last);
    // The record holds 16-bit numbers, so arguments must lie within -32768 to 32767 to be kept as
    // given.
    r.IDCar = static_cast<std::int16_t>(idCar);
    r.ClassIdx = static_cast<std::int16_t>(classIdx);
    r.GroupNo = static_cast<std::int16_t>(groupNo);
    r.LapEst = lapEst;
    return r;
}

void WriteDataFile(const std::string& path, const std::vector<zemlok::EntrantRecord>& records) {
    std::string bytes;
    for (const auto& r : records) {
        auto b = zemlok::EncodeRecord(r);
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    WriteFile(path, bytes);
}

std::vector<zemlok::EntrantRecord> ReadDataFile(const std::string& path) {
    std::string bytes = ReadFile(path);
    std::vector<zemlok::EntrantRecord> out;
    // Only whole records are decoded: a file of two records and 5 extra bytes gives two, and an
    // empty file gives none.
    for (std::size_t at = 0; at + zemlok::RecordLength <= bytes.size(); at += zemlok::RecordLength) {
        zemlok::RecordBytes b{};
        for (int i = 0; i < zemlok::RecordLength; ++i) b[i] = static_cast<std::uint8_t>(bytes[at + i]);
        out.push_back(zemlok::DecodeRecord(b));
    }
    return out;
}

// Members are built in declaration order: dir must exist before files takes its path, and state
// before tk asks it for the file system.
AppHarness::AppHarness(const char* classes, const std::string& pdfModule)
    // The state owns the file system from the start; `files` names it as the tests' own form.
    : files(*new testfiles::FaultyFiles(dir.path().string())),
      state(std::unique_ptr<platform::FileSystem>(&files)),
      tk(backend, state.files()) {
    if (classes) WriteFile(dir.file("Class.txt"), classes);
    zemlok::InstallProgram(tk, state, {}, pdfModule);
}

// Members go in reverse order, so the folder is removed last, after the toolkit and the state that
// owns the file system.
AppHarness::~AppHarness() = default;

int AppHarness::run() { return zemlok::RunProgram(tk); }

void AppHarness::runScript(int status, ScriptEnd end) { RunScriptToEnd(tk, backend, status, end); }

void RunScriptToEnd(forms::Toolkit& tk, const forms::HeadlessBackend& backend, int status, ScriptEnd end) {
    ExpectRunEnded(zemlok::RunProgram(tk), status, backend, end);
}

}  // namespace testing_support
