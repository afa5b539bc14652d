#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// Another copy of the program in a process of its own, played by the test program itself started
// again: it asks for the single-copy lock of a program folder as the main window's load does, in
// whatever environment the test gives it. A lock root, when given, stands in for the usual place of
// the lock folders.
namespace other_copy {

// What a test program's main() calls before anything else: when the program was started as another
// copy it plays that part and gives its exit code; otherwise nothing, and the tests run.
std::optional<int> play(int argc, char* argv[]);

// What a copy started in the folder finds: "busy" when a copy runs there, "alone" when it took the
// lock (which it lets go as it ends).
QByteArray ask(const QString& folder, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
               const QString& lock_root = {});

// The arguments that start a copy which asks, for a test that starts it by other means.
QStringList ask_arguments(const QString& folder, const QString& lock_root = {});

} // namespace other_copy

// A copy that takes the lock of a folder and holds it until it is stopped (it then ends as a copy
// ends) or killed (it dies without unlocking).
class LockHolder {
public:
    LockHolder() = default;
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // True once the copy has taken the lock; false when it found a copy running there or did not
    // start.
    bool start(const QString& folder, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
               const QString& lock_root = {});
    void stop();
    void kill();

private:
    QProcess process_;
};
