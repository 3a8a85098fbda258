#pragma once
// The tests' file system: the machine's own (platform::MachineFiles) in a working folder of the
// test's, so that no test changes the process's directory and tests can run side by side; its
// steps that change the disk counted by kind, the k-th of a kind failing with a chosen error
// where a test arms it, so that a test can interrupt a file operation at each of its steps; and
// the services it was asked for noted, for a test that wants to see what was read, made and
// removed.
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine_files.h"
#include "platform/system_calls.h"

namespace testfiles {

// The kinds of steps: a write, a flush (of a file or of a folder), a rename, a removal, a lock.
enum class Op { Write, Flush, Rename, Delete, Lock };
inline constexpr int OpKinds = 5;

// The system calls, counted and failed by kind.
class FaultyCalls : public platform::SystemCalls {
public:
    // The k-th call (counting from 1 since this arming) of that kind fails with errno err; the
    // calls before and after it go through. One fault per kind; arming again replaces it.
    void failNth(Op op, int k, int err) { faults_[Index(op)] = Fault{true, k, err, 0}; }
    // Disarms every fault and sets every count back to 0.
    void clearFaults() {
        for (Fault& f : faults_) f = Fault{};
    }
    // Calls of that kind since its last arming or the last clearFaults.
    int count(Op op) const { return faults_[Index(op)].calls; }

    // Told of each flush, rename and removal before it is made, while set: "flush PATH" (a file
    // or a folder, by what its descriptor is open on), "rename FROM to TO", "remove PATH".
    std::function<void(std::string)> noteStep;

    ssize_t write(int fd, const void* buf, std::size_t n) override {
        return Failed(Op::Write) ? -1 : SystemCalls::write(fd, buf, n);
    }
    ssize_t pwrite(int fd, const void* buf, std::size_t n, off_t at) override {
        return Failed(Op::Write) ? -1 : SystemCalls::pwrite(fd, buf, n, at);
    }
    int fsync(int fd) override {
        step("flush " + PathOf(fd));
        return Failed(Op::Flush) ? -1 : SystemCalls::fsync(fd);
    }
    int rename(const char* from, const char* to) override {
        step(std::string("rename ") + from + " to " + to);
        return Failed(Op::Rename) ? -1 : SystemCalls::rename(from, to);
    }
    int renameNoReplace(const char* from, const char* to) override {
        step(std::string("rename ") + from + " to " + to);
        return Failed(Op::Rename) ? -1 : SystemCalls::renameNoReplace(from, to);
    }
    int unlink(const char* path) override {
        step(std::string("remove ") + path);
        return Failed(Op::Delete) ? -1 : SystemCalls::unlink(path);
    }
    int flock(int fd, int operation) override { return Failed(Op::Lock) ? -1 : SystemCalls::flock(fd, operation); }

private:
    struct Fault {
        bool armed = false;
        int nth = 0;
        int err = 0;
        int calls = 0;
    };
    static int Index(Op op) { return static_cast<int>(op); }
    // The path a descriptor is open on, as the system names it now.
    static std::string PathOf(int fd) {
        std::string path(4096, '\0');
        const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path.data(), path.size());
        path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return path;
    }
    void step(std::string line) {
        if (noteStep) noteStep(std::move(line));
    }
    // Counts a call of this kind; true, with errno set, when it must fail.
    bool Failed(Op op) {
        Fault& f = faults_[Index(op)];
        ++f.calls;
        if (!f.armed || f.calls != f.nth) return false;
        errno = f.err;
        return true;
    }
    Fault faults_[OpKinds];
};

// Holds the calls before the file system that uses them is made.
struct CallsHolder {
    FaultyCalls calls;
};

class FaultyFiles : private CallsHolder, public platform::MachineFiles {
public:
    // The machine's file system in this folder (an absolute path).
    explicit FaultyFiles(std::string workingFolder) : MachineFiles(std::move(workingFolder), &calls) {
        calls.noteStep = [this](std::string line) { note(std::move(line)); };
    }
    // The flushes still owed are made while the calls they go through are this object's, and
    // no longer noted (what a test's onNote looks at may be gone).
    ~FaultyFiles() override {
        noting = false;
        onNote = nullptr;
        try {
            settlePending();
        } catch (...) {
        }
        calls.noteStep = nullptr;
    }

    void failNth(Op op, int k, int err) { calls.failNth(op, k, err); }
    void clearFaults() { calls.clearFaults(); }
    int count(Op op) const { return calls.count(op); }

    // While noting: each service asked for, a line each, in order ("read DATA.DAT", "records
    // t2m3mp7.tmp", "replace DATA.DAT", "copy DATA.DAT to DATA.bak", "delete group.tmp",
    // "lock DATA.DAT", "settle"), the paths as given; and among them the steps those services make
    // on the disk (FaultyCalls::noteStep: "flush /folder/DATA.bak"), the paths as the system has them.
    bool noting = false;
    std::vector<std::string> noted;
    // Told of each line noted, as it is noted (a test that looks at the screen at that moment).
    std::function<void(const std::string&)> onNote;
    // How many noted lines are this one.
    int times(std::string_view line) const {
        int n = 0;
        for (const std::string& l : noted) n += l == line;
        return n;
    }

    std::optional<platform::FileStart> readFileStartIfPresent(const std::string& path, std::size_t maxBytes) override {
        note("read " + path);
        return MachineFiles::readFileStartIfPresent(path, maxBytes);
    }
    std::optional<platform::RecordBytes> readHeldRecord(const std::string& path, std::int32_t n) override {
        note("read record " + std::to_string(n) + " of " + path);
        return MachineFiles::readHeldRecord(path, n);
    }
    std::unique_ptr<platform::RecordFile> openRecordFile(const std::string& path, const std::string& copyOf = {}) override {
        note("records " + path);
        return MachineFiles::openRecordFile(path, copyOf);
    }
    void replaceFileContents(const std::string& path, std::string_view bytes,
                             std::span<const platform::KeptFile> kept = {}) override {
        note("replace " + path);
        MachineFiles::replaceFileContents(path, bytes, kept);
    }
    void replaceFileStart(const std::string& path, std::size_t headLength, const HeadEdit& edit,
                          std::span<const platform::KeptFile> kept = {}) override {
        note("replace " + path);
        MachineFiles::replaceFileStart(path, headLength, edit, kept);
    }
    void copyFile(const std::string& from, const std::string& to, FlushFailed flushFailed = {}) override {
        note("copy " + from + " to " + to);
        MachineFiles::copyFile(from, to, std::move(flushFailed));
    }
    void copyFileFrom(const platform::FileStart& start, const std::string& from, const std::string& to,
                      FlushFailed flushFailed = {}) override {
        note("copy " + from + " to " + to);
        MachineFiles::copyFileFrom(start, from, to, std::move(flushFailed));
    }
    void settlePending() override {
        if (flushesOwed()) note("settle");
        MachineFiles::settlePending();
    }
    void deleteFile(const std::string& path) override {
        note("delete " + path);
        MachineFiles::deleteFile(path);
    }
    platform::FileLock lock(const std::string& path) override {
        note("lock " + path);
        return MachineFiles::lock(path);
    }

private:
    void note(std::string line) {
        if (!noting) return;
        if (onNote) onNote(line);
        noted.push_back(std::move(line));
    }
};

}  // namespace testfiles
