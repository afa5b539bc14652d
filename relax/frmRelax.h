#pragma once

#include "platform/Form.h"

#include <array>

class ClickLabel;
class QGroupBox;
class QLabel;
class QRadioButton;
class ZelkButton;

// The way into the card game: the player picks a picture set, a card back and a difficulty, and
// starts a game. The page keeps no game state; the game window reads the choices straight from
// its option buttons and back pictures each time it is shown, so the page stays loaded meanwhile.
class frmRelax : public Form {
    Q_OBJECT

public:
    frmRelax();

    // Controls, in the order of the layout. The option groups and back pictures are what the game
    // window reads.
    QLabel* imgLogo = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* lblCaption2 = nullptr;
    std::array<QLabel*, 2> lin1{};
    QLabel* lbl = nullptr;
    std::array<QGroupBox*, 3> Frame1{};
    std::array<QRadioButton*, 3> Option1{};
    std::array<ClickLabel*, 3> Image2{};
    std::array<QRadioButton*, 5> Option3{};
    std::array<QRadioButton*, 5> Option2{};
    std::array<ClickLabel*, 5> Image1{};
    ZelkButton* cmdOk = nullptr;
    ZelkButton* cmdExit = nullptr;

    void Image1_Click(int index);
    void Image2_Click(int index);
    void Option3_Click(int index);
    void cmdOk_Click();
    void cmdExit_Click();

protected:
    void form_load() override;

private:
    void build_controls();
};
