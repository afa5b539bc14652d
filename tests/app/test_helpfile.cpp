/*
 * Checks how the help text is stored and served: the stored file is kept with its bytes reversed,
 * a plain working copy is made at start and deleted at exit, and topics are looked up in that copy
 * by title line. The tests put files into a fresh program folder, call modMain and compare the
 * bytes left on disk. Failures show either as message boxes, whose answers must be queued before
 * the call and which are collected after it, or as the text a lookup returns. The expected coded
 * form is worked out here, apart from the code under test.
 */
#include "app/modMain.h"
#include "app/modMainFiles.h"

#include "platform/Cp1251.h"
#include "platform/MessageBox.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PlantedLink.h"
#include "tests/support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include <algorithm>

namespace {

// Paths relative to the program folder, for folder.read and folder.write; modMain is given its own
// HelpPath and HelpWorkPath, and the tests need both spellings to reach the same files.
const QString help = QStringLiteral("texts/help.txt");
const QString work = QStringLiteral("texts/help.txt_decode");

// Takes its argument by value, so the caller's bytes stay as they were. Reversing is its own
// inverse: applied twice it gives the input back, which is why one function codes and uncodes.
QByteArray reversed(QByteArray bytes)
{
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// Two topics, one closed by END. and one by a lone point. In this one-byte encoding the text is 75
// bytes, the size from which the full-disk rows derive their limits. It reads differently
// backwards, so a comparison can tell the plain form from the coded one.
const QByteArray plain_help = cp1251::encode(QStringLiteral("Перед началом упражнения\r\nСначала прочтите.\r\nEND.\r\n"
                                                            "Начало\r\nЭто начало.\r\n.\r\n"));

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once a row, with init and cleanup around each run.
class TestHelpFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void coding_twice_restores_the_file_data();
    void coding_twice_restores_the_file();
    void coding_reverses_the_bytes();
    void reserve_copy_keeps_the_file_before_coding();
    void missing_file_is_reported_and_nothing_made();
    void read_only_file_is_reported_and_kept();
    void read_section_data();
    void read_section();
    void read_section_of_missing_file();
    void stored_file_is_kept_coded_with_a_plain_working_copy_data();
    void stored_file_is_kept_coded_with_a_plain_working_copy();
    void read_only_plain_stored_file_still_gives_a_plain_working_copy();
    void missing_stored_file_leaves_lookups_to_report_it();
    void huge_stored_file_is_reported_and_left_alone();
    void working_copy_is_deleted_at_exit();
    void working_copy_replaces_a_link_and_leaves_its_target_data();
    void working_copy_replaces_a_link_and_leaves_its_target();
    void stale_working_copy_that_cannot_be_replaced_is_named_data();
    void stale_working_copy_that_cannot_be_replaced_is_named();
    void full_disk_at_start_keeps_the_stored_file_data();
    void full_disk_at_start_keeps_the_stored_file();
    void save_leftovers_are_removed_and_nothing_else_data();
    void save_leftovers_are_removed_and_nothing_else();

private:
    std::unique_ptr<TestProgram> program;
};

void TestHelpFile::init()
{
    // A new program for each row, so read-only files, links and folders left by one row don't
    // reach the next. The missing-file tests also rely on starting without a stored help file.
    program = std::make_unique<TestProgram>(false);
}

// Every box a test expects it has answered; any other box is a fault.
void TestHelpFile::cleanup()
{
    TestProgram::check_message_boxes();
    program.reset();
}

void TestHelpFile::coding_twice_restores_the_file_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("help text") << plain_help;
    QTest::newRow("empty file stays empty") << QByteArray();
    // Mixed line ends show that the file is coded as raw bytes: any newline translation while
    // reading or writing would change this row's length or order.
    QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc\r\n\n\r");
    // Covers zero bytes and byte 0x98, which has no character in code page 1251, so a coding that
    // went through text or stopped at a zero would lose data here.
    QTest::newRow("every byte value") << [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        return all;
    }();
}

