// A print button when the PDF module cannot be loaded or cannot make the PDF: the message (naming
// the module it could not load) in a box and in the list; no sheet written, the data file as it
// was, and the window going on.
#include <filesystem>

#include "files/file_operations.h"
#include "platform/scratch_dir.h"
#include "screens/names.h"
#include "sheets_scenario.h"

namespace sw = zemlok::screens::sheets_window;

namespace {

using namespace sheets_scenario;
using testing_support::ReadFile;

// A folder for the module the program is given, made before the program.
struct ModuleFolder {
    scratch::ScratchDir modules;
};

// The program given a module that is not there.
class PrintWithoutPdfModule : public ::testing::Test, protected ModuleFolder, public SheetsRun {
protected:
    PrintWithoutPdfModule() : SheetsRun(modules.file("lib/zemlok-pdf.so")) {}
};

// The program given a module that cannot make the PDF.
class PrintWithFailingPdfModule : public ::testing::Test, public SheetsRun {
protected:
    PrintWithFailingPdfModule() : SheetsRun(FAILING_PDF_MODULE) {}
};

TEST_F(PrintWithoutPdfModule, ShowsTheMessageAndTheWindowGoesOn) {
    const std::string module = modules.file("lib/zemlok-pdf.so");
    const std::string message = "PDF printing is not available: " + module + ": No such file or directory";
    startWith(Field());
    press(sw::PrintGroupscmd);
    then([&] {
        EXPECT_TRUE(screenShows("PDF printing is not available"));
        EXPECT_TRUE(screenShows(zemlok::FileAlertTitle));
        EXPECT_EQ(result(), shown({message, "Nothing was written."})) << resultText();
        h.backend.key(forms::KeyCode::Enter);  // the message box's OK
    });
    press(sw::Checkcmd);
    then([&] {
        EXPECT_EQ(result().front(), "2 findings");
        EXPECT_FALSE(std::filesystem::exists(file("ROSTER-groups.pdf")));
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(Field()));
        EXPECT_EQ(h.tk.activeWindow(), sw::Window);
    });
    run();
}

// A module that loads but cannot make the PDF (cairo out of memory): a run-time error of the job
// like any other, shown in a box and the list; no sheet written, and the window going on.
TEST_F(PrintWithFailingPdfModule, APdfThatCannotBeMadeShowsWhyAndTheWindowGoesOn) {
    const std::string message = "The PDF could not be made: out of memory";
    startWith(Field());
    press(sw::PrintAllcmd);
    then([&] {
        EXPECT_TRUE(screenShows(message));
        EXPECT_EQ(result(), shown({message, "Nothing was written."})) << resultText();
        h.backend.key(forms::KeyCode::Enter);  // the message box's OK
    });
    press(sw::Checkcmd);
    then([&] {
        EXPECT_EQ(result().front(), "2 findings");
        EXPECT_FALSE(std::filesystem::exists(file("ROSTER-all.pdf")));
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(Field()));
        EXPECT_EQ(h.tk.activeWindow(), sw::Window);
    });
    run();
}

}  // namespace
