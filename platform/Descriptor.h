#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// One open file of the file services, closed when it goes out of scope unless closed before, and
// the whole-file reads and writes through it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a write that failed late (on network file systems), so its result counts.
    bool close();

    // The file's bytes from its start to its end, or nothing when a read fails or there are more
    // than at_most of them. The buffer starts at size_hint + 1 bytes (the size the file had when it
    // was measured) and never grows past at_most + 1, so a file that grows meanwhile, however
    // far, costs no more than the limit.
    std::optional<QByteArray> read_to_end(qint64 size_hint, qint64 at_most) const;

    // Writes the bytes at the offset and gives how many reached the file: all of them, or fewer when
    // a write failed or stopped short (no space, a file-size limit).
    qsizetype write_at(qint64 offset, QByteArrayView bytes) const;

private:
    int fd_;
};
