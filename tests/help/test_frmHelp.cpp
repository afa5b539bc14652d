#include "help/frmHelp.h"

#include "app/modMain.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestProgram.h"
#include "tests/support/TextInk.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace {

const QString StoredHelp = QStringLiteral("texts/help.txt");
const QString WorkingCopy = QStringLiteral("texts/help.txt_decode");

struct Section {
    const char* link;
    QString header;
    QString body; // as the text box shows it
};

const QList<Section>& sections()
{
    static const QList<Section> all{
        {"lblBegin", QStringLiteral("Начало"), QStringLiteral("Добро пожаловать.\nПервый раздел.\n")},
        {"lblInterfeis", QStringLiteral("Интерфейс"), QStringLiteral("Кнопки и окна.\n")},
        {"lblOptions", QStringLiteral("Настройки"), QStringLiteral("Время и число предметов.\n")},
        {"lblMemory", QStringLiteral("Развитие памяти"), QStringLiteral("Упражняйтесь каждый день.\n")},
        {"lblContact", QStringLiteral("Обратная связь"), QStringLiteral("Пишите нам.\n")},
        {"lblAuthors", QStringLiteral("Об авторах"), QStringLiteral("Команда Velmora.\n")},
    };
    return all;
}

// A plain help file with the six topics, optionally without one of them.
QString plain_help(const QString& left_out = QString())
{
    QString text = QStringLiteral("Перед началом упражнения\nСоберитесь.\nEND.\n");
    for (const Section& section : sections()) {
        if (section.header != left_out)
            text += section.header + QLatin1Char('\n') + section.body + QStringLiteral("END.\n");
    }
    return text;
}

// One key-down as the keyboard delivers it, a held key's repeats included.
void key_down(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, bool auto_repeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), auto_repeat);
    QApplication::sendEvent(widget, &press);
}

QByteArray reversed(QByteArray bytes)
{
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

} // namespace

class TestFrmHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening_starts_at_the_first_topic_data();
    void opening_starts_at_the_first_topic();
    void each_link_shows_its_own_section_data();
    void each_link_shows_its_own_section();
    void only_the_last_chosen_link_is_bold();
    void bold_text_stays_inside_its_labels_data();
    void bold_text_stays_inside_its_labels();
    void labels_show_their_text_whole_data();
    void labels_show_their_text_whole();
    void a_missing_section_shows_the_not_found_text();
    void a_missing_working_copy_shows_its_error_text();
    void d_key_switches_the_stored_file_only_data();
    void d_key_switches_the_stored_file_only();
    void other_keys_change_nothing();
    void d_key_without_a_stored_file_reports_it();
    void d_key_on_a_full_disk_keeps_the_stored_file_data();
    void d_key_on_a_full_disk_keeps_the_stored_file();
    void d_key_recodes_a_writable_file_in_a_read_only_folder();
    void every_topic_of_the_shipped_help_file_is_found();
    void a_topic_of_one_word_as_large_as_the_file_shows_in_moments();

private:
    void write_help(const QString& plain);
    frmHelp* open_window();
    QLabel* label(const char* name) const;
    QPlainTextEdit* text_box() const;
    QString shown_topic() const;
    QStringList bold_links() const;

    std::unique_ptr<TestProgram> program;
    frmHelp* window = nullptr;
};

void TestFrmHelp::initTestCase()
{
    fonts::load_fonts();
}

void TestFrmHelp::init()
{
    program = std::make_unique<TestProgram>();
    modMain::HelpWorkPath = modMain::HelpPath + QStringLiteral("_decode");
    write_help(plain_help());
}

void TestFrmHelp::cleanup()
{
    TestProgram::unload_all();
    window = nullptr;
    TestProgram::check_message_boxes();
    program.reset();
}

// The stored file coded, as the program keeps it, and the plain working copy the main window made.
void TestFrmHelp::write_help(const QString& plain)
{
    program->folder.write_text(WorkingCopy, plain);
    program->folder.write(StoredHelp, reversed(program->folder.read(WorkingCopy)));
}

frmHelp* TestFrmHelp::open_window()
{
    window = Form::instance<frmHelp>();
    window->show_modeless();
    return window;
}

QLabel* TestFrmHelp::label(const char* name) const
{
    return window->findChild<QLabel*>(QString::fromLatin1(name));
}

QPlainTextEdit* TestFrmHelp::text_box() const
{
    return window->findChild<QPlainTextEdit*>(QStringLiteral("txtHelp"));
}

