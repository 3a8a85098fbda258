#pragma once
// Rules of the POSIX directory source, apart from the system calls so they can be tested.
#include <string>

namespace platform {

// Whether a file counts as read-only. writable: what access(W_OK) said. The superuser may write
// anything, so for it a file counts as read-only when nobody has the write permission bit.
bool CountsAsReadOnly(bool writable, bool superuser, unsigned mode);

}  // namespace platform
