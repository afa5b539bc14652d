#include "platform/Application.h"
#include "tests/support/OtherCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void program_folder_is_the_executable_folder();
    void first_copy_runs_alone();
    void copy_in_another_folder_is_no_previous_copy();
    void live_copy_in_the_same_folder_is_seen();
    void crashed_copy_leaves_no_lock();
    void every_path_to_the_folder_is_one_lock_data();
    void every_path_to_the_folder_is_one_lock();
    void planted_lock_folder_is_passed_over_data();
    void planted_lock_folder_is_passed_over();
    void every_lock_folder_name_taken_still_starts();
    void fresh_lock_folder_is_private_whatever_the_umask();
    void every_copy_of_the_user_meets_whatever_its_environment_data();
    void every_copy_of_the_user_meets_whatever_its_environment();

    void cleanup();

private:
    // A temporary folder of the test's own in place of /tmp, so that the lock folder lies in it; it
    // goes in cleanup(), after the lock in it.
    QString use_temporary_lock_folder();
    std::unique_ptr<QTemporaryDir> lock_temp;
};

namespace {

QString first_lock_folder(const QString& temp)
{
    return temp + QStringLiteral("/velmora-") + QString::number(::getuid());
}

mode_t folder_mode(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

} // namespace

QString TestApplication::use_temporary_lock_folder()
{
    lock_temp = std::make_unique<QTemporaryDir>();
    application::set_lock_root(lock_temp->path());
    return lock_temp->path();
}

void TestApplication::cleanup()
{
    // The lock is let go before its temporary folder goes.
    application::set_lock_root({});
    lock_temp.reset();
}

void TestApplication::program_folder_is_the_executable_folder()
{
    QCOMPARE(application::program_folder(), QCoreApplication::applicationDirPath());
    application::set_program_folder(QStringLiteral("/tmp/velmora/"));
    QCOMPARE(application::program_folder(), QStringLiteral("/tmp/velmora"));
}

// The first copy takes the lock and keeps it: asking again does not turn it into its own rival.
void TestApplication::first_copy_runs_alone()
{
    QTemporaryDir folder;
    application::set_program_folder(folder.path());
    QVERIFY(!application::previous_instance_running());
    QVERIFY(!application::previous_instance_running());
    QVERIFY(QFile::exists(application::instance_lock_path()));
}

// Copies in different folders share no files, so both may run.
void TestApplication::copy_in_another_folder_is_no_previous_copy()
{
    QTemporaryDir first;
    QTemporaryDir second;
    application::set_program_folder(first.path());
    const QString first_lock = application::instance_lock_path();
    QLockFile other(first_lock);
    QVERIFY(other.tryLock(0));
    application::set_program_folder(second.path());
    QVERIFY(application::instance_lock_path() != first_lock);
    QVERIFY(!application::previous_instance_running());
}

void TestApplication::live_copy_in_the_same_folder_is_seen()
{
    QTemporaryDir folder;
    application::set_program_folder(folder.path());
    QLockFile other(application::instance_lock_path());
    other.setStaleLockTime(0);
    QVERIFY(other.tryLock(0));
    QVERIFY(application::previous_instance_running());
}

// A copy that died without unlocking must not keep the next start from running.
void TestApplication::crashed_copy_leaves_no_lock()
{
    QTemporaryDir folder;
    application::set_program_folder(folder.path());
    QProcess dead;
    dead.start(QStringLiteral("true"));
    QVERIFY(dead.waitForStarted());
    const qint64 pid = dead.processId();
    QVERIFY(dead.waitForFinished());

    QFile lock(application::instance_lock_path());
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    QVERIFY(!application::previous_instance_running());
}

void TestApplication::every_path_to_the_folder_is_one_lock_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("the same path") << "same";
    QTest::newRow("a link to the folder") << "link";
    QTest::newRow("dots in the path") << "dots";
    QTest::newRow("the folder renamed while the first copy runs") << "renamed";
    QTest::newRow("a bind mount of the folder") << "bind";
}

