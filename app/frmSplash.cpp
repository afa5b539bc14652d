/*
 * Runs the loading screen as a chain of timer ticks that ends with the hand-over to the main
 * window. form_load draws the empty bar and starts tmrSplash; each tick takes up to two steps and
 * may post one low-priority event that warms up a picture or a font. When the bar is full,
 * tmrSplash stops, a 1 ms shot has the main window built, and tmrUnload then opens it and unloads
 * this form. handed_over_ turns late events into no-ops.
 */
#include "app/frmSplash.h"

#include "app/Windows.h"
#include "app/frmRes.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Palette.h"
#include "platform/WindowSetup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

using namespace house_colours;

namespace {

constexpr int StepsPerTick = 2;
constexpr int PercentStep = 5;
constexpr int BlockStep = 10;

// The pieces of the bar's picture atlas, in pixels.
constexpr QRect AtlasLeftEnd(0, 0, 4, 19);
// Ten pixels of the bar's body, stretched by form_load to fill the space between the two ends.
constexpr QRect AtlasMiddle(4, 0, 10, 19);
constexpr QRect AtlasRightEnd(14, 0, 5, 19);
constexpr QRect AtlasBlock(23, 5, 8, 12);

// Posted at the repaint's own low priority, so it is handled after the step's repaint: one picture
// decoded or one font opened.
const QEvent::Type WarmUpStep = QEvent::Type(QEvent::registerEventType());

// The splash's labels are transparent and wrap inside their boxes.
QLabel* make_splash_label(QWidget* parent, const char* name, quint32 colour)
{
    QLabel* label = make_label(parent, QLatin1String(name), QString(), colour);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : Form(parent)
{
    set_up_window(
        this,
        {.name = "frmSplash", .title = QStringLiteral("Загрузка"), .title_bar = TitleBar::None, .font_points = 8.25});
    set_form_size_twips(this, 7500, 4500, Frame::None);
    build_controls();
}

void frmSplash::build_controls()
{
    lblCopyright = make_splash_label(this, "lblCopyright", SteelBlue);
    place(lblCopyright, 2895, 1785, 3210, 1050);

    lblCaption = make_splash_label(this, "lblCaption", LinkBlue);
    lblCaption->setText(QStringLiteral("Пожалуйста, немного подождите: идет загрузка..."));
    place(lblCaption, 1155, 3150, 5325, 315);

    lblLoad = make_splash_label(this, "lblLoad", LinkBlue);
    lblLoad->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblLoad->setFont(fonts::tahoma(12, true));
    lblLoad->setText(QStringLiteral("0%"));
    place(lblLoad, 1185, 3510, 855, 300);

    picpgb2 = new QLabel(this);
    picpgb2->setObjectName(QStringLiteral("picpgb2"));
    picpgb2->setAttribute(Qt::WA_TranslucentBackground);
    place(picpgb2, 2205, 3525, 4425, 285);

    // Stays hidden and only holds the atlas, from which draw_piece copies, so it must have its
    // pixmap before form_load draws.
    imgpgb1 = new QLabel(this);
    imgpgb1->setObjectName(QStringLiteral("imgpgb1"));
    imgpgb1->setPixmap(QPixmap(QStringLiteral(":/pictures/splash/progress.png")));
    place(imgpgb1, 0, 0, 540, 285);
    imgpgb1->hide();

    tmrSplash = make_timer(this, "tmrSplash", 2, &frmSplash::tmrSplash_Timer, TimerKind::Precise);
    tmrUnload = make_timer(this, "tmrUnload", 10, &frmSplash::tmrUnload_Timer, TimerKind::Precise);
}

void frmSplash::form_load()
{
    // The first block starts just past the left end piece, which is 4 pixels wide.
    BarX_ = 4;
    lblCopyright->setText(QStringLiteral("Автор: Torvish\r\nВерсия: 2.01 (бета)"));

    bar_canvas_ = QPixmap(picpgb2->size());
    bar_canvas_.fill(Qt::transparent);
    const int w = picpgb2->width();
    draw_piece(AtlasLeftEnd, QRect(0, 0, 4, 19));
    // The two ends take 4 + 5 = 9 pixels and the middle gets the rest: in a box 295 pixels wide it
    // is stretched from 10 to 286.
    draw_piece(AtlasMiddle, QRect(4, 0, w - 9, 19));
    draw_piece(AtlasRightEnd, QRect(w - 5, 0, 5, 19));

    centre_on_screen(this);
    // Started last, because a tick draws into bar_canvas_, which must exist by then.
    tmrSplash->start();
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    if (background_.isNull())
        background_ = QPixmap(QStringLiteral(":/pictures/splash/background.png"));
    // A background that cannot be loaded leaves the plain form and is tried again at the next
    // paint.
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, background_);
    }
}

