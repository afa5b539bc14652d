/*
 * Lays out the settings page of the pairs game and starts games from it. The card pictures, the
 * backs and the levels are three groups of radio buttons; a click on a preview picture only checks
 * the button beside it, so the buttons alone hold the choice. Starting a game collects the checked
 * buttons into a GameChoices, hands it to the game window and shows that window modally. The
 * hand-over has to come first, because the game is dealt on showing. The page stays open behind
 * the game and comes to the front again afterwards.
 */
#include "relax/frmRelax.h"

#include "app/Windows.h"
#include "controls/ClickLabel.h"
#include "controls/ZelkButton.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Label.h"
#include "platform/Palette.h"
#include "platform/Shapes.h"
#include "relax/RelaxLook.h"
#include "relax/frmGame.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>

using namespace house_colours;
using namespace relax_look;

namespace {

constexpr double OptionPoints = 9.75;
constexpr double TextPoints = 8.25;

} // namespace

frmRelax::frmRelax()
{
    prepare_window(this, "frmRelax");
    build_controls();
}

void frmRelax::build_controls()
{
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    place(imgLogo, 105, 165, 555, 570);
    imgLogo->setAlignment(Qt::AlignCenter);
    // With a white fallback on the white window, a missing logo just leaves an empty place.
    show_picture(imgLogo, QStringLiteral(":/pictures/relax/logo.png"), White);

    lblCaption = new Label(QStringLiteral("Я устал..."), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    place(lblCaption, 825, 120, 2580, 390);
    lblCaption->setFont(fonts::tahoma(14.25, true));
    set_text_colour(lblCaption, CaptionBlue);

    lblCaption2 = new Label(QStringLiteral("Здесь вы сможете развлечься. Не все же время работать!?"), this);
    lblCaption2->setObjectName(QStringLiteral("lblCaption2"));
    place(lblCaption2, 810, 540, 5865, 315);
    lblCaption2->setFont(fonts::tahoma(TextPoints, false));
    set_text_colour(lblCaption2, TextGrey);

    const std::array<int, 2> line_tops{930, 2145};
    for (int i = 0; i < 2; ++i) {
        lin1[i] = new QLabel(this);
        lin1[i]->setObjectName(indexed_name("lin1", i));
        place(lin1[i], 0, line_tops[i], 9930, 15);
        lin1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        show_picture(lin1[i], QStringLiteral(":/pictures/main/strip.png"), PaleBlue);
    }

    lbl = new Label(QStringLiteral("Память можно развивать многими способами. И один из них, наверно, самый "
                                   "приятный это - игровой способ. Кто сказал, что детей надо учить играючи, а "
                                   "взрослые итак поймут!? Вашему вниманию предлагается любопытная вариация "
                                   "игры-меморины. Чтобы начать игру нажмите кнопку \"начать игру\" или нажмите "
                                   "кнопку \"Закрыть\", чтобы вернуться назад: к упражнениям."),
                    this);
    lbl->setObjectName(QStringLiteral("lbl"));
    place(lbl, 120, 1035, 6600, 990);
    lbl->setFont(fonts::tahoma(TextPoints, false));
    lbl->setWordWrap(true);
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_text_colour(lbl, TextGrey);

    // The index fixes the meaning of a frame: 0 holds the picture sets, 1 the backs and 2 the
    // levels. The places below do not follow that order, as frame 2 stands beside frame 0 and
    // frame 1 under frame 2.
    const std::array<const char*, 3> frame_captions{"Картинки", "Рубашка", "Сложность"};
    for (int i = 0; i < 3; ++i) {
        Frame1[i] = new QWidget(this);
        Frame1[i]->setObjectName(indexed_name("Frame1", i));
        Frame1[i]->setFont(fonts::tahoma(OptionPoints, true));
        set_text_colour(Frame1[i], DeepBlue);
        // Made first, so it lies under the frame's controls.
        frame_lines_[i] =
            new EtchedFrame(Frame1[i], indexed_name("Frame1_lines", i), QString::fromUtf8(frame_captions[i]));
    }
    place(Frame1[0], 150, 2250, 3150, 2190);
    place(Frame1[2], 3465, 2250, 3345, 2190);
    place(Frame1[1], 2700, 4620, 4110, 1185);
    // Has to follow the placing above, since the lines take their size from the frame's final
    // rectangle.
    for (int i = 0; i < 3; ++i)
        frame_lines_[i]->setGeometry(Frame1[i]->rect());

    // Option buttons of one frame share a parent, which makes them one exclusive group.
    const auto make_option = [](QWidget* frame, const QString& caption, const QString& name) {
        auto* option = new QRadioButton(caption, frame);
        option->setObjectName(name);
        option->setFont(fonts::tahoma(OptionPoints, false));
        set_text_colour(option, DeepBlue);
        // The Tab key can reach the button, but a mouse click does not move the focus to it.
        option->setFocusPolicy(Qt::TabFocus);
        return option;
    };

    const std::array<const char*, 3> set_names{"Герои мультиков", "Физика и химия", "Техника и открытия"};
    const std::array<int, 3> set_tops{405, 1080, 1755};
    const std::array<int, 3> preview_tops{300, 960, 1635};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = make_option(Frame1[0], QString::fromUtf8(set_names[i]), indexed_name("Option1", i));
        place(Option1[i], 165, set_tops[i], 2280, 255);
        Image2[i] = new ClickLabel(Frame1[0]);
        Image2[i]->setObjectName(indexed_name("Image2", i));
        place(Image2[i], 2505, preview_tops[i], 480, 480);
        Image2[i]->setScaledContents(true);
        // File names count from 1 and sets from 0, so set 0 shows set_1.png.
        show_picture(Image2[i], QStringLiteral(":/pictures/cards/set_%1.png").arg(i + 1), ButtonBottom);
        connect(Image2[i], &ClickLabel::Click, this, [this, i] { Image2_Click(i); });
    }

    const std::array<int, 5> level_tops{270, 652, 1034, 1416, 1800};
    for (int i = 0; i < 5; ++i) {
        // The button's index is the level itself, and its caption comes from the game window, so
        // the page and the game's title name a level alike.
        Option3[i] = make_option(Frame1[2], frmGame::level_name(i), indexed_name("Option3", i));
        place(Option3[i], 90, level_tops[i], 3015, 240);
        // The captions stand left of their buttons.
        Option3[i]->setLayoutDirection(Qt::RightToLeft);
        // Switching levels raises toggled twice, once for the button going off and once for the
        // one going on; only the latter recolours. The signal also comes for changes by keyboard
        // or by setChecked, which a click signal would miss.
        connect(Option3[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option3_Click(i);
        });
    }

    // Each button is centred over its picture. For the first, 375 + 210 / 2 = 480 and 240 + 480 /
    // 2 = 480; the two lists must be changed together to keep this.
    const std::array<int, 5> option_lefts{375, 1155, 1920, 2700, 3480};
    const std::array<int, 5> back_lefts{240, 1020, 1785, 2565, 3345};
    for (int i = 0; i < 5; ++i) {
        Option2[i] = make_option(Frame1[1], QString(), indexed_name("Option2", i));
        place(Option2[i], option_lefts[i], 270, 210, 240);
        Image1[i] = new ClickLabel(Frame1[1]);
        Image1[i]->setObjectName(indexed_name("Image1", i));
        place(Image1[i], back_lefts[i], 540, 480, 480);
        Image1[i]->setScaledContents(true);
        // If the picture is missing, the label gets only a colour and its pixmap stays null.
        // choices() passes that null on, and the game window then looks for a back of its own.
        show_picture(Image1[i], QStringLiteral(":/pictures/cards/back_%1.png").arg(i + 1), LinkBlue);
        connect(Image1[i], &ClickLabel::Click, this, [this, i] { Image1_Click(i); });
    }
    // Gives both groups a selection from the start; the level gets its own in form_load.
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);

    cmdOk = make_house_button(this, QStringLiteral("Начать игру"), ButtonPoints, ButtonBottom, ButtonGradient);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    place(cmdOk, 150, 4740, 2355, 435);
    connect(cmdOk, &ZelkButton::Click, this, &frmRelax::cmdOk_Click);

    cmdExit = make_house_button(this, QStringLiteral("Закрыть"), ButtonPoints, ButtonBottom, ButtonGradient);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    place(cmdExit, 150, 5355, 2355, 435);
    connect(cmdExit, &ZelkButton::Click, this, &frmRelax::cmdExit_Click);
}

