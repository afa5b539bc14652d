/*
 * Forks the process, runs the callable in the child and turns the wait status into an int. The
 * size-limited variant goes through the same fork, so its signal setting and limit touch the child
 * alone.
 */
#include "tests/support/FileSizeLimit.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

int run_in_child(const std::function<int()>& body, int timeout_ms)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0)
        ::_exit(body());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    int status = 0;
    for (;;) {
        // A negative timeout makes waitpid block, so the deadline is never consulted; otherwise
        // WNOHANG gives 0 while the child runs, and the loop polls again after 10 ms.
        const pid_t ended = ::waitpid(child, &status, timeout_ms < 0 ? 0 : WNOHANG);
        if (ended == child)
            break;
        if (ended < 0 && errno != EINTR)
            return -1;
        if (ended == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Only the low 8 bits of the body's result survive the exit: 256 arrives as 0, and -1 as 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run_with_file_size_limit(qint64 limit, const std::function<int()>& body)
{
    return run_in_child([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            return 125;
        return body();
    });
}
