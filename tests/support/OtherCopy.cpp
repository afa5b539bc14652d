/*
 * Starts the running executable again with a marker option and talks to it over its standard
 * streams. play() is the child's side; ask() and LockHolder are the parent's. The child prints one
 * word that the parent reads, and a child holding the lock then blocks on standard input until
 * that pipe closes.
 */
#include "tests/support/OtherCopy.h"

#include "platform/Application.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char* const AskOption = "--previous-copy";
const char* const HoldOption = "--hold-lock";
constexpr int Wait = 10000;

QStringList arguments(const char* option, const QString& folder, const QString& lock_root)
{
    QStringList list{QLatin1String(option), folder};
    // Leaving out an empty root keeps argc at 3 in the copy, which play() takes as no lock root
    // given; with a root argc is 4.
    if (!lock_root.isEmpty())
        list << lock_root;
    return list;
}

void start_copy(QProcess& process, const QStringList& args, const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(args);
    process.start();
}

} // namespace

namespace other_copy {

std::optional<int> play(int argc, char* argv[])
{
    if (argc < 3 || argc > 4)
        return std::nullopt;
    const bool hold = qstrcmp(argv[1], HoldOption) == 0;
    if (!hold && qstrcmp(argv[1], AskOption) != 0)
        return std::nullopt;

    const QCoreApplication program(argc, argv);
    application::set_program_folder(QString::fromLocal8Bit(argv[2]));
    if (argc == 4)
        application::set_lock_root(QString::fromLocal8Bit(argv[3]));
    const bool busy = application::previous_instance_running();
    std::puts(busy ? "busy" : hold ? "locked" : "alone");
    // Output to a pipe is buffered, so without this flush the word would stay in the holding copy
    // and start() would wait for it in vain.
    std::fflush(stdout);
    if (hold && !busy) {
        while (std::getchar() != EOF) {
        }
    }
    return 0;
}

QStringList ask_arguments(const QString& folder, const QString& lock_root)
{
    return arguments(AskOption, folder, lock_root);
}

QByteArray ask(const QString& folder, const QProcessEnvironment& environment, const QString& lock_root)
{
    QProcess copy;
    start_copy(copy, ask_arguments(folder, lock_root), environment);
    // A copy that cannot start, crashes or outlasts the wait gives this same text; one still
    // running is killed as the local QProcess is destroyed.
    if (!copy.waitForFinished(Wait) || copy.exitStatus() != QProcess::NormalExit)
        return "did not end";
    return copy.readAllStandardOutput().trimmed();
}

} // namespace other_copy

LockHolder::~LockHolder()
{
    stop();
}

bool LockHolder::start(const QString& folder, const QProcessEnvironment& environment, const QString& lock_root)
{
    start_copy(process_, arguments(HoldOption, folder, lock_root), environment);
    if (!process_.waitForStarted(Wait))
        return false;
    // Output can arrive in pieces, so the answer is read only once a whole line is there.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(Wait))
            return false;
    }
    return process_.readLine().trimmed() == "locked";
}

void LockHolder::stop()
{
    // Makes a second stop harmless, as when the destructor runs after an explicit stop() or
    // kill().
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    if (!process_.waitForFinished(Wait))
        kill();
}

void LockHolder::kill()
{
    process_.kill();
    process_.waitForFinished(Wait);
}
