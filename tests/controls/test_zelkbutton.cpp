#include "controls/ZelkButton.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/GradientFill.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QRgb rgb(quint32 bgr)
{
    return vb_color(bgr).rgb();
}

QString colour_text(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// A host window with one button on it, and a log of every event the button raises.
struct Bench {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    ZelkButton* button = nullptr;
    QStringList log;

    explicit Bench(bool house = true)
    {
        host->resize(300, 120);
        button = house ? make_house_button(host.get(), QStringLiteral("&Выход"), 9.75, 0x00ECCFC6, 2)
                       : new ZelkButton(host.get());
        if (!house)
            button->init_properties();
        place(button, 600, 300, 2490, 345);
        const auto mouse = [this](const char* name) {
            return [this, name](qint16 b, qint16 s, float x, float y) {
                log << QStringLiteral("%1(%2,%3,%4,%5)").arg(name).arg(b).arg(s).arg(x).arg(y);
            };
        };
        QObject::connect(button, &ZelkButton::Click, button, [this] { log << "Click"; });
        QObject::connect(button, &ZelkButton::MouseIn, button, [this] { log << "MouseIn"; });
        QObject::connect(button, &ZelkButton::MouseOut, button, [this] { log << "MouseOut"; });
        QObject::connect(button, &ZelkButton::MouseDown, button, mouse("MouseDown"));
        QObject::connect(button, &ZelkButton::MouseUp, button, mouse("MouseUp"));
        QObject::connect(button, &ZelkButton::MouseMove, button, mouse("MouseMove"));
        QObject::connect(button, &ZelkButton::KeyDown, button,
                         [this](qint16 k, qint16 s) { log << QStringLiteral("KeyDown(%1,%2)").arg(k).arg(s); });
        QObject::connect(button, &ZelkButton::KeyUp, button,
                         [this](qint16 k, qint16 s) { log << QStringLiteral("KeyUp(%1,%2)").arg(k).arg(s); });
        QObject::connect(button, &ZelkButton::KeyPress, button,
                         [this](qint16 a) { log << QStringLiteral("KeyPress(%1)").arg(a); });
        host->show();
    }

    QWidget* part(const char* name) const { return button->findChild<QWidget*>(QString::fromLatin1(name)); }
    QImage face() const { return part("Pic1")->grab().toImage(); }
    // The face shows its pressed look when its top edge carries the dark edge colour.
    bool pressed() const
    {
        const QImage image = face();
        return image.pixel(image.width() / 2, 0) == rgb(0x0094695A);
    }
    QStringList take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }
    void poll() { QMetaObject::invokeMethod(button, "poll_hover", Qt::DirectConnection); }
    QTimer* timer() const { return button->findChild<QTimer*>(QStringLiteral("Timer1")); }
    QStringList hover_events() const
    {
        QStringList events = log;
        events.removeIf([](const QString& e) { return e != u"MouseIn" && e != u"MouseOut"; });
        return events;
    }
    // On a real X server: the window at a known place, and the pointer put onto the face, where
    // the hover begins with MouseIn.
    bool pointer_onto_the_face()
    {
        host->move(100, 100);
        if (!QTest::qWaitForWindowExposed(host.get()))
            return false;
        // By way of the host: Qt passes on no move to where the last one it saw ended.
        QCursor::setPos(host->mapToGlobal(QPoint(host->width() - 5, host->height() - 5)));
        QTest::qWait(100);
        QCursor::setPos(part("Pic1")->mapToGlobal(QPoint(10, 5)));
        return QTest::qWaitFor([this] { return log.contains(QStringLiteral("MouseIn")); }, 3000);
    }
    // The poll comes to rest after what was just done: a tenth of a second without a tick, within
    // a few seconds (a busy machine may pass the events on late).
    bool poll_comes_to_rest()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 3000) {
            QSignalSpy ticks(timer(), &QTimer::timeout);
            QTest::qWait(100);
            if (ticks.isEmpty() && !timer()->isActive())
                return true;
        }
        return false;
    }
    void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
};

// The tests of the resting poll need the X server's report of every pointer motion; offscreen there
// is none, and the poll then keeps asking off the button itself.
bool on_x11()
{
    return QGuiApplication::platformName() == u"xcb";
}

// The pointer moved one step by a pointing device, as a user moves it: XTest motion, which the X
// server reports as raw motion, unlike a pointer put in place. False when it did not land there.
bool nudge(QPoint step)
{
    const QPoint before = QCursor::pos();
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                                                      QString::number(step.x()), QString::number(step.y())}) != 0)
        return false;
    QTest::qWait(30);
    return QCursor::pos() == before + step;
}

// A top-level window lying over the right half of a button and a little beyond: one of this
// program, or one of another program (xev's).
class Cover {
public:
    bool show(bool other_program, const QWidget* button)
    {
        const QRect area(button->mapToGlobal(QPoint(button->width() / 2, -10)),
                         QSize(button->width(), button->height() + 40));
        if (!other_program) {
            own_ = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
            own_->setGeometry(area);
            own_->show();
            return QTest::qWaitForWindowExposed(own_.get());
        }
        other_.setStandardOutputFile(QProcess::nullDevice());
        other_.start(QStringLiteral("xev"),
                     {QStringLiteral("-geometry"),
                      QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y())});
        if (!other_.waitForStarted(5000))
            return false;
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), QStringLiteral("^Event Tester$")});
        const bool found = search.waitForFinished(5000) && search.exitCode() == 0;
        QTest::qWait(100);
        return found;
    }

    void take_away()
    {
        if (own_)
            own_->hide();
        if (other_.state() != QProcess::NotRunning) {
            other_.terminate();
            other_.waitForFinished(3000);
        }
    }

    ~Cover() { take_away(); }

    Cover() = default;
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

