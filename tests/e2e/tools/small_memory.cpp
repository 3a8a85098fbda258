// Memory that runs out, for the end-to-end tests, loaded with LD_PRELOAD: every malloc of at
// least ZEMLOK_E2E_MALLOC_LIMIT bytes fails as when the system has no more to give (null, errno
// ENOMEM), and smaller ones go through. The program's operator new asks malloc, so a large
// allocation anywhere in it fails as it would on a machine short of memory.
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t size);

namespace {

// The limit, read once; 0 when none is set.
std::size_t Limit() {
    static const std::size_t limit = [] {
        const char* text = std::getenv("ZEMLOK_E2E_MALLOC_LIMIT");
        return text != nullptr ? static_cast<std::size_t>(std::strtoull(text, nullptr, 10)) : std::size_t{0};
    }();
    return limit;
}

}  // namespace

extern "C" void* malloc(std::size_t size) {
    if (Limit() != 0 && size >= Limit()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}
