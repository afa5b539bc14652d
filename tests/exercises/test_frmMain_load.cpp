#include "MainWindowHarness.h"

#include "app/Windows.h"
#include "app/modTorvishForms.h"
#include "platform/Ini.h"

#include <QApplication>
#include <QDir>
#include <QFile>

class TestFrmMainLoad : public QObject {
    Q_OBJECT

private slots:
    void init() { h = std::make_unique<MainWindowHarness>(); }
    void cleanup();

    void plain_help_is_coded_with_a_plain_working_copy_data();
    void plain_help_is_coded_with_a_plain_working_copy();
    void missing_help_leaves_the_not_found_text_and_no_files();
    void leftovers_of_a_save_cut_short_are_removed_at_start();
    void oversized_settings_file_is_named_once_at_start();
    void idle_page_of_exercise_one_after_load();
    void window_is_known_to_the_others_while_loaded();
    void background_press_drags_but_a_control_press_does_not_data();
    void background_press_drags_but_a_control_press_does_not();

private:
    std::unique_ptr<MainWindowHarness> h;
};

void TestFrmMainLoad::cleanup()
{
    TestProgram::check_message_boxes();
    h.reset();
}

// Whatever form the stored help file has at start, afterwards it is coded and the working copy
// beside it is plain; a coded one stays byte for byte as it was.
void TestFrmMainLoad::plain_help_is_coded_with_a_plain_working_copy_data()
{
    QTest::addColumn<bool>("stored_plain");
    QTest::newRow("first start with a plain file") << true;
    QTest::newRow("start with a coded file") << false;
}

void TestFrmMainLoad::plain_help_is_coded_with_a_plain_working_copy()
{
    QFETCH(bool, stored_plain);
    const QString plain = MainWindowHarness::help_text();
    const QByteArray coded = MainWindowHarness::reversed(plain);
    h->write_help(stored_plain ? cp1251::encode(plain) : coded);

    h->open();
    QCOMPARE(h->folder->read("texts/help.txt"), coded);
    QCOMPARE(modMain::HelpWorkPath, h->folder->file("texts/help.txt_decode"));
    QCOMPARE(h->folder->read("texts/help.txt_decode"), cp1251::encode(plain));
    QCOMPARE(h->text("lblBegin"), QStringLiteral("Сядьте удобно и сосредоточьтесь.\r\n"));
    QVERIFY(!QFile::exists(h->folder->file("texts/help.txt(Reserve_Copy).txt")));
}

// Without a stored help file the window still opens, with the not-found text on its idle page, no
// message box, and no working copy (an old one from a broken run is removed).
void TestFrmMainLoad::missing_help_leaves_the_not_found_text_and_no_files()
{
    QFile::remove(h->folder->file("texts/help.txt"));
    h->folder->write("texts/help.txt_decode", "stale");
    h->open();
    QVERIFY(h->window->is_loaded());
    QCOMPARE(h->text("lblBegin"), QStringLiteral("Ошибка, файл не был найден!"));
    QVERIFY(message_box_hook::take_shown().isEmpty());
    QVERIFY(!QFile::exists(h->folder->file("texts/help.txt")));
    QVERIFY(!QFile::exists(h->folder->file("texts/help.txt_decode")));
    QCOMPARE(h->caption("cmd"), QStringLiteral("Начать упражнение"));
}

// The temporary files of saves cut short are removed when the window loads; files of the user's
// with names close to theirs stay, those named after the program included.
void TestFrmMainLoad::leftovers_of_a_save_cut_short_are_removed_at_start()
{
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    h->folder->write("options.ini.velmora-save-3f09a1c2b4d5e6f7", "[exercise1_slova]\r\n");
    h->folder->write("texts/help.txt.velmora-save-00000000deadbeef", "partial");
    const QStringList own{"options.ini.backup", "options.ini.velmora-backup", "options.ini.velmora-old123"};
    for (const QString& name : own)
        h->folder->write(name, "the user's own copy");
    h->open();
    for (const QString& name : own)
        QCOMPARE(h->folder->read(name), QByteArray("the user's own copy"));
    QVERIFY(!QFile::exists(h->folder->file("options.ini.velmora-save-3f09a1c2b4d5e6f7")));
    QVERIFY(!QFile::exists(h->folder->file("texts/help.txt.velmora-save-00000000deadbeef")));
    QVERIFY(message_box_hook::take_shown().isEmpty());
}

