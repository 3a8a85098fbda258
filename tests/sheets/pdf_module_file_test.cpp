// Where a program finds its PDF module, and the module files it refuses to load: beside the
// program first, then the installed place; never a file that another user owns or that others
// may change.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/scratch_dir.h"
#include "sheets/pdf_module_file.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/sheets.h"

namespace {

namespace fs = std::filesystem;
using sheets::SheetKind;

// A program's folder in a scratch folder, with room for module files beside it and in the
// installed place.
class ModulePlaces : public ::testing::Test {
protected:
    ModulePlaces() { fs::create_directories(program); }

    std::string beside() const { return sheets::PdfModulePlaces(program).at(0); }
    std::string installed() const { return sheets::PdfModulePlaces(program).at(1); }
    // A copy of this build's module at path, with that mode.
    static void PutModule(const std::string& path, const char* from = ZEMLOK_PDF_MODULE_FILE,
                          fs::perms mode = fs::perms(0755)) {
        fs::create_directories(fs::path(path).parent_path());
        fs::copy_file(from, path, fs::copy_options::overwrite_existing);
        fs::permissions(path, mode);
    }
    // The message of the PDF made through the module at path; empty when the PDF was made.
    std::string PdfFailure(const std::string& path) const {
        sheets::PdfModule module(path);
        try {
            return sheets::SheetPdf(sheetfix::Request(SheetKind::Checkin), {roster, sheetfix::Classes()}, module)
                           .starts_with("%PDF-")
                       ? ""
                       : "no PDF";
        } catch (const sheets::PdfUnavailable& e) {
            return e.what();
        }
    }

    scratch::ScratchDir dir;
    const fs::path program = fs::path(dir.path()) / "copy" / "bin";
    const std::vector<zemlok::EntrantRecord> roster = sheetfix::SmallRoster();
};

TEST_F(ModulePlaces, BesideTheProgramFirstThenTheInstalledPlace) {
    EXPECT_EQ(beside(), (program / sheets::PdfModuleFileName).string());
    EXPECT_TRUE(installed().ends_with("/zemlok/" + std::string(sheets::PdfModuleFileName))) << installed();
    EXPECT_EQ(installed().find(program.string()), std::string::npos) << "not under the program's folder";
    EXPECT_EQ(sheets::PdfModulePlaces(program).size(), 2u);

    // Neither: the message will name the installed place.
    EXPECT_EQ(sheets::PdfModuleOfProgramIn(program), installed());
    PutModule(installed());
    EXPECT_EQ(sheets::PdfModuleOfProgramIn(program), installed());
    EXPECT_EQ(PdfFailure(sheets::PdfModuleOfProgramIn(program)), "");
}

// A copy of the build standing under a folder others can write: what anyone plants at
// lib/zemlok/ there is not the module loaded while the program has its own beside it.
TEST_F(ModulePlaces, OnePlantedInTheInstalledPlaceBesideABuildCopyIsNotLoaded) {
    PutModule(beside());
    PutModule(installed(), NOT_A_PDF_MODULE);
    ASSERT_NE(PdfFailure(installed()), "") << "the planted one would fail";
    EXPECT_EQ(sheets::PdfModuleOfProgramIn(program), beside());
    EXPECT_EQ(PdfFailure(sheets::PdfModuleOfProgramIn(program)), "");
}

TEST_F(ModulePlaces, AModuleOthersMayChangeIsNotLoadedAndTheMessageSaysWhy) {
    const std::string prefix = "PDF printing is not available: ";
    const struct {
        const char* what;
        fs::perms mode;
        const char* reason;  // empty: loaded
    } cases[] = {
        {"only its owner may write it", fs::perms(0755), ""},
        {"read-only", fs::perms(0500), ""},
        {"writable by everyone", fs::perms(0757), ": other users can change it, so it is not loaded"},
        {"writable by its group", fs::perms(0775), ": other users can change it, so it is not loaded"},
        {"only written, never run, by others", fs::perms(0646), ": other users can change it, so it is not loaded"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string module = dir.file(std::to_string(++n) + "/bin/" + sheets::PdfModuleFileName);
        PutModule(module, ZEMLOK_PDF_MODULE_FILE, c.mode);
        EXPECT_EQ(PdfFailure(module), *c.reason ? prefix + module + c.reason : "");
    }
}

TEST_F(ModulePlaces, AModuleOfAnotherOwnerIsNotLoaded) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    PutModule(beside());
    ASSERT_EQ(::chown(beside().c_str(), 65534, 65534), 0);
    EXPECT_EQ(PdfFailure(beside()),
              "PDF printing is not available: " + beside() + ": it belongs to another user, so it is not loaded");
    // Root's own is loaded, as an installed one is.
    ASSERT_EQ(::chown(beside().c_str(), 0, 0), 0);
    EXPECT_EQ(PdfFailure(beside()), "");
}

}  // namespace