private:
    std::unique_ptr<QWidget> own_;
    QProcess other_;
};

// Where the pointer rests inside a button's bounds while Qt sees it elsewhere: a point there, a
// step along the edge that keeps it inside, and the steps out of the bounds (the last one leaves).
struct RestingPlace {
    QPoint at;
    QPoint along;
    QPoint out;
    int steps_out = 1;
};

RestingPlace resting_place(const QString& name, const QWidget* button)
{
    const int w = button->width();
    const int h = button->height();
    if (name == u"column")
        return {{w, 5}, {0, 1}, {1, 0}, 1};
    if (name == u"row")
        return {{5, h}, {1, 0}, {0, 1}, 1};
    // On the covered half of the button, one pixel above its lower edge.
    return {{w * 3 / 4, h - 1}, {-1, 0}, {0, 1}, 2};
}
} // namespace

class TestZelkButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void new_instance_defaults();
    void custom_scheme_takes_the_caption_colour();
    void gradient_style_outside_range_keeps_directions();
    void properties_survive_the_store();
    void missing_keys_give_defaults();
    void setters_report_their_property();
    void icon_getter_and_removal();
    void caption_label_sizes_to_shown_text();
    void font_set_through_a_widget_pointer_reaches_the_caption();
    void enabled_set_through_a_widget_pointer_is_the_buttons_own();

    void scheme_0_is_flat_grey_with_bevel();
    void custom_gradient_runs_top_to_bottom();
    void gradient_directions_data();
    void gradient_directions();
    void panel_shows_the_face_gradient_start();
    void pressed_look_swaps_edges_and_repaints_from_image();
    void layout_applied_to_the_parts();
    void zero_width_button_paints_without_error();

    void click_order_with_pressed_look_between();
    void positions_are_mapped_to_twips();
    void panel_press_raises_nothing();
    void drag_out_gives_no_click();
    void double_click_second_press_only_releases();
    void hover_in_and_out_alternate();
    void hover_ends_when_the_window_hides();
    void resting_pointer_stops_the_poll_until_it_leaves_data();
    void resting_pointer_stops_the_poll_until_it_leaves();
    void modal_window_holds_the_poll_until_it_closes();
    void poll_pauses_wherever_the_pointer_rests_data();
    void poll_pauses_wherever_the_pointer_rests();
    void resting_poll_takes_up_again_when_the_button_moves_data();
    void resting_poll_takes_up_again_when_the_button_moves();
    void window_over_the_button_going_away_keeps_the_hover_data();
    void window_over_the_button_going_away_keeps_the_hover();
    void space_and_enter_give_key_events_only();
    void disabled_button_raises_nothing_and_looks_the_same();
    void host_writing_arguments_changes_nothing();
    void access_key_clicks_visible_enabled_button();
};

void TestZelkButton::initTestCase()
{
    QVERIFY(fonts::load_fonts());
}

// A newly placed button: caption "Zelk", scheme 8 with its dark green caption, the stored custom colours.
void TestZelkButton::new_instance_defaults()
{
    Bench b(false);
    ZelkButton* z = b.button;
    QCOMPARE(z->Caption(), QString("Zelk"));
    QCOMPARE(z->Appearance(), 8);
    QCOMPARE(z->Style(), 0);
    QCOMPARE(z->Enabled(), true);
    QCOMPARE(z->GradientStyle(), 0);
    QCOMPARE(z->ForeColor(), 0x00206000u);
    QCOMPARE(z->BackColorTop(), 0x00E5E5E5u);
    QCOMPARE(z->BackColorBottom(), 0x00808080u);
    QCOMPARE(z->BorderColorTop(), 0x00F5F5F5u);
    QCOMPARE(z->BorderColorBottom(), 0x00505050u);
    const gdi::TriVertex top{0, 0, 0xF000, 0xF000, 0x8000, 0};
    const gdi::TriVertex bottom{0, 0, 0xA000, 0xA000, 0x2000, 0};
    QCOMPARE(colour_text(b.face().pixel(5, 11)), colour_text(gdi::gradient_rgb(top, bottom, 23, 11)));
}

// Choosing a scheme replaces the caption colour with the scheme's; a colour set afterwards wins.
void TestZelkButton::custom_scheme_takes_the_caption_colour()
{
    Bench b;
    auto* label = static_cast<QLabel*>(b.part("Label1"));
    b.button->setAppearance(4);
    b.button->setForeColor(0x00424142);
    b.button->setAppearance(ZelkButton::AppearanceCustom);
    QCOMPARE(b.button->ForeColor(), 0u);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    b.button->setForeColor(0x00424142);
    QCOMPARE(label->palette().color(QPalette::WindowText), vb_color(0x00424142));
    // An unknown scheme repaints with the last one applied and keeps its caption colour.
    b.button->setAppearance(4);
    const QImage scheme4 = b.face();
    b.button->setAppearance(16);
    QCOMPARE(b.button->ForeColor(), 0x00804040u);
    QCOMPARE(b.face(), scheme4);
}