QString TestFrmHelp::shown_topic() const
{
    return label("lblNaz")->text();
}

QStringList TestFrmHelp::bold_links() const
{
    QStringList bold;
    for (const Section& section : sections()) {
        if (label(section.link)->font().bold())
            bold << QString::fromLatin1(section.link);
    }
    return bold;
}

void TestFrmHelp::opening_starts_at_the_first_topic_data()
{
    QTest::addColumn<bool>("by_close_box");
    QTest::newRow("closed by the button") << false;
    QTest::newRow("closed by the close box") << true;
}

// Every opening starts afresh at "Начало", whichever topic the last one was closed on.
void TestFrmHelp::opening_starts_at_the_first_topic()
{
    QFETCH(bool, by_close_box);
    open_window();
    QCOMPARE(bold_links(), QStringList{QStringLiteral("lblBegin")});
    QCOMPARE(shown_topic(), QStringLiteral(" Начало"));
    QCOMPARE(text_box()->toPlainText(), sections()[0].body);

    QTest::mouseClick(label("lblMemory"), Qt::LeftButton);
    QCOMPARE(shown_topic(), QStringLiteral(" Развитие памяти"));
    if (by_close_box)
        window->close();
    else
        click(window->findChild<QWidget*>(QStringLiteral("cmdExit")));
    QVERIFY(!window->isVisible());
    QVERIFY(Form::loaded_instance<frmHelp>() == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    open_window();
    QCOMPARE(bold_links(), QStringList{QStringLiteral("lblBegin")});
    QCOMPARE(shown_topic(), QStringLiteral(" Начало"));
    QCOMPARE(text_box()->toPlainText(), sections()[0].body);
}

void TestFrmHelp::each_link_shows_its_own_section_data()
{
    QTest::addColumn<int>("topic");
    for (int i = 0; i < sections().size(); ++i)
        QTest::newRow(sections()[i].link) << i;
}

// A link's caption is the header it looks up, the title bar shows it after a space, and only it is bold.
void TestFrmHelp::each_link_shows_its_own_section()
{
    QFETCH(int, topic);
    const Section& section = sections()[topic];
    open_window();
    QTest::mouseClick(label("lblAuthors"), Qt::LeftButton);
    QTest::mouseClick(label(section.link), Qt::LeftButton);
    QCOMPARE(bold_links(), QStringList{QString::fromLatin1(section.link)});
    QCOMPARE(shown_topic(), QLatin1Char(' ') + section.header);
    QCOMPARE(text_box()->toPlainText(), section.body);
}

// "Об авторах" and then "Интерфейс": the first link loses its bold type, and the second one is a
// wider bold label that still shows its whole caption.
void TestFrmHelp::only_the_last_chosen_link_is_bold()
{
    open_window();
    QTest::mouseClick(label("lblAuthors"), Qt::LeftButton);
    QCOMPARE(bold_links(), QStringList{QStringLiteral("lblAuthors")});
    QTest::mouseClick(label("lblInterfeis"), Qt::LeftButton);
    QCOMPARE(bold_links(), QStringList{QStringLiteral("lblInterfeis")});
    QCOMPARE(shown_topic(), QStringLiteral(" Интерфейс"));
    QLabel* link = label("lblInterfeis");
    QVERIFY(link->width() >= link->sizeHint().width());
}

void TestFrmHelp::bold_text_stays_inside_its_labels_data()
{
    QTest::addColumn<QString>("link");
    for (const auto& section : sections())
        QTest::newRow(section.link) << QString::fromLatin1(section.link);
}

// The chosen topic's bold link, the bold title bar and the button caption fit their places.
void TestFrmHelp::bold_text_stays_inside_its_labels()
{
    QFETCH(QString, link);
    open_window();
    QTest::mouseClick(label(qPrintable(link)), Qt::LeftButton);
    QCOMPARE(bold_links(), QStringList{link});
    const QStringList outside = bold_text_outside_its_label(window);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));
}

void TestFrmHelp::labels_show_their_text_whole_data()
{
    bold_text_stays_inside_its_labels_data();
}

// Every label of the window shows its text whole from top to bottom, whichever topic is chosen.
void TestFrmHelp::labels_show_their_text_whole()
{
    QFETCH(QString, link);
    open_window();
    QTest::mouseClick(label(qPrintable(link)), Qt::LeftButton);
    const QStringList cutting = labels_cutting_their_text(window);
    QVERIFY2(cutting.isEmpty(), qPrintable(cutting.join(QLatin1String("; "))));
}

