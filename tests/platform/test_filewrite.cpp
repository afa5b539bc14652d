#include "platform/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SystemCallStops.h"

#include <cerrno>
#include <sched.h>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The system calls of one kind of step of a save, and the error a failing disk gives there.
struct Step {
    const char* name;
    std::vector<long> calls;
    int error;
};

std::vector<long> look_up_calls()
{
    std::vector<long> calls{SYS_newfstatat, SYS_fstat, SYS_statx};
#ifdef SYS_stat
    calls.insert(calls.end(), {SYS_stat, SYS_lstat});
#endif
    return calls;
}

const std::vector<Step>& save_steps()
{
    static const std::vector<Step> steps{
        {"open", {SYS_openat}, EACCES},
        {"look up", look_up_calls(), EIO},
        {"read", {SYS_pread64, SYS_read}, EIO},
        {"copy the descriptor", {SYS_fcntl}, EMFILE},
        {"write, no space", {SYS_pwrite64, SYS_write}, ENOSPC},
        {"write, disk error", {SYS_pwrite64, SYS_write}, EIO},
        {"sync, no space", {SYS_fsync, SYS_fdatasync}, ENOSPC},
        {"sync, disk error", {SYS_fsync, SYS_fdatasync}, EIO},
        {"cut", {SYS_ftruncate}, EIO},
        {"close", {SYS_close}, EIO},
    };
    return steps;
}

std::vector<long> rename_calls()
{
    std::vector<long> calls{SYS_renameat, SYS_renameat2};
#ifdef SYS_rename
    calls.push_back(SYS_rename);
#endif
    return calls;
}

ino_t inode_of(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

bool make_link(const QString& at, const QString& target)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}

QString link_target(const QString& at)
{
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(at).constData(), target.data(), size_t(target.size()));
    return n < 0 ? QString() : QFile::decodeName(target.first(n));
}

const auto Writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
const auto ReadOnly = QFile::ReadOwner | QFile::ExeOwner;

} // namespace

class TestFileWrite : public QObject {
    Q_OBJECT

private slots:
    void in_place_save_failing_at_any_call_keeps_the_old_file_data();
    void in_place_save_failing_at_any_call_keeps_the_old_file();
    void file_that_cannot_be_renamed_over_is_rewritten_in_place_data();
    void file_that_cannot_be_renamed_over_is_rewritten_in_place();
    void file_mounted_on_its_own_is_saved_through_the_mount();
    void chain_of_links_is_written_through_to_its_end_data();
    void chain_of_links_is_written_through_to_its_end();
    void save_cut_short_leaves_only_what_the_start_removes();
};

void TestFileWrite::in_place_save_failing_at_any_call_keeps_the_old_file_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("next");
    const QByteArray settings("[exercise1_slova]\r\nSlovaTime=    40\r\nSlovaObj= 19\r\n");
    QTest::newRow("shorter text, the user's notes at the end") << settings + "; my notes: keep this line\r\n"
                                                               << QByteArray("[exercise1_slova]\r\nSlovaTime= 55\r\n");
    QTest::newRow("same length") << settings << QByteArray(settings).replace("40", "55");
    QTest::newRow("longer text") << settings << settings + "SlovaLevel= 2\r\n[exercise2_chisla]\r\nChislaTime= 40\r\n";
    QTest::newRow("emptied") << settings << QByteArray();
    QTest::newRow("an empty file filled") << QByteArray() << settings;
}

