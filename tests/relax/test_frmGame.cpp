/*
 * Drives the card game window through its turns and checks what it shows. A card click or a timer
 * handler moves the game on one step; the handlers are mostly called directly, so no test waits
 * out a pause. Values fed to rnd decide which cards the computer draws. Before each test or data
 * row, init builds a main window, the settings page and the game; start_game must then show the
 * game before any helper plays a move, and cleanup clears the feed and unloads the forms.
 */
#include "app/Windows.h"
#include "controls/ClickLabel.h"
#include "controls/ZelkButton.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "relax/frmGame.h"
#include "relax/frmRelax.h"
#include "tests/relax/FindControl.h"
#include "tests/support/TestProgram.h"
#include "tests/support/TextInk.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <random>

using card_game::CardCount;
using card_game::Look;

namespace {

ClickLabel* card(const QWidget* game, int p)
{
    return control<ClickLabel>(game, indexed_name("Image1", p));
}

// Each timer stands for one step that is due: 1 takes the player's pair, 2 turns the player's miss
// back, 3 lets the computer choose, 4 takes the computer's pair, 5 turns the computer's miss back.
QTimer* step_timer(const QWidget* game, int n)
{
    return control<QTimer>(game, QStringLiteral("Timer%1").arg(n));
}

QString text(const QWidget* window, const QString& name)
{
    return control<QLabel>(window, name)->text();
}

// In Qt a child counts as visible only while its window is, so this is also false for a hidden
// game.
bool end_panel_shown(const QWidget* game)
{
    return control(game, QStringLiteral("frEnd"))->isVisible();
}

// The value that makes the next draw land on position p.
double at(int p)
{
    // Aims at the middle of the position's share of 0 to 1, away from rounding at the borders.
    // With 60 cards, position 7 gives 7.5 / 60 = 0.125, and 0.125 * 60 = 7.5 has the whole part 7.
    return (p + 0.5) / CardCount;
}

// Compares faces on the board alone and does not ask whether either card is still in play. The
// result is -1 if no other card has the face.
int partner(const frmGame* game, int p)
{
    const auto& board = game->game().board();
    for (int q = 0; q < CardCount; ++q) {
        if (q != p && board[q] == board[p])
            return q;
    }
    return -1;
}

bool on_board(const frmGame* game, int p)
{
    return game->game().look(p) != Look::Gone;
}

// Takes the lowest position, so the same deal always gives the same card. The result is -1 once
// the board is empty, so the helpers that click the card need at least one pair left.
int first_on_board(const frmGame* game)
{
    for (int p = 0; p < CardCount; ++p) {
        if (on_board(game, p))
            return p;
    }
    return -1;
}

// A card on the board whose face differs from card p's.
int other_face(const frmGame* game, int p)
{
    // Finds nothing and returns -1 when only card p's own pair is left, so a miss can be played
    // only while two faces remain.
    for (int q = 0; q < CardCount; ++q) {
        if (q != p && on_board(game, q) && game->game().board()[q] != game->game().board()[p])
            return q;
    }
    return -1;
}

// Converted to QImage because its comparison goes by the pixels, which lets a test tell a face
// from the back.
QImage shown(const frmGame* game, int p)
{
    return card(game, p)->pixmap().toImage();
}

QList<QTimer*> step_timers(const frmGame* game)
{
    QList<QTimer*> timers;
    for (int n = 1; n <= 5; ++n)
        timers << step_timer(game, n);
    return timers;
}

// A non-null result means that exactly one step is due.
QTimer* running_timer(const frmGame* game)
{
    QTimer* running = nullptr;
    for (QTimer* timer : step_timers(game)) {
        if (timer->isActive()) {
            if (running)
                return nullptr; // never more than one
            running = timer;
        }
    }
    return running;
}

// What the status line says at the end, by the taker of the last pair and the points.
QString expected_wording(bool player_took_last, int player_points, int comp_points)
{
    // Equal points come first because a draw reads the same whoever took the last pair. Below this
    // line the points differ, so "not fewer" means "more".
    if (player_points == comp_points)
        return QStringLiteral("К сожалению, ничья...");
    if (player_took_last)
        return player_points < comp_points ? QStringLiteral("Вы проиграли эту игру, попробуйте снова...")
                                           : QStringLiteral("Примите позравления! Вы выиграли!");
    return player_points < comp_points ? QStringLiteral("Компьютер выиграл игру!")
                                       : QStringLiteral("Компьютер проиграл игру!");
}

// The points at which a game waits for a timer, in the order of Timer1 to Timer5: PlayerPairShown
// waits for Timer1, ComputerMissShown for Timer5.
enum class Moment { PlayerPairShown, PlayerMissShown, ComputerToTurn, ComputerPairShown, ComputerMissShown };

} // namespace

