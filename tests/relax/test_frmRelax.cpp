#include "app/Windows.h"
#include "controls/ClickLabel.h"
#include "controls/ZelkButton.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "relax/frmGame.h"
#include "relax/frmRelax.h"
#include "tests/relax/ClickButton.h"
#include "tests/relax/FindControl.h"
#include "tests/support/ProgramFolder.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

const QColor Highlight = vb_color(0x00BD8E5A);
const QColor Plain = vb_color(0x007C522C);

ClickLabel* picture(const QWidget* page, const char* group, int index)
{
    return control<ClickLabel>(page, indexed_name(group, index));
}

// The index of the one selected button of a group: -1 for none, -2 for more than one.
int checked(const QWidget* page, const char* group, int count)
{
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (option(page, group, i)->isChecked()) {
            if (index >= 0)
                return -2;
            index = i;
        }
    }
    return index;
}

int highlighted(const frmRelax* page)
{
    int index = -1;
    for (int i = 0; i < 5; ++i) {
        const QColor colour = option(page, "Option3", i)->palette().color(QPalette::WindowText);
        if (colour == Highlight) {
            if (index >= 0)
                return -2;
            index = i;
        } else if (colour != Plain) {
            return -3;
        }
    }
    return index;
}

} // namespace

class TestFrmRelax : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opens_with_the_defaults_each_time();
    void pictures_select_their_option();
    void highlight_follows_the_difficulty();
    void start_shows_the_game_over_the_page_data();
    void start_shows_the_game_over_the_page();

private:
    frmRelax* open_page();

    std::unique_ptr<ProgramFolder> folder;
    Form* main = nullptr;
};

void TestFrmRelax::initTestCase()
{
    fonts::load_fonts();
    Form::set_quit_when_last_unloaded(false);
    message_box_hook::install();
}

void TestFrmRelax::init()
{
    folder = std::make_unique<ProgramFolder>();
    main = new Form;
    main->load();
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    main->setWindowIcon(QIcon(icon));
    main->show_modeless();
    windows::set_main({main, nullptr});
}

void TestFrmRelax::cleanup()
{
    windows::clear_main();
    for (Form* form : Form::loaded_forms())
        form->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(message_box_hook::unexpected(), 0);
    QCOMPARE(message_box_hook::pending_answers(), 0);
    message_box_hook::reset();
    folder.reset();
}

frmRelax* TestFrmRelax::open_page()
{
    auto* page = Form::instance<frmRelax>();
    page->show_modeless();
    return page;
}

// A page opened after "Закрыть" starts from the defaults again, not from the last choices.
void TestFrmRelax::opens_with_the_defaults_each_time()
{
    frmRelax* page = open_page();
    QCOMPARE(page->windowIcon().pixmap(16).toImage(), main->windowIcon().pixmap(16).toImage());
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(checked(page, "Option1", 3), 0);
        QCOMPARE(checked(page, "Option2", 5), 0);
        QCOMPARE(checked(page, "Option3", 5), 1);
        QCOMPARE(highlighted(page), 1);
        QTest::mouseClick(option(page, "Option1", 2), Qt::LeftButton);
        QTest::mouseClick(option(page, "Option2", 4), Qt::LeftButton);
        QTest::mouseClick(option(page, "Option3", 3), Qt::LeftButton);
        QCOMPARE(checked(page, "Option3", 5), 3);

        click_button(control<ZelkButton>(page, QStringLiteral("cmdExit")));
        QVERIFY(!page->is_loaded());
        QVERIFY(main->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Form::loaded_instance<frmRelax>(), nullptr);
        page = open_page();
    }
}

// A back picture selects the option button above it, a preview its picture set.
void TestFrmRelax::pictures_select_their_option()
{
    frmRelax* page = open_page();
    for (int i : {3, 0, 4, 1, 2}) {
        QTest::mouseClick(picture(page, "Image1", i), Qt::LeftButton);
        QCOMPARE(checked(page, "Option2", 5), i);
    }
    for (int i : {2, 0, 1}) {
        QTest::mouseClick(picture(page, "Image2", i), Qt::LeftButton);
        QCOMPARE(checked(page, "Option1", 3), i);
    }
    QCOMPARE(checked(page, "Option3", 5), 1);
}

// Exactly one difficulty caption carries the highlight, the selected one.
void TestFrmRelax::highlight_follows_the_difficulty()
{
    frmRelax* page = open_page();
    for (int i : {4, 0, 2, 2, 3, 1}) {
        QTest::mouseClick(option(page, "Option3", i), Qt::LeftButton);
        QCOMPARE(checked(page, "Option3", 5), i);
        QCOMPARE(highlighted(page), i);
    }
}

// "Начать игру" shows the game modally over the page with the page's choices (picture set,
// difficulty and back picture); the game's leaving controls end that showing and leave the page
// open with its choices.
void TestFrmRelax::start_shows_the_game_over_the_page_data()
{
    QTest::addColumn<QString>("leave_by");
    QTest::addColumn<bool>("main_asked");
    QTest::newRow("Новая игра") << "cmdNew" << false;
    QTest::newRow("Начать новую игру") << "lblnew" << false;
    QTest::newRow("Закрыть") << "cmdExit" << true;
    QTest::newRow("Закрыть это окно") << "lblExit" << true;
    QTest::newRow("the close box") << "close" << false;
}

void TestFrmRelax::start_shows_the_game_over_the_page()
{
    QFETCH(QString, leave_by);
    QFETCH(bool, main_asked);
    frmRelax* page = open_page();
    QTest::mouseClick(picture(page, "Image2", 2), Qt::LeftButton);
    QTest::mouseClick(option(page, "Option3", 0), Qt::LeftButton);
    QTest::mouseClick(picture(page, "Image1", 3), Qt::LeftButton);
    const QImage back = picture(page, "Image1", 3)->pixmap().toImage();
    main->hide();

    bool seen = false;
    QTimer::singleShot(0, page, [&] {
        auto* game = Form::loaded_instance<frmGame>();
        QVERIFY(game);
        seen = game->isVisible() && game->is_shown_modal() && page->isVisible();
        QCOMPARE(control<QLabel>(game, QStringLiteral("lblinfo"))->text(),
                 QStringLiteral("Vivizazu (Сложность: Исключительно легко)"));
        QVERIFY(game->game().board()[0] > 60);
        QCOMPARE(control<ClickLabel>(game, QStringLiteral("Image1(0)"))->pixmap().toImage(), back);
        if (leave_by == "close")
            QVERIFY(!game->close());
        else if (auto* button = game->findChild<ZelkButton*>(leave_by))
            click_button(button);
        else
            QTest::mouseClick(game->findChild<ClickLabel*>(leave_by), Qt::LeftButton);
    });
    click_button(control<ZelkButton>(page, QStringLiteral("cmdOk")));
    QVERIFY(seen);

    auto* game = Form::loaded_instance<frmGame>();
    QVERIFY(game && game->is_loaded());
    QVERIFY(!game->isVisible());
    QVERIFY(page->is_loaded());
    QVERIFY(page->isVisible());
    QCOMPARE(main->isVisible(), main_asked);
    QCOMPARE(checked(page, "Option1", 3), 2);
    QCOMPARE(checked(page, "Option3", 5), 0);
    QCOMPARE(checked(page, "Option2", 5), 3);
}

QTEST_MAIN(TestFrmRelax)
#include "test_frmRelax.moc"
