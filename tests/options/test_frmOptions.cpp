#include "options/frmOptions.h"

#include "app/Windows.h"
#include "app/modMain.h"
#include "controls/ZelkButton.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SystemCallStops.h"
#include "tests/support/TestProgram.h"
#include "tests/support/TextInk.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include <cerrno>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString InvalidInput =
    QStringLiteral("Вы ввели неверные данные! Пожалуйста, введите их снова и будьте при этом более внимательны.");

const std::array<const char*, 4> PageNames{"frSlova", "frChisla", "frPic", "frText"};
const std::array<const char*, 4> Titles{"1. Логически не связанный текст", "2. Числа", "3. Лица с именами",
                                        "4. Логически связанный текст"};

// Stands in for the main window, whose idle-state requests the test records.
class MainStub : public Form {
    Q_OBJECT
};

} // namespace

class TestFrmOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void load_shows_the_settings_data();
    void load_shows_the_settings();
    void load_shows_the_main_windows_exercise();
    void chooser_switches_page_only();
    void page_sections_carry_their_array_names();
    void stored_values_outside_their_lists_load_safely();
    void typing_is_limited_but_a_stored_longer_time_shows();
    void save_examines_one_input_data();
    void save_examines_one_input();
    void save_stops_at_the_first_invalid_page();
    void save_of_defaults_writes_every_key();
    void cancel_and_close_box_store_nothing_data();
    void cancel_and_close_box_store_nothing();
    void unwritable_file_is_reported_and_dialog_stays();
    void full_disk_keeps_every_setting_in_the_file_data();
    void full_disk_keeps_every_setting_in_the_file();
    void file_refused_for_its_size_is_told_so();
    void writable_file_in_a_read_only_folder_is_saved();
    void in_place_save_failing_at_any_step_keeps_the_file_data();
    void in_place_save_failing_at_any_step_keeps_the_file();
    void file_mounted_on_its_own_is_saved();
    void save_goes_through_a_chain_of_links_to_its_end_data();
    void save_goes_through_a_chain_of_links_to_its_end();
    void save_never_takes_the_file_past_its_limit();
    void labels_show_their_text_whole();

private:
    frmOptions* open();
    template <class T> T* control(const char* name) const { return ::control<T>(dialog(), QString::fromLatin1(name)); }
    frmOptions* dialog() const { return Form::loaded_instance<frmOptions>(); }
    void press(const char* button);
    int shown_page() const;
    // The raw value of a key in options.ini (leading space kept), or nothing when it is absent.
    std::optional<QByteArray> written(const QByteArray& key) const;
    void expect_invalid_input_box();
    // Presses "ОК" where the save is to fail; 0 when the one box said so and the dialog stayed open,
    // as the result of a child process.
    int press_ok_and_see_the_save_fail();

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<MainStub> main;
    QList<std::pair<qint32, qint32>> captions; // (exercise, SlovaTime at that moment)
};

void TestFrmOptions::initTestCase()
{
    fonts::load_fonts();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestFrmOptions::init()
{
    // A user's program folder may be named anything; the messages show its path as it is.
    program = std::make_unique<TestProgram>(true, QStringLiteral("Velmora pct%1%2%3dir"));
    modMain::load_options(); // no options.ini yet: every setting takes its default
    modMain::CurrentExercise = 2;
    main = std::make_unique<MainStub>();
    captions.clear();
    windows::set_main({main.get(), [this](qint32 n) { captions.append({n, modMain::settings.SlovaTime}); }});
}

void TestFrmOptions::cleanup()
{
    if (frmOptions* f = dialog())
        f->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    windows::clear_main();
    main.reset();
    TestProgram::check_message_boxes();
    program.reset();
}

frmOptions* TestFrmOptions::open()
{
    auto* f = Form::instance<frmOptions>();
    f->show_modeless();
    return f;
}

void TestFrmOptions::press(const char* button)
{
    click(control<ZelkButton>(button));
}

int TestFrmOptions::shown_page() const
{
    int shown = 0;
    for (size_t i = 0; i < PageNames.size(); ++i) {
        if (control<QWidget>(PageNames[i])->isVisibleTo(dialog())) {
            if (shown)
                return -1; // more than one page visible
            shown = int(i) + 1;
        }
    }
    return shown;
}

std::optional<QByteArray> TestFrmOptions::written(const QByteArray& key) const
{
    for (const QByteArray& line : program->folder.read(QStringLiteral("options.ini")).split('\n')) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1).chopped(line.endsWith('\r') ? 1 : 0);
    }
    return std::nullopt;
}

