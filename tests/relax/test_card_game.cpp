#include "relax/CardGame.h"

#include <QTest>

#include <algorithm>
#include <random>

using namespace card_game;

namespace {

// A fixed generator standing in for the program's clock-reseeded one.
rnd::Source seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::generate_canonical<double, 32>(*engine); };
}

// Gives the values in order, as the program's generator does once fed.
rnd::Source fed(const QList<double>& values)
{
    return [values, next = std::make_shared<int>(0)] { return values.at((*next)++); };
}

// Counts the values drawn through it.
struct Counting {
    rnd::Source inner;
    std::shared_ptr<int> count = std::make_shared<int>(0);
    rnd::Source source() const
    {
        return [inner = inner, count = count] {
            ++*count;
            return inner();
        };
    }
};

// The value that draws position p of n.
double at(int p, int n = CardCount)
{
    return (p + 0.5) / n;
}

Board ordered_board()
{
    // Faces 1..30 twice: position p and p + 30 hold a pair.
    Board board;
    for (int p = 0; p < CardCount; ++p)
        board[p] = p % PairCount + 1;
    return board;
}

// Brings a new game on the given board to the computer's turn: the player turns two cards
// that differ and they are turned back.
void hand_turn_to_computer(CardGame& game, int first, int second)
{
    QVERIFY(game.player_turns(first));
    QVERIFY(game.player_turns(second));
    QCOMPARE(game.pending(), Step::PlayerCardsBack);
    game.player_cards_back();
    QCOMPARE(game.pending(), Step::ComputerTurns);
}

} // namespace

class TestCardGame : public QObject {
    Q_OBJECT

private slots:
    void deal_holds_every_face_of_the_set_twice_data();
    void deal_holds_every_face_of_the_set_twice();
    void player_turns_only_face_down_cards();
    void computer_tries_at_most_its_limit_data();
    void computer_tries_at_most_its_limit();
    void computer_keeps_the_first_matching_try();
    void computer_takes_the_last_pair();
    void tries_leave_no_card_face_up();
    void whole_game_ends_with_all_pairs_taken_data();
    void whole_game_ends_with_all_pairs_taken();
    void steps_out_of_turn_change_nothing();
};

// Each deal puts both cards of every face of the chosen set on the board, and nothing else.
void TestCardGame::deal_holds_every_face_of_the_set_twice_data()
{
    QTest::addColumn<int>("picture_set");
    QTest::addColumn<int>("first_face");
    QTest::newRow("cartoon heroes 1..30") << 0 << 1;
    QTest::newRow("physics and chemistry 31..60") << 1 << 31;
    QTest::newRow("technology and discoveries 61..90") << 2 << 61;
}

void TestCardGame::deal_holds_every_face_of_the_set_twice()
{
    QFETCH(int, picture_set);
    QFETCH(int, first_face);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const Board board = deal_cards(picture_set, seeded(seed));
        std::array<int, FacesPerSet> count{};
        for (int face : board) {
            QVERIFY2(face >= first_face && face < first_face + FacesPerSet, qPrintable(QString::number(face)));
            ++count[std::size_t(face - first_face)];
        }
        QVERIFY(std::all_of(count.begin(), count.end(), [](int n) { return n == 2; }));
    }
    QVERIFY(deal_cards(picture_set, seeded(1)) != deal_cards(picture_set, seeded(2)));
}

// A turn needs two different face-down cards, and a third card waits for the next turn.
void TestCardGame::player_turns_only_face_down_cards()
{
    CardGame game;
    game.new_game(ordered_board(), 1);
    QVERIFY(game.player_turns(3));
    QVERIFY(!game.player_turns(3));
    QCOMPARE(game.opened(), 1);
    QVERIFY(game.player_turns(33));
    QCOMPARE(game.status(), Status::PlayerMatch);
    QVERIFY(!game.player_turns(4));
    QCOMPARE(game.opened(), 2);
    game.player_takes_pair();
    QCOMPARE(game.look(3), Look::Gone);
    QVERIFY(!game.player_turns(33));
    QCOMPARE(game.player_points(), 10);
    QCOMPARE(game.player_pairs(), 1);
    QCOMPARE(game.pending(), Step::None);
    QCOMPARE(game.status(), Status::PlayerChooses);
}

// The computer peeks at its limit of hidden cards and no more when none of them matches.
void TestCardGame::computer_tries_at_most_its_limit_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("tries");
    QTest::newRow("level 0 tries 3") << 0 << 3;
    QTest::newRow("level 1 tries 8") << 1 << 8;
    QTest::newRow("level 4 tries 23") << 4 << 23;
}

void TestCardGame::computer_tries_at_most_its_limit()
{
    QFETCH(int, level);
    QFETCH(int, tries);
    CardGame game;
    game.new_game(ordered_board(), level);
    hand_turn_to_computer(game, 0, 1);

    // First card 5; every try lands on card 10, which never matches it.
    QList<double> values{at(5)};
    for (int i = 0; i < 40; ++i)
        values << at(10);
    Counting counting{fed(values)};
    QCOMPARE(game.computer_first_card(counting.source()), 5);
    QCOMPARE(game.computer_second_card(counting.source()), 10);
    QCOMPARE(game.last_tries(), tries);
    QCOMPARE(*counting.count, 1 + tries);
    QCOMPARE(game.pending(), Step::ComputerCardsBack);
    QCOMPARE(game.status(), Status::ComputerMiss);
}