// GradientStyle 7 after 2 keeps a vertical face and a horizontal panel, and reads back 7.
void TestZelkButton::gradient_style_outside_range_keeps_directions()
{
    Bench b;
    b.button->setStyle(1);
    b.button->setGradientStyle(2);
    const QImage face = b.face();
    const QImage panel = b.part("Pic2")->grab().toImage();
    b.button->setGradientStyle(7);
    QCOMPARE(b.button->GradientStyle(), 7);
    QCOMPARE(b.face(), face);
    QCOMPARE(b.part("Pic2")->grab().toImage(), panel);
}

// Writing the 13 keys and reading them into another button gives the same button.
void TestZelkButton::properties_survive_the_store()
{
    Bench a;
    ZelkButton* z = a.button;
    z->setStyle(1);
    z->setToolTipText(QStringLiteral("подсказка"));
    z->setGradientStyle(3);
    z->setBorderColorBottom(0x00102030);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    z->setButtonIcon(icon);
    PropertyStore store;
    z->write_properties(store);
    QCOMPARE(store.keys().size(), 13);

    Bench b(false);
    b.button->read_properties(store);
    ZelkButton* y = b.button;
    QCOMPARE(y->Appearance(), 15);
    QCOMPARE(y->Style(), 1);
    QCOMPARE(y->Caption(), QString("&Выход"));
    QCOMPARE(y->ForeColor(), 0x00424142u);
    QCOMPARE(y->Font(), z->Font());
    QCOMPARE(y->ButtonIcon().size(), QSize(16, 16));
    QCOMPARE(y->Enabled(), true);
    QCOMPARE(y->BackColorTop(), 0x00FFFFFFu);
    QCOMPARE(y->BackColorBottom(), 0x00ECCFC6u);
    QCOMPARE(y->BorderColorTop(), 0x00E7AE84u);
    QCOMPARE(y->BorderColorBottom(), 0x00102030u);
    QCOMPARE(y->GradientStyle(), 3);
    QCOMPARE(y->ToolTipText(), QString("подсказка"));
    QVERIFY(y->toolTip().isEmpty());
    QCOMPARE(b.face(), a.face());
}

// Keys are matched without case; a missing key gives its default, the caption colour the scheme's.
void TestZelkButton::missing_keys_give_defaults()
{
    Bench b(false);
    b.button->read_properties(PropertyStore{{"appearance", 8}, {"CAPTION", QString()}});
    QCOMPARE(b.button->Caption(), QString());
    QCOMPARE(b.button->ForeColor(), 0x00206000u);
    QCOMPARE(b.button->BackColorTop(), 0x00E5E5E5u);
    QCOMPARE(b.button->BorderColorBottom(), 0x00505050u);
    QCOMPARE(b.button->Enabled(), true);

    Bench c(false);
    c.button->read_properties(PropertyStore{});
    QCOMPARE(c.button->Caption(), QString("Zelk"));
    QCOMPARE(c.button->Appearance(), 0);
    QCOMPARE(c.button->ForeColor(), 0x00FFFFFFu);
}

// Each setter tells the host which property to save; the scheme reports the caption colour first.
void TestZelkButton::setters_report_their_property()
{
    Bench b;
    QSignalSpy spy(b.button, &ZelkButton::PropertyChanged);
    b.button->setAppearance(3);
    b.button->setCaption(QStringLiteral("x"));
    b.button->setBackColorTop(0);
    QStringList names;
    for (const auto& call : spy)
        names << call.at(0).toString();
    QCOMPARE(names, (QStringList{"ForeColor", "Appearance", "Caption", "BackColorTop"}));
}

// The icon getter gives the last picture; no picture removes both icons and the icon offset.
void TestZelkButton::icon_getter_and_removal()
{
    Bench b;
    const int plain_left = b.part("Label1")->x();
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    b.button->setButtonIcon(icon);
    QCOMPARE(b.button->ButtonIcon().cacheKey(), icon.cacheKey());
    QVERIFY(b.part("Label1")->x() > plain_left);
    QVERIFY(b.part("Image1")->isVisibleTo(b.button));
    b.button->setButtonIcon(QPixmap());
    QVERIFY(b.button->ButtonIcon().isNull());
    QCOMPARE(b.part("Label1")->x(), plain_left);
    QVERIFY(b.face().pixel(b.part("Image1")->x() + 1, b.face().height() / 2) != QColor(Qt::blue).rgb());
}

// "&" underlines the next letter and is not shown; "&&" shows one "&".
void TestZelkButton::caption_label_sizes_to_shown_text()
{
    Bench b;
    QWidget* label = b.part("Label1");
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->width(), metrics.size(0, QStringLiteral("Выход")).width());
    b.button->setCaption(QStringLiteral("R&&D"));
    QCOMPARE(label->width(), metrics.size(0, QStringLiteral("R&D")).width());
    // Changing the caption centres the new text.
    b.button->setCaption(QStringLiteral("Показать результаты"));
    const int middle = label->x() + label->width() / 2;
    QVERIFY(qAbs(middle - b.part("Pic1")->width() / 2) <= 2);
}