int TestFrmOptions::press_ok_and_see_the_save_fail()
{
    message_box_hook::answer_next(MsgAnswer::Ok);
    press("cmdOk");
    const QList<message_box_hook::Shown> shown = message_box_hook::take_shown();
    if (shown.size() != 1 || !shown[0].text.startsWith(QStringLiteral("Не удалось сохранить настройки")))
        return 2;
    return dialog() && dialog()->isVisible() ? 0 : 3;
}

void TestFrmOptions::expect_invalid_input_box()
{
    const QList<message_box_hook::Shown> shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, InvalidInput);
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка!"));
    QCOMPARE(shown[0].icon, MsgIcon::Critical);
    QCOMPARE(shown[0].buttons, MsgButtons::Ok);
}

void TestFrmOptions::load_shows_the_settings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // With no options.ini every page shows the defaults.
    QTest::newRow("words time") << "txtSlovaTime"
                                << "40";
    QTest::newRow("words count") << "txtSlovaVsego"
                                 << "20";
    QTest::newRow("words level") << "optSlovaLevel(1)"
                                 << "Средний";
    QTest::newRow("numbers time") << "txtChislaTime"
                                  << "40";
    QTest::newRow("numbers count") << "txtChislaVsego"
                                   << "20";
    QTest::newRow("numbers bound") << "txtChislaMax"
                                   << "100";
    QTest::newRow("faces time") << "txtPicTime"
                                << "30";
    QTest::newRow("faces count") << "txtPicVsego"
                                 << "9";
    QTest::newRow("faces gender") << "optPol(0)"
                                  << "Мужской";
    QTest::newRow("phrases time") << "txtTextTime"
                                  << "60";
    QTest::newRow("phrases count") << "txtTextVsego"
                                   << "10";
    QTest::newRow("phrases help") << "optTextHelp(0)"
                                  << "Включить";
}

// Form Load fills every page from the settings variables.
void TestFrmOptions::load_shows_the_settings()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    open();
    QWidget* widget = control<QWidget>(name.toLatin1().constData());
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(box->text(), shown);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QCOMPARE(list->currentText(), shown);
    } else {
        auto* option = qobject_cast<QRadioButton*>(widget);
        QVERIFY(option);
        QCOMPARE(option->text(), shown);
        QVERIFY(option->isChecked());
    }
}

// The dialog opens on the main window's exercise, its title behind one space.
void TestFrmOptions::load_shows_the_main_windows_exercise()
{
    modMain::CurrentExercise = 3;
    open();
    QCOMPARE(control<QComboBox>("cmbViborEx")->currentIndex(), 2);
    QCOMPARE(shown_page(), 3);
    QCOMPARE(control<QLabel>("lblNameEx")->text(), QStringLiteral(" 3. Лица с именами"));

    // The first exercise too, which the list would choose by itself.
    dialog()->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modMain::CurrentExercise = 1;
    open();
    QCOMPARE(shown_page(), 1);
    QCOMPARE(control<QLabel>("lblNameEx")->text(), QStringLiteral(" 1. Логически не связанный текст"));
}

// Choosing an exercise in the list shows its page and leaves the main window's exercise alone;
// edits on a hidden page stay.
void TestFrmOptions::chooser_switches_page_only()
{
    open();
    control<QLineEdit>("txtChislaTime")->setText(QStringLiteral("55"));
    auto* chooser = control<QComboBox>("cmbViborEx");
    for (int i = 0; i < 4; ++i) {
        chooser->setCurrentIndex(i);
        QCOMPARE(shown_page(), i + 1);
        QCOMPARE(control<QLabel>("lblNameEx")->text(), QStringLiteral(" ") + QString::fromUtf8(Titles[size_t(i)]));
    }
    QCOMPARE(modMain::CurrentExercise, qint16(2));
    QCOMPARE(control<QLineEdit>("txtChislaTime")->text(), QStringLiteral("55"));
}