// In a folder that may not be written the file is rewritten in place; whichever call of the save
// fails, and with whatever error, a save told as failed leaves every old byte and the old length (no
// zero bytes where the end was), and one told as done holds the new text.
void TestFileWrite::in_place_save_failing_at_any_call_keeps_the_old_file()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, next);
    ProgramFolder dir(false);
    const QString path = dir.file(QStringLiteral("options.ini"));
    const auto save = [&] { return file_write::replace(path, next) ? 1 : 0; };
    const auto start_over = [&] {
        QFile::setPermissions(dir.path(), Writable);
        dir.write(QStringLiteral("options.ini"), old);
        QFile::setPermissions(dir.path(), ReadOnly);
    };

    for (const Step& step : save_steps()) {
        start_over();
        const int calls = count_system_calls(step.calls, save);
        QVERIFY2(calls >= 0, step.name);
        // Any rewrite in place syncs, writes what there is and cuts a shorter file: unless those calls
        // are seen, the test tests nothing.
        const std::string_view kind(step.name);
        if (kind.starts_with("sync") || (kind.starts_with("write") && !next.isEmpty()) ||
            (kind == "cut" && next.size() < old.size()))
            QVERIFY2(calls > 0, step.name);
        for (int nth = 1; nth <= calls; ++nth) {
            start_over();
            const int result = run_with_failing_call(step.calls, nth, step.error, save);
            QFile::setPermissions(dir.path(), Writable);
            const QByteArray what = QByteArray(step.name) + ", call " + QByteArray::number(nth) + " of " +
                                    QByteArray::number(calls) + ": result " + QByteArray::number(result);
            QVERIFY2(result == 0 || result == 1, what.constData());
            QVERIFY2(dir.read(QStringLiteral("options.ini")) == (result == 1 ? next : old), what.constData());
            QVERIFY2(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{"options.ini"},
                     what.constData());
        }
    }
    QFile::setPermissions(dir.path(), Writable);
}

void TestFileWrite::file_that_cannot_be_renamed_over_is_rewritten_in_place_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("saved");
    QTest::newRow("busy: a file mounted on its own") << EBUSY << true;
    QTest::newRow("on another file system") << EXDEV << true;
    QTest::newRow("refused") << EACCES << false;
}

// Where the folder may be written but nothing may be renamed over the file (a single file bound into
// a container), the save goes into the file itself instead of failing every time; any other refusal
// of the rename still leaves the old file.
void TestFileWrite::file_that_cannot_be_renamed_over_is_rewritten_in_place()
{
    QFETCH(int, error);
    QFETCH(bool, saved);
    ProgramFolder dir(false);
    const QString path = dir.file(QStringLiteral("options.ini"));
    const QByteArray old("[s]\r\nk=1\r\n; notes\r\n");
    const QByteArray next("[s]\r\nk=2\r\n");
    dir.write(QStringLiteral("options.ini"), old);
    const ino_t inode = inode_of(path);
    const int result = run_with_system_calls(
        rename_calls(), [&](const SystemCall&) { return error; },
        [&] { return file_write::replace(path, next) ? 1 : 0; });
    QCOMPARE(result, saved ? 1 : 0);
    QCOMPARE(dir.read(QStringLiteral("options.ini")), saved ? next : old);
    QCOMPARE(inode_of(path), inode);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"options.ini"});
}