// A copy that reaches the running copy's folder by another path shares its files: it is refused.
void TestApplication::every_path_to_the_folder_is_one_lock()
{
    QFETCH(QString, way);
    use_temporary_lock_folder();
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder));
    application::set_program_folder(folder);
    const QString lock = application::instance_lock_path();
    QVERIFY(QDir().mkpath(QFileInfo(lock).path()));
    QLockFile other(lock);
    other.setStaleLockTime(0);
    QVERIFY(other.tryLock(0));

    QString second = folder;
    if (way == u"link") {
        second = root.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(folder, second));
    } else if (way == u"dots") {
        second = root.path() + QStringLiteral("/./program/../program/");
    } else if (way == u"renamed") {
        second = root.filePath(QStringLiteral("renamed"));
        QVERIFY(QDir().rename(folder, second));
    } else if (way == u"bind") {
        // The second copy runs in a mount namespace of its own, where the folder also stands
        // bound at another path.
        second = root.filePath(QStringLiteral("bound"));
        QVERIFY(QDir().mkpath(second));
        QProcess copy;
        const QString script = QStringLiteral("mount --bind \"$1\" \"$2\" || exit 99; shift 2; exec \"$@\"");
        QStringList args{QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"), script};
        args << QStringLiteral("sh") << folder << second << QCoreApplication::applicationFilePath();
        args += other_copy::ask_arguments(second, lock_temp->path());
        copy.start(QStringLiteral("unshare"), args);
        QVERIFY(copy.waitForStarted());
        QVERIFY(copy.waitForFinished());
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        const QByteArray said = copy.readAllStandardOutput().trimmed();
        if (said.isEmpty())
            QSKIP("no mount namespace for a bind mount here");
        QCOMPARE(said, QByteArray("busy"));
        return;
    }
    application::set_program_folder(second);
    QVERIFY(application::previous_instance_running());
}

void TestApplication::planted_lock_folder_is_passed_over_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to a folder elsewhere") << "link";
    QTest::newRow("a folder open to everybody") << "open";
    QTest::newRow("a folder open to the group") << "group";
    QTest::newRow("a folder of another user") << "other user";
    QTest::newRow("a plain file") << "file";
}