// Each page's section titles and hints, in section order, and the outlines of its sections carry the
// names of their control arrays; pages 1 and 3 share the outlines shpSlova, pages 2 and 4 shpChisla.
void TestFrmOptions::page_sections_carry_their_array_names()
{
    open();
    const std::array<const char*, 4> labels{"lblSlova", "lblChisla", "lblPic", "lblText"};
    const std::array<const char*, 4> outlines{"shpSlova", "shpChisla", "shpSlova", "shpChisla"};
    for (size_t page = 0; page < PageNames.size(); ++page) {
        auto* frame = control<QWidget>(PageNames[page]);
        const auto on_page = [frame](const char* array, int i) {
            return frame->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i),
                                              Qt::FindDirectChildrenOnly);
        };
        for (int i = 0; i < 6; ++i)
            QVERIFY2(qobject_cast<QLabel*>(on_page(labels[page], i)), labels[page]);
        QCOMPARE(qobject_cast<QLabel*>(on_page(labels[page], 0))->text(), QStringLiteral("Время"));
        const int first = page < 2 ? 0 : 3;
        for (int i = first; i < first + 3; ++i)
            QVERIFY2(on_page(outlines[page], i), outlines[page]);
    }
}

// A level outside its range leaves option 0 chosen and a count outside its list selects nothing;
// the dialog neither crashes nor saves such a count.
void TestFrmOptions::stored_values_outside_their_lists_load_safely()
{
    modMain::settings.SlovaLevel = 4;
    modMain::settings.PicPol = QStringLiteral("0");
    modMain::settings.TextHelp = 7;
    modMain::settings.ChislaObj = -1;
    modMain::settings.PicObj = 25;
    open();
    QVERIFY(control<QRadioButton>("optSlovaLevel(0)")->isChecked());
    QVERIFY(control<QRadioButton>("optPol(0)")->isChecked());
    QVERIFY(control<QRadioButton>("optTextHelp(0)")->isChecked());
    for (const char* name : {"txtChislaVsego", "txtPicVsego"}) {
        QCOMPARE(control<QComboBox>(name)->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(name)->currentText(), QString());
    }

    message_box_hook::answer_next(MsgAnswer::Ok);
    press("cmdOk");
    expect_invalid_input_box();
    QCOMPARE(shown_page(), 2);
    QCOMPARE(modMain::settings.SlovaLevel, 1); // the chosen option 0 is what the save stores
    QCOMPARE(written("SlovaLevel"), QByteArray(" 1"));
    QCOMPARE(modMain::settings.ChislaObj, -1);
}

// Typing stops at the box's length, but a longer stored time shows in full and can be shortened.
void TestFrmOptions::typing_is_limited_but_a_stored_longer_time_shows()
{
    modMain::settings.SlovaTime = 1000;
    modMain::CurrentExercise = 1;
    open();
    auto* time = control<QLineEdit>("txtSlovaTime");
    QCOMPARE(time->text(), QStringLiteral("1000"));
    time->setFocus();
    time->end(false);
    QTest::keyClick(time, Qt::Key_5);
    QCOMPARE(time->text(), QStringLiteral("1000"));
    QTest::keyClick(time, Qt::Key_Backspace);
    QCOMPARE(time->text(), QStringLiteral("100"));
    time->clear();
    QTest::keyClicks(time, QStringLiteral("12345"));
    QCOMPARE(time->text(), QStringLiteral("123"));

    auto* bound = control<QLineEdit>("txtChislaMax");
    bound->clear();
    QTest::keyClicks(bound, QStringLiteral("123456789012"));
    QCOMPARE(bound->text(), QStringLiteral("1234567890"));
}