// The same with a real mount: a file of another folder bound over the name, in a mount namespace of
// the child's own.
void TestFileWrite::file_mounted_on_its_own_is_saved_through_the_mount()
{
    constexpr int NoMount = 77;
    ProgramFolder dir(false);
    ProgramFolder outside(false);
    const QString path = dir.file(QStringLiteral("options.ini"));
    const QString bound = outside.file(QStringLiteral("options.ini"));
    dir.write(QStringLiteral("options.ini"), "under the mount\r\n");
    outside.write(QStringLiteral("options.ini"), "[s]\r\nk=1\r\n; notes\r\n");
    const int result = run_in_child([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(QFile::encodeName(bound).constData(), QFile::encodeName(path).constData(), nullptr, MS_BIND,
                    nullptr) != 0)
            return NoMount;
        return file_write::replace(path, "[s]\r\nk=2\r\n") ? 1 : 0;
    });
    if (result == NoMount)
        QSKIP("only a process that may mount files can bind one");
    QCOMPARE(result, 1);
    QCOMPARE(outside.read(QStringLiteral("options.ini")), QByteArray("[s]\r\nk=2\r\n"));
    QCOMPARE(dir.read(QStringLiteral("options.ini")), QByteArray("under the mount\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"options.ini"});
}

void TestFileWrite::chain_of_links_is_written_through_to_its_end_data()
{
    // Links as "name>target" (a target without a folder is relative to the link's own folder), the
    // file that then holds the new text ("" when the save is refused), and whether the folder of the
    // program file is read-only.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("read_only_folder");
    QTest::newRow("two links") << QStringList{"options.ini>l2", "l2>real.ini"} << "real.ini" << false;
    QTest::newRow("relative links through other folders")
        << QStringList{"options.ini>sub/l2", "sub/l2>../other/real.ini"} << "other/real.ini" << false;
    QTest::newRow("absolute links") << QStringList{"options.ini>/l2", "l2>/other/real.ini"} << "other/real.ini"
                                    << false;
    QTest::newRow("end in a read-only folder, rewritten in place")
        << QStringList{"options.ini>l2", "l2>real.ini"} << "real.ini" << true;
    QTest::newRow("dangling: the file it names is made")
        << QStringList{"options.ini>l2", "l2>other/made.ini"} << "other/made.ini" << false;
    QTest::newRow("a loop is refused") << QStringList{"options.ini>l2", "l2>options.ini"} << "" << false;
}

// A link to a link is followed to the end: the file there gets the new text and every link stays a
// link, instead of the middle link turning into a file of its own. A chain that ends nowhere yet
// makes the file it names; one that never ends is refused.
void TestFileWrite::chain_of_links_is_written_through_to_its_end()
{
    QFETCH(QStringList, links);
    QFETCH(QString, written);
    QFETCH(bool, read_only_folder);
    ProgramFolder dir(false);
    QVERIFY(QDir().mkpath(dir.file(QStringLiteral("sub"))));
    QVERIFY(QDir().mkpath(dir.file(QStringLiteral("other"))));
    const QByteArray old("[s]\r\nk=1\r\n; notes\r\n");
    const QByteArray next("[s]\r\nk=2\r\n");
    dir.write(QStringLiteral("real.ini"), old);
    dir.write(QStringLiteral("other/real.ini"), old);
    for (const QString& link : links) {
        const QString name = link.section(u'>', 0, 0);
        QString target = link.section(u'>', 1);
        if (target.startsWith(u'/'))
            target = dir.path() + target;
        QVERIFY(make_link(dir.file(name), target));
    }
    if (read_only_folder)
        QVERIFY(QFile::setPermissions(dir.path(), ReadOnly));
    const bool saved = file_write::replace(dir.file(QStringLiteral("options.ini")), next);
    QFile::setPermissions(dir.path(), Writable);

    QCOMPARE(saved, !written.isEmpty());
    if (saved)
        QCOMPARE(dir.read(written), next);
    for (const QString& file : {QStringLiteral("real.ini"), QStringLiteral("other/real.ini")}) {
        if (file != written)
            QCOMPARE(dir.read(file), old);
    }
    for (const QString& link : links) {
        const QString name = link.section(u'>', 0, 0);
        QVERIFY2(QFileInfo(dir.file(name)).isSymLink(), qPrintable(name));
        QVERIFY(!link_target(dir.file(name)).isEmpty());
    }
    for (const QString& folder : {QString(), QStringLiteral("sub"), QStringLiteral("other")}) {
        for (const QString& name : QDir(dir.file(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY2(!name.contains(QStringLiteral("velmora")), qPrintable(name));
    }
}

// A save killed half way leaves its temporary file, which the start removes; the names a user gives
// copies of their own stay, even those close to it.
void TestFileWrite::save_cut_short_leaves_only_what_the_start_removes()
{
    ProgramFolder dir(false);
    const QString path = dir.file(QStringLiteral("options.ini"));
    dir.write(QStringLiteral("options.ini"), "[s]\r\nk=1\r\n");
    const QStringList own{"options.ini.velmora-backup",
                          "options.ini.velmora-old123",
                          "options.ini.velmora-save-",
                          "options.ini.velmora-save-0123456789abcdef0",
                          "options.ini.velmora-save-0123456789ABCDEF",
                          "options.ini.velmora-save-backup-of-2024"};
    for (const QString& name : own)
        dir.write(name, "the user's own");
    const int result = run_with_system_calls(
        {SYS_fsync, SYS_fdatasync}, [](const SystemCall&) -> int { ::_exit(9); },
        [&] { return file_write::replace(path, "[s]\r\nk=2\r\n") ? 1 : 0; });
    QCOMPARE(result, 9);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : own)
        left.removeOne(name);
    left.removeOne(QStringLiteral("options.ini"));
    QCOMPARE(left.size(), 1);
    QVERIFY2(left[0].startsWith(QStringLiteral("options.ini.velmora-save-")), qPrintable(left[0]));

    file_write::remove_leftovers(path);
    QVERIFY(!QFile::exists(dir.file(left[0])));
    QCOMPARE(dir.read(QStringLiteral("options.ini")), QByteArray("[s]\r\nk=1\r\n"));
    for (const QString& name : own)
        QCOMPARE(dir.read(name), QByteArray("the user's own"));
}

QTEST_APPLESS_MAIN(TestFileWrite)
#include "test_filewrite.moc"