// Qt Test runs the private slots as tests, calls init and cleanup around every data row, and takes
// the rows from the slot with the same name plus _data. The helpers are kept out of the slots
// section so that they are not run as tests. By default a QVERIFY that fails inside a helper marks
// the test failed but returns from that helper only.
class TestFrmGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showing_deals_a_fresh_game();
    void ignored_clicks_data();
    void ignored_clicks();
    void first_pair_scores_data();
    void first_pair_scores();
    void computer_turn_data();
    void computer_turn();
    void whole_game_to_its_end();
    void end_wording_data();
    void end_wording();
    void leaving_stops_every_step_data();
    void leaving_stops_every_step();
    void leaving_inside_a_step_data();
    void leaving_inside_a_step();
    void close_asks_for_the_main_window();
    void bold_text_stays_inside_its_labels_data();
    void bold_text_stays_inside_its_labels();
    void labels_show_their_text_whole_data();
    void labels_show_their_text_whole();

private:
    // The level is the index in the page's Option3 group, 0 to 4; 1 is also the page's own
    // default.
    void start_game(int level = 1);
    void play(int level, bool to_the_end);
    void player_takes(int p);
    void player_misses();
    void computer_takes();
    void computer_misses();
    // Expects a game just started, with the player to move and no card turned.
    void reach(Moment moment);
    void click_card(int p) { QTest::mouseClick(card(game, p), Qt::LeftButton); }

    // Made first in init and reset last in cleanup, so it outlives the forms. The three pointers
    // below are set anew for every test and data row.
    std::unique_ptr<TestProgram> program;
    Form* main = nullptr;
    frmRelax* page = nullptr;
    frmGame* game = nullptr;
};

void TestFrmGame::initTestCase()
{
    // Runs once, ahead of the first init, so the fonts are there before any window lays out its
    // text.
    fonts::load_fonts();
}

void TestFrmGame::init()
{
    program = std::make_unique<TestProgram>();
    main = new Form;
    main->load();
    main->setWindowIcon(QIcon(QPixmap(16, 16)));
    // The main window is registered before the page and the game are made, and cleared in cleanup
    // before the forms are unloaded.
    windows::set_main({main, nullptr});
    page = Form::instance<frmRelax>();
    page->show_modeless();
    game = Form::instance<frmGame>();
}

void TestFrmGame::cleanup()
{
    // Tests often feed more values than are drawn; without this the rest would steer the next
    // test's draws.
    rnd::clear_feed();
    windows::clear_main();
    TestProgram::unload_all();
    // The override cursor belongs to the whole application and not to a window, so it is checked
    // after the forms are unloaded.
    QVERIFY2(QGuiApplication::overrideCursor() == nullptr, "the hourglass outlived the game");
    TestProgram::check_message_boxes();
    program.reset();
}

// Shows the game as "Начать игру" would, without its modal loop, at the given difficulty.
void TestFrmGame::start_game(int level)
{
    option(page, "Option3", level)->setChecked(true);
    // The order matters: the option is set before the page's choices are read, and the game has
    // the choices before it is shown, because showing it deals the cards.
    game->set_choices(page->choices());
    game->show_modeless();
    QVERIFY(game->isVisible());
}

