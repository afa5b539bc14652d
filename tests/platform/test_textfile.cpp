#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/PlantedLink.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SystemCallStops.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void read_line_data();
    void read_line();
    void read_all_after_a_line_keeps_breaks();
    void text_is_code_page_1251();
    void missing_file_reads_nothing();
    void huge_file_reads_nothing();
    void copy_replaces_and_leaves_a_writable_copy();
    void copy_of_missing_source_fails();
    void scratch_write_replaces_the_text_and_refuses_a_read_only_file();
    void failed_write_keeps_the_old_file();
    void write_replaces_in_one_step();
    void delete_file_reports_missing();
    void read_stops_at_the_size_limit_data();
    void read_stops_at_the_size_limit();
    void small_file_is_read_without_a_large_buffer();
    void full_disk_keeps_the_old_file_data();
    void full_disk_keeps_the_old_file();
    void scratch_write_replaces_a_link_without_touching_its_target_data();
    void scratch_write_replaces_a_link_without_touching_its_target();
    void scratch_write_cut_short_leaves_no_file();
    void read_is_bounded_by_the_file_opened_data();
    void read_is_bounded_by_the_file_opened();

private:
    ProgramFolder dir_{false};
};

void TestTextFile::read_line_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF and lone LF end lines") << QByteArray("a\r\nb\nc\n") << QStringList{"a", "b", "c"};
    QTest::newRow("lone CR stays in the line")
        << QByteArray("one\r\ntwo\n\nA\rB\r\rC\n") << QStringList{"one", "two", "", "A\rB\r\rC"};
    QTest::newRow("last line without break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty file has no lines") << QByteArray() << QStringList{};
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("binary bytes read as characters")
        << QByteArray("\x00\xff\x98\r\n", 5) << QStringList{QString(QChar(0)) + QChar(0x44F) + QChar(0x98)};
}

// The data files are read line by line as the runtime's text streams read them.
void TestTextFile::read_line()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString path = dir_.file(QStringLiteral("lines.txt"));
    dir_.write(QStringLiteral("lines.txt"), bytes);
    fso::TextStream stream(path);
    QVERIFY(stream.ok());
    QStringList read;
    while (!stream.at_end_of_stream())
        read.append(stream.read_line());
    QCOMPARE(read, lines);
    QCOMPARE(fso::read_lines(path).value_or(QStringList{"?"}), lines);
}

void TestTextFile::read_all_after_a_line_keeps_breaks()
{
    const QString path = dir_.file(QStringLiteral("rest.txt"));
    dir_.write(QStringLiteral("rest.txt"), "one\r\ntwo\r\n");
    fso::TextStream stream(path);
    QCOMPARE(stream.read_line(), QStringLiteral("one"));
    QCOMPARE(stream.read_all(), QStringLiteral("two\r\n"));
    QVERIFY(stream.at_end_of_stream());
}

// Russian text goes to disk in code page 1251 and comes back the same.
void TestTextFile::text_is_code_page_1251()
{
    const QString path = dir_.file(QStringLiteral("cp.txt"));
    QVERIFY(fso::write_all(path, QStringLiteral("Имя\r\n")));
    QCOMPARE(dir_.read(QStringLiteral("cp.txt")), QByteArray("\xC8\xEC\xFF\r\n"));
    QCOMPARE(fso::read_all(path).value_or(QString()), QStringLiteral("Имя\r\n"));
}

void TestTextFile::missing_file_reads_nothing()
{
    const QString path = dir_.file(QStringLiteral("missing.txt"));
    QVERIFY(!fso::file_exists(path));
    QVERIFY(!fso::read_all(path));
    QVERIFY(!fso::read_lines(path));
    QVERIFY(!fso::TextStream(path).ok());
    QVERIFY(!fso::file_exists(dir_.path()));
}

