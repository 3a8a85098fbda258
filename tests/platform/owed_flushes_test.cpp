// A copy whose waits for the disk are owed (File/Open's backup): in place at once, flushed when
// settled, and always flushed before this file system changes any file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/faulty_files.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/record_file.h"
#include "platform/scratch_dir.h"

namespace {

using platform::FileError;
using scratch::ReadBytes;
using scratch::ScratchDir;
using scratch::WriteBytes;
using testfiles::Op;

class OwedFlushes : public ::testing::Test {
protected:
    OwedFlushes() {
        WriteBytes(dir.file("DATA.DAT"), data);
        files.noting = true;
    }
    // Where a line names it: the folder as the system has it.
    std::string real(const std::string& name) const {
        return std::filesystem::canonical(dir.path()).string() + (name.empty() ? "" : "/" + name);
    }
    std::ptrdiff_t at(const std::string& line) const {
        const auto it = std::find(files.noted.begin(), files.noted.end(), line);
        return it == files.noted.end() ? -1 : it - files.noted.begin();
    }
    void copyOwed(const std::string& to) {
        files.copyFile(dir.file("DATA.DAT"), dir.file(to), [this, to](const FileError& e) {
            told.push_back(to + ": " + e.what() + (dynamic_cast<const platform::NotSureOnDiskError*>(&e) ? " (not sure)" : ""));
        });
    }

    ScratchDir dir;
    testfiles::FaultyFiles files{dir.path()};
    const std::string data = std::string(88 * 3, 'A');
    std::vector<std::string> told;
};

TEST_F(OwedFlushes, TheCopyIsInPlaceAtOnceAndFlushedOnceWhenSettled) {
    copyOwed("DATA.bak");
    EXPECT_EQ(ReadBytes(dir.file("DATA.bak")), data);
    EXPECT_TRUE(files.flushesOwed());
    EXPECT_EQ(at("flush " + real("DATA.bak")), -1) << testing::PrintToString(files.noted);
    EXPECT_EQ(at("flush " + real("")), -1);

    files.settlePending();
    const auto copyFlush = at("flush " + real("DATA.bak"));
    ASSERT_GE(copyFlush, 0) << testing::PrintToString(files.noted);
    EXPECT_GT(at("flush " + real("")), copyFlush);  // the folder after the file it now names
    EXPECT_FALSE(files.flushesOwed());
    EXPECT_TRUE(told.empty());

    const std::size_t before = files.noted.size();
    files.settlePending();
    EXPECT_EQ(files.noted.size(), before);  // owed once, made once
}

// No change of any file comes while a copy made before it is not sure on disk, so that a crash
// never finds the data file changed and its backup lost.
TEST_F(OwedFlushes, EveryChangeOfAFileMakesThemFirst) {
    WriteBytes(dir.file("OTHER.DAT"), "x");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool stepsOfItsOwn;  // a record write's own step is no flush, rename or removal
    };
    const Case cases[] = {
        {"a replacement", [&] { files.replaceFileContents(dir.file("OTHER.DAT"), "y"); }, true},
        {"a replacement of the start",
         [&] { files.replaceFileStart(dir.file("DATA.DAT"), 88, [](std::string& head, std::int64_t) { head[0] = 'A'; }); },
         true},
        {"a deletion", [&] { files.deleteFile(dir.file("OTHER.DAT")); }, true},
        {"another copy", [&] { files.copyFile(dir.file("DATA.DAT"), dir.file("COPY.DAT")); }, true},
        {"a record written",
         [&] {
             // The write itself fails: the flushes came before it all the same.
             const auto records = files.openRecordFile(dir.file("DATA.DAT"));
             files.failNth(Op::Write, 1, EIO);
             EXPECT_THROW(records->write(1, platform::RecordBytes{}), FileError);
             files.clearFaults();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        copyOwed("DATA.bak");
        ASSERT_TRUE(files.flushesOwed());
        files.noted.clear();
        c.change();
        EXPECT_FALSE(files.flushesOwed());
        std::vector<std::string> steps;
        for (const std::string& line : files.noted) {
            if (line.rfind("flush ", 0) == 0 || line.rfind("rename ", 0) == 0 || line.rfind("remove ", 0) == 0) {
                steps.push_back(line);
            }
        }
        ASSERT_GE(steps.size(), c.stepsOfItsOwn ? 3u : 2u) << testing::PrintToString(files.noted);
        EXPECT_EQ(steps[0], "flush " + real("DATA.bak"));
        EXPECT_EQ(steps[1], "flush " + real(""));
        WriteBytes(dir.file("OTHER.DAT"), "x");
    }
    EXPECT_EQ(ReadBytes(dir.file("DATA.bak")), data);
    EXPECT_TRUE(told.empty());
}

// A copy is a change too: it settles what an earlier copy owed, so one copy at most is owed.
TEST_F(OwedFlushes, AFlushThatFailsIsToldToItsCopyWhichStaysInPlace) {
    const std::string eio = platform::MessageForErrno(EIO);
    struct Case {
        const char* what;
        int failing;  // which flush of the settling fails: 1 the copy's own, 2 its folder's
        std::string toldLine;
    };
    const Case cases[] = {
        {"the copy's own flush", 1, "DATA.bak: " + eio},
        {"its folder's flush", 2, "DATA.bak: " + eio + " (not sure)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        copyOwed("DATA.bak");
        files.failNth(Op::Flush, c.failing, EIO);
        EXPECT_NO_THROW(files.settlePending());
        files.clearFaults();
        EXPECT_EQ(told, std::vector<std::string>{c.toldLine});
        EXPECT_FALSE(files.flushesOwed());
        EXPECT_EQ(ReadBytes(dir.file("DATA.bak")), data);
    }
}

TEST(OwedFlushesAtTheEnd, TheFileSystemMakesThemAsItGoes) {
    ScratchDir dir;
    WriteBytes(dir.file("DATA.DAT"), "abc");
    testfiles::FaultyCalls calls;
    std::vector<std::string> steps;
    calls.noteStep = [&](std::string line) { steps.push_back(std::move(line)); };
    {
        platform::MachineFiles files(dir.path(), &calls);
        files.copyFile(dir.file("DATA.DAT"), dir.file("DATA.bak"), [](const FileError&) {});
        ASSERT_TRUE(files.flushesOwed());
        steps.clear();
    }
    const std::string folder = std::filesystem::canonical(dir.path()).string();
    EXPECT_EQ(steps, (std::vector<std::string>{"flush " + folder + "/DATA.bak", "flush " + folder}));
}

}  // namespace