// A game started at the difficulty, and played by the player to its end where asked.
void TestFrmGame::play(int level, bool to_the_end)
{
    start_game(level);
    // Taking a pair leaves the turn with the player, so the whole board is cleared without a
    // computer step. With to_the_end false the loop body never runs.
    for (int pair = 0; to_the_end && pair < CardCount / 2; ++pair)
        player_takes(first_on_board(game));
}

// The player turns card p and its partner, and the pair is taken after the pause.
void TestFrmGame::player_takes(int p)
{
    click_card(p);
    click_card(partner(game, p));
    // The active timer proves the two cards were accepted as a pair; the handler is then called at
    // once instead of waiting for the timeout.
    QVERIFY(step_timer(game, 1)->isActive());
    game->Timer1_Timer();
}

// The player turns two different faces, and after the pause the computer is to play.
void TestFrmGame::player_misses()
{
    // Needs two different faces on the board. Both cards turn back afterwards, so they stay
    // available to the next step.
    const int p = first_on_board(game);
    click_card(p);
    click_card(other_face(game, p));
    QVERIFY(step_timer(game, 2)->isActive());
    game->Timer2_Timer();
    QVERIFY(step_timer(game, 3)->isActive());
}

// The computer's draws fall on a pair, which it takes after the pause.
void TestFrmGame::computer_takes()
{
    QVERIFY(step_timer(game, 3)->isActive());
    const int x = first_on_board(game);
    // The first draw chooses card x and the second its partner, so the computer finds the pair on
    // its first try. It keeps the turn, so this helper can be called several times in a row.
    rnd::feed({at(x), at(partner(game, x))});
    game->Timer3_Timer();
    QVERIFY(step_timer(game, 4)->isActive());
    game->Timer4_Timer();
}

// The computer's draws all miss, and after the pause the player is to play.
void TestFrmGame::computer_misses()
{
    QVERIFY(step_timer(game, 3)->isActive());
    const int x = first_on_board(game);
    const int y = other_face(game, x);
    QList<double> values{at(x)};
    // The computer tries one card more than its limit, hence the <=. A limit of 22 needs 23
    // misses, which with the first card makes 24 values.
    for (int i = 0; i <= game->game().peek_limit(); ++i)
        values << at(y);
    rnd::feed(values);
    game->Timer3_Timer();
    QVERIFY(step_timer(game, 5)->isActive());
    game->Timer5_Timer();
    // No card counts as turned any more, so the player's next click opens a first card.
    QCOMPARE(game->game().opened(), 0);
}

void TestFrmGame::reach(Moment moment)
{
    const int p = first_on_board(game);
    switch (moment) {
    case Moment::PlayerPairShown:
        click_card(p);
        click_card(partner(game, p));
        break;
    case Moment::PlayerMissShown:
        click_card(p);
        click_card(other_face(game, p));
        break;
    case Moment::ComputerToTurn:
        player_misses();
        break;
    case Moment::ComputerPairShown:
        player_misses();
        // Card p was picked before the player's miss and is still on the board, since a miss
        // removes nothing.
        rnd::feed({at(p), at(partner(game, p))});
        game->Timer3_Timer();
        break;
    case Moment::ComputerMissShown:
        player_misses();
        // Thirty misses are more than the 23 tries expected at the highest difficulty. The surplus
        // stays in the feed until it is replaced or cleared.
        rnd::feed(QList<double>{at(p)} + QList<double>(30, at(other_face(game, p))));
        game->Timer3_Timer();
        break;
    }
    QVERIFY(running_timer(game));
}

