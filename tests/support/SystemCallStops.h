#pragma once

#include <QByteArray>

#include <array>
#include <functional>
#include <vector>

// A system call of a child process, stopped before it runs: its number (SYS_...) and arguments.
// The child is the test's own copy of itself, so a pointer among the arguments can be read as it is.
struct SystemCall {
    long number = 0;
    std::array<quint64, 6> arguments{};
};

// The path that a stopped call of open or openat names; empty for any other call.
QByteArray opened_path(const SystemCall& call);

// What a test makes of a stopped call: 0 lets it run, an error number (ENOSPC, EIO, ...) makes it fail
// with that error without running. The test may change files first (put another one at a name, make
// one grow), so that the call meets them as it runs.
using CallAnswer = std::function<int(const SystemCall&)>;

// Given by the functions below when the kernel cannot stop system calls (older than Linux 5.5).
constexpr int NoSystemCallStops = 124;

// Runs the body in a child process (run_in_child) in which every call of the given system calls is
// stopped and answered by answer, in a thread of the child that is not stopped itself. The kernel does
// the stopping (a seccomp filter with user notification), so the body, sanitizers and all, runs as it
// is and meets the errors as a failing disk would give them. Gives the body's result, or
// NoSystemCallStops, or -1 for a child that did not end by itself within timeout_ms.
int run_with_system_calls(const std::vector<long>& calls, const CallAnswer& answer, const std::function<int()>& body,
                          int timeout_ms = 20000);

// The same where the nth (from 1) of the calls fails with the error and every other one runs.
int run_with_failing_call(const std::vector<long>& calls, int nth, int error, const std::function<int()>& body);

// How many of the calls the body makes, in a child; -1 when that cannot be told.
int count_system_calls(const std::vector<long>& calls, const std::function<int()>& body);
