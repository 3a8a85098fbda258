// File-list patterns: case, wildcards, the DOS rules for "*.*", "A.*", "A." and short '?' runs,
// and lists of patterns.
#include <gtest/gtest.h>

#include "platform/file_pattern.h"

namespace {

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

class FilePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FilePattern, MatchesAsDosDid) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(platform::MatchesPattern(c.name, c.pattern), c.matches)
        << "name \"" << c.name << "\" pattern \"" << c.pattern << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilePattern,
    ::testing::Values(
        // "*.*" and "*" take every name, with or without a dot.
        PatternCase{"ROSTER.DAT", "*.*", true}, PatternCase{"README", "*.*", true},
        PatternCase{".profile", "*.*", true}, PatternCase{"a.b.c", "*.*", true},
        PatternCase{"README", "*", true}, PatternCase{"x.y", "*", true},
        // An extension pattern, without regard to case.
        PatternCase{"roster.dat", "*.dat", true}, PatternCase{"ROSTER.DAT", "*.dat", true},
        PatternCase{"Roster.Dat", "*.DAT", true}, PatternCase{"roster.data", "*.dat", false},
        PatternCase{"rosterdat", "*.dat", false}, PatternCase{"old.roster.dat", "*.dat", true},
        // "A.*" also finds A itself; "A." finds only A without any dot.
        PatternCase{"x", "x.*", true}, PatternCase{"x.txt", "x.*", true},
        PatternCase{"X.TXT", "x.*", true}, PatternCase{"xy", "x.*", false},
        PatternCase{"club", "c*.*", true}, PatternCase{"readme", "*.", true},
        PatternCase{"readme.txt", "*.", false}, PatternCase{"abc", "abc.", true},
        // '?' is one character; a run of them before a dot or at the end may cover fewer.
        PatternCase{"a1.dat", "a?.dat", true}, PatternCase{"a12.dat", "a?.dat", false},
        PatternCase{"a.dat", "??.dat", true}, PatternCase{"abc.dat", "??.dat", false},
        PatternCase{"ab", "ab??", true}, PatternCase{"abcde", "ab??", false},
        PatternCase{"a.b", "a?b", true}, PatternCase{"ab", "a?b", false},
        // Plain names compare whole.
        PatternCase{"class.txt", "CLASS.TXT", true}, PatternCase{"class.txt", "class", false},
        PatternCase{"glass.txt", "class.txt", false},
        // Several patterns separated by ';', blanks around them ignored, empty ones match nothing.
        PatternCase{"e.bak", "*.dat;*.bak", true}, PatternCase{"e.dat", "*.dat; *.bak", true},
        PatternCase{"e.txt", "*.dat;*.bak", false}, PatternCase{"e.txt", "", false},
        PatternCase{"e.txt", ";;", false}, PatternCase{"e.txt", "*.dat;;*.txt", true},
        // Names outside ASCII are compared exactly.
        PatternCase{"Übung.dat", "übung.dat", false}, PatternCase{"Übung.dat", "Ü*.dat", true},
        // Many stars do not blow up.
        PatternCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*c", false}));

}  // namespace
