/*
 * Checks reading and writing of single settings in INI files through profile::get_string and
 * profile::write_string, down to the exact bytes left on disk. The table tests put a row's bytes
 * into a file, make one call and compare the returned text or the whole file. The later tests set
 * up trouble around a save, such as missing rights, a file near profile::LargestFile or a full
 * disk, and check both the reported result and what is left in the file. Tests that change folder
 * rights or run under a size limit build a ProgramFolder of their own, while the others share
 * dir_.
 */
#include "platform/Ini.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tells whether a path still names the same file on disk: a save that writes in place keeps the
// inode number, while one that puts a new file under the old name changes it. A failed stat gives
// 0.
ino_t inode_of(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestIni : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, runs the latter first and
    // then calls the test once per row. A renamed test needs its _data slot renamed too, or its
    // QFETCH calls find no columns.
    void get_string_data();
    void get_string();
    void get_string_of_missing_file_gives_default();
    void write_string_data();
    void write_string();
    void write_creates_the_file();
    void written_value_reads_back();
    void failed_write_keeps_the_old_file_data();
    void failed_write_keeps_the_old_file();
    void huge_file_is_neither_read_nor_rewritten();
    void file_at_the_size_limit_is_read_and_rewritten();
    void write_never_takes_the_file_past_its_limit_data();
    void write_never_takes_the_file_past_its_limit();
    void writable_file_in_a_read_only_folder_is_written_in_place();
    void full_disk_keeps_the_old_file_data();
    void full_disk_keeps_the_old_file();
    void replaced_file_keeps_its_mode_owner_and_group();

private:
    QString file() const { return dir_.file(QStringLiteral("options.ini")); }
    // One test object serves the whole run, so files written here outlive a test and its rows.
    // Each test therefore writes its file before using it, or uses a file name of its own.
    ProgramFolder dir_{false};
};

