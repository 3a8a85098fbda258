// What a job's step may throw becomes its outcome: each run-time error kind and memory that runs
// out tell their message with the file they concern, and that the job left its file as it was;
// nothing leaves the job, so each front end shows it and goes on.
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "jobs/failures.h"
#include "jobs/message_text.h"
#include "platform/file_lock.h"
#include "sheets/sheet_date.h"

namespace {

using namespace zemlok::jobs;
using Lines = std::vector<std::string>;

TEST(JobFailures, EachErrorKindAStepLeavesIsTheJobsOutcome) {
    const struct {
        const char* name;
        std::function<void()> step;
        Status status;
        Lines window, err;
    } cases[] = {
        {"a file error", [] { throw platform::FileError("Disk full", "/data/ROSTER.DAT"); }, Status::Refused,
         {"/data/ROSTER.DAT: Disk full", "Nothing was written."}, {"/data/ROSTER.DAT: Disk full"}},
        {"a slot outside the roster", [] { throw platform::SubscriptError("ROSTER.DAT"); }, Status::Refused,
         {"ROSTER.DAT: Subscript out of range", "Nothing was written."}, {"ROSTER.DAT: Subscript out of range"}},
        {"a sheet that cannot be dated", [] { throw sheets::SheetDateError("SOURCE_DATE_EPOCH is out of range"); },
         Status::BadSetting, {"SOURCE_DATE_EPOCH is out of range", "Nothing was written."},
         {"SOURCE_DATE_EPOCH is out of range"}},
        {"memory that runs out", [] { throw std::bad_alloc(); }, Status::Refused,
         {platform::OutOfMemoryMessage, "Nothing was written."}, {platform::OutOfMemoryMessage}},
        // An output another program holds: the command line says more.
        {"a file another program holds", [] { throw platform::FileInUseError("/data/ROSTER.csv"); }, Status::Refused,
         {"/data/ROSTER.csv: Permission denied", "Nothing was written."},
         {"/data/ROSTER.csv: the file is in use by another program (it may be open in zemlok)", "nothing was written."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = Guarded(Unchanged{Job::Export, Cause::ReadFailed, "/data/ROSTER.DAT"}, [&] {
            c.step();
            return Outcome{};
        });
        EXPECT_EQ(out.status, c.status);
        EXPECT_FALSE(out.written);
        EXPECT_EQ(ForWindow(out), c.window);
        EXPECT_EQ(ForCommandLine(out).err, c.err);
        ASSERT_NE(FirstFailure(out), nullptr);
        // The window's box: the message alone.
        const std::string& line = c.window.front();
        EXPECT_TRUE(line.ends_with(FirstFailure(out)->message)) << FirstFailure(out)->message;
    }
}

}  // namespace
