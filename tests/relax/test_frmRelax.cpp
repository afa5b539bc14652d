#include "app/Windows.h"
#include "controls/ClickLabel.h"
#include "controls/ZelkButton.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "relax/frmGame.h"
#include "relax/frmRelax.h"
#include "tests/relax/FindControl.h"
#include "tests/support/TestProgram.h"
#include "tests/support/TextInk.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

const QColor Highlight = vb_color(0x00BD8E5A);
const QColor Plain = vb_color(0x007C522C);
const QColor EtchDark(0x80, 0x80, 0x80);
const QColor EtchLight(0xFF, 0xFF, 0xFF);

// The caption's ink: the frame captions are drawn in a dark blue, which the greys and white of
// the page never are.
bool caption_ink(QColor colour)
{
    return colour.blue() - colour.red() > 24;
}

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
    void frames_are_etched_with_the_caption_on_the_top_line_data();
    void frames_are_etched_with_the_caption_on_the_top_line();
    void labels_show_their_text_whole();

private:
    frmRelax* open_page();

    std::unique_ptr<TestProgram> program;
    Form* main = nullptr;
};

void TestFrmRelax::initTestCase()
{
    fonts::load_fonts();
}

void TestFrmRelax::init()
{
    program = std::make_unique<TestProgram>();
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
    TestProgram::unload_all();
    TestProgram::check_message_boxes();
    program.reset();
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

        click(control<ZelkButton>(page, QStringLiteral("cmdExit")));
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
            click(button);
        else
            QTest::mouseClick(game->findChild<ClickLabel*>(leave_by), Qt::LeftButton);
    });
    click(control<ZelkButton>(page, QStringLiteral("cmdOk")));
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

void TestFrmRelax::frames_are_etched_with_the_caption_on_the_top_line_data()
{
    // The frame's place in the page's pixels, its outer edges included.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::newRow("Картинки") << 10 << 150 << 219 << 295;
    QTest::newRow("Сложность") << 231 << 150 << 453 << 295;
    QTest::newRow("Рубашка") << 180 << 308 << 453 << 386;
}

// Each frame is an etched line all round its place (dark grey, a white line beside it towards the
// lower right) on the page's own background, and its caption stands on the top line, which stops
// either side of it.
void TestFrmRelax::frames_are_etched_with_the_caption_on_the_top_line()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    frmRelax* page = open_page();
    const QImage shot = page->grab().toImage();
    const QColor background = page->palette().color(QPalette::Window);
    const auto at = [&shot](int x, int y) { return shot.pixelColor(x, y); };

    // The top line: the first dark row of the left edge.
    int line = top;
    while (line < bottom && at(left, line) != EtchDark)
        ++line;
    QVERIFY2(line < top + 12, "no top line near the top of the frame");
    QCOMPARE(at(left - 1, line + 4), background);
    for (int y = line + 2; y < bottom - 1; ++y) {
        QCOMPARE(at(left, y), EtchDark);
        QCOMPARE(at(left + 1, y), EtchLight);
        QCOMPARE(at(right - 1, y), EtchDark);
        QCOMPARE(at(right, y), EtchLight);
        QVERIFY(at(right - 2, y) != EtchDark);
    }
    for (int x = left + 2; x < right - 1; ++x) {
        QCOMPARE(at(x, bottom - 1), EtchDark);
        QCOMPARE(at(x, bottom), EtchLight);
        QVERIFY(at(x, bottom - 2) != EtchDark);
    }
    QCOMPARE(at(right - 3, line), EtchDark);
    QCOMPARE(at(right - 3, line + 1), EtchLight);
    // Inside the frame lies the page's background, not a panel of another shade.
    QCOMPARE(at(left + 4, line + 4), background);

    // The caption's ink within the top rows of the frame.
    QRect ink;
    for (int y = top; y < top + 16; ++y) {
        for (int x = left + 2; x < right - 2; ++x) {
            if (caption_ink(at(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(!ink.isEmpty(), "no caption on the frame");
    QVERIFY2(ink.top() < line && ink.bottom() > line + 1, "the caption does not stand on the top line");
    QVERIFY(ink.left() > left + 4);
    for (int x = ink.left() - 1; x <= ink.right() + 1; ++x)
        QVERIFY2(at(x, line) != EtchDark, "the top line runs through the caption");
    QCOMPARE(at(ink.left() - 4, line), EtchDark);
    QCOMPARE(at(ink.right() + 4, line), EtchDark);
}

// Every label of the page shows its text whole from top to bottom.
void TestFrmRelax::labels_show_their_text_whole()
{
    const QStringList cutting = labels_cutting_their_text(open_page());
    QVERIFY2(cutting.isEmpty(), qPrintable(cutting.join(QLatin1String("; "))));
}

QTEST_MAIN(TestFrmRelax)
#include "test_frmRelax.moc"