void TestFrmOptions::save_examines_one_input_data()
{
    QTest::addColumn<QString>("name");    // the input changed from its default
    QTest::addColumn<QString>("input");   // its new text; the count list row chooses no item
    QTest::addColumn<QByteArray>("key");  // its key in options.ini
    QTest::addColumn<QString>("stored");  // the setting afterwards
    QTest::addColumn<QByteArray>("file"); // the key's value afterwards; empty when it is absent
    QTest::addColumn<int>("shown");       // the page shown afterwards; 0 when the dialog closed

    // The dialog opens on page 2 (the main window's exercise).
    QTest::newRow("time is stored with a leading space")
        << "txtSlovaTime"
        << "40" << QByteArray("SlovaTime") << "40" << QByteArray(" 40") << 0;
    QTest::newRow("negative time is accepted") << "txtChislaTime"
                                               << "-5" << QByteArray("ChislaTime") << "-5" << QByteArray("-5") << 0;
    QTest::newRow("zero time refuses its page") << "txtPicTime"
                                                << "0" << QByteArray("picTime") << "30" << QByteArray() << 3;
    QTest::newRow("fraction under one is not zero and rounds to 0")
        << "txtTextTime"
        << "0,4" << QByteArray("textTime") << "0" << QByteArray(" 0") << 0;
    QTest::newRow("half rounds to even below") << "txtChislaTime"
                                               << "2,5" << QByteArray("ChislaTime") << "2" << QByteArray(" 2") << 0;
    QTest::newRow("half rounds to even above") << "txtPicTime"
                                               << "3,5" << QByteArray("picTime") << "4" << QByteArray(" 4") << 0;
    QTest::newRow("exponent time is accepted") << "txtTextTime"
                                               << "1e3" << QByteArray("textTime") << "1000" << QByteArray(" 1000") << 0;
    QTest::newRow("empty time refuses its page") << "txtSlovaTime"
                                                 << "" << QByteArray("SlovaTime") << "40" << QByteArray() << 1;
    QTest::newRow("letters refuse their page") << "txtTextTime"
                                               << "abc" << QByteArray("textTime") << "60" << QByteArray() << 4;
    QTest::newRow("time beyond 32 bits stores nothing and keeps the page")
        << "txtSlovaTime"
        << "3e9" << QByteArray("SlovaTime") << "40" << QByteArray() << 2;
    QTest::newRow("bound keeps leading zeros as typed")
        << "txtChislaMax"
        << "007" << QByteArray("ChislaLevel") << "007" << QByteArray(" 7") << 0;
    QTest::newRow("bound exponent is written as its number")
        << "txtChislaMax"
        << "1e3" << QByteArray("ChislaLevel") << "1e3" << QByteArray(" 1000") << 0;
    QTest::newRow("bound zero is accepted") << "txtChislaMax"
                                            << "0" << QByteArray("ChislaLevel") << "0" << QByteArray(" 0") << 0;
    QTest::newRow("negative bound is accepted")
        << "txtChislaMax"
        << "-10" << QByteArray("ChislaLevel") << "-10" << QByteArray("-10") << 0;
    QTest::newRow("bound fraction is written with a point")
        << "txtChislaMax"
        << "12,5" << QByteArray("ChislaLevel") << "12,5" << QByteArray(" 12.5") << 0;
    QTest::newRow("ten nines are accepted")
        << "txtChislaMax"
        << "9999999999" << QByteArray("ChislaLevel") << "9999999999" << QByteArray(" 9999999999") << 0;
    QTest::newRow("empty bound refuses its page") << "txtChislaMax"
                                                  << "" << QByteArray("ChislaLevel") << "100" << QByteArray() << 2;
    QTest::newRow("count list without a choice refuses its page")
        << "txtPicVsego"
        << "" << QByteArray("picObj") << "8" << QByteArray() << 3;
}

