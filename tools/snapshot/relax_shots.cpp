/*
 * Photographs the relax page and then the card game at its start, middle and end. The choices made
 * on the page are handed to the game, which is played by play_step without waiting for real time:
 * each call performs one pending timer step or one player turn. The random values are fed in from
 * a fixed seed, so the same game can be played again. The loops have step limits, so a game that
 * never reaches the wanted state cannot hang the tool.
 */
#include "tools/snapshot/ShotSupport.h"
#include "tools/snapshot/Shots.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Random.h"
#include "relax/frmGame.h"
#include "relax/frmRelax.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QTimer>

#include <random>

namespace {

QTimer* timer(const frmGame* game, const char* name)
{
    return game->findChild<QTimer*>(QString::fromLatin1(name));
}

// One step of play: the due timer's step, or else the player's two cards: every other turn a pair
// the player remembers, otherwise the two lowest face-down cards.
void play_step(frmGame* game, int& turn)
{
    // The order sets the priority: if several timers are active, only the first in this table is
    // served in a call.
    const std::array<std::pair<const char*, void (frmGame::*)()>, 5> steps{{
        {"Timer1", &frmGame::Timer1_Timer},
        {"Timer2", &frmGame::Timer2_Timer},
        {"Timer3", &frmGame::Timer3_Timer},
        {"Timer4", &frmGame::Timer4_Timer},
        {"Timer5", &frmGame::Timer5_Timer},
    }};
    for (const auto& [name, handler] : steps) {
        if (timer(game, name)->isActive()) {
            (game->*handler)();
            return;
        }
    }
    const auto& board = game->game().board();
    // The counter moves only on player turns, since timer steps return earlier. Turn 1 skips the
    // search and turn 2 looks for a pair, so the player both misses and scores.
    if (++turn % 2 == 0) {
        for (int p = 0; p < card_game::CardCount; ++p) {
            // Testing p in the loop condition ends the inner loop at once for a card that is not
            // face down.
            for (int q = p + 1; q < card_game::CardCount && game->game().look(p) == card_game::Look::Back; ++q) {
                if (board[q] == board[p] && game->game().look(q) == card_game::Look::Back) {
                    game->Image1_Click(p);
                    game->Image1_Click(q);
                    return;
                }
            }
        }
    }
    // Also reached on an even turn when no face-down pair is found. The look is read afresh for
    // each position, so a card just turned is not clicked again.
    int turned = 0;
    for (int p = 0; p < card_game::CardCount && turned < 2; ++p) {
        if (game->game().look(p) == card_game::Look::Back) {
            game->Image1_Click(p);
            ++turned;
        }
    }
}

} // namespace

void shoot_relax(const QString& out_dir)
{
    fonts::load_fonts();
    Form::set_quit_when_last_unloaded(false);
    std::mt19937 engine(7);
    QList<double> values;
    for (int i = 0; i < 100000; ++i)
        values << std::generate_canonical<double, 32>(engine);
    // Fed before the windows are created, so that they draw from these values from the beginning.
    rnd::feed(values);

    auto* page = Form::instance<frmRelax>();
    page->show_modeless();
    for (const auto& [group, index] : {std::pair{"Option1", 2}, {"Option2", 1}, {"Option3", 1}})
        page->findChild<QRadioButton*>(indexed_name(group, index))->setChecked(true);
    save_shot(page, out_dir, QStringLiteral("relax_page.png"));

    auto* game = Form::instance<frmGame>();
    game->set_choices(page->choices());
    game->show_modeless();
    save_shot(game, out_dir, QStringLiteral("relax_board_start.png"));

    int turn = 0;
    // Mid-game: a few pairs gone and the computer's two cards face up.
    const auto mid_game = [game] {
        return game->game().comp_pairs() + game->game().player_pairs() >= 6 && timer(game, "Timer5")->isActive();
    };
    // If the state is not reached in 2000 steps, the picture shows the board as it then stands.
    for (int i = 0; i < 2000 && !mid_game(); ++i)
        play_step(game, turn);
    save_shot(game, out_dir, QStringLiteral("relax_board_mid.png"));

    const QWidget* frEnd = game->findChild<QWidget*>(QStringLiteral("frEnd"));
    // Play goes on from the same board and turn counter until the end panel becomes visible.
    for (int i = 0; i < 5000 && !frEnd->isVisible(); ++i)
        play_step(game, turn);
    save_shot(game, out_dir, QStringLiteral("relax_board_end.png"));

    // The feed is removed so that later picture sets do not use its remaining values.
    rnd::clear_feed();
    game->unload();
    page->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
