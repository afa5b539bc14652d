/*
 * Builds a fixed-size window with a column of topic links on the left and a read-only text pane on
 * the right, and fills the pane from a sectioned text file. The Topics table drives the links,
 * bullets and dotted lines, and its captions double as the keys by which sections are read. The
 * constructor only creates and places the controls; the pane stays empty until form_load selects
 * topic 0. Every click runs through link_click, which marks the link, sets the heading and reads
 * the section anew. Key presses in the pane reach the window through an event filter.
 */
#include "help/frmHelp.h"

#include "app/Windows.h"
#include "app/modMain.h"
#include "app/modMainFiles.h"
#include "controls/ClickLabel.h"
#include "controls/ZelkButton.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Palette.h"
#include "platform/Shapes.h"
#include "platform/Twips.h"
#include "platform/WindowSetup.h"
#include "platform/WrappedText.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <optional>

using namespace house_colours;

namespace {

// The recoding key: the D key whatever the modifiers. A Russian keyboard layout gives the Cyrillic
// letter of the same key, which must work as well.
constexpr int KeyD = Qt::Key_D;
constexpr int KeyCyrillicVe = 0x0412;

// These measures, like the numbers in the table and in the place calls, are twips, not pixels.
constexpr double FormWidth = 7065;
constexpr double FormHeight = 7035;
constexpr double LinkLeft = 525;
constexpr double BulletLeft = 165;
constexpr double RuleTop = 810;
constexpr double LowerRuleTop = 6420;
constexpr double LineLeft = 105;

struct TopicRow {
    const char* name;
    const char* caption; // also the header of its section in the help file
    double top;
    int bullet;
    double bullet_top;
    int line; // the dotted line below the link, -1 for none
    double line_top;
    double line_right;
};

// The row order is fixed by its users: the row index is the argument of link_click, the named link
// members are assigned from it in build_controls, and row 0 is the topic shown on loading. Each
// bullet sits 45 twips below the top of its link, as 1290 against 1245.
constexpr std::array<TopicRow, frmHelp::TopicCount> Topics{{
    {"lblBegin", "Начало", 1245, 3, 1290, 2, 1620, 2625},
    {"lblInterfeis", "Интерфейс", 1770, 2, 1815, 1, 2152, 2580},
    {"lblOptions", "Настройки", 2295, 1, 2340, 0, 2685, 2580},
    {"lblMemory", "Развитие памяти", 2820, 0, 2865, 3, 3225, 2580},
    {"lblContact", "Обратная связь", 3360, 4, 3405, 4, 3750, 2580},
    {"lblAuthors", "Об авторах", 3885, 5, 3930, -1, 0, 0},
}};

// Where MS Sans Serif is not installed, Tahoma is nearest in its widths, so the line still fits.
QFont ms_sans_serif(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), fonts::tahoma_family()});
    font.setPointSizeF(points);
    return font;
}

QLabel* make_label(QWidget* parent, const char* name, const QString& text, const QFont& font, quint32 fore,
                   std::optional<quint32> back = std::nullopt)
{
    // A QString name and no font select the shared four-argument make_label, so this is not a
    // recursive call.
    QLabel* label = make_label(parent, QString::fromLatin1(name), text, fore);
    label->setFont(font);
    if (back)
        set_back_colour(label, *back);
    return label;
}

} // namespace

frmHelp::frmHelp(QWidget* parent) : Form(parent)
{
    set_up_window(this, {.name = "frmHelp", .title = QStringLiteral("Помощь"), .font_points = 8.25});
    // The window's measures are those of its inside: the contents reach 6990 twips either way.
    set_form_size_twips(this, FormWidth, FormHeight, Frame::None);
    // Comes after the window setup because lblInfo takes the window's own font() as it stands at
    // that moment.
    build_controls();
}

