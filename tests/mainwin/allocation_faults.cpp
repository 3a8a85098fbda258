// The test program's operator new and delete, on malloc and free, with the fault of
// allocation_faults.h. Every form of them is replaced together, so that each delete meets the new
// it belongs to (also under the address sanitizer, which checks that).
#include "allocation_faults.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace allocation_faults {
namespace {

std::atomic<long> calls{0};
std::atomic<long> failing{0};  // 0: unarmed
std::atomic<bool> fired{false};

// True when this allocation is the one to fail.
bool Fails() {
    const long armed = failing.load(std::memory_order_relaxed);
    const long n = calls.fetch_add(1, std::memory_order_relaxed) + 1;
    if (armed == 0 || n != armed) return false;
    fired = true;
    return true;
}

void* Allocate(std::size_t size) {
    if (Fails()) throw std::bad_alloc();
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

// What asks for memory it can do without (a sort's temporary buffer) is neither counted nor
// failed: only memory that must be there is.
void* AllocateNoThrow(std::size_t size) noexcept { return std::malloc(size == 0 ? 1 : size); }

}  // namespace

void FailNth(long k) {
    calls = 0;
    fired = false;
    failing = k;
}

void Disarm() {
    failing = 0;
    calls = 0;
}

long Count() { return calls.load(); }

bool Fired() { return fired.load(); }

}  // namespace allocation_faults

void* operator new(std::size_t size) { return allocation_faults::Allocate(size); }
void* operator new[](std::size_t size) { return allocation_faults::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocation_faults::AllocateNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocation_faults::AllocateNoThrow(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
