#pragma once

#include <QtGlobal>

#include <functional>

// Runs the body in a child process (fork) and gives its result, or -1 when the child did not end
// by itself, or not within timeout_ms (it is then killed; a negative time waits for ever). The body
// reports through its result only: the child ends without running any exit handlers, and what it
// changes in memory stays there.
int run_in_child(const std::function<int()>& body, int timeout_ms = -1);

// The same with files that may not grow past limit bytes: a write beyond it fails as on a full disk
// (the child ignores SIGXFSZ, so the write reports the error instead of ending the process).
int run_with_file_size_limit(qint64 limit, const std::function<int()>& body);
