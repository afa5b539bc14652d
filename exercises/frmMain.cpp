#include "exercises/frmMain.h"

#include "app/Windows.h"
#include "app/frmRes.h"
#include "app/modMain.h"
#include "app/modMainFiles.h"
#include "app/modTorvishForms.h"
#include "controls/ZelkButton.h"
#include "exercises/DataReaders.h"
#include "exercises/Recall.h"
#include "exercises/Run.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Ini.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Shapes.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WindowSetup.h"
#include "platform/WrappedText.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <limits>

using namespace house_colours;

namespace {

// Colour of a wrong answer and of the error count; right answers use Green.
constexpr quint32 ErrorColour = 0x00000080;
constexpr quint32 LightButton = 0x00DCC5B4;

const QString HeaderPicture = QStringLiteral(":/pictures/main/header.png");
const QString StripPicture = QStringLiteral(":/pictures/main/strip.png");
const QString BeginPicture = QStringLiteral(":/pictures/main/begin.png");
const QString ManPicture = QStringLiteral(":/pictures/main/man.png");
const QString ClockPicture = QStringLiteral(":/pictures/main/clock.png");
const QString YesPicture = QStringLiteral(":/pictures/main/yes.png");
const QString NoPicture = QStringLiteral(":/pictures/main/no.png");

constexpr double FormWidth = 8370;
constexpr double FormHeight = 8300;
using modMain::LastExercise;

constexpr int Rows = 10;
// Both columns of the word list share these ten tops, so box 10 stands beside box 0. The label
// tops differ a little from the box tops; show_list_job moves the boxes to the labels when it
// fills them.
constexpr std::array<int, Rows> SlovaBoxTops{180, 630, 1065, 1515, 1965, 2400, 2850, 3300, 3735, 4185};
constexpr std::array<int, Rows> SlovaLabelTops{195, 630, 1065, 1515, 1950, 2415, 2880, 3330, 3765, 4200};
// Face k stands in column k % 3 and row k / 3: face 5 is in column 2 and row 1, at left 4005 and
// top 1680. The name arrays follow the same grid.
constexpr std::array<int, 3> FaceLefts{405, 2235, 4005};
constexpr std::array<int, 3> FaceTops{165, 1680, 3195};
constexpr std::array<int, 3> NameLefts{135, 1950, 3720};
constexpr std::array<int, 3> NameTops{1260, 2775, 4290};
constexpr int NameListRows = 10;
constexpr std::array<int, Rows> FrazaTops{60, 450, 840, 1245, 1635, 2025, 2415, 2805, 3210, 3615};
constexpr std::array<int, Rows> FrazaLabelTops{30, 435, 825, 1230, 1620, 2025, 2430, 2820, 3225, 3630};

const QString IdleHint = QStringLiteral("Для того, чтобы начать упражнение, нажмите кнопку \"Начать упражение\"");
const QString RecallHint =
    QStringLiteral("Для просмотра результатов упражнения нажмите кнопку \"Показать результаты\"");
const QString CaptionStart = QStringLiteral("Начать упражнение");
const QString CaptionShowResults = QStringLiteral("Показать результаты");
const QString CaptionRepeat = QStringLiteral("Повторить упражнение");

// The task sentence is task_begin, the seconds to memorise and task_end joined together, so the
// spaces around the number belong to these texts. They are narrow strings, which show_caption
// converts with QString::fromUtf8.
struct ExerciseTexts {
    const char* title;
    const char* task_begin;
    const char* task_end;
};

// Indexed by exercise number less one: exercise 3 is entry 2.
constexpr std::array<ExerciseTexts, LastExercise> Exercises{{
    {"1. Логически не связанный текст", "Для запоминания предложенных слов вам дается ",
     " сек., после чего запишите, то что вы запомнили в том же порядке."},
    {"2. Числа", "За ", " сек. нужно запомнить предложенные числа с их порядковыми номерами. Затем записать их."},
    {"3. Лица с именами", "Запомните предложенные фото за ", " сек. Затем вам нужно будет их опознать"},
    {"4. Логически связанный текст", "Запомните выделенные в тексте фразы. На запоминание дается ",
     " сек., после чего надо записать их в том же порядке"},
}};

// A label with a transparent background that wraps its text inside its box, as the window's labels do.
QLabel* make_wrapped_label(QWidget* parent, const QString& name, const QString& text = {}, quint32 colour = TextGrey)
{
    QLabel* label = make_label(parent, name, text, colour);
    label->setWordWrap(true);
    // Names, phrases and help sections may hold characters such as "<"; left to detect the format
    // itself, QLabel could take them for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label one line high: a text a shade wider than its box is cut at the edge rather than wrapped
// onto a line that would not show.
QLabel* make_line_label(QWidget* parent, const QString& name, const QString& text = {}, quint32 colour = TextGrey)
{
    QLabel* label = make_wrapped_label(parent, name, text, colour);
    label->setWordWrap(false);
    return label;
}

QFrame* make_frame(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    set_back_colour(frame, White);
    return frame;
}

// A panel of the right column: its outline, its heading and the separator under the heading.
QFrame* make_panel(QWidget* parent, const QString& name, QLabel*& heading, const QString& heading_name,
                   const QString& heading_text)
{
    // The three panels of the right column are given this same box, so the code that shows one has
    // to hide the others.
    QFrame* panel = make_frame(parent, name);
    place(panel, 5715, 5295, 2415, 1170);
    auto* outline = new Outline(panel, name + QStringLiteral("_outline"), PaleBlue);
    place(outline, 0, 0, 2415, 1170);
    // heading is a reference to the caller's member, so creating the label here also sets that
    // member.
    heading = make_line_label(panel, heading_name, heading_text, SteelBlue);
    heading->setFont(fonts::tahoma(9.75, true));
    place(heading, 90, 75, 2250, 255);
    place(new Line(panel, name + QStringLiteral("_separator"), PaleBlue, LineStyle::Solid), 60, 345, 2295, 15);
    return panel;
}

QLineEdit* make_text_box(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    set_text_colour(box, TextGrey);
    box->hide();
    return box;
}

} // namespace

// Only creates and places things. Whatever depends on the settings, the help file or another
// running copy waits for form_load.
frmMain::frmMain(QWidget* parent) : Form(parent)
{
    set_up_window(this, {.name = "frmMain",
                         .title = QStringLiteral("Velmora"),
                         .title_bar = TitleBar::CloseAndMinimise,
                         .font_points = 8.25});

    QIcon icon;
    for (const char* file : {"icon_16.png", "icon_32.png", "icon.png"})
        icon.addFile(QStringLiteral(":/pictures/app/") + QLatin1String(file));
    setWindowIcon(icon);

    set_form_size_twips(this, FormWidth, FormHeight, Frame::FixedSingle);
    build_controls();
}

// Resource paths of the pictures the build functions load; the window icons are not among them.
QStringList frmMain::pictures()
{
    return {StripPicture, ClockPicture, YesPicture, NoPicture, ManPicture, HeaderPicture, BeginPicture};
}

frmMain::~frmMain()
{
    // form_unload clears the registration on a normal close; this covers a window destroyed
    // without one. The test keeps it from removing the registration of some other window.
    if (windows::main_form() == this)
        windows::clear_main();
}

void frmMain::build_controls()
{
    // Of overlapping siblings Qt draws the one created later on top, so the order of these calls,
    // and of the steps inside them, is also the stacking order. The header labels have to follow
    // imgHeader, and the exercise frames have to follow imgBegin and lblBegin, which they cover
    // during a run.
    build_header();
    build_exercise_area();
    build_right_column();
    build_navigation();
    build_button_row();

    // form_load starts tmrAnim_load and tmrControl; cmd_Click starts tmrTime for each run.
    tmrAnim_load = make_timer(this, "tmrAnim_load", 2, &frmMain::tmrAnim_load_Timer);
    tmrControl = make_timer(this, "tmrControl", 100, &frmMain::tmrControl_Timer);
    // The countdown keeps to whole seconds from the start of the run: a precise timer does not drift.
    tmrTime = make_timer(this, "tmrTime", 1000, &frmMain::tmrTime_Timer, TimerKind::Precise);
}

void frmMain::build_header()
{
    imgHeader = make_picture(this, QStringLiteral("imgHeader"), HeaderPicture);
    place(imgHeader, 0, 0, 8250, 1665);

    lblVersion = make_line_label(this, QStringLiteral("lblVersion"), {}, DeepBlue);
    lblVersion->setFont(fonts::tahoma(6));
    place(lblVersion, 60, 30, 810, 150);

    lblNameProgram = make_wrapped_label(this, QStringLiteral("lblNameProgram"), QStringLiteral("Velmora"));
    lblNameProgram->setFont(fonts::tahoma(9.75, true));
    place(lblNameProgram, 1560, 480, 915, 690);

    lblCaption = make_line_label(this, QStringLiteral("lblCaption"));
    lblCaption->setFont(fonts::tahoma(9.75, true));
    place(lblCaption, 3090, 390, 3360, 255);

    lblZadanie = make_wrapped_label(this, QStringLiteral("lblZadanie"), {}, Black);
    place(lblZadanie, 3090, 645, 3300, 720);

    lblChitata =
        make_wrapped_label(this, QStringLiteral("lblChitata"),
                           QStringLiteral("Память это основа личности, поэтому развивать ее очень важно /Варнел/"));
    place(lblChitata, 6945, 150, 1185, 1425);

    // The strips are 9930 twips wide in a form of 8370, so they run past the right edge.
    linUp = make_picture(this, QStringLiteral("linUp"), StripPicture);
    place(linUp, 0, 1665, 9930, 15);
    linDown = make_picture(this, QStringLiteral("linDown"), StripPicture);
    place(linDown, 0, 6600, 9930, 15);
    lin1 = make_picture(this, QStringLiteral("lin1"), StripPicture);
    place(lin1, 0, 7140, 9930, 15);
}

void frmMain::build_exercise_area()
{
    imgBegin = make_picture(this, QStringLiteral("imgBegin"), BeginPicture);
    place(imgBegin, 1665, 1680, 3915, 4920);

    // The start page lies over the picture and is not hidden when a run begins: the frame of the
    // exercise, created after it, covers it, and hiding the frame brings it back.
    lblBegin = make_wrapped_label(this, QStringLiteral("lblBegin"));
    lblBegin->setFont(fonts::tahoma(9.75));
    place(lblBegin, 240, 1950, 5160, 4485);

    build_frame_slova();
    build_frame_pic();
    build_frame_text();

    // These white strips close what the exercise frames leave open. The start picture runs from
    // 1680 to 6600 and a frame from 1815 to 6465, so 135 twips of picture would show above and
    // below it. cmd_Click shows the strips and show_caption hides them. They are created after the
    // frames, so they lie on top where the two overlap.
    lblHide2 = make_wrapped_label(this, QStringLiteral("lblHide2"));
    set_back_colour(lblHide2, White);
    place(lblHide2, 1590, 1680, 3990, 150);
    lblHide2->hide();
    lblHide1 = make_wrapped_label(this, QStringLiteral("lblHide1"));
    set_back_colour(lblHide1, White);
    place(lblHide1, 1590, 6450, 3990, 150);
    lblHide1->hide();

    place(new Line(this, QStringLiteral("lin_area"), PaleBlue, LineStyle::Solid), 5580, 1680, 15, 4915);
}

void frmMain::build_frame_slova()
{
    frSlova = make_frame(this, QStringLiteral("frSlova"));
    place(frSlova, 75, 1815, 5490, 4650);
    frSlova->hide();
    static_assert(SlovaFields <= 2 * SlovaBoxTops.size(), "the boxes stand in two columns of ten rows");
    for (int i = 0; i < int(txt.size()); ++i) {
        const bool left_column = i < Rows;
        const int row = i % Rows;
        lblN[i] = make_wrapped_label(frSlova, indexed_name("lblN", i));
        lblN[i]->setFont(fonts::tahoma(9.75));
        place(lblN[i], left_column ? 165 : 2970, SlovaLabelTops[row], 285, 255);
        lblN[i]->hide();
        txt[i] = make_text_box(frSlova, indexed_name("txt", i));
        place(txt[i], left_column ? 495 : 3300, SlovaBoxTops[row], 2040, 285);
    }
}

namespace {

// The open list's rows, which the style makes only as tall as the font's size, are made tall
// enough for capitals with marks ("Ё", "Й"): the text line centred in its row plus, above and below
// it, what those marks stand out above the font's ascent.
QString name_row_rule(const QFont& font)
{
    const QFontMetrics metrics(font);
    // boundingRect() measures from the baseline with up as negative, so the negated top is the
    // height of the marked capitals. With an ascent of 12, a top of -14 and a height of 15, over
    // is 2 and the row becomes 19 pixels high. Capitals that stay within the ascent add nothing.
    const int over = std::max(0, -metrics.boundingRect(QStringLiteral("ЁЙ")).top() - metrics.ascent());
    return QStringLiteral("QComboBox QAbstractItemView::item { min-height: %1px; }").arg(metrics.height() + 2 * over);
}

} // namespace

void frmMain::build_frame_pic()
{
    frPic = make_frame(this, QStringLiteral("frPic"));
    place(frPic, 75, 1815, 5490, 4650);
    frPic->hide();
    static_assert(PicFields <= FaceLefts.size() * FaceTops.size(), "the faces stand in a grid of three by three");
    for (int k = 0; k < int(img.size()); ++k) {
        const int row = k / 3;
        const int column = k % 3;
        img[k] = make_picture(frPic, indexed_name("img", k));
        place(img[k], FaceLefts[column], FaceTops[row], 960, 960);
        img[k]->hide();

        lblImg[k] = make_wrapped_label(frPic, indexed_name("lblImg", k));
        lblImg[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        place(lblImg[k], NameLefts[column], NameTops[row], 1485, 315);
        lblImg[k]->hide();

        cmbName[k] = new QComboBox(frPic);
        cmbName[k]->setObjectName(indexed_name("cmbName", k));
        cmbName[k]->setEditable(false);
        // The list drops down under its box and scrolls, as a list of some seventy names should,
        // instead of the style's own popup that stands over the whole height of the screen.
        cmbName[k]->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; } ") +
                                  name_row_rule(cmbName[k]->font()));
        cmbName[k]->setMaxVisibleItems(NameListRows);
        set_text_colour(cmbName[k], TextGrey, Tint::TextOnly);
        place(cmbName[k], NameLefts[column], NameTops[row] - 30, 1515, 315);
        cmbName[k]->hide();

        // The mark lies over the middle of its face.
        imgRezult[k] = make_picture(frPic, indexed_name("imgRezult", k));
        place(imgRezult[k], FaceLefts[column] + 105, FaceTops[row] + 105, 750, 750);
        imgRezult[k]->hide();
    }
    imgYes = make_picture(frPic, QStringLiteral("imgYes"), YesPicture);
    place(imgYes, 0, 0, 750, 750);
    imgYes->hide();
    imgNo = make_picture(frPic, QStringLiteral("imgNo"), NoPicture);
    place(imgNo, 0, 0, 750, 750);
    imgNo->hide();
}