// The help window's key codes and uncodes the stored file; nothing may be lost in the round.
void TestHelpFile::coding_twice_restores_the_file()
{
    QFETCH(QByteArray, bytes);
    const ProgramFolder& folder = program->folder;
    folder.write(help, bytes);
    modMain::code_file(modMain::HelpPath, false);
    // The halfway state is compared too, because a coding that did nothing would also give back
    // the original bytes after two calls.
    QCOMPARE(folder.read(help), reversed(bytes));
    modMain::code_file(modMain::HelpPath, false);
    QCOMPARE(folder.read(help), bytes);
    // Passing false asks for no reserve copy, so none may appear after either call.
    QVERIFY(!QFile::exists(modMain::HelpPath + QStringLiteral("(Reserve_Copy).txt")));
}

// The lines A and END. code to LF, CR, ".DNE", LF, CR, A: the terminator is the coded marker.
void TestHelpFile::coding_reverses_the_bytes()
{
    const ProgramFolder& folder = program->folder;
    folder.write(help, "A\r\nEND.\r\n");
    modMain::code_file(modMain::HelpPath, false);
    // The expected bytes are written out by hand, so this check doesn't lean on reversed() and
    // would catch a mistake shared by the helper and the program.
    QCOMPARE(folder.read(help), QByteArray("\n\r.DNE\n\rA"));
}

void TestHelpFile::reserve_copy_keeps_the_file_before_coding()
{
    const ProgramFolder& folder = program->folder;
    folder.write(help, plain_help);
    modMain::code_file(modMain::HelpPath, true);
    // The suffix goes after the whole file name, extension included, and the copy holds the bytes
    // from before the coding, so the original form can be recovered from it.
    QCOMPARE(folder.read(QStringLiteral("texts/help.txt(Reserve_Copy).txt")), plain_help);
    QCOMPARE(folder.read(help), reversed(plain_help));
}

// A missing file is told in the box the program has always shown, and no file appears.
void TestHelpFile::missing_file_is_reported_and_nothing_made()
{
    // Queued first because the box is raised inside code_file, which needs the answer before it
    // can return.
    message_box_hook::answer_next(MsgAnswer::Ok);
    modMain::code_file(modMain::HelpPath, true);
    const auto shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Файл по адресу (") + modMain::HelpPath +
                                QStringLiteral(")\r\n не был найден, кодирование отменено"));
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(shown[0].icon, MsgIcon::Critical);
    QCOMPARE(shown[0].buttons, MsgButtons::Ok);
    QVERIFY(!QFile::exists(modMain::HelpPath));
    // The reserve copy was asked for with true, yet with no source file there must be no empty
    // copy either.
    QVERIFY(!QFile::exists(modMain::HelpPath + QStringLiteral("(Reserve_Copy).txt")));
}

// A file that cannot be rewritten is left as it was, and the user is told.
void TestHelpFile::read_only_file_is_reported_and_kept()
{
    const ProgramFolder& folder = program->folder;
    folder.write(help, plain_help);
    // Reading stays permitted, so the coding gets past loading the file and fails at the writing
    // step, which has its own message.
    QFile::setPermissions(modMain::HelpPath, QFile::ReadOwner);
    message_box_hook::answer_next(MsgAnswer::Ok);
    modMain::code_file(modMain::HelpPath, false);
    const auto shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.endsWith(QStringLiteral(" не удалось записать, кодирование отменено")));
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка"));
    // Gives the write permission back so that nothing after this test meets a read-only file; the
    // comparison below needs only reading.
    QFile::setPermissions(modMain::HelpPath, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(folder.read(help), plain_help);
}