// A file far too large for a data file is refused instead of exhausting memory.
void TestTextFile::huge_file_reads_nothing()
{
    const QString path = dir_.file(QStringLiteral("huge.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(qint64(200) * 1024 * 1024)); // sparse, takes no space
    f.close();
    QVERIFY(fso::file_exists(path));
    QVERIFY(!fso::read_all(path));
}

// The help file's working copy is made by copying; it must replace an old copy and stay writable
// even when the stored file is read-only.
void TestTextFile::copy_replaces_and_leaves_a_writable_copy()
{
    const QString source = dir_.file(QStringLiteral("stored.txt"));
    const QString copy = dir_.file(QStringLiteral("stored.txt_decode"));
    dir_.write(QStringLiteral("stored.txt"), "new\r\n");
    dir_.write(QStringLiteral("stored.txt_decode"), "old and longer\r\n");
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadUser));
    QVERIFY(fso::copy_file(source, copy));
    QCOMPARE(dir_.read(QStringLiteral("stored.txt_decode")), QByteArray("new\r\n"));
    QVERIFY(QFile::permissions(copy) & QFile::WriteOwner);
    QVERIFY(fso::write_all(copy, QStringLiteral("rewritten")));
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
}

void TestTextFile::copy_of_missing_source_fails()
{
    const QString copy = dir_.file(QStringLiteral("copy.txt"));
    QVERIFY(!fso::copy_file(dir_.file(QStringLiteral("nothing.txt")), copy));
    QVERIFY(!fso::file_exists(copy));
}

// A scratch copy is rewritten whole in code page 1251, shorter text included; a read-only one is
// left as it is.
void TestTextFile::scratch_write_replaces_the_text_and_refuses_a_read_only_file()
{
    const QString copy = dir_.file(QStringLiteral("stored.txt_decode"));
    dir_.write(QStringLiteral("stored.txt_decode"), "old and longer\r\n");
    QVERIFY(fso::write_scratch(copy, QStringLiteral("Ёж\r\n")));
    QCOMPARE(dir_.read(QStringLiteral("stored.txt_decode")), QByteArray("\xa8\xe6\r\n"));

    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadUser));
    QVERIFY(!fso::write_scratch(copy, QStringLiteral("new")));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(dir_.read(QStringLiteral("stored.txt_decode")), QByteArray("\xa8\xe6\r\n"));
    QVERIFY(!fso::write_scratch(dir_.file(QStringLiteral("no folder/copy.txt")), QStringLiteral("new")));
}

// A write that cannot complete leaves the old file whole.
void TestTextFile::failed_write_keeps_the_old_file()
{
    const QString path = dir_.file(QStringLiteral("kept.txt"));
    dir_.write(QStringLiteral("kept.txt"), "kept\r\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    QVERIFY(!fso::write_all(path, QStringLiteral("lost")));
    QCOMPARE(dir_.read(QStringLiteral("kept.txt")), QByteArray("kept\r\n"));
    QVERIFY(!fso::write_all(dir_.file(QStringLiteral("no/such/folder.txt")), QStringLiteral("x")));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// The new text replaces the file in one step: a reader holding the old file still sees it whole.
void TestTextFile::write_replaces_in_one_step()
{
    const QString path = dir_.file(QStringLiteral("atomic.txt"));
    dir_.write(QStringLiteral("atomic.txt"), "old text\r\n");
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(fso::write_all(path, QStringLiteral("new")));
    QCOMPARE(old.readAll(), QByteArray("old text\r\n"));
    QCOMPARE(dir_.read(QStringLiteral("atomic.txt")), QByteArray("new"));
    QVERIFY(QDir(dir_.path()).entryList({QStringLiteral("atomic.txt?*")}, QDir::Files | QDir::Hidden).isEmpty());
}

void TestTextFile::delete_file_reports_missing()
{
    const QString path = dir_.file(QStringLiteral("gone.txt"));
    dir_.write(QStringLiteral("gone.txt"), "x");
    QVERIFY(fso::delete_file(path));
    QVERIFY(!fso::file_exists(path));
    QVERIFY(!fso::delete_file(path));
}

void TestTextFile::read_stops_at_the_size_limit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("read");
    QTest::newRow("data file at its limit") << fso::LargestDataFile << fso::LargestDataFile << true;
    QTest::newRow("data file one byte over") << fso::LargestDataFile + 1 << fso::LargestDataFile << false;
    QTest::newRow("smaller limit, at it") << qint64(1000) << qint64(1000) << true;
    QTest::newRow("smaller limit, one byte over") << qint64(1001) << qint64(1000) << false;
    QTest::newRow("empty file") << qint64(0) << qint64(0) << true;
}

// Each file has a limit of its own: a file of exactly that size is read whole, a larger one not at all.
void TestTextFile::read_stops_at_the_size_limit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, read);
    dir_.write(QStringLiteral("sized.txt"), QByteArray(qsizetype(size), 'a'));
    const QString path = dir_.file(QStringLiteral("sized.txt"));
    const std::optional<QString> text = fso::read_all(path, limit);
    QCOMPARE(text.has_value(), read);
    if (read)
        QCOMPARE(text->size(), qsizetype(size));
    QCOMPARE(fso::read_lines(path, limit).has_value(), read);
    QCOMPARE(fso::TextStream(path, limit).ok(), read);
}