void frmMain::build_frame_text()
{
    frText = make_frame(this, QStringLiteral("frText"));
    place(frText, 75, 1815, 5490, 4650);
    frText->hide();

    txtText = new QTextEdit(frText);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setReadOnly(true);
    txtText->setAcceptRichText(false);
    txtText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtText->setFont(fonts::tahoma(9.75));
    set_text_colour(txtText, TextGrey);
    place(txtText, 60, 15, 5295, 4590);
    txtText->hide();

    static_assert(TextFields <= FrazaTops.size(), "the phrase boxes stand in one column of ten rows");
    for (int i = 0; i < int(txtFraza.size()); ++i) {
        lblNFaraza[i] = make_wrapped_label(frText, indexed_name("lblNFaraza", i));
        lblNFaraza[i]->setFont(fonts::tahoma(9.75));
        lblNFaraza[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        place(lblNFaraza[i], 60, FrazaLabelTops[i], 315, 285);
        lblNFaraza[i]->hide();
        txtFraza[i] = make_text_box(frText, indexed_name("txtFraza", i));
        place(txtFraza[i], 435, FrazaTops[i], 4905, 285);
    }
}

void frmMain::build_right_column()
{
    imgMan = make_picture(this, QStringLiteral("imgMan"), ManPicture);
    place(imgMan, 5715, 1800, 2430, 3345);

    frInfo = make_panel(this, QStringLiteral("frInfo"), lblCaptionInfo, QStringLiteral("lblCaptionInfo"),
                        QStringLiteral("Информация:"));
    lblInfo = make_wrapped_label(frInfo, QStringLiteral("lblInfo"));
    place(lblInfo, 90, 465, 2250, 585);

    frTime = make_panel(this, QStringLiteral("frTime"), lblCapTime, QStringLiteral("lblCapTime"),
                        QStringLiteral("Осталось времени:"));
    imgClock = make_picture(frTime, QStringLiteral("imgClock"), ClockPicture);
    place(imgClock, 165, 495, 525, 540);
    lblTime = make_line_label(frTime, QStringLiteral("lblTime"));
    lblTime->setFont(fonts::tahoma(12, true));
    lblTime->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(lblTime, 810, 630, 1440, 345);

    frStatistik = make_panel(this, QStringLiteral("frStatistik"), lblStatistik, QStringLiteral("lblStatistik"),
                             QStringLiteral("Результат упражнения:"));
    lblStatistik->setFont(fonts::tahoma(9, true));
    move_to(lblStatistik, 60, 75);
    // caption and value are references to the window's own label members, so the loop below both
    // creates the labels and stores them. Rows can still be const, because const does not reach
    // through a reference.
    struct Row {
        QLabel*& caption;
        const char* caption_name;
        const char* caption_text;
        QLabel*& value;
        const char* value_name;
        const char* value_text;
        quint32 colour;
        int top;
    };
    const std::array<Row, 3> rows{{
        {lblCaptionError, "lblCaptionError", "Ошибок:", lblError, "lblError", "0", ErrorColour, 390},
        {lblCaptionRight, "lblCaptionRight", "Верных ответов:", lblRight, "lblRight", "0", Green, 660},
        {lblCaptionMemory, "lblCaptionMemory", "Эффективность памяти:", lblEffect, "lblEffect", "0%", CaptionBlue, 930},
    }};
    for (const Row& row : rows) {
        row.caption =
            make_line_label(frStatistik, QLatin1String(row.caption_name), QString::fromUtf8(row.caption_text));
        place(row.caption, 45, row.top, 2280, 225);
        row.value =
            make_line_label(frStatistik, QLatin1String(row.value_name), QString::fromUtf8(row.value_text), row.colour);
        row.value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Caption and value share one line and both end at 2325 (45 + 2280 and 1245 + 1080). The
        // value is created second and so lies over the empty end of the caption's box.
        place(row.value, 1245, row.top, 1080, 225);
    }
}

void frmMain::build_navigation()
{
    lblExec = make_line_label(this, QStringLiteral("lblExec"), QStringLiteral("Упражнение:"), CaptionBlue);
    lblExec->setFont(fonts::tahoma(9.75, true));
    place(lblExec, 90, 6735, 1425, 255);

    place(new Line(this, QStringLiteral("lin_row_left"), PaleBlue, LineStyle::Solid), 1530, 6600, 15, 540);
    place(new Line(this, QStringLiteral("lin_row_right"), PaleBlue, LineStyle::Solid), 5580, 6600, 15, 540);

    // The two arrows start hidden; show_navigation decides from the current exercise which of them
    // appear.
    cmdBack = make_house_button(this, QStringLiteral("<<"), 8.25, LightButton, std::nullopt);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    place(cmdBack, 1635, 6705, 435, 345);
    cmdBack->hide();
    connect(cmdBack, &ZelkButton::Click, this, &frmMain::cmdBack_Click);

    lblNaz = make_line_label(this, QStringLiteral("lblNaz"));
    lblNaz->setFont(fonts::tahoma(8.25, true));
    lblNaz->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(lblNaz, 2130, 6780, 2910, 225);

    cmdNext = make_house_button(this, QStringLiteral(">>"), 8.25, LightButton, std::nullopt);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    place(cmdNext, 5070, 6705, 435, 345);
    cmdNext->hide();
    connect(cmdNext, &ZelkButton::Click, this, &frmMain::cmdNext_Click);

    cmd = make_house_button(this, CaptionStart, 8.25, LightButton, std::nullopt);
    cmd->setObjectName(QStringLiteral("cmd"));
    place(cmd, 5685, 6705, 2490, 345);
    cmd->hide();
    connect(cmd, &ZelkButton::Click, this, &frmMain::cmd_Click);

    // Stands exactly where cmd stands, so only one of the two may be visible: cmdBegin while
    // memorising, cmd in the other states. cmd_Click, begin_execize and show_caption switch them
    // as a pair.
    cmdBegin = make_house_button(this, QStringLiteral("Начать досрочно"), 8.25, LightButton, std::nullopt);
    cmdBegin->setObjectName(QStringLiteral("cmdBegin"));
    place(cmdBegin, 5685, 6705, 2490, 345);
    cmdBegin->hide();
    connect(cmdBegin, &ZelkButton::Click, this, &frmMain::cmdBegin_Click);
}

void frmMain::build_button_row()
{
    // As in the results panel, button refers to a member that the loop fills. click points to a
    // member function, so a single connect serves the whole row.
    struct ButtonRow {
        ZelkButton*& button;
        const char* name;
        const char* caption;
        int left;
        int width;
        quint32 back_color_bottom;
        void (frmMain::*click)();
    };
    const std::array<ButtonRow, 4> buttons{{
        {cmdOptions, "cmdOptions", "&Опции", 90, 1950, LightButton, &frmMain::cmdOptions_Click},
        {cmdHelp, "cmdHelp", "&Помощь", 2145, 1935, ButtonBottom, &frmMain::cmdHelp_Click},
        {cmdYstal, "cmdYstal", "&Я устал", 4185, 1950, ButtonBottom, &frmMain::cmdYstal_Click},
        {cmdExit, "cmdExit", "&Выход", 6240, 1935, LightButton, &frmMain::cmdExit_Click},
    }};
    for (const ButtonRow& row : buttons) {
        row.button = make_house_button(this, QString::fromUtf8(row.caption), 9.75, row.back_color_bottom, 2);
        row.button->setObjectName(QLatin1String(row.name));
        place(row.button, row.left, 7245, row.width, 405);
        connect(row.button, &ZelkButton::Click, this, row.click);
    }
}

// ---- Load, exit and dragging -------------------------------------------------------------------

void frmMain::form_load()
{
    if (application::previous_instance_running()) {
        // Another copy owns the help files and the settings: this one ends before it touches anything.
        message_box(QStringLiteral("Программа уже запущена!"), MsgButtons::Ok, MsgIcon::Exclamation,
                    QStringLiteral("Ошибка запуска"));
        refused_ = true;
        unload();
        QCoreApplication::exit(0);
        return;
    }
    windows::set_main({this, [this](qint32 n) { show_caption(n); }});

    // Told after the single-copy check, so that a copy that is refused shows its own box alone.
    if (modMain::OptionsTooLarge)
        report_settings_too_large();
    prepare_help_file();
    lblVersion->setText(QStringLiteral("2.01 (бета)"));
    for (QFrame* frame : {frSlova, frPic, frText}) {
        move_to(frame, 75, 1815);
        frame->resize(twips::to_px(5490), twips::to_px(4650));
    }
    for (QFrame* panel : {frInfo, frTime, frStatistik})
        move_to(panel, 5715, 5295);
    lblInfo->setText(IdleHint);
    lblBegin->setText(modMain::read_section(modMain::HelpWorkPath, QStringLiteral("Перед началом упражнения")));
    frInfo->show();
    frTime->hide();

    TargetHeight_ = qint32(FormHeight);
    set_form_size_twips(this, FormWidth, TargetHeight_, Frame::FixedSingle);
    centre_on_screen(this, FormWidth, FormHeight);

    show_caption(modMain::CurrentExercise);
    tmrAnim_load->start();
    tmrControl->start();
}

// The settings file was passed over at start for its size. The user learns it now rather than at the
// next save, and the file stays as it is: it may be something of theirs put there by mistake.
void frmMain::report_settings_too_large()
{
    message_box(QStringLiteral("Не удалось прочитать настройки из файла \"%1\": файл больше %2 КБ и не может быть "
                               "файлом настроек. Программа работает с настройками по умолчанию. Удалите или замените "
                               "его.")
                    .arg(QDir::toNativeSeparators(modMain::OptionsPath), QString::number(profile::LargestFile / 1024)),
                MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
}

// A working copy without its stored file is left over from a broken run: it would show help that
// is no longer there, so the idle page shows the not-found text instead. A save cut short leaves its
// temporary file the same way.
void frmMain::prepare_help_file()
{
    if (!fso::file_exists(modMain::HelpPath))
        fso::delete_file(modMain::help_work_path());
    modMain::remove_save_leftovers();
    modMain::prepare_help_files();
}

void frmMain::form_unload(bool& cancel)
{
    // End_Program gives 1 when the user wants to stay, and that becomes cancel. A refused second
    // copy closes without being asked.
    if (!refused_)
        cancel = End_Program() != 0;
    // The timers stop only once the close is certain. After a "no" the window lives on, and a
    // countdown in progress must still reach its end.
    if (!cancel) {
        tmrTime->stop();
        tmrControl->stop();
        tmrAnim_load->stop();
        if (windows::main_form() == this)
            windows::clear_main();
    }
}

qint32 frmMain::End_Program()
{
    // Unloading the forms further down can lead back here through form_unload of this window. The
    // second call then answers "go ahead" without asking again or unloading twice.
    if (exiting_)
        return 0;
    const MsgAnswer answer = message_box(QStringLiteral("Вы действительно хотите выйти?"), MsgButtons::YesNo,
                                         MsgIcon::Question, QStringLiteral("Выход"), this);
    if (answer != MsgAnswer::Yes) {
        exiting_ = false;
        return 1;
    }
    // Set before the forms are unloaded, since the check at the top relies on it during that call.
    exiting_ = true;
    modTorvish::unload_all_forms();
    modMain::delete_help_work_copy();
    return 0;
}

void frmMain::cmdExit_Click()
{
    // The result can be dropped: on a "yes" End_Program has already unloaded the forms, and on a
    // "no" there is nothing to undo.
    End_Program();
}

void frmMain::mousePressEvent(QMouseEvent* event)
{
    // Only the bare background moves the window; a press on a control (a label or a picture
    // included) is that control's own.
    if (childAt(event->position().toPoint()) == nullptr) {
        // drag_form takes no argument and learns which window to move from this shared variable,
        // so it is set first.
        modTorvish::FormToDrag = this;
        modTorvish::drag_form();
    }
    event->accept();
}

void frmMain::tmrAnim_load_Timer()
{
    // Works as a single shot: the first tick stops the timer and sets the form's size once more,
    // now that loading is over.
    tmrAnim_load->stop();
    set_form_size_twips(this, FormWidth, TargetHeight_, Frame::FixedSingle);
}

// ---- Navigation and the other windows ----------------------------------------------------------

void frmMain::show_navigation()
{
    // The first exercise has no way back and LastExercise no way forward.
    cmdBack->setVisible(modMain::CurrentExercise > 1);
    cmdNext->setVisible(modMain::CurrentExercise < LastExercise);
}

void frmMain::tmrControl_Timer()
{
    // CurrentExercise is shared with the rest of the program, so the arrows are checked ten times
    // a second and follow a change made elsewhere. The titles do not: they change only when
    // show_caption is called.
    show_navigation();
}

void frmMain::cmdBack_Click()
{
    // Checked again although the arrow is hidden at exercise 1, because the number may have
    // changed since the last tick of tmrControl. The show_caption call below also ends any run in
    // progress, so its answers are not marked.
    if (modMain::CurrentExercise > 1)
        --modMain::CurrentExercise;
    show_navigation();
    show_caption(modMain::CurrentExercise);
}

void frmMain::cmdNext_Click()
{
    if (modMain::CurrentExercise < LastExercise)
        ++modMain::CurrentExercise;
    show_navigation();
    show_caption(modMain::CurrentExercise);
}

void frmMain::cmdOptions_Click()
{
    // Ends the run before the other window opens, so that no countdown goes on behind it.
    // cmdHelp_Click and cmdYstal_Click do the same.
    show_caption(modMain::CurrentExercise);
    windows::open(windows::Window::Options);
}

void frmMain::cmdHelp_Click()
{
    show_caption(modMain::CurrentExercise);
    windows::open(windows::Window::Help);
}

void frmMain::cmdYstal_Click()
{
    show_caption(modMain::CurrentExercise);
    windows::open(windows::Window::Relax);
}

// ---- The run of an exercise --------------------------------------------------------------------

void frmMain::show_caption(qint32 n)
{
    // The check guards the index into Exercises; for a number out of range the earlier title and
    // task stay. The seconds are read from the settings on each call, so calling this again after
    // a change of settings shows the new time.
    if (n >= 1 && n <= LastExercise) {
        const ExerciseTexts& texts = Exercises[n - 1];
        lblCaption->setText(QString::fromUtf8(texts.title));
        lblZadanie->setText(QString::fromUtf8(texts.task_begin) +
                            QString::number(exercise_run::exercise_time(modMain::settings, n)) +
                            QString::fromUtf8(texts.task_end));
    }
    lblNaz->setText(lblCaption->text());
    frSlova->hide();
    frPic->hide();
    frText->hide();
    // Stopping the timer and setting Idle further down belong together: tmrTime_Timer and
    // begin_execize do nothing outside Memorise, so a late tick or a late confirmation cannot
    // revive the run. current_run_ keeps its material until the next run is drawn.
    tmrTime->stop();
    frTime->hide();
    frStatistik->hide();
    frInfo->show();
    lblInfo->setText(IdleHint);
    lblHide1->hide();
    lblHide2->hide();
    state_ = RunState::Idle;
    cmdBegin->hide();
    cmd->setCaption(CaptionStart);
    cmd->show();
}

void frmMain::cmd_Click()
{
    const qint32 n = modMain::CurrentExercise;
    // One button does two jobs. With no run in progress it starts one, which includes "Повторить
    // упражнение" after the results; otherwise it closes the recall and marks it.
    if (!execize_running()) {
        // The run is set up before the first tick, so a time of 0 goes straight on to the recall.
        // Without its material the run does not start, and the exercise shows its idle page.
        if (!show_job(qint16(n))) {
            show_caption(n);
            return;
        }
        // Set before the first tick below, because tmrTime_Timer returns at once in any other
        // state.
        state_ = RunState::Memorise;
        frTime->show();
        frInfo->hide();
        cmd->setCaption(CaptionShowResults);
        cmd->hide();
        cmdBegin->show();
        // The timer starts before the tick made by hand. With a time of 0 that tick goes through
        // begin_execize, which stops the timer; started afterwards, it would be left running
        // during the recall.
        tmrTime->start();
        tmrTime_Timer();
    } else {
        cmd->setCaption(CaptionRepeat);
        // Set before marking, so the run counts as finished by the time the answers are read and
        // locked.
        state_ = RunState::Results;
        check_execize(n);
    }
    lblHide1->show();
    lblHide2->show();
}

void frmMain::tmrTime_Timer()
{
    if (state_ != RunState::Memorise)
        return;
    frTime->show();
    cmd->hide();
    frStatistik->hide();
    // The value is shown first and lowered afterwards. With 2 seconds, the tick at the start shows
    // 2, the next shows 1, and the one after that finds 0 and starts the recall, two seconds after
    // the start. In that last tick the lines below still run, but on a panel that begin_execize
    // has hidden.
    if (current_run_.TimeLeft == 0)
        begin_execize();
    lblTime->setText(QString::number(current_run_.TimeLeft) + QStringLiteral(" сек."));
    // A negative time counts on for ever; at the smallest value the counter can hold it stays.
    if (current_run_.TimeLeft > std::numeric_limits<qint32>::min())
        --current_run_.TimeLeft;
}

void frmMain::cmdBegin_Click()
{
    const MsgAnswer answer =
        message_box(QStringLiteral("Вы уверены, что уже все запомнили и хотите\r\nначать выполнение упражнения?"),
                    MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Подтверждение"), this);
    if (answer == MsgAnswer::Yes)
        begin_execize();
}

// The recall starts once: a confirmation answered after the countdown has already started it, or
// after the run was ended meanwhile, changes nothing.
void frmMain::begin_execize()
{
    if (state_ != RunState::Memorise)
        return;
    // Changed before the controls are, so that a further call returns at the check above instead
    // of emptying the answer fields again.
    state_ = RunState::Recall;
    frTime->hide();
    cmd->show();
    cmdBegin->hide();
    show_execize(modMain::CurrentExercise);
    tmrTime->stop();
    frInfo->show();
    lblInfo->setText(RecallHint);
}

// ---- Material, recall and scoring ----------------------------------------------------------------

namespace {

QString item_number(int i)
{
    // Indexes count from 0 and the numbers shown from 1: index 0 gives "1)".
    return QString::number(i + 1) + QLatin1Char(')');
}

// Room for text inside a single-line box: QLineEdit keeps a margin of 2 pixels on either side and
// a pixel for the cursor.
int text_room(const QLineEdit* box)
{
    const QMargins margins = box->textMargins();
    // The 5 is the two margins of 2 pixels and the one pixel for the cursor.
    int room = box->contentsRect().width() - margins.left() - margins.right() - 5;
    // QLineEdit draws its frame through the style, and contentsRect() does not allow for it, so
    // its width is taken off here for both sides. The result therefore depends on setFrame:
    // callers set the frame before they pass a text to set_box_text.
    if (box->hasFrame())
        room -= 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return room;
}

// Whether the text is wider than the room in the font. It is measured from its start only as far as
// it takes: a start already wider settles it, and a word as long as a data file is not measured
// whole at every size of type tried.
bool wider_than(const QFont& font, const QString& text, int room)
{
    const QFontMetrics metrics(font);
    for (qsizetype length = 64;; length *= 2) {
        if (length >= text.size())
            return metrics.horizontalAdvance(text) > room;
        if (metrics.horizontalAdvance(text.left(length)) > room)
            return true;
    }
}

// A text box shows the start of its text. A text wider than the box (a long word with its mark, or
// a wrong answer with the right one after it) is set in a smaller type, down to a floor that still
// reads, and keeps the whole text on its tool tip in case it is cut even so: the whole text as far
// as the box holds it, as a tip of millions of characters would keep the window still for seconds.
void set_box_text(QLineEdit* box, const QString& text)
{
    constexpr double SmallestPoints = 6.0;
    constexpr double Step = 0.75;
    QFont font = box->parentWidget()->font();
    const bool fits = !wider_than(font, text, text_room(box));
    if (!fits) {
        while (font.pointSizeF() - Step >= SmallestPoints && wider_than(font, text, text_room(box)))
            font.setPointSizeF(font.pointSizeF() - Step);
    }
    box->setFont(font);
    box->setToolTip(fits ? QString() : text.left(box->maxLength()));
    box->setText(text);
    box->setCursorPosition(0);
}

// The box's top goes to the top of the label beside it.
void move_top_to(QWidget* widget, const QWidget* label)
{
    widget->move(widget->x(), label->y());
}

void set_text_border(QTextEdit* box, bool border)
{
    box->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
    box->setFrameShadow(QFrame::Sunken);
}

// The faces are drawn from the picture store's lists, which it loads when first asked.
qint32 face_picture_count(bool men)
{
    // make_run receives this function through MaterialFiles. The count has to come from the same
    // list show_faces_job later takes its pictures from, men or women, for the drawn positions to
    // fit.
    const frmRes* res = Form::instance<frmRes>();
    return (men ? res->ilsMen() : res->ilsWomen()).count();
}

} // namespace

// The material is drawn whole before any control changes, so a run that cannot start leaves the
// window and the run before it as they were.
bool frmMain::show_job(qint16 n)
{
    const exercise_run::MaterialFiles files{application::program_folder() + QStringLiteral("/texts"),
                                            modMain::TextsPath, face_picture_count};
    // make_run reads the settings here, once per run. Later steps use what the run itself carries,
    // such as last, men and TextHelp, so a change of settings does not disturb a run already
    // drawn.
    Outcome<exercise_run::Run> run = exercise_run::make_run(n, modMain::settings, files);
    if (!run.ok()) {
        message_box(run.error, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"), this);
        return false;
    }
    // Replaces the earlier run as a whole. From here on the countdown, the recall and the marking
    // read current_run_.
    current_run_ = std::move(run.value);

    switch (current_run_.exercise) {
    case 1:
        show_list_job(current_run_.SlovaList, Qt::AlignRight);
        break;
    case 2: {
        QStringList numbers;
        // QString::number writes plain digits without group separators, whatever the user's
        // locale.
        for (qint32 number : current_run_.ChislaList)
            numbers.append(QString::number(number));
        show_list_job(numbers, Qt::AlignHCenter);
        break;
    }
    case 3:
        show_faces_job();
        break;
    case 4:
        show_text_job();
        break;
    default:
        break;
    }
    return true;
}

void frmMain::show_frame(QFrame* frame)
{
    for (QFrame* each : {frSlova, frPic, frText})
        each->setVisible(each == frame);
}

// Words and numbers: a numbered list of locked, borderless boxes.
void frmMain::show_list_job(const QStringList& items, Qt::Alignment number_alignment)
{
    // Clears the whole list first, since the previous run may have used more boxes than this one
    // will.
    for (int i = 0; i < int(txt.size()); ++i) {
        txt[i]->hide();
        lblN[i]->hide();
    }
    // last is the index of the final item and not a count: 9 means ten items, and -1 would show
    // none. items needs an entry for every index up to it.
    for (int j = 0; j <= current_run_.last; ++j) {
        lblN[j]->setText(item_number(j));
        lblN[j]->setAlignment(number_alignment | Qt::AlignTop);
        set_text_colour(lblN[j], TextGrey);
        lblN[j]->show();
        txt[j]->setReadOnly(true);
        // The frame goes before the text is set, because set_box_text measures the room with or
        // without it. The recall gives these same boxes their frame back.
        txt[j]->setFrame(false);
        set_box_text(txt[j], items.at(j));
        move_top_to(txt[j], lblN[j]);
        set_text_colour(txt[j], TextGrey);
        txt[j]->show();
    }
    show_frame(frSlova);
}

void frmMain::show_faces_job()
{
    // The recall and the marking leave lists, names and marks on the faces, so all four layers are
    // hidden before this run's faces appear.
    for (int k = 0; k < int(img.size()); ++k) {
        img[k]->hide();
        imgRezult[k]->hide();
        lblImg[k]->hide();
        cmbName[k]->hide();
    }
    const frmRes* res = Form::instance<frmRes>();
    const ImageList& pictures = current_run_.men ? res->ilsMen() : res->ilsWomen();
    for (int j = 0; j <= current_run_.last; ++j) {
        img[j]->setPixmap(pictures.picture(current_run_.PicList.at(j)));
        img[j]->show();
    }
    for (int k = 0; k <= current_run_.last; ++k) {
        lblImg[k]->setText(current_run_.NamesList.at(k));
        set_text_colour(lblImg[k], TextGrey);
        lblImg[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblImg[k]->show();
        // The choice list sits 30 twips above the name it will replace, the offset also used in
        // build_frame_pic.
        cmbName[k]->move(lblImg[k]->x(), lblImg[k]->y() - twips::to_px(30));
        // Drops the choices and the selection of the previous run; show_execize fills the list
        // again.
        cmbName[k]->clear();
        imgRezult[k]->hide();
    }
    show_frame(frPic);
}

// A phrase field empty with its border and its numbered label beside it; the callers show them.
void frmMain::set_up_phrase_field(int i)
{
    set_text_colour(txtFraza[i], TextGrey);
    set_box_text(txtFraza[i], QString());
    txtFraza[i]->setFrame(true);
    set_text_colour(lblNFaraza[i], TextGrey);
    lblNFaraza[i]->setText(item_number(i));
    // Here the label moves to its field, the other way round from the word list, so the phrase
    // fields keep the places given in FrazaTops.
    move_top_to(lblNFaraza[i], txtFraza[i]);
}

void frmMain::show_text_job()
{
    for (int i = 0; i < int(txtFraza.size()); ++i) {
        txtFraza[i]->hide();
        lblNFaraza[i]->hide();
    }
    for (int i = 0; i <= current_run_.last; ++i)
        set_up_phrase_field(i);
    // A change of the box's width lays its text out anew, also when a box resized while hidden is
    // shown. So the box is emptied before it takes its place and border and is shown, and only then
    // gets its text.
    txtText->clear();
    set_text_colour(txtText, TextGrey);
    place(txtText, 60, 15, 5295, 4590);
    set_text_border(txtText, false);
    txtText->show();
    show_frame(frText);
    wrapped_text::set_plain_text(txtText, current_run_.TextFull);
}

// The answer fields of the words, numbers and phrases: none for the faces.
std::span<QLineEdit* const> frmMain::answer_fields(qint32 n) const
{
    // The span looks into the window's own arrays and covers the whole array, not just the fields
    // in use; callers must stop at current_run_.last. For the faces or an unknown number it is
    // empty and must not be indexed.
    if (n == 1 || n == 2)
        return txt;
    if (n == 4)
        return txtFraza;
    return {};
}

void frmMain::show_execize(qint32 n)
{
    // Text copied while memorising is spoilt; a clipboard without text is left as it is. Where
    // selecting text copies it too (X11's primary selection, pasted with the middle button), the
    // selection is spoilt by the same rule.
    const QString taunt = recall::draw_taunt();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
            if (mode == QClipboard::Selection && !clipboard->supportsSelection())
                continue;
            if (!clipboard->text(mode).isEmpty()) {
                clipboard->clear(mode);
                clipboard->setText(taunt, mode);
            }
        }
    }
    if (n != current_run_.exercise)
        return;

    // The answers are typed from the first field on, so the keyboard goes there.
    const qint32 last = current_run_.last;
    QWidget* first = nullptr;
    if (n == 3) {
        // Every line of the file is a choice; should the file have gone meanwhile, the run's own
        // names still let the user answer.
        const std::optional<QStringList> lines =
            data_readers::read_limited_lines(current_run_.NamesPath, data_readers::NamesFileLimits);
        const QStringList choices = recall::name_choices(lines ? *lines : current_run_.NamesList);
        for (int i = 0; i <= last; ++i) {
            lblImg[i]->hide();
            cmbName[i]->show();
            set_text_colour(cmbName[i], TextGrey, Tint::TextOnly);
            cmbName[i]->clear();
            cmbName[i]->addItems(choices);
            cmbName[i]->setCurrentIndex(-1);
        }
        first = cmbName[0];
    } else {
        const std::span<QLineEdit* const> fields = answer_fields(n);
        for (int i = 0; i <= last; ++i) {
            if (n == 4) {
                set_up_phrase_field(i);
                txtFraza[i]->show();
                lblNFaraza[i]->show();
            } else {
                set_box_text(fields[i], QString());
                fields[i]->setFrame(true);
            }
            fields[i]->setReadOnly(false);
        }
        if (!fields.empty())
            first = fields[0];
    }
    if (n == 4) {
        // Emptied, moved and given its border while it still shows, the box lays out its new text
        // once; a box changed while hidden would lay it out again as it takes its new width.
        txtText->clear();
        set_text_colour(txtText, TextGrey);
        place(txtText, 45, 4020, 5295, 585);
        set_text_border(txtText, true);
        wrapped_text::set_plain_text(txtText, current_run_.TextWithGaps);
        txtText->setVisible(current_run_.TextHelp == 1);
    }
    if (last >= 0 && first)
        first->setFocus(Qt::OtherFocusReason);
}

void frmMain::check_execize(qint32 n)
{
    // Only the run on screen is marked; for another exercise the panel reads 0, 0 and 0%.
    const bool marked = n == current_run_.exercise;
    const std::span<QLineEdit* const> fields = answer_fields(n);
    QStringList answers;
    for (int i = 0; marked && i <= current_run_.last; ++i)
        answers.append(n == 3 ? cmbName[i]->currentText() : fields[i]->text());
    const exercise_run::Result result = marked ? exercise_run::mark_run(current_run_, answers) : exercise_run::Result{};

    if (marked && n == 4)
        wrapped_text::set_plain_text(txtText, current_run_.TextFull);
    for (int i = 0; i < int(result.marks.size()); ++i) {
        const scoring::Mark& mark = result.marks.at(i);
        if (n == 3) {
            lblImg[i]->show();
            cmbName[i]->hide();
            imgRezult[i]->show();
            imgRezult[i]->setPixmap(mark.right ? imgYes->pixmap() : imgNo->pixmap());
            imgRezult[i]->raise();
        } else {
            fields[i]->setFrame(false);
            fields[i]->setReadOnly(true);
            set_text_colour(fields[i], mark.right ? Green : ErrorColour);
            set_box_text(fields[i], mark.text);
        }
    }

    frInfo->hide();
    frStatistik->show();
    lblError->setText(QString::number(result.wrong));
    lblRight->setText(QString::number(result.right));
    lblEffect->setText(QString::number(result.effect) + QLatin1Char('%'));
}