// A try that finds the partner ends the search there.
void TestCardGame::computer_keeps_the_first_matching_try()
{
    CardGame game;
    game.new_game(ordered_board(), 4);
    hand_turn_to_computer(game, 0, 1);
    const QList<double> values{at(5), at(10), at(11), at(35), at(12)};
    Counting counting{fed(values)};
    game.computer_first_card(counting.source());
    QCOMPARE(game.computer_second_card(counting.source()), 35);
    QCOMPARE(game.last_tries(), 3);
    QCOMPARE(*counting.count, 4);
    QCOMPARE(game.pending(), Step::ComputerTakesPair);
    game.computer_takes_pair();
    QCOMPARE(game.comp_points(), 10);
    QCOMPARE(game.comp_pairs(), 1);
    QCOMPARE(game.pending(), Step::ComputerTurns);
}

// With two cards left the computer's first card is one of them and every try hits the other.
void TestCardGame::computer_takes_the_last_pair()
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        CardGame game;
        game.new_game(ordered_board(), 0);
        // The player takes 28 pairs and misses with faces 29 and 30 (positions 28, 29, 58, 59).
        for (int p = 0; p < PairCount - 2; ++p) {
            QVERIFY(game.player_turns(p));
            QVERIFY(game.player_turns(p + PairCount));
            game.player_takes_pair();
        }
        hand_turn_to_computer(game, 28, 29);
        const rnd::Source script = fed({at(28), at(58)});
        game.computer_first_card(script);
        game.computer_second_card(script);
        game.computer_takes_pair();
        QCOMPARE(game.pending(), Step::ComputerTurns);

        const rnd::Source random = seeded(seed);
        const int x = game.computer_first_card(random);
        QVERIFY(x == 29 || x == 59);
        QCOMPARE(game.computer_second_card(random), x == 29 ? 59 : 29);
        QCOMPARE(game.last_tries(), 1);
        game.computer_takes_pair();
        QVERIFY(game.is_over());
        QCOMPARE(game.comp_pairs(), 2);
        QCOMPARE(game.result(), Result::ComputerTookLastAndLost);
    }
}

// The computer's hidden tries never stay face up: after its turn only its two cards are.
void TestCardGame::tries_leave_no_card_face_up()
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        CardGame game;
        game.new_game(ordered_board(), 4);
        hand_turn_to_computer(game, 0, 1);
        const rnd::Source random = seeded(seed);
        const int x = game.computer_first_card(random);
        const int y = game.computer_second_card(random);
        QVERIFY(x != y);
        for (int p = 0; p < CardCount; ++p)
            QCOMPARE(game.look(p), (p == x || p == y) ? Look::Face : Look::Back);
    }
}

// A game played to its end takes all 30 pairs for 300 points, whatever the level.
void TestCardGame::whole_game_ends_with_all_pairs_taken_data()
{
    QTest::addColumn<int>("level");
    for (int level = 0; level < LevelCount; ++level)
        QTest::newRow(qPrintable(QStringLiteral("level %1").arg(level))) << level;
}

void TestCardGame::whole_game_ends_with_all_pairs_taken()
{
    QFETCH(int, level);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const rnd::Source random = seeded(seed * 100 + unsigned(level));
        CardGame game;
        game.new_game(deal_cards(0, random), level);
        int steps = 0;
        while (!game.is_over()) {
            QVERIFY(++steps < 10000);
            switch (game.pending()) {
            case Step::None: {
                // A forgetful player: the two lowest face-down cards.
                int turned = 0;
                for (int p = 0; p < CardCount && turned < 2; ++p)
                    turned += game.player_turns(p) ? 1 : 0;
                QCOMPARE(turned, 2);
                break;
            }
            case Step::PlayerTakesPair:
                game.player_takes_pair();
                break;
            case Step::PlayerCardsBack:
                game.player_cards_back();
                break;
            case Step::ComputerTurns:
                QVERIFY(game.computer_first_card(random) >= 0);
                QVERIFY(game.computer_second_card(random) >= 0);
                QVERIFY(game.last_tries() <= game.peek_limit() + 1);
                break;
            case Step::ComputerTakesPair:
                game.computer_takes_pair();
                break;
            case Step::ComputerCardsBack:
                game.computer_cards_back();
                break;
            }
        }
        QCOMPARE(game.player_points() + game.comp_points(), AllPoints);
        QCOMPARE(game.player_pairs() + game.comp_pairs(), PairCount);
        QCOMPARE(game.pending(), Step::None);
        QCOMPARE(game.opened(), 2);
        for (int p = 0; p < CardCount; ++p)
            QCOMPARE(game.look(p), Look::Gone);
    }
}

// A step whose time has not come (an old timer firing late) leaves the game as it is.
void TestCardGame::steps_out_of_turn_change_nothing()
{
    CardGame game;
    game.new_game(ordered_board(), 1);
    const rnd::Source random = seeded(7);
    game.player_takes_pair();
    game.player_cards_back();
    game.computer_takes_pair();
    game.computer_cards_back();
    QCOMPARE(game.computer_first_card(random), -1);
    QCOMPARE(game.computer_second_card(random), -1);
    QCOMPARE(game.pending(), Step::None);
    QCOMPARE(game.status(), Status::PlayerChooses);
    QCOMPARE(game.opened(), 0);
    QCOMPARE(game.player_points() + game.comp_points(), 0);
    for (int p = 0; p < CardCount; ++p)
        QCOMPARE(game.look(p), Look::Back);
}

QTEST_APPLESS_MAIN(TestCardGame)
#include "test_card_game.moc"