// An options.ini past its size limit leaves every setting at its default: the start says so once,
// in a box that names the file, and then the main window opens; the file stays as it was.
void TestFrmMainLoad::oversized_settings_file_is_named_once_at_start()
{
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    const QByteArray oversized = "[exercise1_slova]\r\nSlovaTime= 77\r\n" + QByteArray(profile::LargestFile, ';');
    h->folder->write("options.ini", oversized);
    frmSplash* splash = MainWindowHarness::start_to_the_full_bar();
    QVERIFY(message_box_hook::take_shown().isEmpty());
    message_box_hook::answer_next(MsgAnswer::Ok);
    splash->tmrUnload_Timer();
    windows::set_main_opener({});

    const auto shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    const QString file = QDir::toNativeSeparators(h->folder->file(QStringLiteral("options.ini")));
    QCOMPARE(shown[0].text, QStringLiteral("Не удалось прочитать настройки из файла \"%1\": файл больше 1024 КБ и не "
                                           "может быть файлом настроек. Программа работает с настройками по "
                                           "умолчанию. Удалите или замените его.")
                                .arg(file));
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(shown[0].icon, MsgIcon::Critical);
    QCOMPARE(shown[0].buttons, MsgButtons::Ok);
    const auto* window = Form::loaded_instance<frmMain>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(modMain::settings.SlovaTime, 40);
    QCOMPARE(h->folder->read("options.ini"), oversized);
}

// The load ends on exercise 1 in its idle state, with the version, the idle hint and the task text.
void TestFrmMainLoad::idle_page_of_exercise_one_after_load()
{
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    h->open();
    QCOMPARE(h->window->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(h->text("lblVersion"), QStringLiteral("2.01 (бета)"));
    QCOMPARE(h->text("lblCaption"), QStringLiteral("1. Логически не связанный текст"));
    QCOMPARE(h->text("lblZadanie"), QStringLiteral("Для запоминания предложенных слов вам дается 40 сек., после чего "
                                                   "запишите, то что вы запомнили в том же порядке."));
    QVERIFY(h->shown("frInfo"));
    QVERIFY(!h->shown("frTime"));
    QVERIFY(h->shown("cmd"));
    QVERIFY(h->window->anim_load_timer()->isActive());
    const QSize size = h->window->size();
    h->window->tmrAnim_load_Timer();
    QVERIFY(!h->window->anim_load_timer()->isActive());
    QCOMPARE(h->window->size(), size);
}

// The other windows reach the main window, its idle state and its icon through the registry while
// it is loaded, and not after.
void TestFrmMainLoad::window_is_known_to_the_others_while_loaded()
{
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    h->open();
    QCOMPARE(windows::main_form(), h->window.data());
    QVERIFY(!windows::main_icon().isNull());
    h->click("cmd");
    windows::main_show_caption(1);
    QCOMPARE(h->window->run_state(), frmMain::RunState::Idle);
    h->close_all();
    QCOMPARE(windows::main_form(), nullptr);
}

// A press of any mouse button on the bare background hands the window to the drag; a press on a
// label or a picture does not.
void TestFrmMainLoad::background_press_drags_but_a_control_press_does_not_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("drags");
    QTest::newRow("left on the background") << QString() << Qt::LeftButton << true;
    QTest::newRow("right on the background") << QString() << Qt::RightButton << true;
    QTest::newRow("on a label") << "lblExec" << Qt::LeftButton << false;
    QTest::newRow("on the header picture") << "imgHeader" << Qt::LeftButton << false;
    QTest::newRow("on a panel") << "frInfo" << Qt::LeftButton << false;
}

void TestFrmMainLoad::background_press_drags_but_a_control_press_does_not()
{
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, drags);
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    h->open();
    modTorvish::FormToDrag = nullptr;
    // Below the button row lies bare background.
    const QPoint background(h->window->width() / 2, h->window->height() - 3);
    QVERIFY(h->window->childAt(background) == nullptr);
    if (target.isEmpty())
        QTest::mousePress(h->window.data(), button, {}, background);
    else
        QTest::mousePress(h->find(target), button, {}, QPoint(5, 5));
    QCOMPARE(modTorvish::FormToDrag, drags ? static_cast<Form*>(h->window.data()) : nullptr);
    modTorvish::FormToDrag = nullptr;
}

QTEST_MAIN(TestFrmMainLoad)
#include "test_frmMain_load.moc"