void TestIni::get_string_data()
{
    // The file is given as raw bytes and the names and results as Unicode text, so each row also
    // covers the decoding between the two.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<QString>("expected");
    // Must stay equal to the default that get_string() passes, because a row expecting it means
    // "not found".
    const QString def = QStringLiteral("def");
    QTest::newRow("plain") << QByteArray("[Main]\r\nName=Ivan\r\n") << "Main"
                           << "Name" << 255 << "Ivan";
    QTest::newRow("names ignore case") << QByteArray("[Main]\r\nName=Ivan\r\n") << "MAIN"
                                       << "name" << 255 << "Ivan";
    // The file's bytes are code page 1251, one byte a letter, while the asked names are Unicode
    // capitals or small letters. Matching them takes decoding first and a case comparison that
    // knows Cyrillic; folding only A to Z would fail here.
    QTest::newRow("cyrillic names ignore case")
        << QByteArray("[\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8]\r\n\xC8\xEC\xFF=\xC8\xE2\xE0\xED\r\n") << "НАСТРОЙКИ"
        << "имя" << 255 << "Иван";
    QTest::newRow("spaces around the asked names") << QByteArray("[Main]\r\nName=Ivan\r\n") << " Main "
                                                   << " Name " << 255 << "Ivan";
    // Only spaces are stripped from the asked names. A tab stays part of the name, unlike the tabs
    // in the file, which the next row shows being ignored around a key and its value.
    QTest::newRow("tab in the asked name does not match") << QByteArray("[Main]\r\nName=Ivan\r\n") << "Main\t"
                                                          << "Name" << 255 << def;
    QTest::newRow("blanks in the file ignored") << QByteArray(" [ Main ]\r\n  Name \t=\t Ivan  \r\n") << "Main"
                                                << "Name" << 255 << "Ivan";
    QTest::newRow("later equals belong to the value") << QByteArray("[s]\r\na=b=c\r\n") << "s"
                                                      << "a" << 255 << "b=c";
    // Blanks are trimmed before the quotes come off and not again afterwards: the text after the
    // equals sign becomes "  v  " in quotes, then two spaces, v and two spaces.
    QTest::newRow("quotes removed, inner spaces kept") << QByteArray("[s]\r\nk=  \"  v  \"  \r\n") << "s"
                                                       << "k" << 255 << "  v  ";
    QTest::newRow("single quotes removed") << QByteArray("[s]\r\nk='x'\r\n") << "s"
                                           << "k" << 255 << "x";
    QTest::newRow("unmatched quotes kept") << QByteArray("[s]\r\nk=\"x'\r\n") << "s"
                                           << "k" << 255 << "\"x'";
    QTest::newRow("one pair only") << QByteArray("[s]\r\nk=\"\"x\"\"\r\n") << "s"
                                   << "k" << 255 << "\"x\"";
    // The one quote is both the first and the last character of the value, so unquoting must ask
    // for at least two characters, or it would take the same quote twice.
    QTest::newRow("a lone quote stays") << QByteArray("[s]\r\nk=\"\r\n") << "s"
                                        << "k" << 255 << "\"";
    // A key that is present with nothing after its equals sign counts as found. Code that falls
    // back to the default whenever the value is empty would break this.
    QTest::newRow("empty value is not the default") << QByteArray("[s]\r\nk=\r\n") << "s"
                                                    << "k" << 255 << "";
    QTest::newRow("semicolon line is a comment") << QByteArray("[s]\r\n;k=v\r\n") << "s"
                                                 << ";k" << 255 << def;
    QTest::newRow("no inline comments") << QByteArray("[s]\r\na=b ;note\r\n") << "s"
                                        << "a" << 255 << "b ;note";
    QTest::newRow("hash is an ordinary key") << QByteArray("[s]\r\n#k=v\r\n") << "s"
                                             << "#k" << 255 << "v";
    // The empty section name does not stand for the lines above the first header, so k is not
    // found there.
    QTest::newRow("keys before any section are unreadable") << QByteArray("k=v\r\n[s]\r\n") << ""
                                                            << "k" << 255 << def;
    QTest::newRow("name ends at the first bracket") << QByteArray("[a]b]\r\nk=v\r\n") << "a"
                                                    << "k" << 255 << "v";
    QTest::newRow("text after the bracket ignored") << QByteArray("[Main] junk\r\nk=v\r\n") << "Main"
                                                    << "k" << 255 << "v";
    QTest::newRow("missing bracket still a section") << QByteArray("[Main\r\nk=v\r\n") << "Main"
                                                     << "k" << 255 << "v";
    QTest::newRow("line without equals is no key") << QByteArray("[s]\r\nflag\r\n") << "s"
                                                   << "flag" << 255 << def;
    QTest::newRow("first duplicate key wins") << QByteArray("[s]\r\nk=1\r\nk=2\r\n") << "s"
                                              << "k" << 255 << "1";
    // The search ends where the first [s] ends. b stands only under the second [s] and therefore
    // gives the default, although a section of the asked name does contain it.
    QTest::newRow("only the first duplicate section is searched") << QByteArray("[s]\r\na=1\r\n[s]\r\nb=2\r\n") << "s"
                                                                  << "b" << 255 << def;
    QTest::newRow("key of another section") << QByteArray("[a]\r\nx=1\r\n[b]\r\ny=2\r\n") << "a"
                                            << "y" << 255 << def;
    QTest::newRow("LF only") << QByteArray("[s]\nk=v\n") << "s"
                             << "k" << 255 << "v";
    QTest::newRow("CR only") << QByteArray("[s]\rk=v\r") << "s"
                             << "k" << 255 << "v";
    QTest::newRow("utf-8 mark before the first section passed over") << QByteArray("\xEF\xBB\xBF[s]\r\nk=v\r\n") << "s"
                                                                     << "k" << 255 << "v";
    // The three mark bytes are skipped at the very start of the file only. Here they become part
    // of the key's name, so asking for plain k finds nothing.
    QTest::newRow("utf-8 mark further on is text") << QByteArray("[s]\r\n\xEF\xBB\xBFk=v\r\n") << "s"
                                                   << "k" << 255 << def;
    // The buffer size counts a closing null, as in the Windows call, so 255 leaves room for 254 of
    // the 300 characters.
    QTest::newRow("value cut to the buffer") << QByteArray("[s]\r\nk=" + QByteArray(300, 'x') + "\r\n") << "s"
                                             << "k" << 255 << QString(254, u'x');
    // The file is empty, so the default is returned, and it obeys the same limit: a buffer of 3
    // leaves two characters of "def".
    QTest::newRow("default cut to the buffer") << QByteArray() << "s"
                                               << "k" << 3 << "de";
    // The length 16 is given because the bytes contain zeros; without it the literal would end at
    // its very first byte.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff[s\x00]\r\n\x01k=\x02\xfe\r\n\x00", 16) << "s"
                                  << "k" << 255 << def;
}