// "ОК" tests each page: a valid input is stored and written in the file's number form, an invalid
// one shows the message and then its page, and the dialog closes only when every page is stored.
void TestFrmOptions::save_examines_one_input()
{
    QFETCH(QString, name);
    QFETCH(QString, input);
    QFETCH(QByteArray, key);
    QFETCH(QString, stored);
    QFETCH(QByteArray, file);
    QFETCH(int, shown);

    open();
    QWidget* widget = control<QWidget>(name.toLatin1().constData());
    if (auto* list = qobject_cast<QComboBox*>(widget))
        list->setCurrentIndex(-1);
    else
        qobject_cast<QLineEdit*>(widget)->setText(input);
    if (shown)
        message_box_hook::answer_next(MsgAnswer::Ok);
    press("cmdOk");

    const QHash<QByteArray, QString> settings{
        {"SlovaTime", QString::number(modMain::settings.SlovaTime)},
        {"ChislaTime", QString::number(modMain::settings.ChislaTime)},
        {"picTime", QString::number(modMain::settings.PicTime)},
        {"textTime", QString::number(modMain::settings.TextTime)},
        {"ChislaLevel", modMain::chisla_bound_text(modMain::settings.ChislaLevel)},
        {"picObj", QString::number(modMain::settings.PicObj)},
    };
    QCOMPARE(settings.value(key), stored);
    QCOMPARE(written(key).value_or(QByteArray()), file);
    if (shown) {
        expect_invalid_input_box();
        QVERIFY(dialog() && dialog()->isVisible());
        QCOMPARE(shown_page(), shown);
        QCOMPARE(control<QLabel>("lblNameEx")->text(),
                 QStringLiteral(" ") + QString::fromUtf8(Titles[size_t(shown - 1)]));
        QVERIFY(captions.isEmpty());
    } else {
        QCOMPARE(dialog(), nullptr);
        // The main window returns its own exercise to idle, with the new settings already in place.
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions[0].first, 2);
        QCOMPARE(captions[0].second, modMain::settings.SlovaTime);
    }
}

// Pages before the first invalid one stay stored; the pages after it are not examined.
void TestFrmOptions::save_stops_at_the_first_invalid_page()
{
    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("50"));
    control<QLineEdit>("txtChislaTime")->setText(QStringLiteral("45"));
    control<QLineEdit>("txtPicTime")->setText(QStringLiteral("abc"));
    control<QLineEdit>("txtTextTime")->setText(QStringLiteral("70"));
    control<QComboBox>("txtTextVsego")->setCurrentIndex(-1);
    message_box_hook::answer_next(MsgAnswer::Ok);
    press("cmdOk");

    expect_invalid_input_box();
    QCOMPARE(shown_page(), 3);
    QCOMPARE(modMain::settings.SlovaTime, 50);
    QCOMPARE(modMain::settings.ChislaTime, 45);
    QCOMPARE(written("SlovaTime"), QByteArray(" 50"));
    QCOMPARE(written("ChislaLevel"), QByteArray(" 100"));
    QCOMPARE(modMain::settings.PicTime, 30);
    QCOMPARE(modMain::settings.TextTime, 60);
    QCOMPARE(written("picTime"), std::nullopt);
    QCOMPARE(written("textTime"), std::nullopt);

    // Cancel afterwards undoes nothing and does not refresh the main window.
    press("cmdExit");
    QCOMPARE(dialog(), nullptr);
    QCOMPARE(modMain::settings.SlovaTime, 50);
    QVERIFY(captions.isEmpty());
}

// All pages valid: the file holds the twelve keys in four sections, each page's keys together.
void TestFrmOptions::save_of_defaults_writes_every_key()
{
    open();
    control<QRadioButton>("optPol(1)")->click();
    control<QRadioButton>("optTextHelp(1)")->click();
    control<QRadioButton>("optSlovaLevel(2)")->click();
    control<QComboBox>("txtPicVsego")->setCurrentIndex(0);
    press("cmdOk");
    QCOMPARE(dialog(), nullptr);
    QCOMPARE(modMain::settings.PicPol, QStringLiteral("2"));
    QCOMPARE(modMain::settings.TextHelp, 2);
    QCOMPARE(modMain::settings.SlovaLevel, 3);
    QCOMPARE(modMain::settings.PicObj, 0);
    QCOMPARE(program->folder.read(QStringLiteral("options.ini")),
             QByteArray("[exercise1_slova]\r\nSlovaTime= 40\r\nSlovaObj= 19\r\nSlovaLevel= 3\r\n"
                        "[exercise2_chisla]\r\nChislaTime= 40\r\nChislaObj= 19\r\nChislaLevel= 100\r\n"
                        "[exercise3_pic]\r\npicTime= 30\r\npicObj= 0\r\npicPol= 2\r\n"
                        "[exercise4_text]\r\ntextTime= 60\r\ntextObj= 9\r\ntextHelp= 2\r\n"));
}

void TestFrmOptions::cancel_and_close_box_store_nothing_data()
{
    QTest::addColumn<bool>("close_box");
    QTest::newRow("Отмена") << false;
    QTest::newRow("close box") << true;
}

