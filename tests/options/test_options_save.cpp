#include "options/OptionsSave.h"

#include "app/modMain.h"
#include "tests/support/ProgramFolder.h"

#include <QTest>

using options_save::Outcome;
using options_save::PageInput;
using options_save::Pages;

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);

Pages default_pages()
{
    return {{{QStringLiteral("40"), QStringLiteral("20"), 1, {}},
             {QStringLiteral("40"), QStringLiteral("20"), 0, QStringLiteral("100")},
             {QStringLiteral("30"), QStringLiteral("9"), 0, {}},
             {QStringLiteral("60"), QStringLiteral("10"), 0, {}}}};
}

// The twelve settings in the order of options.ini, the numbers bound as its number.
QStringList twelve_settings(const modMain::Settings& s)
{
    return {QString::number(s.SlovaTime),
            QString::number(s.SlovaObj),
            QString::number(s.SlovaLevel),
            QString::number(s.ChislaTime),
            QString::number(s.ChislaObj),
            QString::number(modMain::chisla_bound_value(s.ChislaLevel)),
            QString::number(s.PicTime),
            QString::number(s.PicObj),
            s.PicPol,
            QString::number(s.TextTime),
            QString::number(s.TextObj),
            QString::number(s.TextHelp)};
}

} // namespace

class TestOptionsSave : public QObject {
    Q_OBJECT

private slots:
    void options_map_to_their_settings_data();
    void options_map_to_their_settings();
    void page_test_data();
    void page_test();
    void time_longer_than_its_box_is_rounded();
    void failed_save_shows_the_last_page_without_a_count();
    void saved_pages_come_back_at_the_next_start();
};

void TestOptionsSave::options_map_to_their_settings_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("easy words") << 1 << 0 << "1" << QByteArray("SlovaLevel= 1");
    QTest::newRow("medium words") << 1 << 1 << "2" << QByteArray("SlovaLevel= 2");
    QTest::newRow("hard words") << 1 << 2 << "3" << QByteArray("SlovaLevel= 3");
    QTest::newRow("men") << 3 << 0 << "1" << QByteArray("picPol= 1");
    QTest::newRow("women") << 3 << 1 << "2" << QByteArray("picPol= 2");
    QTest::newRow("help text on") << 4 << 0 << "1" << QByteArray("textHelp= 1");
    QTest::newRow("help text off") << 4 << 1 << "2" << QByteArray("textHelp= 2");
}

// Each option of a page gives its setting's value, and the file gets it as a number.
void TestOptionsSave::options_map_to_their_settings()
{
    QFETCH(int, page);
    QFETCH(int, choice);
    QFETCH(QString, setting);
    QFETCH(QByteArray, line);
    ProgramFolder folder;
    Pages pages = default_pages();
    pages[size_t(page - 1)].choice = choice;
    modMain::Settings settings;
    const options_save::SaveResult result = options_save::save_pages(pages, settings, modMain::OptionsPath, Russian);
    QCOMPARE(result.outcome, Outcome::Saved);
    const QString value = page == 1   ? QString::number(settings.SlovaLevel)
                          : page == 3 ? settings.PicPol
                                      : QString::number(settings.TextHelp);
    QCOMPARE(value, setting);
    QVERIFY(folder.read(QStringLiteral("options.ini")).contains(line + "\r\n"));
}

void TestOptionsSave::page_test_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<bool>("valid");
    const QString none;
    QTest::newRow("blanks around a time are ignored") << 1 << QString(" 40 ") << QString("20") << none << true;
    QTest::newRow("zero written as a fraction is still zero") << 1 << QString("0,0") << QString("20") << none << false;
    QTest::newRow("the bound counts on the numbers page only") << 3 << QString("30") << QString("9") << none << true;
    QTest::newRow("bound with blanks and sign") << 2 << QString("40") << QString("20") << QString(" +5 ") << true;
    QTest::newRow("bound of letters") << 2 << QString("40") << QString("20") << QString("сто") << false;
}

// The page test asks for a numeric, non-zero time, a numeric count and, on the numbers page, a
// numeric largest number, all in the user's number format.
void TestOptionsSave::page_test()
{
    QFETCH(int, page);
    QFETCH(QString, time);
    QFETCH(QString, count);
    QFETCH(QString, bound);
    QFETCH(bool, valid);
    QCOMPARE(options_save::page_is_valid(page, PageInput{time, count, 0, bound}, Russian), valid);
}

// A time with a fraction of a second is rounded to the nearest whole second.
void TestOptionsSave::time_longer_than_its_box_is_rounded()
{
    ProgramFolder folder;
    Pages pages = default_pages();
    pages[0].time = QStringLiteral("12,7");
    modMain::Settings settings;
    QCOMPARE(options_save::save_pages(pages, settings, modMain::OptionsPath, Russian).outcome, Outcome::Saved);
    QCOMPARE(settings.SlovaTime, 13);
    QVERIFY(folder.read(QStringLiteral("options.ini")).contains("SlovaTime= 13\r\n"));
}

// After a failure that no page test caught, the last page whose count list holds no number is the
// one to show; with every count present the page stays.
void TestOptionsSave::failed_save_shows_the_last_page_without_a_count()
{
    Pages pages = default_pages();
    QCOMPARE(options_save::page_without_count(pages, Russian), 0);
    pages[1].count.clear();
    pages[3].count.clear();
    QCOMPARE(options_save::page_without_count(pages, Russian), 4);
}

// What the save stores in the settings it is given is what the next start reads back from the file
// it wrote; the program's shared settings are left alone until then.
void TestOptionsSave::saved_pages_come_back_at_the_next_start()
{
    ProgramFolder folder;
    // The bound is typed, and read back from the setting, in the user's number format.
    QLocale::setDefault(Russian);
    modMain::settings = {};
    const Pages pages{{{QStringLiteral("55"), QStringLiteral("7"), 2, {}},
                       {QStringLiteral("-5"), QStringLiteral("1"), 0, QStringLiteral("2,5")},
                       {QStringLiteral("12,5"), QStringLiteral("3"), 1, {}},
                       {QStringLiteral("1e3"), QStringLiteral("10"), 1, {}}}};
    modMain::Settings saved;
    QCOMPARE(options_save::save_pages(pages, saved, modMain::OptionsPath, Russian).outcome, Outcome::Saved);
    const QStringList expected{"55", "6", "3", "-5", "0", "2.5", "12", "2", "2", "1000", "9", "2"};
    QCOMPARE(twelve_settings(saved), expected);
    QCOMPARE(twelve_settings(modMain::settings), twelve_settings(modMain::Settings{}));

    modMain::load_options();
    QCOMPARE(twelve_settings(modMain::settings), expected);
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(TestOptionsSave)
#include "test_options_save.moc"
