/*
 * Runs a game of pairs on screen as a chain of short steps. A click or a one-shot timer changes
 * the rules object, the cards, scores and status line are redrawn from it, and start_pending_step
 * starts the timer of the step due next. Each timer handler first checks that its own step is
 * still pending, so a stray firing changes nothing. Two handlers let the event loop run halfway
 * through and go on only if the same game is still on a visible window. Showing the window deals a
 * game; hiding it stops the timers and gives the pointer back.
 */
#include "relax/frmGame.h"

#include "app/Windows.h"
#include "controls/ClickLabel.h"
#include "controls/ZelkButton.h"
#include "platform/Basic.h"
#include "platform/Colour.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Label.h"
#include "platform/Palette.h"
#include "platform/Random.h"
#include "platform/Shapes.h"
#include "platform/WindowSetup.h"
#include "relax/RelaxLook.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

using namespace house_colours;
using namespace relax_look;
using card_game::Look;
using card_game::Result;
using card_game::Status;
using card_game::Step;

namespace {

constexpr quint32 ComputerColour = 0x000000C0;
constexpr double TextPoints = 9.75;
// Cards start every 600 units and are 480 wide, which leaves a gap of 120 between neighbours in
// both directions.
constexpr int CardPitch = 600;
constexpr int CardSize = 480;
constexpr int PicturePx = 32;
// Has to cover the faces of all three sets, as the deal numbers them straight through: the last
// set ends at 90.
constexpr int FaceCount = 90;

// Every draw of the game reseeds from the clock first; the reseed keeps the sequence going.
double game_draw()
{
    rnd::reseed_from_clock();
    return rnd::next();
}

// Stands in for a card picture that is missing, so the game stays playable.
QPixmap substitute_picture(const QString& text, quint32 bgr)
{
    QPixmap picture(PicturePx, PicturePx);
    picture.fill(vb_color(bgr));
    QPainter painter(&picture);
    painter.setPen(vb_color(house_colours::TextGrey));
    // The one-pixel outline of drawRect reaches one pixel past the given width and height, so 31
    // keeps the right and bottom edges inside the 32-pixel picture.
    painter.drawRect(0, 0, PicturePx - 1, PicturePx - 1);
    painter.setFont(fonts::tahoma(8.25, true));
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    return picture;
}

// The result counts only when the status is GameOver. Every other status returns from the first
// switch, so callers may pass the result of a running game.
QString status_text(Status status, Result result)
{
    switch (status) {
    case Status::PlayerChooses:
        return QStringLiteral("Уважаемый игрок, выберите две карты");
    case Status::PlayerMatch:
        return QStringLiteral("Ваши карты совпали!!!");
    case Status::PlayerMiss:
        return QStringLiteral("Жаль, но ваши карты не совпадают...");
    case Status::ComputerChooses:
        return QStringLiteral("Подождите, компьютер выбирает две карты");
    case Status::ComputerMatch:
        return QStringLiteral("Карты компьютера совпали!!!");
    case Status::ComputerMiss:
        return QStringLiteral("Карты компьютера не совпадают...");
    case Status::GameOver:
        break;
    }
    switch (result) {
    case Result::Draw:
        return QStringLiteral("К сожалению, ничья...");
    case Result::PlayerTookLastAndLost:
        return QStringLiteral("Вы проиграли эту игру, попробуйте снова...");
    case Result::PlayerTookLastAndWon:
        return QStringLiteral("Примите позравления! Вы выиграли!");
    case Result::ComputerTookLastAndWon:
        return QStringLiteral("Компьютер выиграл игру!");
    case Result::ComputerTookLastAndLost:
        return QStringLiteral("Компьютер проиграл игру!");
    }
    return {};
}

// The game's labels are all in its bold text font.
QLabel* make_bold_label(QWidget* parent, const QString& name, const QString& text, quint32 colour, Qt::Alignment align)
{
    // Callers give only the horizontal alignment; the vertical centring is added here for all of
    // them.
    QLabel* label = make_label(parent, name, text, colour, align | Qt::AlignVCenter);
    label->setFont(fonts::tahoma(TextPoints, true));
    return label;
}

} // namespace

frmGame::frmGame()
{
    prepare_window(this, "frmGame");
    build_controls();
}

