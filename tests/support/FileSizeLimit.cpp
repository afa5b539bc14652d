/*
 * The limited run wraps its body so that the limit is set inside the forked child, leaving the
 * parent's own limit alone.
 */
#include "tests/support/FileSizeLimit.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int run_in_child(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0)
        ::_exit(body());
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // An exit status keeps only the low 8 bits: a body returning 256 gives 0.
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
