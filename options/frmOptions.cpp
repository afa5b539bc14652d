/*
 * Builds the options dialog, fills it from modMain::settings and passes the user's choices to
 * options_save. Construction creates the controls with neutral starting values; form_load later
 * puts the stored settings in and selects the current exercise in cmbViborEx. That selection
 * drives the display: its change signal sets SelectedExercise_, and show_page makes the matching
 * page visible. "ОК" collects the inputs of all four pages, shown or hidden, and the outcome of
 * the save decides whether the dialog closes or stays open. Exercises are numbered from 1 while
 * list positions and arrays count from 0, so conversions by one recur throughout.
 */
#include "options/frmOptions.h"

#include "app/Windows.h"
#include "app/modMain.h"
#include "controls/ZelkButton.h"
#include "platform/Basic.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Ini.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Shapes.h"
#include "platform/WindowSetup.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace house_colours;

namespace {

// Back colour of the pages from construction until form_load turns them white.
constexpr quint32 PageDesignColour = 0x00F7EBE7;

// In twips, as set_form_size_twips takes them.
constexpr double FormWidth = 6850;
constexpr double FormHeight = 6220;
// Limits in characters, not values: three characters let the user type up to 999 seconds.
constexpr int TimeLength = 3;
constexpr int BoundLength = 10;

const QString TimeHint = QStringLiteral("Укажите время (в секундах) необходимое вам для выполнения упражнения");

// Typing stops at the box's length, but a longer text that the program puts in stays whole (a stored
// 1000 in a box that takes three characters), so the page shows what is stored; the user may shorten it.
void limit_typing(QLineEdit* box, int limit)
{
    box->setMaxLength(limit);
    // textEdited follows the user's edits but not setText, so show_text has to raise the limit
    // itself. With a limit of 3, cutting "1000" to "100" brings the maximum back to 3, and a
    // fourth character can no longer be typed. The new maximum is never below the present length,
    // so this call cuts nothing off.
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [box, limit](const QString& text) { box->setMaxLength(std::max<int>(limit, int(text.size()))); });
}

void show_text(QLineEdit* box, int limit, const QString& text)
{
    // The maximum must be raised before the text goes in, because QLineEdit cuts a text to its
    // maximum length. With limit 3, "1000" sets it to 4, while "40" sets it back to 3.
    box->setMaxLength(std::max<int>(limit, int(text.size())));
    box->setText(text);
}

// Gives the zero-based position of the checked button, whereas choose_level takes a level counted
// from 1.
template <size_t N> int chosen_option(const std::array<QRadioButton*, N>& options)
{
    for (size_t i = 0; i < N; ++i) {
        if (options[i]->isChecked())
            return int(i);
    }
    // With no button checked the answer is the same as for the first one.
    return 0;
}

void select_count(QComboBox* list, qint32 index)
{
    // A count outside its list selects nothing, which the save then refuses.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

// Level 2 checks options[1]. A level that matches no position, such as 0, 2.5 or one past the last
// button, changes nothing, so the button already checked stays chosen.
template <size_t N> void choose_level(const std::array<QRadioButton*, N>& options, double level)
{
    for (size_t i = 0; i < N; ++i) {
        if (level - 1 == double(i))
            options[i]->setChecked(true);
    }
}

} // namespace

// No settings are read here; the controls keep their starting values until form_load.
frmOptions::frmOptions(QWidget* parent) : Form(parent)
{
    set_up_window(this, {.name = "frmOptions", .title = QStringLiteral("Опции"), .font_points = 9.75});
    build_controls();
}

