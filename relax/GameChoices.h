#pragma once

#include "relax/CardGame.h"

#include <QPixmap>

// What the player chose on the settings page, handed to the game window before each showing.
struct GameChoices {
    int picture_set = 0; // 0..2
    int level = card_game::DefaultLevel;
    qint16 back_index = 0; // 0..4
    // The page's picture of that back; null when the page has none to show.
    QPixmap back;
};
