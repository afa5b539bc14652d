#include "tests/support/SystemCallStops.h"

#include "tests/support/FileSizeLimit.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <new>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// Installs, for the calling thread only, a filter that stops each of the calls; gives the descriptor
// the stops are read from, or -1.
int stop_calls(const std::vector<long>& calls)
{
    std::vector<sock_filter> program;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    for (const long call : calls) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return int(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
}

// Answers the stops read from the descriptor until the child ends.
void answer_stops(int listener, const CallAnswer& answer)
{
    for (;;) {
        seccomp_notif stopped{};
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &stopped) != 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        SystemCall call;
        call.number = stopped.data.nr;
        for (size_t i = 0; i < call.arguments.size(); ++i)
            call.arguments[i] = stopped.data.args[i];
        seccomp_notif_resp reply{};
        reply.id = stopped.id;
        if (const int error = answer(call))
            reply.error = -error;
        else
            reply.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        // A call whose thread went away meanwhile cannot be answered, and needs no answer.
        ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &reply);
    }
}

// A counter that the child counts in and the test reads after it: memory shared across the fork.
class SharedCounter {
public:
    SharedCounter()
        : count_(static_cast<std::atomic<int>*>(
              ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)))
    {
        if (count_ == MAP_FAILED)
            count_ = nullptr;
        else
            new (count_) std::atomic<int>(0);
    }
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;
    ~SharedCounter()
    {
        if (count_)
            ::munmap(count_, sizeof(std::atomic<int>));
    }

    bool valid() const { return count_ != nullptr; }
    int next() { return ++*count_; }
    int value() const { return count_->load(); }

private:
    std::atomic<int>* count_;
};

} // namespace

QByteArray opened_path(const SystemCall& call)
{
    quint64 name = 0;
    if (call.number == SYS_openat)
        name = call.arguments[1];
#ifdef SYS_open
    else if (call.number == SYS_open)
        name = call.arguments[0];
#endif
    return name ? QByteArray(reinterpret_cast<const char*>(quintptr(name))) : QByteArray();
}

int run_with_system_calls(const std::vector<long>& calls, const CallAnswer& answer, const std::function<int()>& body,
                          int timeout_ms)
{
    return run_in_child(
        [&] {
            // The answering thread starts before the filter, which then holds for the body's thread
            // (and the threads it starts) only.
            std::atomic<int> listener{-1};
            std::thread answering([&] {
                int fd = -1;
                while ((fd = listener.load()) == -1)
                    std::this_thread::yield();
                if (fd >= 0)
                    answer_stops(fd, answer);
            });
            const int fd = stop_calls(calls);
            listener = fd < 0 ? -2 : fd;
            if (fd < 0) {
                answering.join();
                return NoSystemCallStops;
            }
            // The thread waits for stops until the child ends.
            answering.detach();
            return body();
        },
        timeout_ms);
}

int run_with_failing_call(const std::vector<long>& calls, int nth, int error, const std::function<int()>& body)
{
    int made = 0;
    return run_with_system_calls(
        calls, [&](const SystemCall&) { return ++made == nth ? error : 0; }, body);
}

int count_system_calls(const std::vector<long>& calls, const std::function<int()>& body)
{
    SharedCounter made;
    if (!made.valid())
        return -1;
    const int result = run_with_system_calls(
        calls,
        [&](const SystemCall&) {
            made.next();
            return 0;
        },
        [&] {
            body();
            return 0;
        });
    return result == 0 ? made.value() : -1;
}