// Every showing starts a new game from the page's choices: all cards face down, no points.
void TestFrmGame::showing_deals_a_fresh_game()
{
    option(page, "Option1", 1)->setChecked(true);
    option(page, "Option2", 2)->setChecked(true);
    start_game(4);
    QCOMPARE(text(game, "lblinfo"), QStringLiteral("Vivizazu (Сложность: Ты в своем уме!?)"));
    QCOMPARE(game->game().peek_limit(), 22);
    // Each picture set has its own 30 faces: set 1 uses 31 to 60, and set 0, chosen for the second
    // game below, uses 1 to 30.
    for (int face : game->game().board())
        QVERIFY(face >= 31 && face <= 60);
    const QImage back = shown(game, 0);
    const QPixmap chosen_back = control<ClickLabel>(page, QStringLiteral("Image1(2)"))->pixmap();
    // The comparison is made only when the page has a picture for this back.
    if (!chosen_back.isNull())
        QCOMPARE(back, chosen_back.toImage());

    // Play into the game, leave it, change the choices, and come back.
    player_takes(first_on_board(game));
    // Leaves the computer's step due, so the window is left in mid-turn with points already
    // scored.
    player_misses();
    game->cmdNew_Click();
    QVERIFY(!game->isVisible());
    // Only the picture set and the difficulty change. The back stays the one chosen at the start,
    // which is why the second deal can be compared with the image kept from the first.
    option(page, "Option1", 0)->setChecked(true);
    start_game(1);

    QCOMPARE(text(game, "lblinfo"), QStringLiteral("Vivizazu (Сложность: Не так уж и просто)"));
    QCOMPARE(text(game, "Label3"), QStringLiteral("000"));
    QCOMPARE(text(game, "Label4"), QStringLiteral("000"));
    QCOMPARE(text(game, "Label7(0)"), QStringLiteral("00"));
    QCOMPARE(text(game, "Label7(1)"), QStringLiteral("00"));
    QCOMPARE(text(game, "Label1"), QStringLiteral("Уважаемый игрок, выберите две карты"));
    QVERIFY(!end_panel_shown(game));
    QCOMPARE(running_timer(game), nullptr);
    for (int p = 0; p < CardCount; ++p) {
        QVERIFY(card(game, p)->isVisible());
        QCOMPARE(shown(game, p), back);
        QVERIFY(game->game().board()[p] >= 1 && game->game().board()[p] <= 30);
    }
}

// Clicks that cannot turn a card change nothing: the game and every card stay as they were.
void TestFrmGame::ignored_clicks_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("the player's first card again") << "first card";
    QTest::newRow("a card during the player's pause") << "pause";
    QTest::newRow("a card during the computer's turn") << "computer";
    QTest::newRow("a card shown by the computer") << "computer card";
    QTest::newRow("a card after the end") << "end";
}

void TestFrmGame::ignored_clicks()
{
    QFETCH(QString, situation);
    start_game();
    // Stays -1 where any face-down card will do; one is then looked up after the situation has
    // been reached, because only then is it known which cards are face down.
    int target = -1;
    if (situation == "first card") {
        target = first_on_board(game);
        click_card(target);
    } else if (situation == "pause") {
        reach(Moment::PlayerMissShown);
    } else if (situation == "computer") {
        reach(Moment::ComputerToTurn);
    } else if (situation == "computer card") {
        reach(Moment::ComputerMissShown);
        // The second of the computer's two cards, which lies face up until Timer5 turns it back.
        target = game->game().comp_cards()[1];
    } else {
        for (int i = 0; i < card_game::PairCount; ++i)
            player_takes(first_on_board(game));
        QVERIFY(end_panel_shown(game));
        // The cards are gone; their handler is reached directly.
        target = 0;
    }
    if (target < 0) {
        for (int p = 0; p < CardCount && target < 0; ++p) {
            if (game->game().look(p) == Look::Back)
                target = p;
        }
    }

    const int opened = game->game().opened();
    std::array<QImage, CardCount> before;
    for (int p = 0; p < CardCount; ++p)
        before[p] = shown(game, p);
    // May be null, as after the player's first card. The same value is expected after the click,
    // so the click may neither start a step nor cancel one.
    QTimer* timer = running_timer(game);
    if (card(game, target)->isVisible())
        click_card(target);
    else
        game->Image1_Click(target);
    QCOMPARE(game->game().opened(), opened);
    QCOMPARE(running_timer(game), timer);
    for (int p = 0; p < CardCount; ++p)
        QCOMPARE(shown(game, p), before[p]);
}