// Leaving the dialog without "ОК" keeps the settings, the file and the main window as they were,
// and the next opening shows the stored values again.
void TestFrmOptions::cancel_and_close_box_store_nothing()
{
    QFETCH(bool, close_box);
    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("99"));
    control<QLineEdit>("txtChislaMax")->setText(QStringLiteral("5"));
    control<QComboBox>("txtTextVsego")->setCurrentIndex(0);
    control<QRadioButton>("optPol(1)")->click();
    if (close_box)
        dialog()->close();
    else
        press("cmdExit");
    QCOMPARE(dialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(modMain::settings.SlovaTime, 40);
    QCOMPARE(modMain::chisla_bound_text(modMain::settings.ChislaLevel), QStringLiteral("100"));
    QCOMPARE(modMain::settings.TextObj, 9);
    QCOMPARE(modMain::settings.PicPol, QStringLiteral("1"));
    QVERIFY(!QFile::exists(modMain::OptionsPath));
    QVERIFY(captions.isEmpty());

    open();
    QCOMPARE(control<QLineEdit>("txtSlovaTime")->text(), QStringLiteral("40"));
    QVERIFY(control<QRadioButton>("optPol(0)")->isChecked());
}

// A settings file that cannot be written is reported by its path, shown as it is though the folder's
// name holds "%1%2%3", and the dialog stays open to try again.
void TestFrmOptions::unwritable_file_is_reported_and_dialog_stays()
{
    // A folder where the file should be refuses every write, whoever runs the test.
    QVERIFY(QDir().mkpath(modMain::OptionsPath));
    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("50"));
    control<QLineEdit>("txtChislaTime")->setText(QStringLiteral("45"));
    message_box_hook::answer_next(MsgAnswer::Ok);
    press("cmdOk");

    const QList<message_box_hook::Shown> shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QVERIFY(modMain::OptionsPath.contains(QStringLiteral("%1%2%3")));
    QVERIFY2(
        shown[0].text.contains(QLatin1Char('"') + QDir::toNativeSeparators(modMain::OptionsPath) + QLatin1Char('"')),
        qPrintable(shown[0].text));
    QVERIFY(shown[0].text.startsWith(QStringLiteral("Не удалось сохранить настройки")));
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка!"));
    QCOMPARE(shown[0].icon, MsgIcon::Critical);
    QVERIFY(dialog() && dialog()->isVisible());
    QCOMPARE(shown_page(), 2);
    QVERIFY(captions.isEmpty());
    QCOMPARE(modMain::settings.SlovaTime, 50);  // the page's settings were assigned before its write
    QCOMPARE(modMain::settings.ChislaTime, 40); // the save stopped there

    // Once the file can be written, the same dialog saves.
    QVERIFY(QDir().rmdir(modMain::OptionsPath));
    press("cmdOk");
    QCOMPARE(dialog(), nullptr);
    QCOMPARE(modMain::settings.ChislaTime, 45);
    QCOMPARE(written("ChislaTime"), QByteArray(" 45"));
    QCOMPARE(captions.size(), 1);
}

void TestFrmOptions::full_disk_keeps_every_setting_in_the_file_data()
{
    QTest::addColumn<int>("share"); // of the file's size that fits, in percent
    QTest::newRow("no room") << 0;
    QTest::newRow("room for half") << 50;
    QTest::newRow("room for all but the last line") << 90;
}

// "ОК" on a full disk tells the user and keeps every setting in the file, instead of closing as if
// saved over a file cut down to its last section.
void TestFrmOptions::full_disk_keeps_every_setting_in_the_file()
{
    QFETCH(int, share);
    open();
    press("cmdOk");
    QCOMPARE(dialog(), nullptr);
    const QByteArray saved = program->folder.read(QStringLiteral("options.ini"));
    QCOMPARE(written("textHelp"), QByteArray(" 1"));

    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("55"));
    const int result =
        run_with_file_size_limit(saved.size() * share / 100, [&] { return press_ok_and_see_the_save_fail(); });
    QCOMPARE(result, 0);
    QCOMPARE(program->folder.read(QStringLiteral("options.ini")), saved);
    QCOMPARE(QDir(program->folder.path()).entryList({QStringLiteral("options.ini*")}, QDir::Files | QDir::Hidden),
             QStringList{"options.ini"});
}

