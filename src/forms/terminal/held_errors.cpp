#include "forms/terminal/held_errors.h"

#include <unistd.h>

#include <cerrno>
#include <new>

namespace forms::terminal {

namespace {

std::string* g_kept = nullptr;

void WriteAll(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

void WriteError(std::string_view text) {
    if (g_kept != nullptr) {
        try {
            g_kept->append(text);
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    WriteAll(text);
}

// Room for a few lines kept in advance, so that a message of running out of memory needs none.
HeldErrors::HeldErrors() {
    kept_.reserve(4096);
    g_kept = &kept_;
}

HeldErrors::~HeldErrors() { release(); }

void HeldErrors::release() {
    if (released_) return;
    released_ = true;
    g_kept = nullptr;
    WriteAll(kept_);
}

}  // namespace forms::terminal