// options.ini is read with the Windows profile rules: names without regard to case, values trimmed
// and unquoted, the first of duplicates, at most buffer - 1 characters.
void TestIni::get_string()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, buffer);
    QFETCH(QString, expected);
    // Each row puts other bytes under the same path, so get_string has to read the file anew on
    // every call; values remembered by path would fail from the second row on.
    dir_.write(QStringLiteral("options.ini"), bytes);
    QCOMPARE(profile::get_string(file(), section, key, QStringLiteral("def"), buffer), expected);
}

// A missing file gives the default, with its trailing spaces removed and its leading ones kept.
void TestIni::get_string_of_missing_file_gives_default()
{
    const QString missing = dir_.file(QStringLiteral("missing.ini"));
    QCOMPARE(profile::get_string(missing, "s", "k", QStringLiteral("  abc  "), 255), QStringLiteral("  abc"));
    // The path of a folder exists but cannot be read as a settings file, and it gives the default
    // just as a missing file does.
    QCOMPARE(profile::get_string(dir_.path(), "s", "k", QStringLiteral("d"), 255), QStringLiteral("d"));
}

void TestIni::write_string_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // The value carries a leading space and is stored with it, giving "k= 40". The spaces in the
    // neighbouring line "  a = 1 " show that untouched lines are not tidied up.
    QTest::newRow("value replaced in place, other lines kept")
        << QByteArray("; my settings\r\n[s]\r\n  a = 1 \r\nk=old\r\n\r\n[t]\r\nx=2\r\n") << "s"
        << "k"
        << " 40" << QByteArray("; my settings\r\n[s]\r\n  a = 1 \r\nk= 40\r\n\r\n[t]\r\nx=2\r\n");
    QTest::newRow("names keep the file's casing") << QByteArray("[Main]\r\nName=Ivan\r\n") << "MAIN"
                                                  << "NAME"
                                                  << "Petr" << QByteArray("[Main]\r\nName=Petr\r\n");
    QTest::newRow("new key after the last key line") << QByteArray("[s]\r\nb=\r\na=\r\n[t]\r\n") << "s"
                                                     << "z"
                                                     << "1" << QByteArray("[s]\r\nb=\r\na=\r\nz=1\r\n[t]\r\n");
    // A new key goes below the last key line, not at the end of the section, so a comment that
    // closes the section moves down by one line.
    QTest::newRow("comment after the last key stays below the new key")
        << QByteArray("[s]\r\nz=\r\n;y=\r\n") << "s"
        << "a"
        << "" << QByteArray("[s]\r\nz=\r\na=\r\n;y=\r\n");
    QTest::newRow("blank line before the next section stays there")
        << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\n") << "a"
        << "y"
        << "2" << QByteArray("[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\n");
    // With no key line to follow, the header itself is the anchor, and the new key lands above the
    // section's comment.
    QTest::newRow("first key of an empty section right after its header")
        << QByteArray("[a]\r\n;note\r\n[b]\r\n") << "A"
        << "k"
        << "v" << QByteArray("[a]\r\nk=v\r\n;note\r\n[b]\r\n");
    QTest::newRow("new section at the end") << QByteArray("[Old]\r\nx=1\r\n") << "New"
                                            << "y"
                                            << "2" << QByteArray("[Old]\r\nx=1\r\n[New]\r\ny=2\r\n");
    // Both lengths are explicit because of the zero byte: 6 bytes before, and 20 after, which are
    // the 6 old ones, 2 for the added break, 7 for the header line and 5 for the key line.
    QTest::newRow("line break added when the file lacks one") << QByteArray("junk\x00z", 6) << "New"
                                                              << "y"
                                                              << "2" << QByteArray("junk\x00z\r\n[New]\r\ny=2\r\n", 20);
    QTest::newRow("line break added after a last key without one") << QByteArray("[s]\r\na=1") << "s"
                                                                   << "b"
                                                                   << "2" << QByteArray("[s]\r\na=1\r\nb=2\r\n");
    QTest::newRow("first duplicate changed") << QByteArray("[s]\r\nk=1\r\nk=2\r\n") << "s"
                                             << "k"
                                             << "9" << QByteArray("[s]\r\nk=9\r\nk=2\r\n");
    QTest::newRow("LF file keeps its breaks") << QByteArray("[s]\nk=1\n") << "s"
                                              << "k"
                                              << "2" << QByteArray("[s]\nk=2\n");
    // Writing does not mirror reading: the quotes and outer spaces reach the file, yet get_string
    // would return only the letter a.
    QTest::newRow("value written exactly as given") << QByteArray("[s]\r\n") << "s"
                                                    << "k"
                                                    << "  \"a\"  " << QByteArray("[s]\r\nk=  \"a\"  \r\n");
    QTest::newRow("code page 1251") << QByteArray() << "s"
                                    << "k"
                                    << "Имя€" << QByteArray("[s]\r\nk=\xC8\xEC\xFF\x88\r\n");
    // The emoji lies outside the 16-bit range, so QString holds it as two code units, and each
    // becomes its own question mark.
    QTest::newRow("unmappable characters become question marks") << QByteArray() << "s"
                                                                 << "k"
                                                                 << "a😀" << QByteArray("[s]\r\nk=a??\r\n");
    QTest::newRow("utf-8 mark kept, its section found") << QByteArray("\xEF\xBB\xBF[s]\r\nk=1\r\n") << "s"
                                                        << "k"
                                                        << "2" << QByteArray("\xEF\xBB\xBF[s]\r\nk=2\r\n");
    // A file holding nothing but the mark counts as empty: no line break goes between the mark and
    // the new header, unlike the file of plain text without a closing break above.
    QTest::newRow("utf-8 mark kept before a new section") << QByteArray("\xEF\xBB\xBF") << "s"
                                                          << "k"
                                                          << "2" << QByteArray("\xEF\xBB\xBF[s]\r\nk=2\r\n");
    // A commented-out key is neither replaced nor counted as the section's last key, so the new
    // line goes right below the header.
    QTest::newRow("semicolon key line is not the key") << QByteArray("[s]\r\n;k=1\r\n") << "s"
                                                       << "k"
                                                       << "2" << QByteArray("[s]\r\nk=2\r\n;k=1\r\n");
}