// A settings file refused for its size is told as such, by its path shown as it is, not as a file
// that is read-only or a disk without space.
void TestFrmOptions::file_refused_for_its_size_is_told_so()
{
    QByteArray huge("[exercise1_slova]\r\nSlovaTime= 40\r\n");
    huge += QByteArray(2 * 1024 * 1024, ';');
    program->folder.write(QStringLiteral("options.ini"), huge);
    open();
    message_box_hook::answer_next(MsgAnswer::Ok);
    press("cmdOk");
    const QList<message_box_hook::Shown> shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.startsWith(QStringLiteral("Не удалось сохранить настройки")));
    QVERIFY2(shown[0].text.contains(QLatin1Char('"') + QDir::toNativeSeparators(modMain::OptionsPath) +
                                    QStringLiteral("\": файл больше 1024 КБ")),
             qPrintable(shown[0].text));
    QVERIFY(!shown[0].text.contains(QStringLiteral("на диске есть место")));
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка!"));
    QVERIFY(dialog() && dialog()->isVisible());
    QCOMPARE(program->folder.read(QStringLiteral("options.ini")), huge);
}

// An installed program may open only its settings file to the user; "ОК" then saves into it.
void TestFrmOptions::writable_file_in_a_read_only_folder_is_saved()
{
    program->folder.write(QStringLiteral("options.ini"), "[exercise1_slova]\r\nSlovaTime= 40\r\n");
    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("55"));
    QVERIFY(QFile::setPermissions(program->folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    press("cmdOk");
    QFile::setPermissions(program->folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(dialog(), nullptr);
    QCOMPARE(written("SlovaTime"), QByteArray(" 55"));
    QCOMPARE(written("textHelp"), QByteArray(" 1"));
    QCOMPARE(captions.size(), 1);
}

void TestFrmOptions::in_place_save_failing_at_any_step_keeps_the_file_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("the write fails") << "write";
    QTest::newRow("the sync of the new text fails") << "sync";
    QTest::newRow("the cut to the new length fails") << "cut";
    QTest::newRow("the sync after the cut fails") << "sync after the cut";
    QTest::newRow("closing the file fails") << "close";
}

// "ОК" into a settings file that is saved in place (its folder read-only) on a failing disk: the user
// is told, and the file keeps every byte it had, the notes at its end included, instead of a file
// whose end became zero bytes while the box said the old one was kept.
void TestFrmOptions::in_place_save_failing_at_any_step_keeps_the_file()
{
    QFETCH(QString, step);
    const QByteArray old("[exercise1_slova]\r\nSlovaTime=    40\r\nSlovaObj= 19\r\nSlovaLevel= 2\r\n"
                         "; my notes: keep this line\r\n");
    program->folder.write(QStringLiteral("options.ini"), old);
    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("55"));
    bool cut = false;
    const auto answer = [&](const SystemCall& call) {
        if (step == QLatin1String("write"))
            return ENOSPC;
        if (step == QLatin1String("sync") || step == QLatin1String("close"))
            return EIO;
        if (call.number == SYS_ftruncate) {
            cut = true;
            return step == QLatin1String("cut") ? EIO : 0;
        }
        return call.number == SYS_fsync && cut ? ENOSPC : 0;
    };
    const std::vector<long> calls = step == QLatin1String("write")   ? std::vector<long>{SYS_pwrite64}
                                    : step == QLatin1String("close") ? std::vector<long>{SYS_close}
                                    : step == QLatin1String("sync")  ? std::vector<long>{SYS_fsync, SYS_fdatasync}
                                                                     : std::vector<long>{SYS_ftruncate, SYS_fsync};
    QVERIFY(QFile::setPermissions(program->folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const int result = run_with_system_calls(calls, answer, [&] { return press_ok_and_see_the_save_fail(); });
    QFile::setPermissions(program->folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
    QCOMPARE(program->folder.read(QStringLiteral("options.ini")), old);
}

// A settings file bound on its own into a container's folder cannot be renamed over; "ОК" saves into
// it instead of failing every time.
void TestFrmOptions::file_mounted_on_its_own_is_saved()
{
    constexpr int NoMount = 77;
    const ProgramFolder outside(false);
    outside.write(QStringLiteral("options.ini"), "[exercise1_slova]\r\nSlovaTime= 40\r\n");
    program->folder.write(QStringLiteral("options.ini"), "");
    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("55"));
    const int result = run_in_child([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(QFile::encodeName(outside.file(QStringLiteral("options.ini"))).constData(),
                    QFile::encodeName(modMain::OptionsPath).constData(), nullptr, MS_BIND, nullptr) != 0)
            return NoMount;
        press("cmdOk");
        return dialog() == nullptr && message_box_hook::take_shown().isEmpty() ? 0 : 1;
    });
    if (result == NoMount)
        QSKIP("only a process that may mount files can bind one");
    QCOMPARE(result, 0);
    const QByteArray saved = outside.read(QStringLiteral("options.ini"));
    QVERIFY2(saved.contains("SlovaTime= 55\r\n") && saved.contains("textHelp= 1\r\n"), saved.constData());
    QCOMPARE(QDir(program->folder.path()).entryList({QStringLiteral("options.ini*")}, QDir::Files | QDir::Hidden),
             QStringList{"options.ini"});
}

void TestFrmOptions::save_goes_through_a_chain_of_links_to_its_end_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("to a settings file") << false;
    QTest::newRow("to a file not made yet") << true;
}

