// Libraries loaded when first needed: a library found by its soname gives functions that work; one
// that is missing, not a library, or lacks a function is a LibraryUnavailable naming it once.
#include "platform/system_library.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/scratch_dir.h"

namespace {

using platform::LibraryUnavailable;
using platform::SystemLibrary;

TEST(SystemLibrary, FindsALibraryByItsSonameAndCallsItsFunctions) {
    const SystemLibrary libc = SystemLibrary::Load("libc.so.6");
    EXPECT_EQ(libc.name(), "libc.so.6");
    const auto length = libc.function<decltype(std::strlen)>("strlen");
    EXPECT_EQ(length("paddock"), 7u);
}

TEST(SystemLibrary, OneThatCannotServeNamesItselfOnceAndSaysWhy) {
    scratch::ScratchDir dir;
    scratch::WriteBytes(dir.file("notes.so"), std::string(200, 'x'));
    const struct {
        const char* what;
        std::string name;
        const char* function;  // null: the load itself fails
        std::string reason;    // the message after the name
    } cases[] = {
        {"a soname no folder holds", "libzemlok-nowhere.so.9", nullptr, ": cannot open shared object file"},
        {"a path to nothing", dir.file("missing.so"), nullptr, ": cannot open shared object file"},
        {"a file that is no library", dir.file("notes.so"), nullptr, ": invalid ELF header"},
        {"a function it lacks", "libc.so.6", "zemlok_no_such_function", ": undefined symbol: zemlok_no_such_function"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const SystemLibrary lib = SystemLibrary::Load(c.name);
            ASSERT_NE(c.function, nullptr) << "loaded";
            lib.function(c.function);
            ADD_FAILURE() << "no error";
        } catch (const LibraryUnavailable& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with(c.name + ": ")) << message;
            EXPECT_EQ(message.find(c.name, 1), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

}  // namespace
