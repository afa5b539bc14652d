#include "MainWindowHarness.h"

#include "platform/Ini.h"
#include "tests/support/OtherCopy.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

class TestFrmMainSecondCopy : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void copy_after_a_crashed_one_starts();
    void second_copy_runs_its_loading_screen_then_ends_untouched_data();
    void second_copy_runs_its_loading_screen_then_ends_untouched();

private:
    LockHolder other;
};

void TestFrmMainSecondCopy::cleanup()
{
    other.stop();
}

// A copy that crashed leaves no lock: the next start in its folder opens its main window.
void TestFrmMainSecondCopy::copy_after_a_crashed_one_starts()
{
    MainWindowHarness h;
    h.write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    QVERIFY(other.start(h.folder->path()));
    other.kill();

    h.open();
    QVERIFY(h.window->is_loaded());
    QVERIFY(h.window->isVisible());
    QVERIFY(message_box_hook::take_shown().isEmpty());
}

void TestFrmMainSecondCopy::second_copy_runs_its_loading_screen_then_ends_untouched_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("a settings file") << QByteArray("[exercise1_slova]\r\nSlovaTime= 77\r\n");
    QTest::newRow("a settings file past its size limit") << QByteArray(profile::LargestFile + 1, ';');
}

// While a copy runs, a second one runs its loading screen to the end, says so in one box, and ends
// without loading its main window or touching any file of the folder. What it found wrong with the
// settings is the running copy's to tell.
void TestFrmMainSecondCopy::second_copy_runs_its_loading_screen_then_ends_untouched()
{
    QFETCH(QByteArray, settings);
    MainWindowHarness h;
    const QByteArray coded = MainWindowHarness::reversed(MainWindowHarness::help_text());
    h.write_help(coded);
    h.folder->write("options.ini", settings);
    h.folder->write("texts/help.txt_decode", "the first copy's working copy");
    h.folder->write("texts/help.txt.velmora-save-0a1b2c3d4e5f6789", "the first copy's recoding under way");
    const QDateTime stored_time = QFileInfo(h.folder->file("texts/help.txt")).lastModified();
    const QStringList files_before = QDir(h.folder->file("texts")).entryList(QDir::Files);
    QVERIFY(other.start(h.folder->path()));

    frmSplash* splash = MainWindowHarness::start_to_the_full_bar();
    QVERIFY(splash->unload_timer()->isActive());

    // The end of the program is the end of its event loop, which the program runs as here; each run
    // starts afresh, so the test can end the program once a row.
    message_box_hook::answer_next(MsgAnswer::Ok);
    const QObject guard;
    QTimer::singleShot(0, splash, &frmSplash::tmrUnload_Timer);
    QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    windows::set_main_opener({});

    const auto shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Программа уже запущена!"));
    QCOMPARE(shown[0].title, QStringLiteral("Ошибка запуска"));
    QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(shown[0].buttons, MsgButtons::Ok);
    QCOMPARE(Form::loaded_instance<frmMain>(), nullptr);
    QCOMPARE(h.folder->read("options.ini"), settings);
    QCOMPARE(h.folder->read("texts/help.txt"), coded);
    QCOMPARE(QFileInfo(h.folder->file("texts/help.txt")).lastModified(), stored_time);
    QCOMPARE(h.folder->read("texts/help.txt_decode"), QByteArray("the first copy's working copy"));
    QCOMPARE(QDir(h.folder->file("texts")).entryList(QDir::Files), files_before);
    TestProgram::check_message_boxes();
}

int main(int argc, char* argv[])
{
    if (const auto code = other_copy::play(argc, argv))
        return *code;
    QApplication application(argc, argv);
    TestFrmMainSecondCopy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_frmMain_second_copy.moc"
