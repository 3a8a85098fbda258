// A slow disk for the end-to-end tests, loaded with LD_PRELOAD: every fsync first appends
// "start" to the file named by ZEMLOK_E2E_FSYNC_MARK, waits ZEMLOK_E2E_FSYNC_DELAY_MS
// milliseconds, does the real flush and appends "end". A test sees from the marks when the
// program is inside a file step and whether the step was finished.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

void Mark(const char* path, const char* line, std::size_t length) {
    int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    ssize_t ignored = ::write(fd, line, length);
    (void)ignored;
    ::close(fd);
}

}  // namespace

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    const char* mark = std::getenv("ZEMLOK_E2E_FSYNC_MARK");
    if (mark == nullptr) return real(fd);
    Mark(mark, "start\n", 6);
    const char* delay = std::getenv("ZEMLOK_E2E_FSYNC_DELAY_MS");
    const long ms = delay != nullptr ? std::atol(delay) : 1000;
    timespec left{ms / 1000, (ms % 1000) * 1000000};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    const int rc = real(fd);
    const int err = errno;
    Mark(mark, "end\n", 4);
    errno = err;
    return rc;
}