// The bodies are written with bare LF, while the expected text has CR LF after each line: lookups
// join the lines anew and don't copy the file's line ends. {path} stands for the full path, which
// is known only when the test runs.
void TestHelpFile::read_section_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("expected");
    QTest::newRow("body up to END.") << "Начало\nстрока 1\nстрока 2\nEND.\nпосле"
                                     << "Начало"
                                     << "строка 1\r\nстрока 2\r\n";
    QTest::newRow("body up to a lone point") << "Начало\nтекст\n.\nещё"
                                             << "Начало"
                                             << "текст\r\n";
    // Case and the spaces around the requested title are ignored, so "  начало  " finds the line
    // "НАЧАЛО".
    QTest::newRow("header in lower case with spaces") << "НАЧАЛО\nтекст\nEND."
                                                      << "  начало  "
                                                      << "текст\r\n";
    QTest::newRow("header line with trailing spaces") << "Начало   \nтекст\nEND."
                                                      << "Начало"
                                                      << "текст\r\n";
    // Spaces at the end of a title line are forgiven but a tab is not, so trimming all white space
    // would make this row fail.
    QTest::newRow("tab in the header line does not match") << "Начало\t\nтекст\nEND."
                                                           << "Начало"
                                                           << "Указанная строка в файле {path} не найдена!";
    // Unlike titles, the terminator is compared with its case: "end." is kept as body text and the
    // reading goes on to "END.".
    QTest::newRow("lower-case end. is a body line") << "Начало\nend.\nEND."
                                                    << "Начало"
                                                    << "end.\r\n";
    // The terminator isn't trimmed either, and the body line keeps its leading space in the
    // result.
    QTest::newRow("spaced END. is a body line") << "Начало\n END.\nEND."
                                                << "Начало"
                                                << " END.\r\n";
    QTest::newRow("empty line inside kept") << "Начало\na\n\nb\nEND."
                                            << "Начало"
                                            << "a\r\n\r\nb\r\n";
    // Empty lines are skipped only until the first line with text; the row before shows that later
    // ones are kept.
    QTest::newRow("empty lines at the start dropped") << "Начало\n\n\na\nEND."
                                                      << "Начало"
                                                      << "a\r\n";
    // A topic without a body gives an empty string, which differs from the message for a title
    // that isn't there.
    QTest::newRow("header directly followed by its end") << "Начало\nEND.\nдругое"
                                                         << "Начало"
                                                         << "";
    QTest::newRow("only empty lines") << "Начало\n\n\n.\n"
                                      << "Начало"
                                      << "";
    // The search compares line by line and knows nothing of topic borders. "Начало" inside the
    // body of "Первый" therefore matches first, and the real topic further down is not reached.
    QTest::newRow("first matching line wins, even in a body")
        << "Первый\nНачало\nиз первого\nEND.\nНачало\nнастоящее\nEND."
        << "Начало"
        << "из первого\r\n";
    // The end of the file closes the topic as well, and the last line gets its CR LF although the
    // file has none there.
    QTest::newRow("missing terminator gives the lines read") << "Начало\na\nb"
                                                             << "Начало"
                                                             << "a\r\nb\r\n";
    QTest::newRow("no such header") << "Начало\nтекст\nEND."
                                    << "Настройки"
                                    << "Указанная строка в файле {path} не найдена!";
    // An empty file counts as one without the title; the message about a missing file is kept for
    // a file that can't be opened.
    QTest::newRow("empty file") << ""
                                << "Начало"
                                << "Указанная строка в файле {path} не найдена!";
    QTest::newRow("cyrillic case folding") << "об авторах\nмы\nEND."
                                           << "Об авторах"
                                           << "мы\r\n";
}

// Help topics come from the working copy by their title lines.
void TestHelpFile::read_section()
{
    QFETCH(QString, file);
    QFETCH(QString, header);
    QFETCH(QString, expected);
    const ProgramFolder& folder = program->folder;
    folder.write_text(work, file);
    const QString path = folder.file(work);
    // A lookup reports its failure in the returned text and not in a box, so one comparison serves
    // both the topics and the error rows.
    QCOMPARE(modMain::read_section(path, header), QString(expected).replace(QStringLiteral("{path}"), path));
}

void TestHelpFile::read_section_of_missing_file()
{
    const ProgramFolder& folder = program->folder;
    QCOMPARE(modMain::read_section(folder.file(work), QStringLiteral("Начало")),
             QStringLiteral("Ошибка, файл не был найден!"));
}

void TestHelpFile::stored_file_is_kept_coded_with_a_plain_working_copy_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("stored coded") << reversed(plain_help);
    QTest::newRow("stored plain after the recoding key") << plain_help;
}