// options.ini linked to a link to the real settings file: "ОК" saves into the real file and leaves
// both links as they were; a chain that ends where no file is yet makes the file there.
void TestFrmOptions::save_goes_through_a_chain_of_links_to_its_end()
{
    QFETCH(bool, dangling);
    const ProgramFolder& folder = program->folder;
    QVERIFY(QDir().mkpath(folder.file(QStringLiteral("profile"))));
    if (!dangling)
        folder.write(QStringLiteral("profile/real.ini"), "[exercise1_slova]\r\nSlovaTime= 40\r\n; mine\r\n");
    const QByteArray link = QFile::encodeName(modMain::OptionsPath);
    const QByteArray middle = QFile::encodeName(folder.file(QStringLiteral("l2")));
    QVERIFY(::symlink("l2", link.constData()) == 0);
    QVERIFY(::symlink("profile/real.ini", middle.constData()) == 0);
    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("55"));
    press("cmdOk");
    QCOMPARE(dialog(), nullptr);
    const QByteArray saved = folder.read(QStringLiteral("profile/real.ini"));
    QVERIFY2(saved.contains("SlovaTime= 55\r\n") && saved.contains("textHelp= 1\r\n"), saved.constData());
    QCOMPARE(saved.contains("; mine\r\n"), !dangling);
    QCOMPARE(QFileInfo(modMain::OptionsPath).symLinkTarget(), QFileInfo(QString::fromUtf8(middle)).absoluteFilePath());
    QVERIFY(QFileInfo(QString::fromUtf8(middle)).isSymLink());
}

// "ОК" with a settings file already at its size limit is refused before anything is written, so
// the file never grows past the limit and is not ignored at every later start.
void TestFrmOptions::save_never_takes_the_file_past_its_limit()
{
    QByteArray full("[exercise1_slova]\r\n;");
    full += QByteArray(1024 * 1024 - full.size() - 2, 'x') + "\r\n";
    program->folder.write(QStringLiteral("options.ini"), full);
    open();
    control<QLineEdit>("txtSlovaTime")->setText(QStringLiteral("55"));
    QCOMPARE(press_ok_and_see_the_save_fail(), 0);
    QCOMPARE(program->folder.read(QStringLiteral("options.ini")), full);
}

// Every label of the dialog shows its text whole from top to bottom, on each of its pages.
void TestFrmOptions::labels_show_their_text_whole()
{
    open();
    auto* chooser = control<QComboBox>("cmbViborEx");
    for (int i = 0; i < 4; ++i) {
        chooser->setCurrentIndex(i);
        const QStringList cutting = labels_cutting_their_text(dialog());
        QVERIFY2(cutting.isEmpty(), qPrintable(cutting.join(QLatin1String("; "))));
    }
}

QTEST_MAIN(TestFrmOptions)
#include "test_frmOptions.moc"