// A write changes only the key's own line, or adds it where Windows adds it; every other byte of
// the file stays as it was.
void TestIni::write_string()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    dir_.write(QStringLiteral("options.ini"), before);
    QVERIFY(profile::write_string(file(), section, key, value));
    QCOMPARE(dir_.read(QStringLiteral("options.ini")), after);
}

void TestIni::write_creates_the_file()
{
    const QString path = dir_.file(QStringLiteral("new.ini"));
    QVERIFY(profile::write_string(path, "Main", "Name", "Ivan"));
    // The second save has to find the section made by the first and add to it; " 40" keeps its
    // space.
    QVERIFY(profile::write_string(path, "Main", "Age", " 40"));
    QCOMPARE(dir_.read(QStringLiteral("new.ini")), QByteArray("[Main]\r\nName=Ivan\r\nAge= 40\r\n"));
}

// A value of 300 characters is stored whole and read back as its first 254.
void TestIni::written_value_reads_back()
{
    const QString path = dir_.file(QStringLiteral("long.ini"));
    // Both halves take one byte a character in code page 1251. The 254 characters read back are
    // the 150 Cyrillic letters and the first 104 of the z's, so the cut counts characters of the
    // value and falls in its second half.
    const QString value = QString(150, u'ж') + QString(150, u'z');
    QVERIFY(profile::write_string(path, "s", "k", value));
    QCOMPARE(profile::get_string(path, "S", "K", QString(), 255), value.left(254));
}