// At start the stored file ends up coded and its working copy plain, whichever form it had.
void TestHelpFile::stored_file_is_kept_coded_with_a_plain_working_copy()
{
    QFETCH(QByteArray, stored);
    const ProgramFolder& folder = program->folder;
    folder.write(help, stored);
    // An old copy is already there, so the start has to replace it; keeping an existing working
    // copy would leave outdated help on show.
    folder.write(work, "stale copy of an earlier run");
    modMain::prepare_help_files();
    // Ties the program's own working path to the relative name used here; the reads of the working
    // copy below depend on the two matching.
    QCOMPARE(modMain::HelpWorkPath, modMain::HelpPath + QStringLiteral("_decode"));
    QCOMPARE(folder.read(help), reversed(plain_help));
    QCOMPARE(folder.read(work), plain_help);
    QCOMPARE(modMain::read_section(modMain::HelpWorkPath, QStringLiteral("Перед началом упражнения")),
             QStringLiteral("Сначала прочтите.\r\n"));
}

// A plain stored file that cannot be coded must not turn the working copy into coded text.
void TestHelpFile::read_only_plain_stored_file_still_gives_a_plain_working_copy()
{
    const ProgramFolder& folder = program->folder;
    folder.write(help, plain_help);
    QFile::setPermissions(modMain::HelpPath, QFile::ReadOwner);
    message_box_hook::answer_next(MsgAnswer::Ok);
    modMain::prepare_help_files();
    QCOMPARE(message_box_hook::take_shown().size(), 1);
    QFile::setPermissions(modMain::HelpPath, QFile::ReadOwner | QFile::WriteOwner);
    // The failed coding leaves the file plain. Making the working copy by reversing it regardless
    // would yield coded text, so the copy must follow the form the stored file really has.
    QCOMPARE(folder.read(help), plain_help);
    QCOMPARE(folder.read(work), plain_help);
    // The working copy must not inherit the read-only state of the stored file: a read-only copy
    // can't be replaced at the next start, as the stale copy test shows.
    QVERIFY(QFile::permissions(modMain::HelpWorkPath) & QFile::WriteOwner);
}

void TestHelpFile::missing_stored_file_leaves_lookups_to_report_it()
{
    modMain::prepare_help_files();
    // The start passes over a missing file in silence; the reader learns of it from the lookup's
    // text.
    QVERIFY(message_box_hook::take_shown().isEmpty());
    QCOMPARE(modMain::read_section(modMain::HelpWorkPath, QStringLiteral("Начало")),
             QStringLiteral("Ошибка, файл не был найден!"));
}

// A file far beyond any help text is not read into memory: the user is told once, nothing is
// copied and the lookups report it.
void TestHelpFile::huge_stored_file_is_reported_and_left_alone()
{
    const ProgramFolder& folder = program->folder;
    folder.write(help, plain_help);
    QFile huge(modMain::HelpPath);
    // The file's beginning still holds plain_help, with its topic "Начало". The lookup below would
    // find that topic if it read the file, so its error text shows that the size alone turned it
    // away.
    QVERIFY(huge.resize(qint64(200) * 1024 * 1024)); // sparse
    // A single answer is queued because the failed read must stop the start from raising a second
    // box about the working copy.
    message_box_hook::answer_next(MsgAnswer::Ok);
    modMain::prepare_help_files();
    const auto shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.endsWith(QStringLiteral(" не удалось прочитать, кодирование отменено")));
    QVERIFY(!QFile::exists(modMain::HelpWorkPath));
    QCOMPARE(QFileInfo(modMain::HelpPath).size(), qint64(200) * 1024 * 1024);
    QCOMPARE(modMain::read_section(modMain::HelpPath, QStringLiteral("Начало")),
             QStringLiteral("Ошибка, файл не был найден!"));
}

void TestHelpFile::working_copy_is_deleted_at_exit()
{
    const ProgramFolder& folder = program->folder;
    folder.write(help, reversed(plain_help));
    modMain::prepare_help_files();
    QVERIFY(QFile::exists(modMain::HelpWorkPath));
    modMain::delete_help_work_copy();
    QVERIFY(!QFile::exists(modMain::HelpWorkPath));
    // Deleting again with no copy left must be harmless and silent; a box raised here would be
    // caught in cleanup.
    modMain::delete_help_work_copy();
    QVERIFY(QFile::exists(modMain::HelpPath));
}

void TestHelpFile::working_copy_replaces_a_link_and_leaves_its_target_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("symbolic link") << true;
    // A hard link can't be recognised by isSymLink, and writing in place through either kind
    // changes the target. The working copy therefore has to be a new file put under the name.
    QTest::newRow("hard link") << false;
}