// A font given through a plain widget pointer is the button's Font: the caption takes it and is
// laid out again, and the host hears of it.
void TestZelkButton::font_set_through_a_widget_pointer_reaches_the_caption()
{
    Bench b;
    QSignalSpy spy(b.button, &ZelkButton::PropertyChanged);
    QWidget* widget = b.button;
    const QFont big = fonts::tahoma(14.25, true);
    widget->setFont(big);
    QCOMPARE(b.button->Font(), big);
    QWidget* label = b.part("Label1");
    QCOMPARE(label->font(), big);
    QCOMPARE(label->width(), QFontMetrics(big).size(0, QStringLiteral("Выход")).width());
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toString(), QStringLiteral("Font"));
}

// The Enabled switch set through a plain widget pointer is the button's own; a disabled host
// keeps the button from input but leaves its switch as it was.
void TestZelkButton::enabled_set_through_a_widget_pointer_is_the_buttons_own()
{
    Bench b;
    QSignalSpy spy(b.button, &ZelkButton::PropertyChanged);
    QWidget* widget = b.button;
    widget->setEnabled(false);
    QCOMPARE(b.button->Enabled(), false);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Enabled"));
    PropertyStore store;
    b.button->write_properties(store);
    QCOMPARE(store.read(QStringLiteral("Enabled"), true).toBool(), false);

    widget->setEnabled(true);
    b.host->setEnabled(false);
    QCOMPARE(b.button->Enabled(), true);
    QTest::mouseClick(b.part("Pic1"), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(b.take().isEmpty());
}

// Scheme 0: a flat grey face, a light outline at the top and left, a dark lower and right edge.
void TestZelkButton::scheme_0_is_flat_grey_with_bevel()
{
    Bench b;
    b.button->setAppearance(0);
    const QImage f = b.face();
    const int w = f.width();
    const int h = f.height();
    QCOMPARE(QSize(w, h), QSize(166, 23));
    for (int y = 1; y < h - 1; ++y) {
        QCOMPARE(colour_text(f.pixel(3, y)), colour_text(rgb(0x00808080)));
        QCOMPARE(colour_text(f.pixel(0, y == h - 1 ? 1 : y)), colour_text(rgb(0x00E0E0E0)));
        QCOMPARE(colour_text(f.pixel(w - 1, y == h - 1 ? 1 : y)), colour_text(rgb(0x00606060)));
    }
    for (int x = 1; x < w - 1; x += 7) {
        QCOMPARE(colour_text(f.pixel(x, 0)), colour_text(rgb(0x00E0E0E0)));
        QCOMPARE(colour_text(f.pixel(x, h - 1)), colour_text(rgb(0x00606060)));
    }
}

// The custom scheme from white to pale blue runs row by row from the top colour to the bottom one.
void TestZelkButton::custom_gradient_runs_top_to_bottom()
{
    Bench b;
    b.button->setCaption(QString());
    const QImage f = b.face();
    const gdi::TriVertex top{0, 0, 0xFF00, 0xFF00, 0xFF00, 0};
    const gdi::TriVertex bottom{0, 0, 0xC600, 0xCF00, 0xEC00, 0};
    for (int y = 1; y < f.height() - 1; ++y)
        QCOMPARE(colour_text(f.pixel(20, y)), colour_text(gdi::gradient_rgb(top, bottom, f.height(), y)));
    QCOMPARE(colour_text(f.pixel(0, 5)), colour_text(rgb(0x00E7AE84)));
    QCOMPARE(colour_text(f.pixel(20, f.height() - 1)), colour_text(rgb(0x0094695A)));
}

void TestZelkButton::gradient_directions_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("0 vertical") << 0 << true;
    QTest::newRow("1 horizontal") << 1 << false;
    QTest::newRow("2 vertical") << 2 << true;
    QTest::newRow("3 horizontal") << 3 << false;
}

// A vertical face changes colour down the rows only, a horizontal one along the columns, light first.
void TestZelkButton::gradient_directions()
{
    QFETCH(int, gradient);
    QFETCH(bool, vertical);
    Bench b;
    b.button->setCaption(QString());
    b.button->setAppearance(8);
    b.button->setGradientStyle(gradient);
    const QImage f = b.face();
    const QRgb first = vertical ? f.pixel(30, 1) : f.pixel(1, 10);
    const QRgb along = vertical ? f.pixel(120, 1) : f.pixel(1, 15);
    const QRgb last = vertical ? f.pixel(30, f.height() - 2) : f.pixel(f.width() - 2, 10);
    QCOMPARE(colour_text(along), colour_text(first));
    QVERIFY(qGray(first) > qGray(last));
}

// The panel uses the face's gradient rectangle: horizontally it shows only its start.
void TestZelkButton::panel_shows_the_face_gradient_start()
{
    Bench b;
    b.button->setAppearance(8);
    b.button->setStyle(1);
    b.button->setGradientStyle(2);
    const QImage panel = b.part("Pic2")->grab().toImage();
    const int face_width = b.part("Pic1")->width();
    const gdi::TriVertex top{0, 0, 0xF000, 0xF000, 0x8000, 0};
    const gdi::TriVertex bottom{0, 0, 0xA000, 0xA000, 0x2000, 0};
    for (int x = 1; x < panel.width() - 1; x += 3)
        QCOMPARE(colour_text(panel.pixel(x, 3)), colour_text(gdi::gradient_rgb(top, bottom, face_width, x)));
    QCOMPARE(colour_text(panel.pixel(3, 0)), colour_text(rgb(0x0080FFFF)));
    // Another panel style lays the panel out but paints only the face: the panel keeps its picture.
    b.button->setStyle(2);
    const QImage face = b.face();
    b.button->setAppearance(3);
    QVERIFY(b.face() != face);
    QCOMPARE(b.part("Pic2")->grab().toImage(), panel);
}