// After its first pair the taker shows 10 points as "010" and one pair as "01".
void TestFrmGame::first_pair_scores_data()
{
    QTest::addColumn<bool>("by_player");
    QTest::newRow("the player") << true;
    QTest::newRow("the computer") << false;
}

void TestFrmGame::first_pair_scores()
{
    QFETCH(bool, by_player);
    start_game();
    if (by_player) {
        const int p = first_on_board(game);
        click_card(p);
        click_card(partner(game, p));
        QCOMPARE(text(game, "Label1"), QStringLiteral("Ваши карты совпали!!!"));
        QCOMPARE(step_timer(game, 1)->interval(), 1000);
        game->Timer1_Timer();
        QCOMPARE(text(game, "Label3"), QStringLiteral("010"));
        QCOMPARE(text(game, "Label7(0)"), QStringLiteral("01"));
        QCOMPARE(text(game, "Label1"), QStringLiteral("Уважаемый игрок, выберите две карты"));
        // No timer runs after the player's pair: the player keeps the turn and the game waits for
        // a click.
        QCOMPARE(running_timer(game), nullptr);
        QCOMPARE(game->game().opened(), 0);
    } else {
        player_misses();
        const int x = first_on_board(game);
        rnd::feed({at(x), at(partner(game, x))});
        game->Timer3_Timer();
        QCOMPARE(text(game, "Label1"), QStringLiteral("Карты компьютера совпали!!!"));
        QCOMPARE(step_timer(game, 4)->interval(), 2000);
        game->Timer4_Timer();
        QCOMPARE(text(game, "Label4"), QStringLiteral("010"));
        QCOMPARE(text(game, "Label7(1)"), QStringLiteral("01"));
        QCOMPARE(text(game, "Label1"), QStringLiteral("Подождите, компьютер выбирает две карты"));
        // The computer also keeps the turn after a pair, so its choosing step is due again.
        QVERIFY(step_timer(game, 3)->isActive());
    }
}

// The computer's turn: the hourglass while it chooses, its limit of hidden tries, and only its
// two cards face up afterwards, then the player's turn after the pause.
void TestFrmGame::computer_turn_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("tries");
    QTest::newRow("level 0 tries 3 cards") << 0 << 3;
    // The limit at level 4 is 22, and the try that reaches it still counts, which makes 23.
    QTest::newRow("level 4 tries 23 cards") << 4 << 23;
}