// A file is read into a buffer of its own size: reading a small file must not reserve tens of
// megabytes, which at start made every data file cost 128 MB of address space.
void TestTextFile::small_file_is_read_without_a_large_buffer()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves address space of its own");
#endif
    dir_.write(QStringLiteral("small.txt"), "a\r\nb\r\n");
    const QString path = dir_.file(QStringLiteral("small.txt"));
    const int result = run_in_child([&] {
        // 16 MB of address space above what the process holds now.
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 2;
        const rlim_t in_use =
            rlim_t(statm.readAll().split(' ').value(0).toLongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
        const rlimit space{in_use + (16 << 20), in_use + (16 << 20)};
        if (::setrlimit(RLIMIT_AS, &space) != 0)
            return 3;
        try {
            return fso::read_lines(path) == QStringList{"a", "b"} ? 0 : 1;
        } catch (...) {
            return 4;
        }
    });
    QCOMPARE(result, 0);
}

void TestTextFile::full_disk_keeps_the_old_file_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("limit");
    // The old file is 40 bytes; the new text and the copied source are 60.
    QTest::newRow("write, no room") << "write" << 0;
    QTest::newRow("write, room for half") << "write" << 30;
    QTest::newRow("write, room for the old size") << "write" << 40;
    QTest::newRow("copy, no room") << "copy" << 0;
    QTest::newRow("copy, room for the old size") << "copy" << 40;
}

// A whole-file write that runs out of space reports failure and leaves the old file byte for byte,
// without a temporary file beside it.
void TestTextFile::full_disk_keeps_the_old_file()
{
    QFETCH(QString, operation);
    QFETCH(int, limit);
    ProgramFolder dir(false);
    const QByteArray old(40, 'o');
    const QByteArray next(60, 'n');
    dir.write(QStringLiteral("kept.txt"), old);
    dir.write(QStringLiteral("source.txt"), next);
    const QString path = dir.file(QStringLiteral("kept.txt"));
    const auto save = [&] {
        return operation == QLatin1String("write") ? fso::write_all(path, QString::fromLatin1(next))
                                                   : fso::copy_file(dir.file(QStringLiteral("source.txt")), path);
    };
    QCOMPARE(run_with_file_size_limit(limit, [&] { return save() ? 1 : 0; }), 0);
    QCOMPARE(dir.read(QStringLiteral("kept.txt")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"kept.txt", "source.txt"}));
    QCOMPARE(run_with_file_size_limit(60, [&] { return save() ? 1 : 0; }), 1);
    QCOMPARE(dir.read(QStringLiteral("kept.txt")), next);
}

void TestTextFile::scratch_write_replaces_a_link_without_touching_its_target_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("symbolic link") << true;
    QTest::newRow("hard link") << false;
}