// A help file without "Обратная связь" names the working copy in the text box, and the window goes on.
void TestFrmHelp::a_missing_section_shows_the_not_found_text()
{
    write_help(plain_help(QStringLiteral("Обратная связь")));
    open_window();
    QTest::mouseClick(label("lblContact"), Qt::LeftButton);
    QCOMPARE(shown_topic(), QStringLiteral(" Обратная связь"));
    QCOMPARE(text_box()->toPlainText(),
             QStringLiteral("Указанная строка в файле ") + modMain::HelpWorkPath + QStringLiteral(" не найдена!"));
    QTest::mouseClick(label("lblOptions"), Qt::LeftButton);
    QCOMPARE(bold_links(), QStringList{QStringLiteral("lblOptions")});
    QCOMPARE(text_box()->toPlainText(), sections()[2].body);
}

// The working copy is read on every click: once it is gone, the links show the lookup's error text.
void TestFrmHelp::a_missing_working_copy_shows_its_error_text()
{
    open_window();
    QVERIFY(QFile::remove(modMain::HelpWorkPath));
    QTest::mouseClick(label("lblInterfeis"), Qt::LeftButton);
    QCOMPARE(shown_topic(), QStringLiteral(" Интерфейс"));
    QCOMPARE(text_box()->toPlainText(), QStringLiteral("Ошибка, файл не был найден!"));
}

void TestFrmHelp::d_key_switches_the_stored_file_only_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("plain D") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("with Shift") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("with Ctrl") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("with Alt") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("the same key in the Russian layout") << 0x0412 << Qt::KeyboardModifiers(Qt::NoModifier);
}

// Each D key-down in the text box reverses the stored file, auto-repeat included; the working copy and
// the shown text stay as they were.
void TestFrmHelp::d_key_switches_the_stored_file_only()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const QByteArray plain = program->folder.read(WorkingCopy);
    const QByteArray coded = program->folder.read(StoredHelp);
    open_window();
    QTest::mouseClick(label("lblMemory"), Qt::LeftButton);
    const QString shown = text_box()->toPlainText();

    key_down(text_box(), key, modifiers);
    QCOMPARE(program->folder.read(StoredHelp), plain);
    key_down(text_box(), key, modifiers);
    QCOMPARE(program->folder.read(StoredHelp), coded);
    key_down(text_box(), key, modifiers, true);
    QCOMPARE(program->folder.read(StoredHelp), plain);

    QCOMPARE(program->folder.read(WorkingCopy), plain);
    QCOMPARE(text_box()->toPlainText(), shown);
    QCOMPARE(shown_topic(), QStringLiteral(" Развитие памяти"));
}

// The text box is read-only and keys other than D leave the stored file alone.
void TestFrmHelp::other_keys_change_nothing()
{
    const QByteArray coded = program->folder.read(StoredHelp);
    open_window();
    const QString shown = text_box()->toPlainText();
    QTest::keyClicks(text_box(), QStringLiteral("abc xyz"));
    QTest::keyClick(text_box(), Qt::Key_Backspace);
    QTest::keyClick(text_box(), Qt::Key_Delete);
    QTest::keyClick(text_box(), Qt::Key_Return);
    QCOMPARE(text_box()->toPlainText(), shown);
    QCOMPARE(program->folder.read(StoredHelp), coded);
}

// Without a stored file the D key shows the coding routine's message, and the window goes on as before.
void TestFrmHelp::d_key_without_a_stored_file_reports_it()
{
    QVERIFY(QFile::remove(modMain::HelpPath));
    open_window();
    message_box_hook::answer_next(MsgAnswer::Ok);
    QTest::keyClick(text_box(), Qt::Key_D);
    const QList<message_box_hook::Shown> shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(shown[0].icon, MsgIcon::Critical);
    QVERIFY(shown[0].text.contains(modMain::HelpPath));
    QVERIFY(!QFile::exists(modMain::HelpPath));

    QVERIFY(window->isVisible());
    QTest::mouseClick(label("lblAuthors"), Qt::LeftButton);
    QCOMPARE(text_box()->toPlainText(), sections()[5].body);
}