void TestFrmGame::computer_turn()
{
    QFETCH(int, level);
    QFETCH(int, tries);
    start_game(level);
    const QImage back = shown(game, 0);
    const int p = first_on_board(game);
    const int q = other_face(game, p);
    click_card(p);
    click_card(q);
    QCOMPARE(text(game, "Label1"), QStringLiteral("Жаль, но ваши карты не совпадают..."));
    QVERIFY(shown(game, p) != back);
    game->Timer2_Timer();
    QCOMPARE(shown(game, p), back);
    QCOMPARE(shown(game, q), back);
    QCOMPARE(text(game, "Label1"), QStringLiteral("Подождите, компьютер выбирает две карты"));
    // The hourglass appears as soon as the player's cards are turned back, before the computer's
    // own step has run.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QVERIFY(step_timer(game, 3)->isActive());

    // First card x; then tries over several cards, none of them x's partner.
    const int x = p;
    QList<int> tried;
    // Collects the five lowest positions that hold neither x nor its partner, so none of the tries
    // can end the turn early with a pair.
    for (int r = 0; r < CardCount && tried.size() < 5; ++r) {
        if (r != x && game->game().board()[r] != game->game().board()[x])
            tried << r;
    }
    QList<double> values{at(x)};
    for (int i = 0; i < 40; ++i)
        values << at(tried[i % tried.size()]);
    rnd::feed(values);
    game->Timer3_Timer();
    // One draw for the first card plus the tries: 4 at level 0 and 24 at level 4. The 41 values
    // fed leave room to notice a computer that tries too often.
    QCOMPARE(rnd::drawn_since_feed(), 1 + tries);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(text(game, "Label1"), QStringLiteral("Карты компьютера не совпадают..."));
    const int y = game->game().comp_cards()[1];
    // The last card tried is the one that stays as the second card. With five cards in rotation, 3
    // tries end on index 2, and 23 tries end on 22 % 5, also 2.
    QCOMPARE(y, tried[(tries - 1) % tried.size()]);
    for (int r = 0; r < CardCount; ++r) {
        // The cards tried in between must not show their faces; only the first and the last one
        // may.
        if (r == x || r == y)
            QVERIFY(shown(game, r) != back);
        else
            QCOMPARE(shown(game, r), back);
    }
    QVERIFY(step_timer(game, 5)->isActive());
    game->Timer5_Timer();
    QCOMPARE(shown(game, x), back);
    QCOMPARE(shown(game, y), back);
    QCOMPARE(text(game, "Label1"), QStringLiteral("Уважаемый игрок, выберите две карты"));
    QCOMPARE(running_timer(game), nullptr);
    click_card(first_on_board(game));
    QCOMPARE(game->game().opened(), 1);
}

// A whole game with a fixed sequence of draws: every step in turn, to 300 points and 30 pairs.
void TestFrmGame::whole_game_to_its_end()
{
    // The C++ standard fixes this engine's sequence for a given seed, so the numbers do not come
    // from chance at run time.
    std::mt19937 engine(2024);
    QList<double> values;
    for (int i = 0; i < 200000; ++i)
        values << std::generate_canonical<double, 32>(engine);
    // Fed before the game is shown, so that any draws made while dealing come from the same
    // sequence.
    rnd::feed(values);
    start_game(2);

    bool player_took_last = false;
    int steps = 0;
    while (!end_panel_shown(game)) {
        // Bounds the loop, so a game that stops making progress fails instead of running for ever.
        QVERIFY(++steps < 5000);
        QTimer* timer = running_timer(game);
        // With no step due it is the player's turn.
        if (!timer) {
            // A forgetful player: the two lowest face-down cards.
            int turned = 0;
            for (int p = 0; p < CardCount && turned < 2; ++p) {
                if (game->game().look(p) == Look::Back) {
                    click_card(p);
                    ++turned;
                }
            }
            QCOMPARE(turned, 2);
            continue;
        }
        // Overwritten at every timer step, so after the loop it tells whether the last step was
        // Timer1, the one that takes the player's pair. The player's clicks go through the
        // continue above and leave it alone.
        player_took_last = timer == step_timer(game, 1);
        if (timer == step_timer(game, 1))
            game->Timer1_Timer();
        else if (timer == step_timer(game, 2))
            game->Timer2_Timer();
        else if (timer == step_timer(game, 3))
            game->Timer3_Timer();
        else if (timer == step_timer(game, 4))
            game->Timer4_Timer();
        else
            game->Timer5_Timer();
    }
    // Shows that the fed values did not run out during the game.
    QVERIFY(rnd::drawn_since_feed() < values.size());

    const int player_points = text(game, "Label3").toInt();
    const int comp_points = text(game, "Label4").toInt();
    // All 30 pairs at 10 points each make 300, however they are shared out.
    QCOMPARE(player_points + comp_points, 300);
    QCOMPARE(text(game, "Label7(0)").toInt() + text(game, "Label7(1)").toInt(), 30);
    QCOMPARE(text(game, "Label1"), expected_wording(player_took_last, player_points, comp_points));
    QCOMPARE(running_timer(game), nullptr);
    // isHidden asks for the card's own hidden state, which does not depend on whether the window
    // is visible.
    for (int p = 0; p < CardCount; ++p)
        QVERIFY(card(game, p)->isHidden());
}

