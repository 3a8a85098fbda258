// The system's paper size as libpaper reads Debian's settings: the PAPERSIZE variable first, then
// the paper file (PAPERCONF names it here, in place of /etc/papersize); A4 when none is set.
#include <gtest/gtest.h>

#include <string>

#include "platform/scratch_dir.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/sheets.h"

namespace {

using sheets::Paper;
using sheetfix::EnvSetting;

TEST(SystemPaper, FromThePaperSizeVariableThenThePaperFile) {
    scratch::ScratchDir dir;
    const std::string letterFile = dir.file("papersize-letter");
    const std::string a4File = dir.file("papersize-a4");
    scratch::WriteBytes(letterFile, "letter\n");
    scratch::WriteBytes(a4File, "a4\n");
    const struct {
        const char* name;
        const char* papersize;  // nullptr: unset
        std::string paperFile;
        Paper expected;
    } cases[] = {
        {"the variable says letter", "letter", a4File, Paper::Letter},
        {"the variable in capitals", "Letter", a4File, Paper::Letter},
        {"the variable says a4", "a4", letterFile, Paper::A4},
        {"the file says letter", nullptr, letterFile, Paper::Letter},
        {"the file says a4", nullptr, a4File, Paper::A4},
        {"another name of the Letter size", "note", a4File, Paper::Letter},
        {"another size", "legal", letterFile, Paper::A4},
        {"a name libpaper does not know", "bogus", letterFile, Paper::A4},
        {"nothing set", nullptr, dir.file("no-such-file"), Paper::A4},
    };
    for (const auto& c : cases) {
        const EnvSetting size("PAPERSIZE", c.papersize);
        const EnvSetting file("PAPERCONF", c.paperFile.c_str());
        EXPECT_EQ(sheets::SystemPaper(), c.expected) << c.name;
    }
}

}  // namespace