void TestFrmHelp::d_key_on_a_full_disk_keeps_the_stored_file_data()
{
    QTest::addColumn<bool>("read_only_folder");
    QTest::addColumn<int>("share"); // of the file's size that fits, in percent
    QTest::newRow("replaced, no room") << false << 0;
    QTest::newRow("replaced, room for half") << false << 50;
    QTest::newRow("in place, room for half") << true << 50;
}

// The D key on a full disk shows the coding's box and leaves the stored file byte for byte, in
// whichever way the file is rewritten.
void TestFrmHelp::d_key_on_a_full_disk_keeps_the_stored_file()
{
    QFETCH(bool, read_only_folder);
    QFETCH(int, share);
    const QByteArray coded = program->folder.read(StoredHelp);
    const QString texts = program->folder.file(QStringLiteral("texts"));
    open_window();
    if (read_only_folder)
        QVERIFY(QFile::setPermissions(texts, QFile::ReadOwner | QFile::ExeOwner));
    const int result = run_with_file_size_limit(coded.size() * share / 100, [&] {
        message_box_hook::answer_next(MsgAnswer::Ok);
        QTest::keyClick(text_box(), Qt::Key_D);
        const QList<message_box_hook::Shown> shown = message_box_hook::take_shown();
        if (shown.size() != 1)
            return 10 + int(shown.size());
        return shown[0].text.endsWith(QStringLiteral(" не удалось записать, кодирование отменено")) ? 0 : 2;
    });
    QFile::setPermissions(texts, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
    QCOMPARE(program->folder.read(StoredHelp), coded);
    QCOMPARE(QDir(texts).entryList({QStringLiteral("help.txt*")}, QDir::Files | QDir::Hidden),
             (QStringList{"help.txt", "help.txt_decode"}));
}

// An installed program whose help file alone is open to the user still recodes it with the D key.
void TestFrmHelp::d_key_recodes_a_writable_file_in_a_read_only_folder()
{
    const QByteArray plain = program->folder.read(WorkingCopy);
    const QString texts = program->folder.file(QStringLiteral("texts"));
    open_window();
    QVERIFY(QFile::setPermissions(texts, QFile::ReadOwner | QFile::ExeOwner));
    QTest::keyClick(text_box(), Qt::Key_D);
    QFile::setPermissions(texts, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(program->folder.read(StoredHelp), plain);
}

// The help file the program ships holds a section for each of the six links.
void TestFrmHelp::every_topic_of_the_shipped_help_file_is_found()
{
    program.reset();
    program = std::make_unique<TestProgram>();
    modMain::HelpWorkPath = modMain::HelpPath + QStringLiteral("_decode");
    QByteArray stored = program->folder.read(StoredHelp);
    if (stored.isEmpty())
        QSKIP("no help file shipped yet");
    if (stored.contains(".DNE"))
        stored = reversed(stored);
    program->folder.write(WorkingCopy, stored);

    open_window();
    for (const Section& section : sections()) {
        QTest::mouseClick(label(section.link), Qt::LeftButton);
        const QString text = text_box()->toPlainText();
        QVERIFY2(!text.trimmed().isEmpty(), section.link);
        QVERIFY2(!text.startsWith(QStringLiteral("Указанная строка")), section.link);
    }
}

// A help file as large as it may be whose topic is one word shows that topic in moments, the word
// broken inside the box. Broken at spaces, the word's end was looked for again for each of its
// lines: more than a minute with the window still.
void TestFrmHelp::a_topic_of_one_word_as_large_as_the_file_shows_in_moments()
{
    QString word;
    const qsizetype length = modMain::LargestHelpFile - 1024;
    word.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        word += QChar(u'а' + int(i * 7 % 32));
    write_help(plain_help(QStringLiteral("Интерфейс")) + QStringLiteral("Интерфейс\n") + word +
               QStringLiteral("\nEND.\n"));
    open_window();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(label("lblInterfeis"), Qt::LeftButton);
    window->grab();
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(text_box()->toPlainText(), word + QLatin1Char('\n'));
    const QTextLayout* layout = text_box()->document()->firstBlock().layout();
    QVERIFY(layout->lineCount() > 1000);
    for (int i = 0; i < layout->lineCount(); ++i)
        QVERIFY(layout->lineAt(i).naturalTextWidth() <= text_box()->viewport()->width());
    // It takes well under a second; the limit leaves room for a slow machine and the sanitizers.
    QVERIFY2(elapsed < 20 * 1000, qPrintable(QString::number(elapsed)));
}

QTEST_MAIN(TestFrmHelp)
#include "test_frmHelp.moc"