// The press shows the bevel with its colours exchanged over the same face; a repaint shows the
// kept image, not a new paint.
void TestZelkButton::pressed_look_swaps_edges_and_repaints_from_image()
{
    Bench b;
    const QImage raised = b.face();
    QWidget* face = b.part("Pic1");
    const QPoint caption = b.part("Label1")->pos();
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(5, 5));
    const QImage pressed = b.face();
    const int w = pressed.width();
    const int h = pressed.height();
    QCOMPARE(colour_text(pressed.pixel(w / 2, 0)), colour_text(rgb(0x0094695A)));
    QCOMPARE(colour_text(pressed.pixel(0, h / 2)), colour_text(rgb(0x0094695A)));
    QCOMPARE(colour_text(pressed.pixel(w / 2, h - 1)), colour_text(rgb(0x00E7AE84)));
    QCOMPARE(colour_text(pressed.pixel(w - 1, h / 2)), colour_text(rgb(0x00E7AE84)));
    QCOMPARE(pressed.pixel(3, h / 2), raised.pixel(3, h / 2));
    QCOMPARE(b.part("Label1")->pos(), caption + QPoint(1, 1));
    b.button->Refresh();
    QCOMPARE(b.face(), pressed);
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(b.face(), raised);
    QCOMPARE(b.part("Label1")->pos(), caption);
}

// The parts stand where the layout puts them, in whole pixels of their twips places.
void TestZelkButton::layout_applied_to_the_parts()
{
    Bench b;
    QPixmap icon(16, 16);
    icon.fill(Qt::green);
    b.button->setButtonIcon(icon);
    b.button->setStyle(1);
    place(b.button, 600, 300, 2355, 435);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(b.part("Pic2")->geometry(), QRect(0, 0, 27, 29));
    QCOMPARE(b.part("Pic1")->geometry(), QRect(27, 0, 130, 29));
    QCOMPARE(b.part("Image2")->pos(), QPoint(5, 7));
    QVERIFY(!b.part("Image1")->isVisibleTo(b.button));
    b.button->setStyle(0);
    QCOMPARE(b.part("Pic1")->geometry(), QRect(0, 0, 157, 29));
    QCOMPARE(b.part("Pic2")->size(), QSize(0, 0));
    QVERIFY(!b.part("Image2")->isVisibleTo(b.button));
}

// A button without width is not laid out, and its paint still runs without error.
void TestZelkButton::zero_width_button_paints_without_error()
{
    Bench b;
    const QRect face = b.part("Pic1")->geometry();
    b.button->resize(0, 23);
    QCoreApplication::sendPostedEvents();
    b.button->setAppearance(3);
    QCOMPARE(b.part("Pic1")->geometry(), face);
    b.button->resize(166, 0);
    QCoreApplication::sendPostedEvents();
    b.button->setGradientStyle(1);
    QVERIFY(b.face().isNull() || b.face().height() == 0);
}

// A left click on the face: MouseDown, MouseUp, Click; pressed from MouseDown's return to MouseUp's end.
void TestZelkButton::click_order_with_pressed_look_between()
{
    Bench b;
    QStringList looks;
    QObject::connect(b.button, &ZelkButton::MouseDown, b.button,
                     [&](qint16, qint16, float, float) { looks << (b.pressed() ? "down:pressed" : "down:raised"); });
    QObject::connect(b.button, &ZelkButton::MouseUp, b.button,
                     [&](qint16, qint16, float, float) { looks << (b.pressed() ? "up:pressed" : "up:raised"); });
    QObject::connect(b.button, &ZelkButton::Click, b.button,
                     [&] { looks << (b.pressed() ? "click:pressed" : "click:raised"); });
    QSignalSpy clicks(b.button, &ZelkButton::Click);
    QTest::mouseClick(b.part("Pic1"), Qt::LeftButton, {}, QPoint(10, 4));
    QCOMPARE(b.take(), (QStringList{"MouseDown(1,0,150,60)", "MouseUp(1,0,150,60)", "Click"}));
    QCOMPARE(looks, (QStringList{"down:raised", "up:pressed", "click:raised"}));
    QCOMPARE(clicks.size(), 1);
    // The caption and its underlined letter click the same way; a right click does not.
    QTest::mouseClick(b.part("Label1"), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(clicks.size(), 2);
    QTest::mouseClick(b.part("Pic1"), Qt::RightButton, {}, QPoint(10, 4));
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(b.take().last(), QString("MouseUp(2,0,150,60)"));
}

// Positions reach the host in twips of the control: on the caption from the caption's own corner,
// on the face from the face's, which in the panel layout lies right of the panel.
void TestZelkButton::positions_are_mapped_to_twips()
{
    Bench b;
    QWidget* label = b.part("Label1");
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 1));
    QCOMPARE(b.take().first(), QString("MouseDown(1,0,30,15)"));
    const QPoint on_face = label->mapTo(b.part("Pic1"), QPoint(2, 1));
    QTest::mouseClick(b.part("Pic1"), Qt::LeftButton, Qt::ShiftModifier, on_face);
    QCOMPARE(b.take().first(), QStringLiteral("MouseDown(1,1,%1,%2)").arg(on_face.x() * 15).arg(on_face.y() * 15));

    b.button->setStyle(1);
    QTest::mouseClick(b.part("Pic1"), Qt::LeftButton, {}, QPoint(2, 0));
    QCOMPARE(b.take().first(), QString("MouseDown(1,0,430,0)"));
}

