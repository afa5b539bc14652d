#include "app/Main.h"

#include "app/modMain.h"
#include "platform/Random.h"
#include "tests/support/ProgramFolder.h"

#include <QTest>

class TestMain : public QObject {
    Q_OBJECT

private slots:
    void start_prepares_the_shared_state();
};

// Start-up builds the paths from the program folder, resets the exercise, reads the settings and
// seeds the generator from the clock, so two starts draw different material.
void TestMain::start_prepares_the_shared_state()
{
    ProgramFolder folder(false);
    folder.write_text(QStringLiteral("options.ini"), QStringLiteral("[exercise1_slova]\nSlovaTime= 77\n"));
    modMain::OptionsPath.clear();
    modMain::CurrentExercise = 3;
    modMain::AnimateLoad = true;
    rnd::restart();

    Main();

    QCOMPARE(modMain::OptionsPath, folder.file(QStringLiteral("options.ini")));
    QCOMPARE(modMain::HelpPath, folder.file(QStringLiteral("texts/help.txt")));
    QCOMPARE(modMain::TextsPath, folder.file(QStringLiteral("texts/texts.txt")));
    QVERIFY(modMain::HelpWorkPath.isEmpty());
    QCOMPARE(modMain::CurrentExercise, qint16(1));
    QCOMPARE(modMain::AnimateLoad, false);
    QCOMPARE(modMain::settings.SlovaTime, 77);
    QCOMPARE(modMain::settings.ChislaTime, 40);
    QVERIFY(float(rnd::next()) != 0.7055475f);
}

QTEST_MAIN(TestMain)
#include "test_main.moc"