void TestIni::failed_write_keeps_the_old_file_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only file in a read-only folder") << "both";
    QTest::newRow("missing folder") << "missing";
}

// The options dialog tells the user when a save fails; the old file must then be whole.
void TestIni::failed_write_keeps_the_old_file()
{
    QFETCH(QString, blocked);
    ProgramFolder dir(false);
    const QString path = dir.file(QStringLiteral("options.ini"));
    const QByteArray old("[s]\r\nk=1\r\n");
    dir.write(QStringLiteral("options.ini"), old);
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The folder stays writable in the "file" case, so a new file could still be renamed over the
    // read-only one. write_string has to respect the file's own rights for this save to fail.
    if (blocked == QLatin1String("file") || blocked == QLatin1String("both"))
        QFile::setPermissions(path, QFile::ReadOwner);
    if (blocked == QLatin1String("both"))
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString target = blocked == QLatin1String("missing") ? dir.file(QStringLiteral("gone/options.ini")) : path;
    // The two calls cover both kinds of change: a new value for an existing key, and a new section
    // with its key.
    QVERIFY(!profile::write_string(target, "s", "k", "2"));
    QVERIFY(!profile::write_string(target, "t", "new", "2"));
    QFile::setPermissions(dir.path(), writable);
    QFile::setPermissions(path, writable);
    QCOMPARE(dir.read(QStringLiteral("options.ini")), old);
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also fail the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"options.ini"});
}