// A level outside 0..4 is clamped instead of failing: 7 gives the last name and -1 the first. It
// is static because the settings page captions its level buttons with the same names.
QString frmGame::level_name(int level)
{
    static const std::array<QString, card_game::LevelCount> LevelNames{
        QStringLiteral("Исключительно легко"), QStringLiteral("Не так уж и просто"),
        QStringLiteral("Достаточно тяжело"),   QStringLiteral("Вообще невозможно"),
        QStringLiteral("Ты в своем уме!?"),
    };
    return LevelNames.at(std::size_t(std::clamp(level, 0, card_game::LevelCount - 1)));
}

// The order of creation matters: a later child of the same parent lies over an earlier one where
// they overlap, as the board frame does with the top bar. Qt's parent ownership deletes the
// controls, so the members are plain pointers.
void frmGame::build_controls()
{
    Frame3 = new QWidget(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    place(Frame3, 0, 0, 6975, 315);
    set_back_colour(Frame3, LinkBlue);
    lblinfo = make_bold_label(Frame3, QStringLiteral("lblinfo"), QString(), White, Qt::AlignHCenter);
    place(lblinfo, -30, 0, 7005, 270);

    // The board frame is see-through: it starts under the top bar.
    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, -60, 135, 6780, 4470);
    for (int p = 0; p < card_game::CardCount; ++p) {
        Image1[p] = new ClickLabel(Frame1);
        Image1[p]->setObjectName(indexed_name("Image1", p));
        // Position p counts along the rows of ten. Card 27 is in row 2, column 7, so it lands at
        // left 600 + 600 * 7 = 4800 and top 600 + 600 * 2 = 1800.
        const int row = p / 10;
        place(Image1[p], CardPitch + CardPitch * (p % 10), CardPitch + CardPitch * row, CardSize, CardSize);
        Image1[p]->setScaledContents(true);
        // p is captured by value, so each card keeps its own position after the loop has moved on.
        connect(Image1[p], &ClickLabel::Click, this, [this, p] { Image1_Click(p); });
    }

    // A child of the board frame made after the cards, so that it covers them.
    frEnd = new QWidget(Frame1);
    frEnd->setObjectName(QStringLiteral("frEnd"));
    place(frEnd, 1950, 1260, 3255, 2280);
    set_back_colour(frEnd, White);
    lbl = new Label(QStringLiteral("Игра окончена"), frEnd);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setFont(fonts::tahoma(15.75, true));
    lbl->setAlignment(Qt::AlignCenter);
    set_text_colour(lbl, DeepBlue);
    place(lbl, 60, 225, 3135, 420);
    Line1 = new Line(frEnd, QStringLiteral("Line1"), DeepBlue, LineStyle::Dotted);
    place(Line1, 375, 855, 2520, 15);
    lblnew = new ClickLabel(frEnd);
    lblnew->setObjectName(QStringLiteral("lblnew"));
    lblnew->setText(QStringLiteral("Начать новую игру"));
    place(lblnew, 120, 1125, 3060, 240);
    lblExit = new ClickLabel(frEnd);
    lblExit->setObjectName(QStringLiteral("lblExit"));
    lblExit->setText(QStringLiteral("Закрыть это окно"));
    place(lblExit, 120, 1575, 3060, 240);
    for (ClickLabel* link : {lblnew, lblExit}) {
        link->setFont(fonts::tahoma(TextPoints, true));
        link->setAlignment(Qt::AlignCenter);
        link->setCursor(Qt::PointingHandCursor);
        set_text_colour(link, LinkBlue);
    }
    connect(lblnew, &ClickLabel::Click, this, &frmGame::lblnew_Click);
    connect(lblExit, &ClickLabel::Click, this, &frmGame::lblExit_Click);
    // A child hidden explicitly stays hidden when its parent is shown, so the panel waits for
    // end_game.
    frEnd->hide();

    Label1 = make_bold_label(this, QStringLiteral("Label1"), QString(), White, Qt::AlignHCenter);
    place(Label1, 0, 4770, 7005, 270);
    set_back_colour(Label1, LinkBlue);

    lin1[0] = new QLabel(this);
    lin1[0]->setObjectName(QStringLiteral("lin1(0)"));
    place(lin1[0], 0, 5025, 9930, 15);
    lin1[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    show_picture(lin1[0], QStringLiteral(":/pictures/main/strip.png"), PaleBlue);
    lin = new Line(this, QStringLiteral("lin"), LinkBlue, LineStyle::Solid);
    place(lin, 2100, 5025, 15, 960);

    cmdNew = make_house_button(this, QStringLiteral("Новая игра"), ButtonPoints, ButtonBottom, ButtonGradient);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    place(cmdNew, 90, 5115, 1920, 360);
    connect(cmdNew, &ZelkButton::Click, this, &frmGame::cmdNew_Click);
    cmdExit = make_house_button(this, QStringLiteral("Закрыть"), ButtonPoints, ButtonBottom, ButtonGradient);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    place(cmdExit, 90, 5550, 1920, 345);
    connect(cmdExit, &ZelkButton::Click, this, &frmGame::cmdExit_Click);

    Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(Frame2, 2145, 5085, 4860, 795);
    // Row 0 belongs to the player and row 1 to the computer, in the captions, the colours and the
    // label arrays alike.
    const std::array<int, 2> row_tops{105, 510};
    const std::array<const char*, 2> captions{"Очки игрока:", "Очки компьютера:"};
    const std::array<quint32, 2> number_colours{Green, ComputerColour};
    for (int row = 0; row < 2; ++row) {
        Label2[row] = make_bold_label(Frame2, indexed_name("Label2", row), QString::fromUtf8(captions[row]), TextGrey,
                                      Qt::AlignRight);
        place(Label2[row], -300, row_tops[row], 2310, 255);
        // A reference to the member pointer itself, so the assignment below fills Label3 in the
        // first round and Label4 in the second.
        QLabel*& points = row == 0 ? Label3 : Label4;
        points = make_bold_label(Frame2, row == 0 ? QStringLiteral("Label3") : QStringLiteral("Label4"),
                                 QStringLiteral("000"), number_colours[row], Qt::AlignRight);
        place(points, 2130, row_tops[row], 750, 255);
        Label6[row] =
            make_bold_label(Frame2, indexed_name("Label6", row), QStringLiteral("Пары:"), TextGrey, Qt::AlignRight);
        place(Label6[row], 3030, row_tops[row], 1110, 255);
        Label7[row] = make_bold_label(Frame2, indexed_name("Label7", row), QStringLiteral("00"), number_colours[row],
                                      Qt::AlignLeft);
        place(Label7[row], 4230, row_tops[row], 600, 255);
    }

    // The game's menu was never shown; it stays for its one used item.
    mnuFile = new QMenu(QStringLiteral("File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuStart = mnuFile->addAction(QStringLiteral("Start new game"));
    mnuStart->setObjectName(QStringLiteral("mnuStart"));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("Exit Game"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuStart, &QAction::triggered, this, &frmGame::mnuStart_Click);

    // One timer for each Step that waits, with the pause noted at that Step. They are single-shot,
    // so a step runs once for each start by start_pending_step.
    Timer1 = make_timer(this, "Timer1", 1000, &frmGame::Timer1_Timer, TimerKind::SingleShot);
    Timer2 = make_timer(this, "Timer2", 1000, &frmGame::Timer2_Timer, TimerKind::SingleShot);
    Timer3 = make_timer(this, "Timer3", 1000, &frmGame::Timer3_Timer, TimerKind::SingleShot);
    Timer4 = make_timer(this, "Timer4", 2000, &frmGame::Timer4_Timer, TimerKind::SingleShot);
    Timer5 = make_timer(this, "Timer5", 2000, &frmGame::Timer5_Timer, TimerKind::SingleShot);
}

// The numbers in the file names have two digits, face_01 to face_90. The order of the list
// matters, because show_card looks a picture up by its face number.
void frmGame::form_load()
{
    QStringList faces;
    for (int i = 1; i <= FaceCount; ++i)
        faces << QStringLiteral(":/pictures/cards/face_%1.png").arg(i, 2, 10, QLatin1Char('0'));
    ImageList1 = ImageList(faces);
}

void frmGame::form_activate()
{
    // A new number for each showing, so a handler still suspended in an earlier game can tell that
    // its game is gone.
    ++game_number_;
    windows::set_up_secondary(this);
    // Dealing comes before the scores, the status and the title, which all read the new state of
    // game_.
    deal_cards();
    show_scores();
    show_status();
    frEnd->hide();
    lblinfo->setText(QStringLiteral("Vivizazu (Сложность: ") + level_name(game_.level()) + QStringLiteral(")"));
}

// Starts a game from the stored choices and redraws the whole board. The back is settled first,
// because show_card paints it on every card that lies face down.
void frmGame::deal_cards()
{
    // The backs show the page's picture; without one the shipped picture of the chosen back, and
    // without that a plain card.
    QPixmap& back = choices_.back;
    // back refers to the stored choice, so a picture found here stays there for show_card. Index 0
    // stands for back_1.png.
    if (back.isNull())
        back = QPixmap(QStringLiteral(":/pictures/cards/back_%1.png").arg(choices_.back_index + 1));
    if (back.isNull())
        back = substitute_picture(QString(), LinkBlue);

    game_.new_game(card_game::deal_cards(choices_.picture_set, game_draw), choices_.level);
    // Must come before show_cards. A card that lay face down at the end of the last game has the
    // same look now and would be skipped, keeping the old back even if another was chosen.
    shown_valid_.fill(false);
    show_cards();
}

// Brings one card's label in line with the rules, and does nothing when it already shows that
// look. This lets show_cards run over all positions after each step while only the changed cards
// are repainted.
void frmGame::show_card(int p)
{
    const Look look = game_.look(p);
    // The valid flag is needed because shown_ starts out as Back everywhere: without it the first
    // deal would take the cards for painted and leave them empty.
    if (shown_valid_[p] && shown_[p] == look)
        return;
    shown_[p] = look;
    shown_valid_[p] = true;
    ClickLabel* card = Image1[p];
    if (look == Look::Gone) {
        card->hide();
        return;
    }
    if (look == Look::Face) {
        const int face = game_.board()[p];
        QPixmap picture = ImageList1.picture(face);
        // A missing face is replaced by its number, so two equal cards can still be recognised as
        // a pair.
        card->setPixmap(picture.isNull() ? substitute_picture(QString::number(face), White) : picture);
    } else {
        card->setPixmap(choices_.back);
    }
    // Needed for cards that were taken in the last game and hidden; the next deal brings them back
    // here.
    card->show();
}

void frmGame::show_cards()
{
    for (int p = 0; p < card_game::CardCount; ++p)
        show_card(p);
}

void frmGame::show_scores()
{
    // The widths fit the highest values: 30 pairs of 10 points make 300, three digits, and 30
    // pairs need two.
    Label3->setText(basic::format_zeros(game_.player_points(), 3));
    Label4->setText(basic::format_zeros(game_.comp_points(), 3));
    Label7[0]->setText(basic::format_zeros(game_.player_pairs(), 2));
    Label7[1]->setText(basic::format_zeros(game_.comp_pairs(), 2));
}

void frmGame::show_status()
{
    Label1->setText(status_text(game_.status(), game_.result()));
}

// The rules decide whether the click counts; a refused one leaves the window untouched. The second
// card has already been judged when player_turns returns, so status and pending step are ready for
// check_player_cards.
void frmGame::Image1_Click(int index)
{
    if (!game_.player_turns(index))
        return;
    show_card(index);
    if (game_.opened() == 2)
        check_player_cards();
}

void frmGame::check_player_cards()
{
    show_status();
    start_pending_step();
}

// The player's matching pair leaves the board. No further timer is started, so the player simply
// chooses again unless the game is over.
void frmGame::Timer1_Timer()
{
    Timer1->stop();
    if (game_.pending() != Step::PlayerTakesPair)
        return;
    game_.player_takes_pair();
    show_cards();
    show_scores();
    if (game_.is_over())
        end_game();
    else
        show_status();
}

// Turns the player's two cards back and hands the turn to the computer. The wait pointer set here
// stays on until Timer3_Timer has turned the computer's second card, or until the window is
// hidden.
void frmGame::Timer2_Timer()
{
    Timer2->stop();
    if (game_.pending() != Step::PlayerCardsBack)
        return;
    game_.player_cards_back();
    show_cards();
    show_scores();
    show_status();
    set_hourglass(true);
    // Both are taken before events run, since the user may close or leave the window during that
    // call.
    const quint64 game_number = game_number_;
    const QPointer<frmGame> self(this);
    // Paint the turned-back cards before the computer's pause begins.
    QCoreApplication::processEvents();
    // The pointer is tested first: still_playing reads members and must not be called on a deleted
    // window.
    if (!self || !still_playing(game_number))
        return;
    start_pending_step();
}

// Plays the computer's turn in two halves, with the event loop run between them. The second half
// changes the rules object, so it may only follow when the same game is still shown; otherwise it
// would turn a card in the next deal.
void frmGame::Timer3_Timer()
{
    Timer3->stop();
    if (game_.pending() != Step::ComputerTurns)
        return;
    const int first = game_.computer_first_card(game_draw);
    // A negative position means that there is no card to show.
    if (first >= 0)
        show_card(first);
    const quint64 game_number = game_number_;
    const QPointer<frmGame> self(this);
    // Let the first card show while the second is chosen.
    QCoreApplication::processEvents();
    if (!self || !still_playing(game_number))
        return;
    game_.computer_second_card(game_draw);
    // The position of the second card is not needed, as show_cards finds whatever has changed.
    show_cards();
    set_hourglass(false);
    check_computer_cards();
}

void frmGame::check_computer_cards()
{
    show_status();
    start_pending_step();
}

// After the computer's pair another step may be due, so unlike Timer1_Timer this ends by starting
// the pending one. A finished game returns before that.
void frmGame::Timer4_Timer()
{
    Timer4->stop();
    if (game_.pending() != Step::ComputerTakesPair)
        return;
    game_.computer_takes_pair();
    show_cards();
    show_scores();
    if (game_.is_over()) {
        end_game();
        return;
    }
    show_status();
    start_pending_step();
}

// Ends the computer's turn. No timer is started: the game now waits for a click.
void frmGame::Timer5_Timer()
{
    Timer5->stop();
    if (game_.pending() != Step::ComputerCardsBack)
        return;
    game_.computer_cards_back();
    show_cards();
    show_scores();
    show_status();
}

void frmGame::end_game()
{
    frEnd->show();
    frEnd->raise();
    show_status();
}

// Turns the rules' pending step into a running timer. It must be called after the rules have moved
// on, as it looks at nothing but pending(); with None the window just waits for the player.
void frmGame::start_pending_step()
{
    switch (game_.pending()) {
    case Step::None:
        break;
    case Step::PlayerTakesPair:
        Timer1->start();
        break;
    case Step::PlayerCardsBack:
        Timer2->start();
        break;
    case Step::ComputerTurns:
        Timer3->start();
        break;
    case Step::ComputerTakesPair:
        Timer4->start();
        break;
    case Step::ComputerCardsBack:
        Timer5->start();
        break;
    }
}

void frmGame::set_hourglass(bool on)
{
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. This test makes
    // repeated calls harmless: hideEvent may switch the pointer off without knowing whether it was
    // on.
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// Visibility alone is not enough, as the window may be hidden and shown again while events run. A
// game numbered 5 becomes 6 on hiding and 7 on the next showing, so the old handler stops.
bool frmGame::still_playing(quint64 game_number) const
{
    return isVisible() && game_number == game_number_;
}

// Hiding comes first, so hideEvent has ended the game before the main window appears.
void frmGame::cmdExit_Click()
{
    hide();
    windows::show_main();
}

void frmGame::lblExit_Click()
{
    cmdExit_Click();
}

void frmGame::cmdNew_Click()
{
    mnuStart_Click();
}

void frmGame::lblnew_Click()
{
    cmdNew_Click();
}

// Only leaves the current game. The new one is dealt when the window is shown again, with the
// choices handed over by then.
void frmGame::mnuStart_Click()
{
    hide();
}

void frmGame::hideEvent(QHideEvent* event)
{
    // Spontaneous hide events come from the window system, for example on minimising; the game
    // goes on through those.
    if (!event->spontaneous()) {
        // A left game leaves nothing behind: no step of it may run on the hidden window or on the
        // next deal, and the pointer is the user's again.
        for (QTimer* timer : {Timer1, Timer2, Timer3, Timer4, Timer5})
            timer->stop();
        set_hourglass(false);
        ++game_number_;
    }
    Form::hideEvent(event);
}

void frmGame::closeEvent(QCloseEvent* event)
{
    // The game window lives until the program ends; its close box leaves the game like "Новая игра".
    event->ignore();
    mnuStart_Click();
}