// Without a login session the lock folder lies in the shared temporary folder, where anybody may
// have put something at its name first: a lock there could keep the program from starting. Such a
// thing is left alone, and every copy of the user finds the same private folder beside it.
void TestApplication::planted_lock_folder_is_passed_over()
{
    QFETCH(QString, planted);
    QTemporaryDir elsewhere;
    const QString first = first_lock_folder(use_temporary_lock_folder());
    const QByteArray first_path = QFile::encodeName(first);
    if (planted == u"link") {
        QVERIFY(QFile::link(elsewhere.path(), first));
    } else if (planted == u"open") {
        QVERIFY(QDir().mkdir(first));
        QCOMPARE(::chmod(first_path.constData(), 0777), 0);
    } else if (planted == u"group") {
        QVERIFY(QDir().mkdir(first));
        QCOMPARE(::chmod(first_path.constData(), 0750), 0);
    } else if (planted == u"other user") {
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QVERIFY(QDir().mkdir(first));
        QCOMPARE(::chmod(first_path.constData(), 0700), 0);
        QCOMPARE(::chown(first_path.constData(), 65534, 65534), 0);
    } else {
        QFile file(first);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir program;
    application::set_program_folder(program.path());
    const QString lock = application::instance_lock_path();
    QCOMPARE(QFileInfo(lock).path(), first + QStringLiteral("-1"));
    QCOMPARE(folder_mode(QFileInfo(lock).path()), mode_t(0700));
    QCOMPARE(application::instance_lock_path(), lock);
    QVERIFY(!application::previous_instance_running());
    QVERIFY(QFile::exists(lock));
    QVERIFY(QDir(elsewhere.path()).isEmpty());

    QCOMPARE(other_copy::ask(program.path(), QProcessEnvironment::systemEnvironment(), lock_temp->path()),
             QByteArray("busy"));
}

// When every name a lock folder may take is taken by something not ours, the program runs without
// the lock rather than not at all.
void TestApplication::every_lock_folder_name_taken_still_starts()
{
    const QString first = first_lock_folder(use_temporary_lock_folder());
    for (int n = 0; n < 64; ++n) {
        const QString name = n == 0 ? first : first + u'-' + QString::number(n);
        QVERIFY(QDir().mkdir(name));
        QCOMPARE(::chmod(QFile::encodeName(name).constData(), 0777), 0);
    }
    QTemporaryDir program;
    application::set_program_folder(program.path());
    QVERIFY(application::instance_lock_path().isEmpty());
    QVERIFY(!application::previous_instance_running());
}

// A lock folder made under a narrow umask still lets its owner in, and nobody else.
void TestApplication::fresh_lock_folder_is_private_whatever_the_umask()
{
    const QString first = first_lock_folder(use_temporary_lock_folder());
    QTemporaryDir program;
    application::set_program_folder(program.path());
    const mode_t before = ::umask(0277);
    const bool previous = application::previous_instance_running();
    ::umask(before);
    QVERIFY(!previous);
    const QString lock = application::instance_lock_path();
    QCOMPARE(QFileInfo(lock).path(), first);
    QCOMPARE(folder_mode(first), mode_t(0700));
    QVERIFY(QFile::exists(lock));
}

void TestApplication::every_copy_of_the_user_meets_whatever_its_environment_data()
{
    // Each copy's environment: NAME=n sets NAME to the test's scratch folder n, NAME alone removes
    // it, and "cleared" starts from an empty environment, as cron or a launcher may.
    QTest::addColumn<QStringList>("one");
    QTest::addColumn<QStringList>("other");
    QTest::newRow("with and without a runtime folder")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR=1")} << QStringList{QStringLiteral("XDG_RUNTIME_DIR")};
    QTest::newRow("two runtime folders") << QStringList{QStringLiteral("XDG_RUNTIME_DIR=1")}
                                         << QStringList{QStringLiteral("XDG_RUNTIME_DIR=2")};
    QTest::newRow("two temporary folders")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("TMPDIR=1")}
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("TMPDIR=2")};
    QTest::newRow("two homes") << QStringList{QStringLiteral("HOME=1")} << QStringList{QStringLiteral("HOME=2")};
    QTest::newRow("all three set and a cleared environment")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR=1"), QStringLiteral("TMPDIR=2"), QStringLiteral("HOME=3")}
        << QStringList{QStringLiteral("cleared")};
}

// Two copies of one user in one folder, started in different environments (a desktop session and
// su, cron or a launcher that changes the environment), meet at one lock: whichever starts first
// runs, and the other is refused, so neither removes the other's help working copy.
void TestApplication::every_copy_of_the_user_meets_whatever_its_environment()
{
    QFETCH(QStringList, one);
    QFETCH(QStringList, other);
    const std::array<QTemporaryDir, 3> scratch;
    const auto environment = [&scratch](const QStringList& changes) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& change : changes) {
            const qsizetype eq = change.indexOf(u'=');
            if (change == u"cleared")
                env.clear();
            else if (eq < 0)
                env.remove(change);
            else
                env.insert(change.first(eq), scratch.at(change.sliced(eq + 1).toInt() - 1).path());
        }
        return env;
    };
    QTemporaryDir program;
    for (const auto& [first, second] : {std::pair{one, other}, std::pair{other, one}}) {
        LockHolder running;
        QVERIFY(running.start(program.path(), environment(first)));
        QCOMPARE(other_copy::ask(program.path(), environment(second)), QByteArray("busy"));
        running.stop();
        QCOMPARE(other_copy::ask(program.path(), environment(second)), QByteArray("alone"));
    }
}

// The other copy of the tests that need one in a process of its own.
int main(int argc, char* argv[])
{
    if (const auto code = other_copy::play(argc, argv))
        return *code;
    QCoreApplication application(argc, argv);
    TestApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_application.moc"
