// A second copy of the program as far as data file locks go, for the two-process lock tests:
// reads commands on standard input and answers each with one line.
//
//   lock_probe PATH
//   lock            -> "held", "unlocked" (nothing to lock yet, or no locks there) or the error
//   replace TEXT    -> "done" or the error (the crash-safe replacement of PATH by TEXT)
//   overwrite TEXT  -> "done" or "failed": PATH written in place as a plain editor or cp writes
//                      it, asking for no lock
//   release         -> "released"
// The end of the input ends it.
#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>

#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/machine_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lock_probe PATH\n";
        return 2;
    }
    const std::string path = argv[1];
    platform::MachineFiles files;
    std::optional<platform::FileLock> lock;
    std::string line;
    while (std::getline(std::cin, line)) {
        try {
            if (line == "lock") {
                lock.emplace(files.lock(path));
                std::cout << (lock->held() ? "held" : "unlocked") << std::endl;
            } else if (line.starts_with("replace ")) {
                files.replaceFileContents(path, line.substr(8));
                std::cout << "done" << std::endl;
            } else if (line.starts_with("overwrite ")) {
                const std::string text = line.substr(10);
                const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CREAT | O_CLOEXEC, 0644);
                const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
                if (fd >= 0) ::close(fd);
                std::cout << (written ? "done" : "failed") << std::endl;
            } else if (line == "release") {
                lock.reset();
                std::cout << "released" << std::endl;
            } else {
                std::cout << "unknown command" << std::endl;
            }
        } catch (const platform::FileError& e) {
            std::cout << e.what() << std::endl;
        }
    }
    return 0;
}
