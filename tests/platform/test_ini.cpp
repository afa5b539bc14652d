#include "platform/Ini.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "tests/support/ProgramFolder.h"

class TestIni : public QObject {
    Q_OBJECT

private slots:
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

private:
    QString file() const { return dir_.file(QStringLiteral("options.ini")); }
    ProgramFolder dir_{false};
};

void TestIni::get_string_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<QString>("expected");
    const QString def = QStringLiteral("def");
    QTest::newRow("plain") << QByteArray("[Main]\r\nName=Ivan\r\n") << "Main"
                           << "Name" << 255 << "Ivan";
    QTest::newRow("names ignore case") << QByteArray("[Main]\r\nName=Ivan\r\n") << "MAIN"
                                       << "name" << 255 << "Ivan";
    QTest::newRow("cyrillic names ignore case")
        << QByteArray("[\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8]\r\n\xC8\xEC\xFF=\xC8\xE2\xE0\xED\r\n") << "НАСТРОЙКИ"
        << "имя" << 255 << "Иван";
    QTest::newRow("spaces around the asked names") << QByteArray("[Main]\r\nName=Ivan\r\n") << " Main "
                                                   << " Name " << 255 << "Ivan";
    QTest::newRow("tab in the asked name does not match") << QByteArray("[Main]\r\nName=Ivan\r\n") << "Main\t"
                                                          << "Name" << 255 << def;
    QTest::newRow("blanks in the file ignored") << QByteArray(" [ Main ]\r\n  Name \t=\t Ivan  \r\n") << "Main"
                                                << "Name" << 255 << "Ivan";
    QTest::newRow("later equals belong to the value") << QByteArray("[s]\r\na=b=c\r\n") << "s"
                                                      << "a" << 255 << "b=c";
    QTest::newRow("quotes removed, inner spaces kept") << QByteArray("[s]\r\nk=  \"  v  \"  \r\n") << "s"
                                                       << "k" << 255 << "  v  ";
    QTest::newRow("single quotes removed") << QByteArray("[s]\r\nk='x'\r\n") << "s"
                                           << "k" << 255 << "x";
    QTest::newRow("unmatched quotes kept") << QByteArray("[s]\r\nk=\"x'\r\n") << "s"
                                           << "k" << 255 << "\"x'";
    QTest::newRow("one pair only") << QByteArray("[s]\r\nk=\"\"x\"\"\r\n") << "s"
                                   << "k" << 255 << "\"x\"";
    QTest::newRow("a lone quote stays") << QByteArray("[s]\r\nk=\"\r\n") << "s"
                                        << "k" << 255 << "\"";
    QTest::newRow("empty value is not the default") << QByteArray("[s]\r\nk=\r\n") << "s"
                                                    << "k" << 255 << "";
    QTest::newRow("semicolon line is a comment") << QByteArray("[s]\r\n;k=v\r\n") << "s"
                                                 << ";k" << 255 << def;
    QTest::newRow("no inline comments") << QByteArray("[s]\r\na=b ;note\r\n") << "s"
                                        << "a" << 255 << "b ;note";
    QTest::newRow("hash is an ordinary key") << QByteArray("[s]\r\n#k=v\r\n") << "s"
                                             << "#k" << 255 << "v";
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
    QTest::newRow("only the first duplicate section is searched") << QByteArray("[s]\r\na=1\r\n[s]\r\nb=2\r\n") << "s"
                                                                  << "b" << 255 << def;
    QTest::newRow("key of another section") << QByteArray("[a]\r\nx=1\r\n[b]\r\ny=2\r\n") << "a"
                                            << "y" << 255 << def;
    QTest::newRow("LF only") << QByteArray("[s]\nk=v\n") << "s"
                             << "k" << 255 << "v";
    QTest::newRow("CR only") << QByteArray("[s]\rk=v\r") << "s"
                             << "k" << 255 << "v";
    QTest::newRow("utf-8 mark hides the first section") << QByteArray("\xEF\xBB\xBF[s]\r\nk=v\r\n") << "s"
                                                        << "k" << 255 << def;
    QTest::newRow("value cut to the buffer") << QByteArray("[s]\r\nk=" + QByteArray(300, 'x') + "\r\n") << "s"
                                             << "k" << 255 << QString(254, u'x');
    QTest::newRow("default cut to the buffer") << QByteArray() << "s"
                                               << "k" << 3 << "de";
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
    dir_.write(QStringLiteral("options.ini"), bytes);
    QCOMPARE(profile::get_string(file(), section, key, QStringLiteral("def"), buffer), expected);
}

