#pragma once

#include "platform/Random.h"

#include <array>

// The rules of the pairs game "Vivizazu": the deal, one game's state, the turns of the player and
// of the computer opponent. No window here: the game window applies what these steps leave behind
// to its cards and labels, and starts the step timer that pending() names.
namespace card_game {

constexpr int CardCount = 60;
constexpr int PairCount = 30;
constexpr int FacesPerSet = 30;
constexpr int PairPoints = 10;
constexpr int AllPoints = PairCount * PairPoints;
constexpr int LevelCount = 5;
constexpr int DefaultLevel = 1;

// Every face of the set (1..30 for set 0, 31..60 for set 1, 61..90 for set 2) on exactly two
// positions: two independent orders of 1..30 placed on free positions drawn at random.
using Board = std::array<int, CardCount>;
Board deal_cards(int picture_set, const rnd::Source& random);

// The computer gets peek_limit + 1 hidden tries for its second card.
constexpr int peek_limit_for(int level)
{
    return 5 * level + 2;
}

// The pauses between steps; each names the step that runs when its timer fires.
enum class Step {
    None,              // nobody is waiting: the player's turn, or the game is over
    PlayerTakesPair,   // 1000 ms
    PlayerCardsBack,   // 1000 ms
    ComputerTurns,     // 1000 ms
    ComputerTakesPair, // 2000 ms
    ComputerCardsBack, // 2000 ms
};

// What the status line tells.
enum class Status {
    PlayerChooses,
    PlayerMatch,
    PlayerMiss,
    ComputerChooses,
    ComputerMatch,
    ComputerMiss,
    GameOver,
};

enum class Side { Player, Computer };

// How a finished game ended: the taker of the last pair and who has more points.
enum class Result {
    Draw,
    PlayerTookLastAndLost,
    PlayerTookLastAndWon,
    ComputerTookLastAndWon,
    ComputerTookLastAndLost,
};

enum class Look { Back, Face, Gone };

class CardGame {
public:
    CardGame();

    // A fresh game on a dealt board: every card face down, no points, the player's turn.
    void new_game(const Board& board, int level);

    // Whether a click on card p turns it: the player has fewer than two cards up, and p lies
    // face down on the board.
    bool can_turn(int p) const;
    // Turns card p for the player; the second card is judged at once. False when ignored.
    bool player_turns(int p);

    // The steps of the pauses, in the order the timers run them. Each leaves pending() set to
    // the step due next.
    void player_takes_pair();
    void player_cards_back();
    // The computer's turn in two halves, so the window can paint the first card before the
    // second is chosen. Returns the position turned.
    int computer_first_card(const rnd::Source& random);
    int computer_second_card(const rnd::Source& random);
    void computer_takes_pair();
    void computer_cards_back();

    Step pending() const { return pending_; }
    Status status() const { return status_; }
    bool is_over() const { return status_ == Status::GameOver; }
    Result result() const;

    const Board& board() const { return board_; }
    Look look(int p) const { return look_[p]; }
    int opened() const { return opened_; }
    int level() const { return level_; }
    int peek_limit() const { return peek_limit_; }
    int player_points() const { return player_points_; }
    int comp_points() const { return comp_points_; }
    int player_pairs() const { return player_pairs_; }
    int comp_pairs() const { return comp_pairs_; }
    const std::array<int, 2>& player_cards() const { return player_cards_; }
    const std::array<int, 2>& comp_cards() const { return comp_cards_; }
    // Hidden tries the computer made for its last second card.
    int last_tries() const { return last_tries_; }

private:
    // Draws positions until one lies face down on the board and is not turned in this turn.
    int draw_free_card(const rnd::Source& random) const;
    void take_pair(Side side, const std::array<int, 2>& cards);
    void turn_back(const std::array<int, 2>& cards);

    Board board_{};
    std::array<Look, CardCount> look_{};
    // A card turned face up within the current turn: it cannot be clicked or drawn.
    std::array<bool, CardCount> tag_{};
    int opened_ = 0;
    std::array<int, 2> player_pics_{};
    std::array<int, 2> comp_pics_{};
    std::array<int, 2> player_cards_{};
    std::array<int, 2> comp_cards_{};
    int player_points_ = 0;
    int comp_points_ = 0;
    int player_pairs_ = 0;
    int comp_pairs_ = 0;
    int level_ = DefaultLevel;
    int peek_limit_ = peek_limit_for(DefaultLevel);
    int last_tries_ = 0;
    bool comp_first_up_ = false;
    Side last_taker_ = Side::Player;
    Step pending_ = Step::None;
    Status status_ = Status::PlayerChooses;
};

} // namespace card_game