void frmHelp::build_controls()
{
    imgLogo = make_picture(this, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/help/logo.png"));
    place(imgLogo, 150, 135, 525, 525);

    lblCaption = make_label(this, "lblCaption", QStringLiteral("Помощь"), fonts::tahoma(14.25, true), CaptionBlue);
    place(lblCaption, 900, 75, 2580, 330);

    lblCaption2 = make_label(this, "lblCaption2", QStringLiteral("Здесь содержатся полезные справочные сведения."),
                             ms_sans_serif(9.75), TextGrey);
    place(lblCaption2, 900, 465, 5235, 315);

    lin1 = make_picture(this, QStringLiteral("lin1"), QStringLiteral(":/pictures/main/strip.png"));
    place(lin1, 0, RuleTop, FormWidth, 15);
    imglin = make_picture(this, QStringLiteral("imglin"), QStringLiteral(":/pictures/main/strip.png"));
    place(imglin, 0, LowerRuleTop, FormWidth, 15);

    lblContent =
        make_label(this, "lblContent", QStringLiteral(" Содержание"), fonts::tahoma(9.75, true), White, SteelBlue);
    place(lblContent, 60, 900, 2565, 255);

    for (int i = 0; i < TopicCount; ++i) {
        const TopicRow& row = Topics[i];
        links_[i] = make_link(row.name, QString::fromUtf8(row.caption), row.top);
        // The index is captured by value, so each link keeps its own topic number after the loop
        // has ended.
        connect(links_[i], &ClickLabel::Click, this, [this, i] { link_click(i); });
    }
    lblBegin = links_[0];
    lblInterfeis = links_[1];
    lblOptions = links_[2];
    lblMemory = links_[3];
    lblContact = links_[4];
    lblAuthors = links_[5];

    for (const TopicRow& row : Topics) {
        // A reference to the slot, so the new picture lands in the member array: row 0 has bullet
        // 3 and fills imgN[3].
        QLabel*& bullet = imgN[row.bullet];
        bullet = make_picture(this, indexed_name("imgN", row.bullet), QStringLiteral(":/pictures/help/bullet.png"));
        place(bullet, BulletLeft, row.bullet_top, 330, 180);
        if (row.line >= 0) {
            lin[row.line] = new Line(this, indexed_name("lin", row.line), SteelBlue, LineStyle::Dotted);
            // line_right is an x position, not a width: the first row's line is 2625 - 105 = 2520
            // twips long.
            place(lin[row.line], LineLeft, row.line_top, row.line_right - LineLeft, twips::PerPixel);
        }
    }

    lin2 = new Line(this, QStringLiteral("lin2"), SteelBlue, LineStyle::Solid);
    // The upright rule just fills the gap between the two horizontal ones: 6420 - 810 = 5610
    // twips.
    place(lin2, 2685, RuleTop, twips::PerPixel, LowerRuleTop - RuleTop);

    lblNaz = make_label(this, "lblNaz", QStringLiteral(" Начало"), fonts::tahoma(9.75, true), White, SteelBlue);
    place(lblNaz, 2775, 900, 4215, 255);

    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setFont(fonts::tahoma(9.75));
    txtHelp->setReadOnly(true);
    // Set after setReadOnly, which replaces the interaction flags with its own. The keyboard flag
    // lets the text be selected with the keys too.
    txtHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtHelp->setFrameShape(QFrame::NoFrame);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtHelp->document()->setDocumentMargin(2);
    // Key presses go to the focused pane and not to the window, hence the filter.
    txtHelp->installEventFilter(this);
    place(txtHelp, 2835, 1215, 4155, 5100);

    lblInfo = make_label(this, "lblInfo",
                         QStringLiteral("Для того, чтобы закрыть окно справки и вернуться к упражнениям, нажмите, "
                                        "пожалуйста, кнопку \"закрыть\""),
                         font(), TextGrey);
    lblInfo->setWordWrap(true);
    place(lblInfo, 105, 6525, 5280, 465);

    cmdExit = make_house_button(this, QStringLiteral("Закрыть"), 9.75, ButtonBottom, 2);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    place(cmdExit, 5490, 6540, 1500, 420);
    connect(cmdExit, &ZelkButton::Click, this, [this] { unload(); });
}

ClickLabel* frmHelp::make_link(const char* name, const QString& caption, double top)
{
    auto* link = new ClickLabel(this);
    link->setObjectName(QString::fromLatin1(name));
    link->setText(caption);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setFont(fonts::tahoma(9.75));
    set_text_colour(link, LinkBlue);
    link->setCursor(Qt::PointingHandCursor);
    move_to(link, LinkLeft, top);
    // Fits the label to its text, so the empty space beside the words does not react to clicks. It
    // needs the text and font set first.
    link->adjustSize();
    return link;
}

void frmHelp::form_load()
{
    windows::set_up_secondary(this);
    // Takes the same path as a click, so the bold link, the heading and the text agree from the
    // start.
    link_click(0);
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtHelp && event->type() == QEvent::KeyPress) {
        txtHelp_KeyDown(static_cast<QKeyEvent*>(event)->key());
        // False lets the key travel on to the pane, so scrolling, selecting and copying by
        // keyboard still work.
        return false;
    }
    return Form::eventFilter(watched, event);
}

// The topic must be 0 to 5, as it indexes both Topics and links_ unchecked. The space before the
// caption is only for the heading; the section is looked up by the bare caption.
void frmHelp::link_click(int topic)
{
    const QString caption = QString::fromUtf8(Topics[topic].caption);
    mark_topic(links_[topic]);
    lblNaz->setText(QLatin1Char(' ') + caption);
    wrapped_text::set_plain_text(txtHelp, modMain::read_section(modMain::HelpWorkPath, caption));
}

void frmHelp::mark_topic(ClickLabel* link)
{
    // Goes over all the links, so the one that was bold before is reset without being remembered.
    // Bold text is wider, so each label is measured again or its end could be cut off.
    for (ClickLabel* each : links_) {
        QFont font = each->font();
        font.setBold(each == link);
        each->setFont(font);
        each->adjustSize();
    }
}

void frmHelp::txtHelp_KeyDown(int key)
{
    // Every key-down counts, auto-repeat included: each one switches the stored file between its
    // coded and plain forms. The working copy, and so the shown text, stays as it is.
    if (key == KeyD || key == KeyCyrillicVe)
        modMain::code_file(modMain::HelpPath, false);
}