// A file far larger than any settings file reads as missing and is never rewritten.
void TestIni::huge_file_is_neither_read_nor_rewritten()
{
    const QString path = dir_.file(QStringLiteral("huge.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The head is a valid settings file in which k is 1, so getting the default below can only
    // come from the size.
    f.write("[s]\r\nk=1\r\n");
    QVERIFY(f.resize(qint64(200) * 1024 * 1024)); // sparse
    f.close();
    QCOMPARE(profile::get_string(path, "s", "k", QStringLiteral("def"), 255), QStringLiteral("def"));
    QVERIFY(!profile::write_string(path, "s", "k", "2"));
    QCOMPARE(QFileInfo(path).size(), qint64(200) * 1024 * 1024);
}

// The size limit is not off by one: a file of exactly the limit is still a settings file.
void TestIni::file_at_the_size_limit_is_read_and_rewritten()
{
    QByteArray bytes("[s]\r\nk=1\r\n;");
    // The text so far is 11 bytes and the closing break 2, so LargestFile - 13 fillers give
    // exactly LargestFile. The filler stands behind a semicolon, which makes it one long comment
    // line that adds no key.
    bytes += QByteArray(profile::LargestFile - bytes.size() - 2, 'x') + "\r\n";
    QCOMPARE(bytes.size(), profile::LargestFile);
    dir_.write(QStringLiteral("limit.ini"), bytes);
    const QString path = dir_.file(QStringLiteral("limit.ini"));
    QVERIFY(!profile::is_too_large(path));
    QCOMPARE(profile::get_string(path, "s", "k", QStringLiteral("def"), 255), QStringLiteral("1"));
    QVERIFY(profile::write_string(path, "s", "k", "2"));
    // QByteArray::replace changes bytes itself, so from here on it holds k=2, with its size
    // unchanged.
    QCOMPARE(dir_.read(QStringLiteral("limit.ini")), bytes.replace("k=1", "k=2"));

    // One byte more passes the limit. The refused write would swap one digit for another, so it is
    // the size of the existing file that stops it and not any growth.
    dir_.write(QStringLiteral("limit.ini"), bytes + 'x');
    QVERIFY(profile::is_too_large(path));
    QVERIFY(!profile::write_string(path, "s", "k", "3"));
}

void TestIni::write_never_takes_the_file_past_its_limit_data()
{
    QTest::addColumn<qint64>("short_of_limit"); // how far the file's size lies below the limit
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("written");
    // The added line "new=1" with its break is 7 bytes, and there is no room left at all.
    QTest::newRow("a new key in a file at the limit") << qint64(0) << "s"
                                                      << "new"
                                                      << "1" << false;
    QTest::newRow("a longer value in a file at the limit") << qint64(0) << "s"
                                                           << "k"
                                                           << "12" << false;
    // "[t]" and "x=1" with their breaks take 5 bytes each, 10 in all, which is one more than the 9
    // that are free. Counting the key line without its header would let this through.
    QTest::newRow("a new section near the limit") << qint64(9) << "t"
                                                  << "x"
                                                  << "1" << false;
    // Going from "1" to "12" adds one byte and fills the last free one, so the limit itself is
    // still allowed.
    QTest::newRow("a longer value that ends at the limit") << qint64(1) << "s"
                                                           << "k"
                                                           << "12" << true;
}

// A write whose file would pass the limit is refused before anything is written, so the file is
// never left too large to be read at the next start; a write that ends at the limit goes through.
void TestIni::write_never_takes_the_file_past_its_limit()
{
    QFETCH(qint64, short_of_limit);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, written);
    QByteArray bytes("[s]\r\nk=1\r\n;");
    bytes += QByteArray(profile::LargestFile - short_of_limit - bytes.size() - 2, 'x') + "\r\n";
    dir_.write(QStringLiteral("full.ini"), bytes);
    const QString path = dir_.file(QStringLiteral("full.ini"));
    QCOMPARE(profile::write_string(path, section, key, value), written);
    const QByteArray after = dir_.read(QStringLiteral("full.ini"));
    if (written) {
        QCOMPARE(after.size(), profile::LargestFile);
        QCOMPARE(profile::get_string(path, section, key, QString(), 255), value);
    } else {
        QCOMPARE(after, bytes);
    }
}

// An installed program may open only its settings file to the user: the file is saved in place
// when its folder is read-only, and the folder gets no temporary file.
void TestIni::writable_file_in_a_read_only_folder_is_written_in_place()
{
    ProgramFolder dir(false);
    const QString path = dir.file(QStringLiteral("options.ini"));
    dir.write(QStringLiteral("options.ini"), "[s]\r\nk=1\r\n");
    const ino_t inode = inode_of(path);
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // The results are kept and checked only after the folder's rights are given back, because a
    // failing QVERIFY leaves the function at once and would skip that step.
    const bool longer = profile::write_string(path, "t", "new", "22");
    // The file shrinks from 23 to 21 bytes here. Writing in place must also cut the file to its
    // new length, or the last two old bytes would remain at its end.
    const bool shorter = profile::write_string(path, "t", "new", "");
    // Writing in place needs a file that already exists; a new one cannot be created in a
    // read-only folder, so this save has to fail.
    const bool new_file = profile::write_string(dir.file(QStringLiteral("other.ini")), "s", "k", "1");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(longer);
    QVERIFY(shorter);
    QVERIFY(!new_file);
    QCOMPARE(dir.read(QStringLiteral("options.ini")), QByteArray("[s]\r\nk=1\r\n[t]\r\nnew=\r\n"));
    QCOMPARE(inode_of(path), inode);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"options.ini"});
}