void frmSplash::draw_piece(const QRect& source, const QRect& destination)
{
    const QPixmap atlas = imgpgb1->pixmap();
    // Without the atlas the bar stays undrawn, but BarX_ still advances in splash_step, so the
    // hand-over still comes.
    if (atlas.isNull())
        return;
    {
        // The inner block ends the painter before the canvas is given to the label, so that no
        // pixmap is shared while it is being painted on.
        QPainter painter(&bar_canvas_);
        painter.drawPixmap(destination, atlas, source);
    }
    picpgb2->setPixmap(bar_canvas_);
}

void frmSplash::show_percent()
{
    lblLoad->setText(QStringLiteral(" %1%").arg(Percent_));
}

bool frmSplash::splash_step()
{
    if (Percent_ < 100)
        Percent_ = std::min(Percent_ + PercentStep, 100);
    show_percent();
    // First true at the third step, at 15 percent. The result is dropped; the call is there to
    // have the picture store loaded.
    if (Percent_ > 10)
        Form::instance<frmRes>();
    // The position ends the loading, not the percentage. In a box 295 pixels wide blocks go at 4,
    // 14 and so on to 284, which is 29 steps; the 30th finds 294 > 288 and finishes, while the
    // number has stood at 100 since step 20.
    if (BarX_ > picpgb2->width() - 7) {
        tmrSplash->stop();
        // In a narrower box the bar could fill before the number had reached 100.
        Percent_ = 100;
        show_percent();
        tmrUnload->start();
        // The wait before the hand-over is time enough to build the main window. A timer rather
        // than a queued call: repaints are queued at low priority, and the full bar must reach
        // the screen before the event loop is busy building.
        QTimer::singleShot(1, Qt::PreciseTimer, this, &frmSplash::prepare_main_window);
        return true;
    }
    draw_piece(AtlasBlock, QRect(BarX_, 4, 8, 12));
    BarX_ += BlockStep;
    return false;
}

void frmSplash::tmrSplash_Timer()
{
    for (int step = 0; step < StepsPerTick; ++step) {
        // Leaves at once when the bar is full: a second step would start the hand-over again, and
        // no more warm-up is wanted.
        if (splash_step())
            return;
    }
    // A step costs a fraction of the tick; the rest is idle until the next one.
    if (pictures_decoded_ < windows::main_opener().pictures.size() || fonts_warmed_ < fonts::house_font_count())
        QCoreApplication::postEvent(this, new QEvent(WarmUpStep), Qt::LowEventPriority);
}

void frmSplash::customEvent(QEvent* event)
{
    if (event->type() == WarmUpStep)
        decode_next_piece();
    else
        Form::customEvent(event);
}

void frmSplash::decode_next_piece()
{
    if (handed_over_)
        return;
    const QStringList& pictures = windows::main_opener().pictures;
    // Checked again here, since the count may have moved on between posting and handling. The
    // counter advances as a piece is taken, so a picture that fails to decode is not retried.
    if (pictures_decoded_ < pictures.size())
        cached_picture(pictures.at(pictures_decoded_++));
    else if (fonts_warmed_ < fonts::house_font_count())
        fonts::warm_up(fonts::house_font(fonts_warmed_++));
}

void frmSplash::prepare_main_window()
{
    // After the hand-over the prepared window has been given away, so a late call would build a
    // second one that nobody shows.
    if (!handed_over_ && windows::main_opener().prepare)
        windows::main_opener().prepare();
}

void frmSplash::tmrUnload_Timer()
{
    tmrUnload->stop();
    // Set before open(), so that warm-up events or a prepare call arriving from then on do
    // nothing.
    handed_over_ = true;
    if (const auto& open = windows::main_opener().open)
        open();
    unload();
}