// Press and release on the icon panel raise nothing and leave the look alone; moves there count.
void TestZelkButton::panel_press_raises_nothing()
{
    Bench b;
    b.button->setStyle(1);
    QWidget* panel = b.part("Pic2");
    const QImage before = panel->grab().toImage();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(b.take().isEmpty());
    QCOMPARE(panel->grab().toImage(), before);
    QVERIFY(!b.pressed());
    QTest::mouseMove(panel, QPoint(4, 4));
    QCOMPARE(b.take(), (QStringList{"MouseIn", "MouseMove(0,0,60,60)"}));
}

// Pressing, dragging out and releasing outside: MouseUp outside, no MouseMove outside, no Click.
void TestZelkButton::drag_out_gives_no_click()
{
    Bench b;
    QWidget* face = b.part("Pic1");
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(10, 10));
    b.send(face, QEvent::MouseMove, QPoint(30, 10), Qt::LeftButton);
    b.send(face, QEvent::MouseMove, QPoint(-40, 10), Qt::LeftButton);
    QCursor::setPos(b.host->mapToGlobal(QPoint(5, 5)));
    b.poll();
    b.poll();
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(-40, 10));
    QCOMPARE(b.take(), (QStringList{"MouseDown(1,0,150,150)", "MouseIn", "MouseMove(1,0,450,150)", "MouseOut",
                                    "MouseUp(1,0,-600,150)"}));
    QVERIFY(!b.pressed());
}

// The second press of a double click raises nothing; its release still raises MouseUp and releases.
void TestZelkButton::double_click_second_press_only_releases()
{
    Bench b;
    QWidget* face = b.part("Pic1");
    const QImage raised = b.face();
    b.send(face, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    b.send(face, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton);
    b.send(face, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton);
    QVERIFY(!b.pressed());
    b.send(face, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton);
    QCOMPARE(b.take(),
             (QStringList{"MouseDown(1,0,150,150)", "MouseUp(1,0,150,150)", "Click", "MouseUp(1,0,150,150)"}));
    QCOMPARE(b.face(), raised);
}

// MouseIn once per visit before the first MouseMove, MouseOut once when the poll finds the pointer
// gone; the column right of the button and the row below it still count as inside.
void TestZelkButton::hover_in_and_out_alternate()
{
    Bench b;
    auto* timer = b.button->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(!timer->isActive());
    QTest::mouseMove(b.part("Pic1"), QPoint(10, 10));
    QTest::mouseMove(b.part("Pic1"), QPoint(12, 10));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1);
    QCOMPARE(b.take(), (QStringList{"MouseIn", "MouseMove(0,0,150,150)", "MouseMove(0,0,180,150)"}));

    QCursor::setPos(b.button->mapToGlobal(QPoint(b.button->width(), b.button->height())));
    b.poll();
    QVERIFY(timer->isActive());
    QVERIFY(b.take().isEmpty());

    QCursor::setPos(b.button->mapToGlobal(QPoint(b.button->width() + 1, 5)));
    b.poll();
    b.poll();
    QVERIFY(!timer->isActive());
    QCOMPARE(b.take(), (QStringList{"MouseOut"}));

    QTest::mouseMove(b.part("Label1"), QPoint(1, 1));
    QCOMPARE(b.take(), (QStringList{"MouseIn", "MouseMove(0,0,15,15)"}));
}

// A window hidden with the pointer over its button ends the hover: MouseOut, and the poll stops.
void TestZelkButton::hover_ends_when_the_window_hides()
{
    Bench b;
    auto* timer = b.button->findChild<QTimer*>(QStringLiteral("Timer1"));
    QCursor::setPos(b.part("Pic1")->mapToGlobal(QPoint(10, 10)));
    QTest::mouseMove(b.part("Pic1"), QPoint(10, 10));
    QVERIFY(timer->isActive());
    b.take();
    b.host->hide();
    b.poll();
    QVERIFY(!timer->isActive());
    QCOMPARE(b.take(), (QStringList{"MouseOut"}));
}

void TestZelkButton::resting_pointer_stops_the_poll_until_it_leaves_data()
{
    QTest::addColumn<bool>("window_hides");
    QTest::newRow("the pointer leaves") << false;
    QTest::newRow("the window hides under it (the game window between games)") << true;
}