// The result's wording depends on the taker of the last pair and on who has more points.
void TestFrmGame::end_wording_data()
{
    // Pairs taken in turns, the player first; each turn but the last ends with a miss.
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QString>("wording");
    // The leading 0 makes the player miss at once, so the computer takes 15 pairs first and the
    // player the last 15: 150 points each.
    QTest::newRow("draw, the player takes the last pair") << QList<int>{0, 15, 15} << "К сожалению, ничья...";
    QTest::newRow("draw, the computer takes the last pair") << QList<int>{15, 15} << "К сожалению, ничья...";
    // The computer's 20 pairs give 200 points against the player's 100, though the player clears
    // the board.
    QTest::newRow("the player takes the last pair behind")
        << QList<int>{0, 20, 10} << "Вы проиграли эту игру, попробуйте снова...";
    QTest::newRow("the player takes the last pair ahead")
        << QList<int>{0, 5, 25} << "Примите позравления! Вы выиграли!";
    QTest::newRow("the computer takes the last pair ahead") << QList<int>{5, 25} << "Компьютер выиграл игру!";
    // The player's 20 pairs give 200 points; the computer takes the last 10 and ends with 100.
    QTest::newRow("the computer takes the last pair behind") << QList<int>{20, 10} << "Компьютер проиграл игру!";
}

void TestFrmGame::end_wording()
{
    QFETCH(QList<int>, turns);
    QFETCH(QString, wording);
    start_game();
    for (int t = 0; t < turns.size(); ++t) {
        const bool player = t % 2 == 0;
        const bool last = t == turns.size() - 1;
        for (int i = 0; i < turns[t]; ++i) {
            if (player)
                player_takes(first_on_board(game));
            else
                computer_takes();
        }
        // A taken pair does not pass the turn, so a miss has to. After the last turn the board is
        // empty and no miss could be played.
        if (!last) {
            if (player)
                player_misses();
            else
                computer_misses();
        }
    }
    QVERIFY(end_panel_shown(game));
    QCOMPARE(text(game, "Label1"), wording);
    QCOMPARE(running_timer(game), nullptr);
}

// Leaving a game while a step is due stops it: nothing of the old game acts on the next deal.
void TestFrmGame::leaving_stops_every_step_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("control");
    QTest::newRow("player's pair, Новая игра") << Moment::PlayerPairShown << "cmdNew";
    QTest::newRow("player's miss, Закрыть") << Moment::PlayerMissShown << "cmdExit";
    QTest::newRow("computer to turn, Новая игра") << Moment::ComputerToTurn << "cmdNew";
    QTest::newRow("computer to turn, Закрыть") << Moment::ComputerToTurn << "cmdExit";
    QTest::newRow("computer's pair, Новая игра") << Moment::ComputerPairShown << "cmdNew";
    QTest::newRow("computer's miss, Закрыть") << Moment::ComputerMissShown << "cmdExit";
}

void TestFrmGame::leaving_stops_every_step()
{
    QFETCH(Moment, moment);
    QFETCH(QString, control);
    start_game();
    reach(moment);
    // The fetched variable control hides the helper function of that name in this test, so the
    // button is looked up with findChild.
    click(game->findChild<ZelkButton*>(control));
    QVERIFY(!game->isVisible());
    QCOMPARE(running_timer(game), nullptr);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // Shown again without new choices, so the second deal uses those given by start_game.
    game->show_modeless();
    const QImage back = shown(game, 0);
    // Late timeouts of the old game find nothing to do.
    game->Timer1_Timer();
    game->Timer2_Timer();
    game->Timer3_Timer();
    game->Timer4_Timer();
    game->Timer5_Timer();
    QCOMPARE(running_timer(game), nullptr);
    QCOMPARE(text(game, "Label1"), QStringLiteral("Уважаемый игрок, выберите две карты"));
    QCOMPARE(text(game, "Label3"), QStringLiteral("000"));
    QCOMPARE(text(game, "Label4"), QStringLiteral("000"));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    for (int p = 0; p < CardCount; ++p) {
        QVERIFY(card(game, p)->isVisible());
        QCOMPARE(shown(game, p), back);
    }
    // The new game still answers the player after the late timeouts: one click turns one card.
    click_card(first_on_board(game));
    QCOMPARE(game->game().opened(), 1);
}

