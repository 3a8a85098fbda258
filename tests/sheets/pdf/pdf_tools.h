#pragma once
// Reading a PDF back as a reader would: the poppler tools run on a file (no shell involved), their
// output taken whole.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"

extern char** environ;

namespace pdftools {

// The standard output of a program run with these arguments; fails the test if it does not end
// with status 0.
inline std::string Run(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string out;
    char buf[65536];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) {
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    if (rc != 0) {
        ADD_FAILURE() << "cannot run " << args[0];
        return "";
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args[0] << " failed";
    return out;
}

// A PDF's bytes put into a file of the scratch folder, for the tools to read.
class PdfFile {
public:
    explicit PdfFile(const std::string& bytes) : path_(dir_.file("sheet.pdf")) {
        scratch::WriteBytes(path_, bytes);
    }
    const std::string& path() const { return path_; }

    std::string text() const { return Run({"pdftotext", "-layout", "-enc", "UTF-8", path_, "-"}); }
    // The text of each page (pdftotext ends every page with a form feed).
    std::vector<std::string> pageTexts() const {
        std::vector<std::string> pages;
        std::string all = text();
        std::size_t from = 0;
        for (std::size_t ff; (ff = all.find('\f', from)) != std::string::npos; from = ff + 1) {
            pages.push_back(all.substr(from, ff - from));
        }
        return pages;
    }
    // One line of pdfinfo's report, such as "Pages", without its label.
    std::string info(const std::string& key) const {
        std::istringstream report(Run({"pdfinfo", path_}));
        for (std::string line; std::getline(report, line);) {
            if (!line.starts_with(key + ":")) continue;
            const std::size_t value = line.find_first_not_of(' ', key.size() + 1);
            return value == std::string::npos ? "" : line.substr(value);
        }
        return "";
    }
    int pages() const { return std::stoi(info("Pages")); }
    std::string fonts() const { return Run({"pdffonts", path_}); }

private:
    scratch::ScratchDir dir_;
    std::string path_;
};

}  // namespace pdftools
