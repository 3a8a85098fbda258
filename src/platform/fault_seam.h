#pragma once
// Test-only fault injection for the file layer: makes the k-th write, flush, rename, delete or
// lock after arming fail with a chosen error code, so that tests can interrupt a file operation at
// each of its steps. Nothing in the program arms it.

namespace platform::testing {

enum class Op { Write, Flush, Rename, Delete, Lock };

// The k-th call (counting from 1 since this arming) of that kind fails with errno err; the calls
// before and after it go through. One fault per kind; arming again replaces it.
void FailNth(Op op, int k, int err);
// Disarms every fault and sets every count back to 0.
void ClearFaults();
// Calls of that kind since its last arming or the last ClearFaults.
int Count(Op op);

}  // namespace platform::testing