// A link planted at the working copy's name must not let the start write the help text into a file
// elsewhere, nor the exit remove that file.
void TestHelpFile::working_copy_replaces_a_link_and_leaves_its_target()
{
    QFETCH(bool, symbolic);
    const ProgramFolder& folder = program->folder;
    folder.write(help, reversed(plain_help));
    const PlantedLink link(folder.file(work), symbolic, "not the help\n");
    QVERIFY(link.planted());

    modMain::prepare_help_files();
    QCOMPARE(folder.read(work), plain_help);
    QVERIFY(!QFileInfo(modMain::HelpWorkPath).isSymLink());
    modMain::delete_help_work_copy();
    QVERIFY(!QFileInfo::exists(modMain::HelpWorkPath));
    // Compared after both the start and the exit, so it covers writing through the link as well as
    // removing the target.
    QCOMPARE(link.target_bytes(), QByteArray("not the help\n"));
}

void TestHelpFile::stale_working_copy_that_cannot_be_replaced_is_named_data()
{
    QTest::addColumn<QString>("standing");
    // A link at this name is replaced, but a read-only file is not: the start reports it and
    // leaves the help without a fresh copy.
    QTest::newRow("read-only stale copy") << "read-only file";
    QTest::newRow("a folder at the name") << "folder";
}

// When the working copy cannot be made, the box names the working copy, not a coding that was never
// cancelled; the stored file stays coded.
void TestHelpFile::stale_working_copy_that_cannot_be_replaced_is_named()
{
    QFETCH(QString, standing);
    const ProgramFolder& folder = program->folder;
    folder.write(help, reversed(plain_help));
    if (standing == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(folder.file(work)));
    } else {
        folder.write(work, "stale");
        QFile::setPermissions(folder.file(work), QFile::ReadOwner);
    }
    message_box_hook::answer_next(MsgAnswer::Ok);
    modMain::prepare_help_files();
    const auto shown = message_box_hook::take_shown();
    // Comes before the comparisons because a failing QCOMPARE leaves the function at once, and the
    // file would then stay read-only.
    QFile::setPermissions(folder.file(work), QFile::ReadOwner | QFile::WriteOwner);
    // The stored file is already coded, so no coding is tried and the working copy's failure is
    // the one box.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Файл по адресу (") + modMain::HelpWorkPath +
                                QStringLiteral(")\r\n не удалось записать, рабочая копия справки не создана"));
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(shown[0].icon, MsgIcon::Critical);
    QCOMPARE(folder.read(help), reversed(plain_help));
}

void TestHelpFile::full_disk_at_start_keeps_the_stored_file_data()
{
    // limit is the largest size in bytes a file may reach, and message_ends lists the expected
    // boxes in the order they appear.
    QTest::addColumn<bool>("stored_plain");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("message_ends");
    const QString coding = QStringLiteral(" не удалось записать, кодирование отменено");
    const QString copy = QStringLiteral(" не удалось записать, рабочая копия справки не создана");
    QTest::newRow("plain file, no room") << true << 0 << QStringList{coding, copy};
    // Half of 75 is 37 bytes. Coding and copying both need the full 75, so both fail, the coding
    // first.
    QTest::newRow("plain file, room for half") << true << int(plain_help.size() / 2) << QStringList{coding, copy};
    // At 74 bytes all but the last byte fits, which catches code that checks the opening or the
    // first write but not the end of the save.
    QTest::newRow("plain file, room for all but a byte")
        << true << int(plain_help.size() - 1) << QStringList{coding, copy};
    // Needs no coding, so the list has the copy's message alone.
    QTest::newRow("coded file, no room for the copy") << false << int(plain_help.size() / 2) << QStringList{copy};
}