// A scratch copy is a new file of our own: a link standing at its name is replaced, and the file it
// leads to, outside the folder, keeps its bytes.
void TestTextFile::scratch_write_replaces_a_link_without_touching_its_target()
{
    QFETCH(bool, symbolic);
    const QString copy = dir_.file(QStringLiteral("linked.txt_decode"));
    const PlantedLink link(copy, symbolic, "precious\n");
    QVERIFY(link.planted());

    QVERIFY(fso::write_scratch(copy, QStringLiteral("help")));
    QCOMPARE(dir_.read(QStringLiteral("linked.txt_decode")), QByteArray("help"));
    QVERIFY(!QFileInfo(copy).isSymLink());
    QVERIFY(fso::delete_file(copy));
    QCOMPARE(link.target_bytes(), QByteArray("precious\n"));
}

// A scratch copy that cannot be written whole is not left half written.
void TestTextFile::scratch_write_cut_short_leaves_no_file()
{
    const QString copy = dir_.file(QStringLiteral("short.txt_decode"));
    dir_.write(QStringLiteral("short.txt_decode"), "stale");
    QCOMPARE(run_with_file_size_limit(3, [&] { return fso::write_scratch(copy, QStringLiteral("longer")) ? 1 : 0; }),
             0);
    QVERIFY(!QFileInfo::exists(copy));
}

void TestTextFile::read_is_bounded_by_the_file_opened_data()
{
    QTest::addColumn<QString>("when"); // "open" or "read": the call of the reader that meets the change
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("read"); // the text read, or "-" for none
    QTest::newRow("grown far past the limit as it is opened") << "open"
                                                              << "grow"
                                                              << "-";
    QTest::newRow("a FIFO put in its place as it is opened") << "open"
                                                             << "fifo"
                                                             << "-";
    QTest::newRow("grown far past the limit while it is read") << "read"
                                                               << "grow"
                                                               << "-";
    QTest::newRow("grown a little while it is read") << "read"
                                                     << "append"
                                                     << "a\r\nb\r\nc\r\n";
}

// A data file that changes between the look at its name and the read is judged by what the reader
// opened: a file grown to terabytes is refused without a buffer its size (no abort), a FIFO put in
// its place is refused at once instead of holding the window for ever, and a file that grew within
// the limit is read whole, not cut at the size it had.
void TestTextFile::read_is_bounded_by_the_file_opened()
{
    QFETCH(QString, when);
    QFETCH(QString, change);
    QFETCH(QString, read);
    ProgramFolder dir(false);
    dir.write(QStringLiteral("slova.txt"), "a\r\nb\r\n");
    const QString path = dir.file(QStringLiteral("slova.txt"));
    const QByteArray native = QFile::encodeName(path);
    const QByteArray fifo = QFile::encodeName(dir.file(QStringLiteral("fifo")));
    bool opened = false;
    bool changed = false;
    const auto make_change = [&] {
        if (change == QLatin1String("grow"))
            return ::truncate(native.constData(), off_t(2) << 40) == 0;
        if (change == QLatin1String("fifo"))
            return ::mkfifo(fifo.constData(), 0600) == 0 && ::rename(fifo.constData(), native.constData()) == 0;
        const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const bool appended = fd >= 0 && ::write(fd, "c\r\n", 3) == 3;
        return ::close(fd) == 0 && appended;
    };
    const int result = run_with_system_calls(
        {SYS_openat, SYS_read, SYS_pread64},
        [&](const SystemCall& call) {
            const bool opening = opened_path(call) == native;
            const bool reading = opened && (call.number == SYS_read || call.number == SYS_pread64);
            opened = opened || opening;
            if (!changed && ((when == QLatin1String("open") && opening) || (when == QLatin1String("read") && reading)))
                changed = make_change();
            return 0;
        },
        [&] {
            const std::optional<QString> text = fso::read_all(path);
            if (!changed)
                return 3;
            if (!text)
                return 0;
            return *text == read ? 1 : 2;
        },
        5000);
    QCOMPARE(result, read == QLatin1String("-") ? 0 : 1);
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "test_textfile.moc"