// A leaving click handled while a step lets events run ends that step there.
void TestFrmGame::leaving_inside_a_step_data()
{
    QTest::addColumn<bool>("computer_choosing");
    QTest::newRow("cards turning back after the player's miss") << false;
    QTest::newRow("between the computer's two cards") << true;
}

void TestFrmGame::leaving_inside_a_step()
{
    QFETCH(bool, computer_choosing);
    start_game();
    const int p = first_on_board(game);
    click_card(p);
    click_card(other_face(game, p));
    if (computer_choosing) {
        game->Timer2_Timer();
        // The draws hold a pair, so a step that carried on after the leaving click would have one
        // to show.
        rnd::feed({at(p), at(partner(game, p))});
    }
    // A zero timer fires only when events are processed, which first happens inside the handler
    // called below. The click therefore arrives in the middle of that step.
    QTimer::singleShot(0, game, [this] { QTest::mouseClick(control<ClickLabel>(game, "lblnew"), Qt::LeftButton); });
    if (computer_choosing)
        game->Timer3_Timer();
    else
        game->Timer2_Timer();
    QVERIFY(!game->isVisible());
    QCOMPARE(running_timer(game), nullptr);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    if (computer_choosing)
        QCOMPARE(game->game().comp_points(), 0);
}

// "Закрыть" hides the game and brings the main window forward; the settings page stays open.
void TestFrmGame::close_asks_for_the_main_window()
{
    // Hidden first, so that finding it visible later can only come from leaving the game.
    main->hide();
    start_game();
    reach(Moment::PlayerPairShown);
    game->lblExit_Click();
    QVERIFY(!game->isVisible());
    QVERIFY(main->isVisible());
    QVERIFY(page->is_loaded());
    QVERIFY(page->isVisible());
    // The game is hidden but stays loaded, so the same window can be shown again.
    QVERIFY(game->is_loaded());
    QCOMPARE(running_timer(game), nullptr);
}

void TestFrmGame::bold_text_stays_inside_its_labels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("to_the_end");
    for (int level = 0; level < 5; ++level)
        QTest::addRow("difficulty %d", level) << level << false;
    // The end panel has text of its own, so one finished game is measured as well as the five
    // difficulty captions.
    QTest::newRow("end of the game") << 1 << true;
}

// The bold bars, scores, captions and the end panel fit their places at every difficulty.
void TestFrmGame::bold_text_stays_inside_its_labels()
{
    QFETCH(int, level);
    QFETCH(bool, to_the_end);
    play(level, to_the_end);
    // Makes sure the game is in the state the row asks for before its labels are measured.
    QCOMPARE(end_panel_shown(game), to_the_end);
    const QStringList outside = bold_text_outside_its_label(game);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));
}

void TestFrmGame::labels_show_their_text_whole_data()
{
    // Uses the same rows, so both label tests look at the same screens.
    bold_text_stays_inside_its_labels_data();
}

// Every label of the game shows its text whole from top to bottom, the end panel's too.
void TestFrmGame::labels_show_their_text_whole()
{
    QFETCH(int, level);
    QFETCH(bool, to_the_end);
    play(level, to_the_end);
    QCOMPARE(end_panel_shown(game), to_the_end);
    const QStringList cutting = labels_cutting_their_text(game);
    QVERIFY2(cutting.isEmpty(), qPrintable(cutting.join(QLatin1String("; "))));
}

// Supplies main with an application object and runs the class. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFrmGame)
#include "test_frmGame.moc"