void TestIni::full_disk_keeps_the_old_file_data()
{
    QTest::addColumn<bool>("read_only_folder");
    QTest::addColumn<int>("limit");
    // The old file is 96 bytes; the save adds a line.
    QTest::newRow("replaced, no room for any of it") << false << 0;
    // The limit is in bytes. In these rows the folder is writable, so the old file can stay
    // untouched until its replacement is complete.
    QTest::newRow("replaced, room for half of it") << false << 48;
    QTest::newRow("replaced, room for the old size") << false << 96;
    // With a read-only folder the old file itself is written to, so a save that stops halfway must
    // leave or put back the old bytes.
    QTest::newRow("in place, room for half of it") << true << 48;
    QTest::newRow("in place, room for the old size") << true << 96;
}

// A save on a full disk reports failure and leaves every byte of the old file, instead of a
// truncated file that loses the other settings.
void TestIni::full_disk_keeps_the_old_file()
{
    QFETCH(bool, read_only_folder);
    QFETCH(int, limit);
    ProgramFolder dir(false);
    const QString path = dir.file(QStringLiteral("options.ini"));
    QByteArray old("[exercise1_slova]\r\nSlovaTime= 40\r\nSlovaObj= 19\r\n[exercise4_text]\r\n");
    // The lines above take 66 bytes; 28 semicolons and a line break bring the file to 96, the size
    // on which the limits in the table are based.
    old += QByteArray(96 - old.size() - 2, ';') + "\r\n";
    QCOMPARE(old.size(), 96);
    dir.write(QStringLiteral("options.ini"), old);
    if (read_only_folder)
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // The new line belongs after SlovaObj, at byte 48, and takes 15 bytes, so the file would grow
    // to 111 and everything behind that point would move. Even with room for 96 bytes, a save in
    // place that simply stopped there would have overwritten the old tail and lost its end.
    const int result = run_with_file_size_limit(
        limit, [&] { return profile::write_string(path, "exercise1_slova", "SlovaLevel", " 2") ? 1 : 0; });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
    QCOMPARE(dir.read(QStringLiteral("options.ini")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"options.ini"});

    // With room enough the same save goes through.
    QCOMPARE(run_with_file_size_limit(4096, [&] { return profile::write_string(path, "s", "k", "1") ? 1 : 0; }), 1);
}

// A save by another user (root, say) leaves the file its owner's, with its group and mode, so the
// owner can still save after it.
void TestIni::replaced_file_keeps_its_mode_owner_and_group()
{
    const QString path = dir_.file(QStringLiteral("owned.ini"));
    dir_.write(QStringLiteral("owned.ini"), "[s]\r\nk=1\r\n");
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(::chmod(native.constData(), 0640) == 0);
    // Giving a file away needs a privileged process, so the result also tells whether the owner
    // can be tested. The two ids differ from each other, so mixing up user and group would show.
    const bool other_owner = ::chown(native.constData(), 4321, 4322) == 0;
    QVERIFY(profile::write_string(path, "s", "k", "2"));
    struct stat st {};
    QVERIFY(::stat(native.constData(), &st) == 0);
    // The mask drops the file type bits that st_mode also carries. This check stands before the
    // skip, so the mode is tested for every user.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    if (!other_owner)
        QSKIP("only a process that may give files away can test their owner");
    QCOMPARE(st.st_uid, uid_t(4321));
    QCOMPARE(st.st_gid, gid_t(4322));
}

// No application object is created, so the profile functions have to work without one.
QTEST_APPLESS_MAIN(TestIni)
#include "test_ini.moc"
