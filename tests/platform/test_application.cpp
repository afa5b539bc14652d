#include "platform/Application.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void program_folder_is_the_executable_folder();
    void first_copy_runs_alone();
    void copy_in_another_folder_is_no_previous_copy();
    void live_copy_in_the_same_folder_is_seen();
    void crashed_copy_leaves_no_lock();
};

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

QTEST_GUILESS_MAIN(TestApplication)
#include "test_application.moc"
