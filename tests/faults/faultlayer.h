#pragma once

#include <cerrno>
#include <string>

// A layer over the C library's file calls, linked into the fault-injection tests: while armed,
// every file call of this process (open, read, write, fsync, close, rename, stat, unlink,
// directory reads ...) is counted, and the one the plan names fails with its errno or kills the
// process there. Every library's calls go through it, the C++ library's and Qt's as well.

namespace vantrak::faults {

struct Plan {
    long at = 0; // the counted call that fails, from 1; 0 for none
    long also = 0; // a second call that fails, never killed at; 0 for none
    int error = EIO;
    bool kill = false; // SIGKILL at that call instead of failing it
    std::string only; // comma-separated call names to count ("close", "stat,fstat"); all if empty
    int logFd = -1; // receives "number name" for every counted call
};

// For a forked child, before it arms the layer.
void SetPlan(Plan plan);
void Arm(bool on);
// The calls counted since the plan was set.
long Count();

} // namespace vantrak::faults