// With the pointer resting on the button the poll stops asking where the pointer is; a move takes
// it up again, and so do Qt's leave and the window's hiding, so the hover still ends in one MouseOut.
void TestZelkButton::resting_pointer_stops_the_poll_until_it_leaves()
{
    QFETCH(bool, window_hides);
    Bench b;
    auto* timer = b.button->findChild<QTimer*>(QStringLiteral("Timer1"));
    QWidget* face = b.part("Pic1");
    QCursor::setPos(face->mapToGlobal(QPoint(10, 10)));
    QTest::mouseMove(face, QPoint(10, 10));
    b.poll();
    QVERIFY(!timer->isActive());
    b.send(face, QEvent::MouseMove, QPoint(12, 10), Qt::NoButton);
    QVERIFY(timer->isActive());
    b.poll();
    QVERIFY(!timer->isActive());
    QTest::qWait(20);
    QCOMPARE(b.take().filter(QStringLiteral("MouseOut")), QStringList());

    if (window_hides) {
        b.host->hide();
    } else {
        // The leave as the window system reports it when the pointer goes.
        QCursor::setPos(b.host->mapToGlobal(QPoint(b.host->width() - 5, b.host->height() - 5)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(b.button, &leave);
    }
    QTRY_VERIFY(b.log.contains(QStringLiteral("MouseOut")));
    QCOMPARE(b.take(), (QStringList{"MouseOut"}));
    QVERIFY(!timer->isActive());
}

// A modal window over the program stops the poll of a hovered button; when it closes the poll
// goes on and finds the pointer gone: MouseOut once, and no tick in between.
void TestZelkButton::modal_window_holds_the_poll_until_it_closes()
{
    Bench b;
    auto* timer = b.button->findChild<QTimer*>(QStringLiteral("Timer1"));
    QTest::mouseMove(b.part("Pic1"), QPoint(10, 5));
    // The column just right of the button counts as inside but is not on it: the poll keeps asking.
    const QPoint edge(b.button->width(), 5);
    QCursor::setPos(b.button->mapToGlobal(edge));
    QTest::mouseMove(b.host.get(), b.button->mapToParent(edge));
    b.poll();
    QVERIFY(timer->isActive());
    b.take();

    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QCoreApplication::processEvents();
    QVERIFY(!timer->isActive());
    QCursor::setPos(b.host->mapToGlobal(QPoint(b.host->width() - 5, b.host->height() - 5)));
    QTest::qWait(20);
    QVERIFY(!timer->isActive());
    QVERIFY(b.take().isEmpty());

    box.hide();
    QTRY_VERIFY(b.log.contains(QStringLiteral("MouseOut")));
    QCOMPARE(b.take(), (QStringList{"MouseOut"}));
    QVERIFY(!timer->isActive());
}

void TestZelkButton::poll_pauses_wherever_the_pointer_rests_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("cover");
    QTest::newRow("the column right of the button") << QStringLiteral("column") << 0;
    QTest::newRow("the row below the button") << QStringLiteral("row") << 0;
    QTest::newRow("a window of this program over the button") << QStringLiteral("covered") << 1;
    QTest::newRow("another program's window over the button") << QStringLiteral("covered") << 2;
}

// Wherever the pointer rests inside the button's bounds, also where Qt sees it on the host or on
// another window, the poll stops asking; the pointer moving inside takes it up and it stops again,
// and the move that leaves the bounds gives MouseOut once, as before.
void TestZelkButton::poll_pauses_wherever_the_pointer_rests()
{
    if (!on_x11())
        QSKIP("needs an X server; the X11 run of this test covers it");
    QFETCH(QString, place);
    QFETCH(int, cover);
    Bench b;
    QVERIFY(b.pointer_onto_the_face());
    Cover over;
    if (cover != 0)
        QVERIFY(over.show(cover == 2, b.button));
    const RestingPlace rest = resting_place(place, b.button);
    QCursor::setPos(b.button->mapToGlobal(rest.at));
    QVERIFY(b.poll_comes_to_rest());

    QVERIFY(nudge(rest.along));
    QVERIFY(b.poll_comes_to_rest());
    for (int step = 1; step < rest.steps_out; ++step) {
        QVERIFY(nudge(rest.out));
        QVERIFY(b.poll_comes_to_rest());
    }
    QCOMPARE(b.hover_events(), (QStringList{"MouseIn"}));

    QVERIFY(nudge(rest.out));
    QTRY_COMPARE(b.hover_events(), (QStringList{"MouseIn", "MouseOut"}));
    QVERIFY(b.poll_comes_to_rest());
}

void TestZelkButton::resting_poll_takes_up_again_when_the_button_moves_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("the button moves off the pointer") << QStringLiteral("move");
    QTest::newRow("the button shrinks from under it") << QStringLiteral("shrink");
    QTest::newRow("the button hides") << QStringLiteral("hide");
    QTest::newRow("its window moves") << QStringLiteral("window");
    QTest::newRow("a program puts the pointer out of the bounds") << QStringLiteral("warp");
}

// With the poll resting, whatever takes the pointer out of the button's bounds without a motion of
// the pointing device still ends the hover with one MouseOut.
void TestZelkButton::resting_poll_takes_up_again_when_the_button_moves()
{
    if (!on_x11())
        QSKIP("needs an X server; the X11 run of this test covers it");
    QFETCH(QString, change);
    Bench b;
    QVERIFY(b.pointer_onto_the_face());
    const QPoint rest = b.button->mapToGlobal(QPoint(b.button->width(), 5));
    QCursor::setPos(rest);
    QVERIFY(b.poll_comes_to_rest());

    if (change == u"move")
        b.button->move(b.button->pos() - QPoint(20, 0));
    else if (change == u"shrink")
        b.button->resize(b.button->width() - 10, b.button->height());
    else if (change == u"hide")
        b.button->hide();
    else if (change == u"window")
        b.host->move(b.host->pos() + QPoint(0, 40));
    else
        QCursor::setPos(rest + QPoint(1, 0));
    QTRY_COMPARE(b.hover_events(), (QStringList{"MouseIn", "MouseOut"}));
    QVERIFY(b.poll_comes_to_rest());
}

