#pragma once

#include "platform/Form.h"
#include "relax/GameChoices.h"

#include <array>

class ClickLabel;
class EtchedFrame;
class QLabel;
class QRadioButton;
class ZelkButton;

// The way into the card game: the player picks a picture set, a card back and a difficulty, and
// starts a game. The page keeps no game state; "Начать игру" hands the game window the choices
// as they stand at that moment and shows it over the page.
class frmRelax : public Form {
    Q_OBJECT

public:
    frmRelax();

    // The selected picture set, difficulty and back, with the page's picture of that back.
    GameChoices choices() const;

protected:
    void form_load() override;

private:
    void build_controls();
    void Image1_Click(int index);
    void Image2_Click(int index);
    void Option3_Click(int index);
    void cmdOk_Click();
    void cmdExit_Click();

    // Controls, in the order of the layout.
    QLabel* imgLogo = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* lblCaption2 = nullptr;
    std::array<QLabel*, 2> lin1{};
    QLabel* lbl = nullptr;
    std::array<QWidget*, 3> Frame1{};
    std::array<EtchedFrame*, 3> frame_lines_{};
    std::array<QRadioButton*, 3> Option1{};
    std::array<ClickLabel*, 3> Image2{};
    std::array<QRadioButton*, 5> Option3{};
    std::array<QRadioButton*, 5> Option2{};
    std::array<ClickLabel*, 5> Image1{};
    ZelkButton* cmdOk = nullptr;
    ZelkButton* cmdExit = nullptr;
};
