/*
 * Runs a game of pairs between the player and the computer as a state machine that the caller
 * moves on step by step. A board from deal_cards goes to new_game; two calls of player_turns then
 * set pending_ to the step that must follow, and the computer's two cards do the same for its
 * side. A step called while pending_ names another does nothing. A match gives the same side
 * another go, a miss passes the turn. opened_ stays at 2 from the player's second card until the
 * player may choose again, which locks the cards meanwhile.
 */
#include "relax/CardGame.h"

#include <algorithm>
#include <cmath>

namespace card_game {

namespace {

// Marks a position not yet dealt; the faces dealt are 1 to 30 until the offset is added, so none
// can be taken for it.
constexpr int FreePosition = 255;

// Fills deck[first..first+29] with 1..30 in random order, drawing again until a value is new.
void shuffle_numbers(std::array<int, CardCount>& deck, int first, const rnd::Source& random)
{
    // Repeats are looked for only from first up to i, so each call fills its own 30 places with
    // all 30 numbers, and two calls give every face twice. The source must in time yield each
    // number, or the loop does not end.
    for (int i = first; i < first + FacesPerSet; ++i) {
        int value = 0;
        do
            value = int(rnd::pick(random(), FacesPerSet)) + 1;
        while (std::find(deck.begin() + first, deck.begin() + i, value) != deck.begin() + i);
        deck[i] = value;
    }
}

} // namespace

Board deal_cards(int picture_set, const rnd::Source& random)
{
    std::array<int, CardCount> deck{};
    shuffle_numbers(deck, 0, random);
    shuffle_numbers(deck, FacesPerSet, random);

    Board board;
    board.fill(FreePosition);
    for (int i = 0; i < CardCount; ++i) {
        int s = 0;
        do
            s = int(rnd::pick(random(), CardCount));
        while (board[s] != FreePosition);
        board[s] = deck[i];
    }

    // Set 0 keeps faces 1 to 30, set 1 gives 31 to 60 and set 2 gives 61 to 90; a number outside 0
    // to 2 takes the nearest set. Both cards of a pair get the same offset and still match.
    const int offset = FacesPerSet * std::clamp(picture_set, 0, 2);
    for (int& face : board)
        face += offset;
    return board;
}

CardGame::CardGame()
{
    look_.fill(Look::Back);
}

void CardGame::new_game(const Board& board, int level)
{
    board_ = board;
    look_.fill(Look::Back);
    tag_.fill(false);
    opened_ = 0;
    player_pics_ = {};
    comp_pics_ = {};
    player_cards_ = {};
    comp_cards_ = {};
    player_points_ = comp_points_ = 0;
    player_pairs_ = comp_pairs_ = 0;
    level_ = std::clamp(level, 0, LevelCount - 1);
    peek_limit_ = peek_limit_for(level_);
    last_tries_ = 0;
    comp_first_up_ = false;
    last_taker_ = Side::Player;
    pending_ = Step::None;
    status_ = Status::PlayerChooses;
}

bool CardGame::can_turn(int p) const
{
    // The range test comes first because p indexes the arrays after it.
    return p >= 0 && p < CardCount && opened_ < 2 && look_[p] == Look::Back && !tag_[p];
}

bool CardGame::player_turns(int p)
{
    if (!can_turn(p))
        return false;
    look_[p] = Look::Face;
    player_pics_[opened_] = board_[p];
    player_cards_[opened_] = p;
    tag_[p] = true;
    // The first card ends here with opened_ at 1 and no step pending; only the second is compared.
    if (++opened_ < 2)
        return true;

    // Both cards stay face up through the pause; opened stays 2 so no card can be clicked.
    tag_[player_cards_[0]] = tag_[player_cards_[1]] = false;
    if (player_pics_[0] == player_pics_[1]) {
        status_ = Status::PlayerMatch;
        pending_ = Step::PlayerTakesPair;
    } else {
        status_ = Status::PlayerMiss;
        pending_ = Step::PlayerCardsBack;
    }
    return true;
}

void CardGame::take_pair(Side side, const std::array<int, 2>& cards)
{
    look_[cards[0]] = look_[cards[1]] = Look::Gone;
    if (side == Side::Player) {
        player_points_ += PairPoints;
        ++player_pairs_;
    } else {
        comp_points_ += PairPoints;
        ++comp_pairs_;
    }
    last_taker_ = side;
    pending_ = Step::None;
    // The end is known from the points of both sides together. The callers test is_over() right
    // after this call and return, or they would overwrite GameOver with the next turn's status.
    if (player_points_ + comp_points_ == AllPoints)
        status_ = Status::GameOver;
}

void CardGame::turn_back(const std::array<int, 2>& cards)
{
    look_[cards[0]] = look_[cards[1]] = Look::Back;
}

void CardGame::player_takes_pair()
{
    if (pending_ != Step::PlayerTakesPair)
        return;
    take_pair(Side::Player, player_cards_);
    if (is_over())
        return;
    status_ = Status::PlayerChooses;
    // Unlocks the cards for the player's next go.
    opened_ = 0;
}

void CardGame::player_cards_back()
{
    if (pending_ != Step::PlayerCardsBack)
        return;
    turn_back(player_cards_);
    status_ = Status::ComputerChooses;
    // opened_ is left at 2 here, so can_turn refuses every card during the computer's turn.
    pending_ = Step::ComputerTurns;
}

int CardGame::draw_free_card(const rnd::Source& random) const
{
    const auto free = [this](int p) { return look_[p] == Look::Back && !tag_[p]; };
    bool any = false;
    // The scan makes sure that a free card exists; without one the drawing loop below would never
    // end.
    for (int p = 0; p < CardCount && !any; ++p)
        any = free(p);
    if (!any)
        return -1;
    int p = 0;
    do
        p = int(rnd::pick(random(), CardCount));
    while (!free(p));
    return p;
}

int CardGame::computer_first_card(const rnd::Source& random)
{
    if (pending_ != Step::ComputerTurns || comp_first_up_)
        return -1;
    const int x = draw_free_card(random);
    if (x < 0)
        return -1;
    tag_[x] = true;
    // Face up, the card is no longer free, so the second draw cannot return it and match it with
    // itself.
    look_[x] = Look::Face;
    comp_first_up_ = true;
    comp_cards_[0] = x;
    comp_pics_[0] = board_[x];
    return x;
}

int CardGame::computer_second_card(const rnd::Source& random)
{
    if (pending_ != Step::ComputerTurns || !comp_first_up_)
        return -1;
    const int x = comp_cards_[0];

    // The computer remembers nothing: it peeks at random face-down cards without showing them
    // and keeps the first that matches, or else the last one it looked at.
    int y = -1;
    last_tries_ = 0;
    // The limit counts the peeks after the first: with 3, attempt runs from 0 to 3 and up to four
    // cards are looked at. A peeked card stays free, so it may be drawn again and uses up another
    // try.
    for (int attempt = 0; attempt <= peek_limit_; ++attempt) {
        const int candidate = draw_free_card(random);
        if (candidate < 0)
            break;
        ++last_tries_;
        y = candidate;
        comp_cards_[1] = y;
        comp_pics_[1] = board_[y];
        if (comp_pics_[1] == comp_pics_[0])
            break;
    }
    tag_[x] = false;
    comp_first_up_ = false;
    if (y < 0) {
        // Only a board without a second card gets here; give the turn back rather than stall.
        look_[x] = Look::Back;
        opened_ = 0;
        status_ = Status::PlayerChooses;
        pending_ = Step::None;
        return -1;
    }
    // Only the card finally kept is turned up.
    look_[y] = Look::Face;
    if (comp_pics_[0] == comp_pics_[1]) {
        status_ = Status::ComputerMatch;
        pending_ = Step::ComputerTakesPair;
    } else {
        status_ = Status::ComputerMiss;
        pending_ = Step::ComputerCardsBack;
    }
    return y;
}

void CardGame::computer_takes_pair()
{
    if (pending_ != Step::ComputerTakesPair)
        return;
    take_pair(Side::Computer, comp_cards_);
    if (is_over())
        return;
    status_ = Status::ComputerChooses;
    // The computer goes on with computer_first_card, which is open again because comp_first_up_
    // was cleared with the second card.
    pending_ = Step::ComputerTurns;
}

void CardGame::computer_cards_back()
{
    if (pending_ != Step::ComputerCardsBack)
        return;
    turn_back(comp_cards_);
    // The player's turn starts from no open cards; this ends the lock held since the player's own
    // miss.
    opened_ = 0;
    status_ = Status::PlayerChooses;
    pending_ = Step::None;
}

Result CardGame::result() const
{
    // A draw does not depend on who took the last pair. Otherwise the last taker and the leader
    // are judged apart, since the side that takes the last pair may still be behind on points.
    if (player_points_ == comp_points_)
        return Result::Draw;
    const bool player_ahead = player_points_ > comp_points_;
    if (last_taker_ == Side::Player)
        return player_ahead ? Result::PlayerTookLastAndWon : Result::PlayerTookLastAndLost;
    return player_ahead ? Result::ComputerTookLastAndLost : Result::ComputerTookLastAndWon;
}

} // namespace card_game
