#pragma once

#include "platform/Form.h"
#include "platform/ImageList.h"
#include "relax/CardGame.h"
#include "relax/GameChoices.h"

#include <array>

class ClickLabel;
class QLabel;
class QMenu;
class QAction;
class QTimer;
class ZelkButton;

// The pairs game "Vivizazu": 60 cards on 6 rows of 10, the player against the computer. Loaded at
// the first game, then only hidden between games: every showing deals a new game from the choices
// the settings page handed over last. The rules live in card_game::CardGame; this window shows
// what they leave and runs the pauses between the steps on its five one-shot timers.
class frmGame : public Form {
    Q_OBJECT

public:
    frmGame();

    static QString level_name(int level);

    // The settings page's choices, which the next showing deals from.
    void set_choices(const GameChoices& choices) { choices_ = choices; }

    const card_game::CardGame& game() const { return game_; }

    void deal_cards();
    void Image1_Click(int index);
    void check_player_cards();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void check_computer_cards();
    void cmdExit_Click();
    void lblExit_Click();
    void cmdNew_Click();
    void lblnew_Click();
    void mnuStart_Click();

protected:
    void form_load() override;
    void form_activate() override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();
    void show_card(int p);
    void show_cards();
    void show_scores();
    void show_status();
    void end_game();
    void start_pending_step();
    void set_hourglass(bool on);
    // After letting pending events run: whether this game is still the one on a shown window.
    bool still_playing(quint64 game_number) const;

    // Controls, in the order of the layout.
    QWidget* Frame3 = nullptr;
    QLabel* lblinfo = nullptr;
    QWidget* Frame1 = nullptr;
    std::array<ClickLabel*, card_game::CardCount> Image1{};
    QWidget* frEnd = nullptr;
    QLabel* lbl = nullptr;
    QWidget* Line1 = nullptr;
    ClickLabel* lblnew = nullptr;
    ClickLabel* lblExit = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 1> lin1{};
    QWidget* lin = nullptr;
    ZelkButton* cmdNew = nullptr;
    ZelkButton* cmdExit = nullptr;
    QWidget* Frame2 = nullptr;
    std::array<QLabel*, 2> Label2{};
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<QLabel*, 2> Label6{};
    std::array<QLabel*, 2> Label7{};
    QMenu* mnuFile = nullptr;
    QAction* mnuStart = nullptr;
    QAction* mnuExit = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* Timer4 = nullptr;
    QTimer* Timer5 = nullptr;

    // The settings page's last choices; a deal puts a picture in for a back the page had none of.
    GameChoices choices_;
    card_game::CardGame game_;
    ImageList ImageList1;
    std::array<card_game::Look, card_game::CardCount> shown_{};
    std::array<bool, card_game::CardCount> shown_valid_{};
    // Counts the games dealt and left, so a step interrupted by leaving never touches the next one.
    quint64 game_number_ = 0;
    bool hourglass_ = false;
};
