/*
 * Reads and writes at explicit offsets through one owned descriptor, carrying on after short
 * transfers and interrupted calls; the descriptor's own file position is neither used nor moved.
 */
#include "platform/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool Descriptor::close()
{
    const int fd = fd_;
    // Cleared even if closing fails, so the destructor cannot close a number the system may since
    // have given to another file.
    fd_ = -1;
    return ::close(fd) == 0;
}

std::optional<QByteArray> Descriptor::read_to_end(qint64 size_hint, qint64 at_most) const
{
    // One byte past the limit is enough to tell a file that is too large.
    const qint64 most = at_most + 1;
    QByteArray bytes(qsizetype(std::clamp(size_hint + 1, qint64(1), most)), Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done == most)
                break;
            // With a hint of 3 and a limit of 10 the buffer goes 4, 8, 11 bytes; filling all 11
            // means too large.
            bytes.resize(qsizetype(std::min(most, 2 * qint64(done))));
        }
        const ssize_t n = ::pread(fd_, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        done += qsizetype(n);
    }
    if (done > at_most)
        return std::nullopt;
    bytes.resize(done);
    return bytes;
}

qsizetype Descriptor::write_at(qint64 offset, QByteArrayView bytes) const
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // Stopping on zero as well keeps a write that makes no progress from looping forever.
        if (n <= 0)
            break;
        done += qsizetype(n);
    }
    return done;
}