void TestZelkButton::window_over_the_button_going_away_keeps_the_hover_data()
{
    QTest::addColumn<bool>("other_program");
    QTest::newRow("a window of this program hides") << false;
    QTest::newRow("another program's window closes") << true;
}

// A window over the button that goes away leaves the pointer where it was, inside: no MouseOut,
// and the poll rests again; the move out of the bounds still gives MouseOut once.
void TestZelkButton::window_over_the_button_going_away_keeps_the_hover()
{
    if (!on_x11())
        QSKIP("needs an X server; the X11 run of this test covers it");
    QFETCH(bool, other_program);
    Bench b;
    QVERIFY(b.pointer_onto_the_face());
    Cover over;
    QVERIFY(over.show(other_program, b.button));
    const RestingPlace rest = resting_place(QStringLiteral("covered"), b.button);
    QCursor::setPos(b.button->mapToGlobal(rest.at));
    QVERIFY(b.poll_comes_to_rest());

    over.take_away();
    QTest::qWait(100);
    QVERIFY(b.poll_comes_to_rest());
    QCOMPARE(b.hover_events(), (QStringList{"MouseIn"}));

    for (int step = 0; step < rest.steps_out; ++step)
        QVERIFY(nudge(rest.out));
    QTRY_COMPARE(b.hover_events(), (QStringList{"MouseIn", "MouseOut"}));
    QVERIFY(b.poll_comes_to_rest());
}

// Space and Enter on the focused button raise key events only, never a click.
void TestZelkButton::space_and_enter_give_key_events_only()
{
    Bench b;
    QWidget* face = b.part("Pic1");
    b.host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.host.get()));
    b.button->setFocus();
    QCOMPARE(QApplication::focusWidget(), face);
    QTest::keyClick(face, Qt::Key_Space);
    QTest::keyClick(face, Qt::Key_Return);
    // A Russian letter: the key code of its key's place, the character in the code page 1251.
    QTest::sendKeyEvent(QTest::Press, face, Qt::Key(0x0416), QStringLiteral("ж"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, face, Qt::Key(0x0416), QStringLiteral("ж"), Qt::NoModifier);
    QCOMPARE(b.take(), (QStringList{"KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)", "KeyDown(13,0)", "KeyPress(13)",
                                    "KeyUp(13,0)", "KeyDown(186,0)", "KeyPress(230)", "KeyUp(186,0)"}));
}

// A disabled button takes no mouse or keyboard input and looks exactly as an enabled one.
void TestZelkButton::disabled_button_raises_nothing_and_looks_the_same()
{
    Bench b;
    const QImage enabled = b.button->grab().toImage();
    b.button->setEnabled(false);
    QCOMPARE(b.button->grab().toImage(), enabled);
    QTest::mouseClick(b.part("Pic1"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(b.part("Label1"), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClick(b.part("Pic1"), Qt::Key_Space);
    QTest::mouseMove(b.part("Pic1"), QPoint(10, 10));
    QVERIFY(!b.pressed());
    QVERIFY(b.take().isEmpty());
}

// A handler that writes KeyAscii or X changes nothing for the button or for later events.
void TestZelkButton::host_writing_arguments_changes_nothing()
{
    Bench b;
    QObject::connect(b.button, &ZelkButton::KeyPress, b.button,
                     []([[maybe_unused]] qint16 key_ascii) { key_ascii = 0; });
    QObject::connect(b.button, &ZelkButton::MouseDown, b.button,
                     []([[maybe_unused]] qint16 button, qint16, [[maybe_unused]] float x, float) {
                         button = 2;
                         x = 9999;
                     });
    b.button->setFocus();
    QTest::keyClick(b.part("Pic1"), Qt::Key_B);
    QTest::keyClick(b.part("Pic1"), Qt::Key_Return);
    QTest::mouseClick(b.part("Pic1"), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(b.take(), (QStringList{"KeyDown(66,0)", "KeyPress(98)", "KeyUp(66,0)", "KeyDown(13,0)", "KeyPress(13)",
                                    "KeyUp(13,0)", "MouseDown(1,0,150,150)", "MouseUp(1,0,150,150)", "Click"}));
}

// Alt with the caption's underlined letter clicks a visible, enabled button of the active window.
void TestZelkButton::access_key_clicks_visible_enabled_button()
{
    Bench b;
    b.host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.host.get()));
    QSignalSpy clicks(b.button, &ZelkButton::Click);
    const auto key_v = [&](Qt::KeyboardModifiers modifiers) {
        QTest::sendKeyEvent(QTest::Press, b.host.get(), Qt::Key(0x0412), QStringLiteral("в"), modifiers);
        QTest::sendKeyEvent(QTest::Release, b.host.get(), Qt::Key(0x0412), QStringLiteral("в"), modifiers);
    };
    const auto alt_v = [&] { key_v(Qt::AltModifier); };
    alt_v();
    QCOMPARE(clicks.size(), 1);
    key_v(Qt::NoModifier);
    QCOMPARE(clicks.size(), 1);
    b.button->setEnabled(false);
    alt_v();
    b.button->setEnabled(true);
    b.button->hide();
    alt_v();
    QCOMPARE(clicks.size(), 1);
    b.button->show();
    alt_v();
    QCOMPARE(clicks.size(), 2);
}

QTEST_MAIN(TestZelkButton)
#include "test_zelkbutton.moc"