// The first start codes a plain help file; on a full disk that must fail with the box and keep the
// shipped file whole, not leave it empty or cut so that the help is lost for good. A working copy
// that cannot be made either is said too, rather than leaving the help empty without a word.
void TestHelpFile::full_disk_at_start_keeps_the_stored_file()
{
    QFETCH(bool, stored_plain);
    QFETCH(int, limit);
    QFETCH(QStringList, message_ends);
    const ProgramFolder& folder = program->folder;
    const QByteArray stored = stored_plain ? plain_help : reversed(plain_help);
    folder.write(help, stored);
    // Checks inside the lambda return numbers because QCOMPARE ends in a plain return, which
    // doesn't fit a function giving an int. 0 means all was as expected, 2 a wrong message, and 10
    // plus the count a wrong number of boxes: one box where two were due gives 11.
    const int result = run_with_file_size_limit(limit, [&] {
        for (qsizetype i = 0; i < message_ends.size(); ++i)
            message_box_hook::answer_next(MsgAnswer::Ok);
        modMain::prepare_help_files();
        const auto shown = message_box_hook::take_shown();
        if (shown.size() != message_ends.size())
            return 10 + int(shown.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (!shown[i].text.endsWith(message_ends[i]))
                return 2;
        }
        return 0;
    });
    QCOMPARE(result, 0);
    QCOMPARE(folder.read(help), stored);
    // Nothing half written stays beside it: a working copy is whole or absent.
    const QStringList left = QDir(folder.file(QStringLiteral("texts"))).entryList(QDir::Files | QDir::Hidden);
    // Hidden files are listed too, so a forgotten temporary file would either stand as a second
    // file without a whole working copy or bring the count to 3; both fail.
    QVERIFY2(left == QStringList{"help.txt"} || (left.size() == 2 && folder.read(work) == plain_help),
             qPrintable(left.join(u' ')));
}

// A leftover is recognised by its full name: the saved file's name in its own folder, the save
// marker, then exactly sixteen lower-case hexadecimal digits. The rows to be kept each depart from
// that in one respect, so loosening any part of the match makes one of them fail.
void TestHelpFile::save_leftovers_are_removed_and_nothing_else_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("settings save") << "options.ini.velmora-save-0123456789abcdef" << true;
    QTest::newRow("help coding") << "texts/help.txt.velmora-save-fedcba9876543210" << true;
    QTest::newRow("fifteen digits") << "options.ini.velmora-save-0123456789abcde" << false;
    QTest::newRow("seventeen digits") << "options.ini.velmora-save-0123456789abcdef0" << false;
    QTest::newRow("capital digits") << "options.ini.velmora-save-0123456789ABCDEF" << false;
    QTest::newRow("other characters") << "options.ini.velmora-save-0123456789abcdeg" << false;
    // Six letters is the length of the random ending Qt gives temporary files by default, so a
    // pattern built on that would take this copy for a leftover.
    QTest::newRow("user's copy with a six-letter ending") << "options.ini.backup" << false;
    QTest::newRow("user's copy named after the program") << "options.ini.velmora-backup" << false;
    QTest::newRow("user's old copy named after the program") << "options.ini.velmora-old123" << false;
    QTest::newRow("another file's") << "texts/slova.txt.velmora-save-0123456789abcdef" << false;
    QTest::newRow("help file's pattern beside options.ini") << "help.txt.velmora-save-0123456789abcdef" << false;
    // This name begins with the stored help file's name, so matching on the beginning alone would
    // delete it.
    QTest::newRow("working copy's name") << "texts/help.txt_decode.velmora-save-0123456789abcdef" << false;
    // The closing slash tells the test to make a folder; a fitting name isn't enough, it must also
    // be a file.
    QTest::newRow("a folder of that name") << "options.ini.velmora-save-0123456789abcdef/" << false;
}

// A save cut short leaves its temporary file; the next start removes exactly those, and never a
// file of the user's beside them.
void TestHelpFile::save_leftovers_are_removed_and_nothing_else()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    const ProgramFolder& folder = program->folder;
    // The real files stand beside the leftover so that the last two checks can show the clean-up
    // spares them.
    folder.write(help, reversed(plain_help));
    folder.write(QStringLiteral("options.ini"), "[s]\r\n");
    if (name.endsWith(u'/'))
        QVERIFY(QDir().mkpath(folder.file(name)));
    else
        folder.write(name, "partial");
    modMain::remove_save_leftovers();
    QCOMPARE(QFileInfo::exists(folder.file(name)), !removed);
    QVERIFY(QFileInfo::exists(modMain::OptionsPath));
    QVERIFY(QFileInfo::exists(modMain::HelpPath));
}

// Supplies main for this test. The moc file has to be included after the class because Q_OBJECT is
// used in a source file and not in a header.
QTEST_MAIN(TestHelpFile)
#include "test_helpfile.moc"