// A missing file gives the default, with its trailing spaces removed and its leading ones kept.
void TestIni::get_string_of_missing_file_gives_default()
{
    const QString missing = dir_.file(QStringLiteral("missing.ini"));
    QCOMPARE(profile::get_string(missing, "s", "k", QStringLiteral("  abc  "), 255), QStringLiteral("  abc"));
    QCOMPARE(profile::get_string(dir_.path(), "s", "k", QStringLiteral("d"), 255), QStringLiteral("d"));
}

void TestIni::write_string_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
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
    QTest::newRow("comment after the last key stays below the new key")
        << QByteArray("[s]\r\nz=\r\n;y=\r\n") << "s"
        << "a"
        << "" << QByteArray("[s]\r\nz=\r\na=\r\n;y=\r\n");
    QTest::newRow("blank line before the next section stays there")
        << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\n") << "a"
        << "y"
        << "2" << QByteArray("[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\n");
    QTest::newRow("first key of an empty section right after its header")
        << QByteArray("[a]\r\n;note\r\n[b]\r\n") << "A"
        << "k"
        << "v" << QByteArray("[a]\r\nk=v\r\n;note\r\n[b]\r\n");
    QTest::newRow("new section at the end") << QByteArray("[Old]\r\nx=1\r\n") << "New"
                                            << "y"
                                            << "2" << QByteArray("[Old]\r\nx=1\r\n[New]\r\ny=2\r\n");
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
    QTest::newRow("value written exactly as given") << QByteArray("[s]\r\n") << "s"
                                                    << "k"
                                                    << "  \"a\"  " << QByteArray("[s]\r\nk=  \"a\"  \r\n");
    QTest::newRow("code page 1251") << QByteArray() << "s"
                                    << "k"
                                    << "Имя€" << QByteArray("[s]\r\nk=\xC8\xEC\xFF\x88\r\n");
    QTest::newRow("unmappable characters become question marks") << QByteArray() << "s"
                                                                 << "k"
                                                                 << "a😀" << QByteArray("[s]\r\nk=a??\r\n");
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
    QVERIFY(profile::write_string(path, "Main", "Age", " 40"));
    QCOMPARE(dir_.read(QStringLiteral("new.ini")), QByteArray("[Main]\r\nName=Ivan\r\nAge= 40\r\n"));
}

// A value of 300 characters is stored whole and read back as its first 254.
void TestIni::written_value_reads_back()
{
    const QString path = dir_.file(QStringLiteral("long.ini"));
    const QString value = QString(150, u'ж') + QString(150, u'z');
    QVERIFY(profile::write_string(path, "s", "k", value));
    QCOMPARE(profile::get_string(path, "S", "K", QString(), 255), value.left(254));
}

void TestIni::failed_write_keeps_the_old_file_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only folder") << "folder";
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
    if (blocked == QLatin1String("file"))
        QFile::setPermissions(path, QFile::ReadOwner);
    if (blocked == QLatin1String("folder"))
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString target = blocked == QLatin1String("missing") ? dir.file(QStringLiteral("gone/options.ini")) : path;
    QVERIFY(!profile::write_string(target, "s", "k", "2"));
    QVERIFY(!profile::write_string(target, "t", "new", "2"));
    QFile::setPermissions(dir.path(), writable);
    QFile::setPermissions(path, writable);
    QCOMPARE(dir.read(QStringLiteral("options.ini")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"options.ini"});
}

// A file far larger than any settings file reads as missing and is never rewritten.
void TestIni::huge_file_is_neither_read_nor_rewritten()
{
    const QString path = dir_.file(QStringLiteral("huge.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[s]\r\nk=1\r\n");
    QVERIFY(f.resize(qint64(200) * 1024 * 1024)); // sparse
    f.close();
    QCOMPARE(profile::get_string(path, "s", "k", QStringLiteral("def"), 255), QStringLiteral("def"));
    QVERIFY(!profile::write_string(path, "s", "k", "2"));
    QCOMPARE(QFileInfo(path).size(), qint64(200) * 1024 * 1024);
}

QTEST_APPLESS_MAIN(TestIni)
#include "test_ini.moc"
