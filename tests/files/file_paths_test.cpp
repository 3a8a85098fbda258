#include "files/file_paths.h"

#include <gtest/gtest.h>

namespace zemlok {
namespace {

TEST(BackupName, TakesTheNameUpToItsFirstDotAmongNineCharacters) {
    struct Case {
        const char* file;
        const char* backup;  // nullptr: no backup name
    } cases[] = {
        {"ROSTER.DAT", "ROSTER.bak"},
        {"A.B", "A.bak"},
        {"roster.dat", "roster.bak"},
        {"EVENT.2024.DAT", "EVENT.bak"},   // the first dot, not the last
        {"ABCDEFGH.TXT", "ABCDEFGH.bak"},  // dot as ninth character
        {".profile", ".bak"},
        {"ROSTER", nullptr},
        {"ABCDEFGHI.TXT", nullptr},        // the dot is the tenth character
        {"", nullptr},
        // Characters are counted, not the bytes of their encoding.
        {"\u00c4\u00d6\u00dc\u00e4\u00f6.dat", "\u00c4\u00d6\u00dc\u00e4\u00f6.bak"},     // dot as sixth character, byte 11
        {"\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9.dat", "\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9.bak"},  // ninth character, byte 17
        {"\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9\u00e8.dat", nullptr},  // tenth character
        {"\u20ac.dat", "\u20ac.bak"},                     // a character of three bytes
        {"\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8.dat", "\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8.bak"},  // a byte that starts no character counts as one
    };
    for (const Case& c : cases) {
        std::optional<std::string> name = BackupName(c.file);
        if (c.backup) {
            ASSERT_TRUE(name.has_value()) << c.file;
            EXPECT_EQ(*name, c.backup) << c.file;
        } else {
            EXPECT_FALSE(name.has_value()) << c.file << " gave " << name.value_or("");
        }
    }
}

TEST(BackupPath, LiesBesideTheFile) {
    EXPECT_EQ(BackupPath("/home/ann/club", "ROSTER.DAT"), "/home/ann/club/ROSTER.bak");
    EXPECT_EQ(BackupPath("/", "ROSTER.DAT"), "/ROSTER.bak");
    EXPECT_FALSE(BackupPath("/home/ann/club", "ROSTER").has_value());
}

TEST(NamesNoSingleFile, RefusesWildcardsTrailingSlashAndEmptyText) {
    for (const char* bad : {"", "/home/ann/", "/", "*.DAT", "/home/ann/R?STER.DAT", "/a*/b"})
        EXPECT_TRUE(NamesNoSingleFile(bad)) << bad;
    for (const char* good : {"/home/ann/ROSTER.DAT", "ROSTER.DAT", "/ROSTER"})
        EXPECT_FALSE(NamesNoSingleFile(good)) << good;
}

}  // namespace
}  // namespace zemlok