void frmRelax::form_load()
{
    windows::set_up_secondary(this);
    // Level 1 is also the default in GameChoices. The toggled connection made in build_controls
    // already exists here, so this also colours the caption through Option3_Click.
    Option3[1]->setChecked(true);
}

// Checking one button unchecks the others of its frame, so nothing else has to be updated.
void frmRelax::Image1_Click(int index)
{
    Option2[index]->setChecked(true);
}

void frmRelax::Image2_Click(int index)
{
    Option1[index]->setChecked(true);
}

// Marks the chosen level by colour. All captions are reset first, because the button chosen before
// is not remembered.
void frmRelax::Option3_Click(int index)
{
    for (QRadioButton* option : Option3)
        set_text_colour(option, DeepBlue);
    set_text_colour(Option3[index], SteelBlue);
}

// Reads the choice from the buttons each time instead of keeping a copy. Where no button of a
// group is checked, the default of GameChoices stands.
GameChoices frmRelax::choices() const
{
    GameChoices chosen;
    // Starts at 1 because set 0 is the default already.
    for (int i = 1; i < int(Option1.size()); ++i) {
        if (Option1[i]->isChecked())
            chosen.picture_set = i;
    }
    for (int i = 0; i < int(Option2.size()); ++i) {
        if (Option2[i]->isChecked()) {
            chosen.back_index = qint16(i);
            break;
        }
    }
    for (int i = 0; i < int(Option3.size()); ++i) {
        if (Option3[i]->isChecked())
            chosen.level = i;
    }
    // back_index is either the default 0 or an index from the loop above, so it always fits the
    // array.
    chosen.back = Image1[chosen.back_index]->pixmap();
    return chosen;
}

void frmRelax::cmdOk_Click()
{
    auto* game = Form::instance<frmGame>();
    // Must precede show_modal: the deal made on showing would otherwise use the choices of the
    // game before.
    game->set_choices(choices());
    // The page could be destroyed while the game is on screen, so the pointer is tested before any
    // member is touched after the modal showing.
    const QPointer<frmRelax> self(this);
    game->show_modal();
    // Leaving the game by "Закрыть" brings the main window forward, but this page is still shown
    // modally over it: it comes back in front, usable.
    if (self && is_loaded() && isVisible()) {
        raise();
        activateWindow();
    }
}

void frmRelax::cmdExit_Click()
{
    unload();
}