void frmOptions::build_controls()
{
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/pictures/options/logo.png")));
    place(imgLogo, 90, 75, 600, 600);

    lblCaption = new Label(QStringLiteral("Опции"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setFont(fonts::tahoma(14.25, true));
    set_text_colour(lblCaption, CaptionBlue);
    place(lblCaption, 900, 45, 2580, 330);

    lblCaption2 = new Label(QStringLiteral("Здесь вы можете настроить программу"), this);
    lblCaption2->setObjectName(QStringLiteral("lblCaption2"));
    set_text_colour(lblCaption2, TextGrey);
    place(lblCaption2, 930, 450, 4605, 330);

    const QPixmap strip(QStringLiteral(":/pictures/main/strip.png"));
    // The table holds the addresses of the members, so the loop can store each new label in its
    // own field; the order of the entries gives the names lin1 to lin3.
    const std::array<std::pair<QLabel**, double>, 3> lines{{{&lin1, 795}, {&lin2, 1305}, {&lin3, 5100}}};
    int line_number = 1;
    for (const auto& [line, top] : lines) {
        *line = new QLabel(this);
        (*line)->setObjectName(QStringLiteral("lin%1").arg(line_number++));
        (*line)->setPixmap(strip);
        (*line)->setScaledContents(true);
        // The line is wider than the form (9930 against 6850), so it runs past the right edge
        // without a gap.
        place(*line, 0, top, 9930, 15);
    }

    lblCaptionVibor = new Label(QStringLiteral("Выберите упражнение для настройки:"), this);
    lblCaptionVibor->setObjectName(QStringLiteral("lblCaptionVibor"));
    place(lblCaptionVibor, 90, 930, 3585, 285);

    cmbViborEx = new QComboBox(this);
    cmbViborEx->setObjectName(QStringLiteral("cmbViborEx"));
    cmbViborEx->setFont(fonts::tahoma(8.25));
    set_text_colour(cmbViborEx, TextGrey);
    place(cmbViborEx, 3735, 900, 2940, 315);
    // Connected while the list is still empty, so the handler cannot run before the pages it
    // switches exist.
    connect(cmbViborEx, &QComboBox::currentIndexChanged, this, &frmOptions::cmbViborEx_Click);

    lblNameEx = new Label(QStringLiteral(" Название упражнения"), this);
    lblNameEx->setObjectName(QStringLiteral("lblNameEx"));
    lblNameEx->setFont(fonts::tahoma(9.75, true));
    set_text_colour(lblNameEx, White);
    set_back_colour(lblNameEx, SteelBlue);
    place(lblNameEx, 90, 1410, 6540, 255);

    // The pages must exist before the build_page calls below: PageShape copies the page pointer,
    // and the controls take that page as their parent.
    const std::array<std::pair<QWidget**, const char*>, 4> pages{
        {{&frSlova, "frSlova"}, {&frChisla, "frChisla"}, {&frPic, "frPic"}, {&frText, "frText"}}};
    for (const auto& [page, name] : pages) {
        *page = new QWidget(this);
        (*page)->setObjectName(QString::fromLatin1(name));
        set_back_colour(*page, PageDesignColour);
        // All four pages share one rectangle; show_page decides which of them is seen.
        place(*page, 90, 1710, 6540, 3030);
    }

    // Words.
    build_page({1, frSlova, "Slova", "lblSlova", lblSlova, "shpSlova", shpSlova, 0, QStringLiteral("Количество слов"),
                QStringLiteral("Выберите количество слов для запоминания (от 1 до 20). Руководствуясь "
                               "уровнем развития своей памяти"),
                QStringLiteral("Уровень сложности слов"),
                QStringLiteral("Выберите уровень сложности слов для запоминания. Опять-таки руководствуясь "
                               "уровнем развития своей памяти.")},
               txtSlovaTime, txtSlovaVsego);
    // Captions, left edges and buttons run in parallel, and the order carries meaning: a stored
    // level of 2 checks position 1, "Средний".
    const std::array<QString, 3> levels{QStringLiteral("Легкий"), QStringLiteral("Средний"), QStringLiteral("Трудный")};
    const std::array<double, 3> level_left{90, 1845, 3600};
    for (size_t i = 0; i < optSlovaLevel.size(); ++i)
        optSlovaLevel[i] =
            make_option(frSlova, indexed_name("optSlovaLevel", int(i)), levels[i], level_left[i], 2640, 1695, i == 0);

    // Numbers.
    build_page({2, frChisla, "Chisla", "lblChisla", lblChisla, "shpChisla", shpChisla, 0,
                QStringLiteral("Количество чисел"),
                QStringLiteral("Выберите количество чисел для запоминания (от 1 до 20). Руководствуясь "
                               "уровнем развития своей памяти"),
                QStringLiteral("Числовой предел"), QStringLiteral("Укажите самое большое число для запоминания")},
               txtChislaTime, txtChislaVsego);
    txtChislaMax = make_text_box(frChisla, QStringLiteral("txtChislaMax"), BoundLength);
    // make_text_box leaves a "0" in the box; this one starts empty instead.
    txtChislaMax->clear();
    place(txtChislaMax, 90, 2565, 1305, 330);

    // Faces.
    build_page({3, frPic, "Pic", "lblPic", lblPic, "shpSlova", shpSlova, 3, QStringLiteral("Количество лиц"),
                QStringLiteral("Выберите количество лиц для запоминания (от 1 до 9). Руководствуясь уровнем "
                               "развития своей памяти"),
                QStringLiteral("Пол лиц"),
                QStringLiteral("Выберите пол лиц для запоминания: мужской или женский. В зависимости от "
                               "ваших личных симпатий :) ...")},
               txtPicTime, txtPicVsego);
    // The order is tied to the setting: a PicPol of 1 checks the first button and 2 the second.
    optPol[0] = make_option(frPic, QStringLiteral("optPol(0)"), QStringLiteral("Мужской"), 90, 2610, 1695, true);
    optPol[1] = make_option(frPic, QStringLiteral("optPol(1)"), QStringLiteral("Женский"), 1845, 2610, 1695, false);

    // Phrases.
    build_page({4, frText, "Text", "lblText", lblText, "shpChisla", shpChisla, 3, QStringLiteral("Количество фраз"),
                QStringLiteral("Выберите количество фраз для запоминания (от 1 до 10). Руководствуясь "
                               "уровнем развития своей памяти"),
                QStringLiteral("Дополнительная помощь"),
                QStringLiteral("Выберите, необходим ли вам просмотр текста с пропусками для выполнения "
                               "данного упражнения")},
               txtTextTime, txtTextVsego);
    // As with the other choices, a TextHelp of 1 checks the first button, "Включить", and 2 the
    // second.
    optTextHelp[0] =
        make_option(frText, QStringLiteral("optTextHelp(0)"), QStringLiteral("Включить"), 90, 2610, 1470, true);
    optTextHelp[1] =
        make_option(frText, QStringLiteral("optTextHelp(1)"), QStringLiteral("Выключить"), 1620, 2610, 1470, false);

    Label1 =
        new Label(QStringLiteral("Чтобы сохранить выбранные вами настройки необходимо нажать кнопку \"ОК\""), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fonts::tahoma(8.25));
    place(Label1, 105, 4800, 6270, 240);

    cmdOk = make_house_button(this, QStringLiteral("ОК"), 9.75, ButtonBottom, 2);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    place(cmdOk, 3960, 5220, 1305, 420);
    // The button does not close the dialog itself; save_options does so when the save succeeds.
    connect(cmdOk, &ZelkButton::Click, this, &frmOptions::save_options);

    cmdExit = make_house_button(this, QStringLiteral("Отмена"), 9.75, ButtonBottom, 2);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    place(cmdExit, 5370, 5220, 1305, 420);
    connect(cmdExit, &ZelkButton::Click, this, &frmOptions::cmdExit_Click);
}

// The box and the list are returned through references to the form's own fields, which page_boxes
// reads later. Creation order is also Qt's default tab order, so the keyboard moves from the time
// box to the count list and then to the page's own choice.
void frmOptions::build_page(const PageShape& shape, QLineEdit*& time_box, QComboBox*& count_list)
{
    build_page_sections(shape);
    const QString controls = QLatin1String(shape.controls);
    time_box = make_text_box(shape.page, QStringLiteral("txt") + controls + QStringLiteral("Time"), TimeLength);
    place(time_box, 90, 1170, 900, 330);
    count_list = make_count_list(shape.page, QStringLiteral("txt") + controls + QStringLiteral("Vsego"),
                                 modMain::exercise_row(shape.exercise).items);
}

// The three outlined sections of a page, each with its title and hint: the time, the count and the
// page's own choice.
void frmOptions::build_page_sections(const PageShape& shape)
{
    QWidget* page = shape.page;
    struct Section {
        double left, top, width, height;
        QString title, hint;
        double hint_height;
    };
    // Positions are relative to the page. The upper two sections stand side by side and the third
    // spans the full width below them, with a gap of 165 both ways: 2565 - 2400 across, and 1755 -
    // (45 + 1545) down.
    const std::array<Section, 3> sections{{
        {0, 45, 2400, 1545, QStringLiteral("Время"), TimeHint, 720},
        {2565, 45, 3975, 1545, shape.count_title, shape.count_hint, 720},
        {0, 1755, 6540, 1245, shape.choice_title, shape.choice_hint, 420},
    }};
    for (size_t i = 0; i < sections.size(); ++i) {
        const Section& s = sections[i];
        auto* outline = new Outline(page, indexed_name(shape.shapes_name, shape.first_shape + int(i)), LinkBlue);
        place(outline, s.left, s.top, s.width, s.height);
        // Puts the outline beneath its siblings on the page, so it cannot cover the texts and
        // inputs inside it.
        outline->lower();
        // Two pages share one array of six: a first_shape of 0 fills places 0 to 2 and 3 fills 3
        // to 5. A larger first_shape would write past the end.
        shape.shapes[size_t(shape.first_shape) + i] = outline;

        auto* title = new Label(s.title, page);
        // Titles take the even places and hints the odd ones, so the third section (i = 2) fills 4
        // and 5.
        title->setObjectName(indexed_name(shape.labels_name, int(2 * i)));
        title->setFont(fonts::tahoma(9.75, true));
        set_text_colour(title, TextGrey);
        set_back_colour(title, White);
        place(title, s.left + 90, s.top + 90, s.width - 180, 255);
        shape.labels[2 * i] = title;

        auto* hint = new Label(s.hint, page);
        hint->setObjectName(indexed_name(shape.labels_name, int(2 * i + 1)));
        hint->setFont(fonts::tahoma(8.25));
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        set_text_colour(hint, TextGrey);
        set_back_colour(hint, White);
        // The hint's height must leave room for the input below it: in the time section it starts
        // at 45 + 375 = 420 and ends at 1140, just above the time box at 1170.
        place(hint, s.left + 90, s.top + 375, s.width - 180, s.hint_height);
        shape.labels[2 * i + 1] = hint;
    }
}

QLineEdit* frmOptions::make_text_box(QWidget* page, const QString& name, int max_length)
{
    auto* box = new QLineEdit(page);
    box->setObjectName(name);
    box->setFont(fonts::tahoma(8.25, true));
    set_text_colour(box, TextGrey);
    // Call this once for a box, since a second call would add a second connection; later changes
    // of text go through show_text.
    limit_typing(box, max_length);
    box->setText(QStringLiteral("0"));
    return box;
}

QComboBox* frmOptions::make_count_list(QWidget* page, const QString& name, int items)
{
    auto* list = new QComboBox(page);
    list->setObjectName(name);
    list->setFont(fonts::tahoma(8.25, true));
    set_text_colour(list, TextGrey);
    // The entries start at 1, so an entry's position is its count less one: position 4 reads "5".
    for (int i = 1; i <= items; ++i)
        list->addItem(QString::number(i));
    // Lets the open list show all its entries without scrolling.
    list->setMaxVisibleItems(items);
    place(list, 2655, 1170, 900, 315);
    return list;
}

QRadioButton* frmOptions::make_option(QWidget* page, const QString& name, const QString& caption, double left,
                                      double top, double width, bool chosen)
{
    // Radio buttons with the same parent exclude one another, so the page itself forms the group.
    // A second set of options put directly on the same page would join the first.
    auto* option = new QRadioButton(caption, page);
    option->setObjectName(name);
    option->setFont(fonts::tahoma(9.75, true));
    set_text_colour(option, TextGrey);
    option->setChecked(chosen);
    place(option, left, top, width, 285);
    return option;
}

void frmOptions::form_load()
{
    set_form_size_twips(this, FormWidth, FormHeight, Frame::FixedSingle);
    windows::set_up_secondary(this, FormWidth, FormHeight);
    // The dialog opens on the main window's exercise; from here on the selection is the dialog's
    // own.
    SelectedExercise_ = modMain::CurrentExercise;
    for (QWidget* page : {frSlova, frChisla, frPic, frText}) {
        place(page, 90, 1710, 6540, 3030);
        set_back_colour(page, White);
    }
    {
        // The list takes its first item as chosen; the page follows only once the exercise is chosen.
        const QSignalBlocker quiet(cmbViborEx);
        cmbViborEx->addItems({QStringLiteral("1. Логически не связанный текст"), QStringLiteral("2. Числа"),
                              QStringLiteral("3. Лица с именами"), QStringLiteral("4. Логически связанный текст")});
        // Adding items to an empty list selects the first, and the signal comes only with a change
        // of index. Without this reset, choosing exercise 1 (index 0) would change nothing and its
        // page would not be set up.
        cmbViborEx->setCurrentIndex(-1);
    }
    // Must come after the blocker's scope has ended: the signal from this call runs
    // cmbViborEx_Click, which shows the page.
    cmbViborEx->setCurrentIndex(SelectedExercise_ - 1);

    const modMain::Settings& s = modMain::settings;
    const std::array<PageBoxes, options_save::PageCount> boxes = page_boxes();
    for (qint32 n = 1; n <= options_save::PageCount; ++n) {
        const modMain::ExerciseRow& row = modMain::exercise_row(n);
        // The exercise's row tells which setting holds its time, and whole_setting turns that into
        // a member pointer applied to s, so one loop serves all four exercises.
        show_text(boxes[size_t(n - 1)].time, TimeLength, QString::number(s.*modMain::whole_setting(row.time)));
        // The stored number is used directly as a list position, so a setting of 4 selects the
        // entry "5".
        select_count(boxes[size_t(n - 1)].count, s.*modMain::whole_setting(row.count));
    }
    // What follows differs from page to page and so stands outside the loop.
    choose_level(optSlovaLevel, s.SlovaLevel);
    show_text(txtChislaMax, BoundLength, modMain::chisla_bound_text(s.ChislaLevel));
    // PicPol is stored as text; one that is not a number becomes 0, which matches no button and
    // leaves the starting choice.
    choose_level(optPol, basic::to_double(s.PicPol).value_or(0.0));
    choose_level(optTextHelp, s.TextHelp);
}

void frmOptions::cmbViborEx_Click(int index)
{
    // An index of -1 means that nothing is selected; the page shown then stays.
    if (index < 0)
        return;
    SelectedExercise_ = index + 1;
    show_page();
}

void frmOptions::show_page()
{
    // An exercise number outside the list leaves the title's wording as it was, and the loop below
    // then hides all four pages.
    if (SelectedExercise_ >= 1 && SelectedExercise_ <= cmbViborEx->count())
        lblNameEx->setText(cmbViborEx->itemText(SelectedExercise_ - 1));
    // The order must follow the exercise numbers: with SelectedExercise_ at 3, position 2, frPic,
    // is the one shown.
    const std::array<QWidget*, 4> pages{frSlova, frChisla, frPic, frText};
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(qint32(i) + 1 == SelectedExercise_);
    // The leading space keeps the title off the left edge of its coloured bar.
    lblNameEx->setText(QStringLiteral(" ") + lblNameEx->text());
}

void frmOptions::cmdExit_Click()
{
    // Leaves without calling save_options, so whatever stands in the boxes at this moment is
    // dropped.
    unload();
}

std::array<frmOptions::PageBoxes, options_save::PageCount> frmOptions::page_boxes() const
{
    // Both form_load and page_inputs go through this order, which keeps loading and saving matched
    // to the same exercise. The pointers are set by build_controls, so it must have run first.
    return {{{txtSlovaTime, txtSlovaVsego},
             {txtChislaTime, txtChislaVsego},
             {txtPicTime, txtPicVsego},
             {txtTextTime, txtTextVsego}}};
}

options_save::Pages frmOptions::page_inputs() const
{
    // Times, counts and the bound are passed on as text, untested here. A count list with nothing
    // selected gives an empty text. The choice stays 0 and the bound empty on pages that do not
    // set them below.
    options_save::Pages pages;
    const std::array<PageBoxes, options_save::PageCount> boxes = page_boxes();
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i] = {boxes[i].time->text(), boxes[i].count->currentText(), 0, {}};
    pages[0].choice = chosen_option(optSlovaLevel);
    pages[1].bound = txtChislaMax->text();
    pages[2].choice = chosen_option(optPol);
    pages[3].choice = chosen_option(optTextHelp);
    return pages;
}

void frmOptions::save_options()
{
    const QString invalid_input =
        QStringLiteral("Вы ввели неверные данные! Пожалуйста, введите их снова и будьте при этом более внимательны.");
    const QString error_title = QStringLiteral("Ошибка!");
    // Read once before the save, so the Failed case below examines the same inputs that save_pages
    // was given.
    const options_save::Pages pages = page_inputs();
    const options_save::SaveResult result = options_save::save_pages(pages, modMain::settings, modMain::OptionsPath);
    switch (result.outcome) {
    case options_save::Outcome::Saved:
        unload();
        // Uses the main window's own exercise, not SelectedExercise_: looking through other pages
        // here does not switch it.
        windows::main_show_caption(modMain::CurrentExercise);
        return;
    case options_save::Outcome::Invalid:
        message_box(invalid_input, MsgButtons::Ok, MsgIcon::Critical, error_title, this);
        // result.page counts from 1, so page 2 selects index 1; the change of selection brings
        // that page into view.
        cmbViborEx->setCurrentIndex(result.page - 1);
        return;
    case options_save::Outcome::Failed:
        message_box(invalid_input, MsgButtons::Ok, MsgIcon::Critical, error_title, this);
        // A result of 0 means that no page lacks a count, and the page shown then stays.
        if (const int page = options_save::page_without_count(pages))
            cmbViborEx->setCurrentIndex(page - 1);
        return;
    case options_save::Outcome::WriteFailed:
        // The settings stay as chosen for this run; the dialog stays open so the user can try again.
        message_box(QStringLiteral("Не удалось сохранить настройки в файл \"%1\". Проверьте, что файл и его папка "
                                   "доступны для записи и что на диске есть место.")
                        .arg(QDir::toNativeSeparators(modMain::OptionsPath)),
                    MsgButtons::Ok, MsgIcon::Critical, error_title, this);
        return;
    case options_save::Outcome::FileTooLarge:
        message_box(
            QStringLiteral("Не удалось сохранить настройки в файл \"%1\": файл больше %2 КБ и не может быть "
                           "файлом настроек. Удалите или замените его.")
                .arg(QDir::toNativeSeparators(modMain::OptionsPath), QString::number(profile::LargestFile / 1024)),
            MsgButtons::Ok, MsgIcon::Critical, error_title, this);
        return;
    }
}
