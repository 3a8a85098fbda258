// File names a shell would read as something else: spaces, quotes, ";", "$(...)", backquotes,
// a leading "-", and bytes that are not UTF-8. Save As writes exactly that file, Open reads it
// back and backs it up beside it, New over it asks and removes exactly it; nothing else appears
// in or vanishes from the folder.
#include "file_scenario.h"

#include <cctype>

#include "files/file_operations.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;
namespace fd = zemlok::screens::file_dialog;

namespace {

using namespace file_scenario;
using testing_support::ChooseNew;
using testing_support::ChooseSaveAs;
using testing_support::ReadFile;

struct OddName {
    const char* what;
    std::string name;
    std::string backup;  // "" when the name has no dot among its first nine characters
    bool typed;          // typed key by key; otherwise the box gets the bytes as a paste would
};

const OddName OddNames[] = {
    {"spaces", "my rally.dat", "my rally.bak", true},
    {"quotes", "it's \"a\".dat", "it's \"a\".bak", true},
    {"semicolon", "a;b c.dat", "a;b c.bak", true},
    {"command substitution", "$(touch X)", "", true},
    {"command substitution with dot", "$(id).dat", "$(id).bak", true},
    {"backquotes", "`touch Y`.dat", "", true},
    {"leading dash", "-rf.dat", "-rf.bak", true},
    {"double dash", "--help", "", true},
    {"glob-like brackets", "[ab].dat", "[ab].bak", true},
    {"UTF-8 letters", "Müller.dat", "Müller.bak", true},
    {"Latin-1 byte", "caf\xE9.dat", "caf\xE9.bak", false},
    {"invalid UTF-8 sequence", "\xFF\xFE\x80.dat", "\xFF\xFE\x80.bak", false},
};

void PrintTo(const OddName& n, std::ostream* out) { *out << n.what; }

class OddFileNames : public Scenario, public ::testing::WithParamInterface<OddName> {
protected:
    // Save As, New: the name box gets the full path, then OK.
    void nameAndOKWith(void (*choose)(forms::HeadlessBackend&), const OddName& n) {
        if (n.typed) return nameAndOK(choose, file(n.name));
        then([this, choose] { choose(script()); });
        then([this, n] {
            tk().control(fd::Text1).setText(file(n.name));
            testing_support::ClickOK(script());
        });
    }
};

TEST_P(OddFileNames, SaveAsOpenAndNewTouchExactlyTheNamedFile) {
    const OddName& n = GetParam();
    const std::string path = file(n.name);
    startWithDataFile("EVENT.DAT", {Ann, Bob});

    nameAndOKWith(ChooseSaveAs, n);
    then([&] {
        EXPECT_FALSE(tk().isShown(fd::Window));
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(ReadFile(path), Encoded({Ann, Bob}));
        EXPECT_EQ(roster().DataFileName(), path);
        EXPECT_EQ(tk().caption(mw::Window), "Filename is " + n.name);
    });

    // The dialog keeps the listing of its last showing; the file list is read again, as a
    // registrar gets it by choosing the folder anew.
    then([this] { testing_support::ChooseOpen(script()); });
    then([this, n] {
        tk().control(fd::File1).setPath(folder());
        testing_support::ClickFile(script(), tk(), n.name);
        testing_support::ClickOK(script());
    });
    then([&] {
        EXPECT_EQ(roster().DataFileName(), path);
        EXPECT_EQ(roster().RosterCount(), 2);
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
        if (!n.backup.empty()) {
            ASSERT_TRUE(std::filesystem::exists(file(n.backup)));
            EXPECT_EQ(ReadFile(file(n.backup)), Encoded({Ann, Bob}));
        }
        std::vector<std::string> expected = {"Class.txt", "EVENT.DAT", n.name};
        if (!n.backup.empty()) expected.push_back(n.backup);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folderNames(), expected);
    });

    nameAndOKWith(ChooseNew, n);
    then([&] { EXPECT_TRUE(screenShows(zemlok::FileExistsQuestion)); });
    answer(true);
    then([&] {
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(roster().DataFileName(), path);
        EXPECT_EQ(roster().RosterCount(), 0);
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(tk().caption(mw::Window), "Filename is " + n.name);
    });
    run();
    std::vector<std::string> left = {"Class.txt", "EVENT.DAT"};
    if (!n.backup.empty()) left.push_back(n.backup);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(folderNames(), left) << "a file appeared or vanished";
    EXPECT_EQ(ReadFile(file("EVENT.DAT")), Encoded({Ann, Bob}));
}

INSTANTIATE_TEST_SUITE_P(Names, OddFileNames, ::testing::ValuesIn(OddNames),
                         [](const ::testing::TestParamInfo<OddName>& param) {
                             std::string id;
                             for (char c : std::string(param.param.what)) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return id;
                         });

// A name longer than any file system allows is refused with its message; nothing is touched.
TEST_F(OddFileNames, ANameTooLongForTheFileSystemEndsWithBadFileName) {
    startWithDataFile("EVENT.DAT", {Ann});
    then([this] { ChooseSaveAs(script()); });
    then([this] {
        tk().control(fd::Text1).setText(file(std::string(300, 'n') + ".dat"));
        testing_support::ClickOK(script());
    });
    run(1);
    EXPECT_TRUE(screenShows("Bad file name"));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"Class.txt", "EVENT.DAT"}));
    EXPECT_EQ(ReadFile(file("EVENT.DAT")), Encoded(Ann));
}

}  // namespace
