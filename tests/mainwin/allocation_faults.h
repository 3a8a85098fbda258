#pragma once
// Test-only: memory that runs out at a chosen allocation. The test program's operator new counts
// every allocation that throws when it fails (not the nothrow ones, whose callers do without)
// and, once armed, makes the k-th one after the arming throw std::bad_alloc, so that a scenario
// can run out of memory at any step of an operation. Only the test programs that link
// allocation_faults.cpp have it; unarmed, it allocates as the standard one does.
namespace allocation_faults {

// The k-th allocation (counting from 1 since this arming) fails; the others go through.
void FailNth(long k);
// No allocation fails any more; the count goes back to 0.
void Disarm();
// Allocations since the last arming or disarming.
long Count();
// Whether the armed allocation came and failed since the last arming.
bool Fired();

}  // namespace allocation_faults
