#include "controls/ZelkButton.h"

#include "controls/ZelkButtonLogic.h"
#include "platform/Colour.h"
#include "platform/Cp1251.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/GradientPaint.h"
#include "platform/PointerMotion.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float Tpp = zelk::TwipsPerPixel;

// The empty sizes of the two icon images, kept when they have no picture.
constexpr zelk::TwipRect EmptyIcon{0, 0, 15, 315};
constexpr zelk::TwipRect EmptyPanelIcon{0, 0, 105, 315};

// A borderless picture panel that keeps what is drawn on it: drawing goes into its image, and the
// screen is always redrawn from that image, so a covered and uncovered button looks unchanged.
class PicturePanel final : public QWidget {
public:
    explicit PicturePanel(QWidget* parent) : QWidget(parent) {}

    QImage image;

    // A kept picture follows a change of size: what was drawn stays, new area takes the back colour.
    void fit_image()
    {
        if (image.size() == size())
            return;
        QImage fitted(size(), QImage::Format_RGB32);
        if (!fitted.isNull()) {
            fitted.fill(palette().color(QPalette::Button));
            if (!image.isNull()) {
                QPainter painter(&fitted);
                painter.drawImage(0, 0, image);
            }
        }
        image = std::move(fitted);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }
};

// An image that shows its picture as it is, enabled or not.
class ImageBox final : public QWidget {
public:
    explicit ImageBox(QWidget* parent) : QWidget(parent) {}

    QPixmap picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.isNull())
            return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture);
    }
};

// The caption: sized to its text, where "&" underlines the next letter and "&&" shows one "&"; a
// disabled button shows it unchanged.
class CaptionLabel final : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}

    QSize sizeHint() const override { return fontMetrics().size(Qt::TextShowMnemonic, text()); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        style()->drawItemText(&painter, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), true, text(),
                              foregroundRole());
    }
};

std::optional<QColor> edge_colour(const QString& decimal_text)
{
    bool ok = false;
    const qlonglong value = decimal_text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return vb_color(quint32(value));
}

// A horizontal or vertical line in twips, its end point not drawn: the bevel's lines are given up to
// the button's width or height, and so stay inside it.
void draw_line(QPainter& painter, float x0, float y0, float x1, float y1, const QColor& colour)
{
    const int px0 = twips::to_px(x0);
    const int py0 = twips::to_px(y0);
    const int px1 = twips::to_px(x1);
    const int py1 = twips::to_px(y1);
    if (py0 == py1)
        painter.fillRect(std::min(px0, px1), py0, std::abs(px1 - px0), 1, colour);
    else
        painter.fillRect(px0, std::min(py0, py1), 1, std::abs(py1 - py0), colour);
}

// The outline of a rectangle in twips, both corners included.
void draw_box(QPainter& painter, float x0, float y0, float x1, float y1, const QColor& colour)
{
    const int left = twips::to_px(x0);
    const int top = twips::to_px(y0);
    const int right = twips::to_px(x1);
    const int bottom = twips::to_px(y1);
    painter.fillRect(left, top, right - left + 1, 1, colour);
    painter.fillRect(left, bottom, right - left + 1, 1, colour);
    painter.fillRect(left, top, 1, bottom - top + 1, colour);
    painter.fillRect(right, top, 1, bottom - top + 1, colour);
}

// The bevel over a panel's image: the outline in one colour, the lower and right lines in the
// other. A figure whose colour text reads as no number is left out.
void draw_bevel(QImage& image, const QString& outline, const QString& lines)
{
    if (image.isNull())
        return;
    const float w = float(image.width()) * Tpp;
    const float h = float(image.height()) * Tpp;
    QPainter painter(&image);
    if (const auto colour = edge_colour(outline))
        draw_box(painter, 0, 0, w - 1, h - 1, *colour);
    if (const auto colour = edge_colour(lines)) {
        draw_line(painter, 0, h - 10, w, h - 10, *colour);
        draw_line(painter, w - 10, 0, w - 10, h - 10, *colour);
    }
}

void set_vertex_colour(gdi::TriVertex& vertex, quint32 colour)
{
    vertex.Red = quint16((colour & 0xFF) << 8);
    vertex.Green = quint16(((colour >> 8) & 0xFF) << 8);
    vertex.Blue = quint16(((colour >> 16) & 0xFF) << 8);
}

// A channel whose text reads as no number keeps its value.
void set_vertex_channels(gdi::TriVertex& vertex, const zelk::ChannelTexts& texts)
{
    if (const auto red = zelk::vertex_channel(texts.red))
        vertex.Red = *red;
    if (const auto green = zelk::vertex_channel(texts.green))
        vertex.Green = *green;
    if (const auto blue = zelk::vertex_channel(texts.blue))
        vertex.Blue = *blue;
}

void place_part(QWidget* part, const zelk::TwipRect& r)
{
    place(part, r.left, r.top, r.width, r.height);
}

QFont font_of(const QVariant& value, const QFont& fallback)
{
    if (value.typeId() == QMetaType::QFont)
        return value.value<QFont>();
    QFont font;
    if (value.typeId() == QMetaType::QString && font.fromString(value.toString()))
        return font;
    return fallback;
}

QPixmap picture_of(const QVariant& value)
{
    if (value.typeId() == QMetaType::QPixmap)
        return value.value<QPixmap>();
    if (value.typeId() == QMetaType::QImage)
        return QPixmap::fromImage(value.value<QImage>());
    return {};
}

const QString MouseInName = QStringLiteral("MouseIn");
const QString MouseOutName = QStringLiteral("MouseOut");

} // namespace

struct ZelkButton::Parts {
    explicit Parts(ZelkButton* owner) : q(owner) {}

    ZelkButton* q;

    // Constituents, in creation order.
    PicturePanel* Pic1 = nullptr;
    CaptionLabel* Label1 = nullptr;
    ImageBox* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    PicturePanel* Pic2 = nullptr;
    ImageBox* Image2 = nullptr;

    // Where the parts stand, in twips; turned into pixels only when a part is placed.
    zelk::PartPlaces places;

    qint32 Appearance = 0;
    qint32 GradientStyle = 0;
    qint32 Style = 0;
    QString Caption;
    quint32 ForeColor = 0;
    quint32 PresetTextColor = 0;
    quint32 BackColorTop = 0;
    quint32 BackColorBottom = 0;
    quint32 BorderColorTop = 0;
    quint32 BorderColorBottom = 0;
    zelk::ChannelTexts TopChannels;
    zelk::ChannelTexts BottomChannels;
    QString BorderColorTopText;
    QString BorderColorBottomText;
    QString ToolTipText;
    qint16 FaceGradientMode = 0;
    qint16 PanelGradientMode = 0;
    QString LightEdgeColor;
    QString DarkEdgeColor;
    std::array<gdi::TriVertex, 2> GradientVertices{};
    // The panel's coordinate unit: twips after a paint of the icon panel, pixels otherwise.
    bool panel_in_twips = false;
    QString LastHoverEvent;
    // Every tick of the hover poll asks the window system where the pointer is. It pauses while
    // the pointer rests inside the button's bounds, and takes up again at whatever could take the
    // pointer out of them:
    // - Motion: where the window system reports every motion of the pointer, also over other
    //   programs' windows, it waits for a motion, for any pointer event in this program (a pointer
    //   put in place by a program), or for the button or a widget that carries it to move, change
    //   size or hide. That holds wherever the pointer rests: on the button, on the column right of
    //   it or the row below it, or on another window lying over it.
    // - Leave: elsewhere it pauses only with the pointer on the button itself, where Qt reports its
    //   leave, and waits for that leave, the button's hiding or the next move on it.
    // - Unblock: while a modal window blocks this one it waits for the modal window to close,
    //   since no input reaches the button meanwhile.
    enum class PollWait { Nothing, Leave, Motion, Unblock };
    PollWait poll_wait = PollWait::Nothing;
    bool window_blocked = false;
    PointerMotionWatch* pointer_motion = nullptr;

    // Hears the whole program's events while the poll waits for the pointer or the button to
    // move, and lets each of them through.
    class ProgramEvents final : public QObject {
    public:
        explicit ProgramEvents(Parts& parts) : parts_(parts) {}

    protected:
        bool eventFilter(QObject* receiver, QEvent* event) override
        {
            if (parts_.may_move_the_pointer_off(receiver, *event))
                parts_.resume_poll();
            return false;
        }

    private:
        Parts& parts_;
    };
    ProgramEvents program_events{*this};

    ~Parts()
    {
        if (poll_wait == PollWait::Motion && QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(&program_events);
    }

    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    void resume_poll()
    {
        if (poll_wait == PollWait::Motion)
            QCoreApplication::instance()->removeEventFilter(&program_events);
        if (window_blocked) {
            poll_wait = PollWait::Unblock;
            return;
        }
        poll_wait = PollWait::Nothing;
        Timer1->start();
    }

    void pause_until_the_pointer_or_the_button_moves()
    {
        Timer1->stop();
        poll_wait = PollWait::Motion;
        QCoreApplication::instance()->installEventFilter(&program_events);
    }

    // Whether an event could have put the pointer out of the button's bounds: a pointer event
    // anywhere in the program, or a change of the button's place on the screen.
    bool may_move_the_pointer_off(QObject* receiver, const QEvent& event) const
    {
        switch (event.type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Enter:
        case QEvent::Leave:
            return true;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::ParentChange:
            return receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isAncestorOf(q);
        default:
            return false;
        }
    }
    // A left press on the face that its release may complete into a click.
    bool click_armed = false;

    void report(const char* name) { emit q->PropertyChanged(QString::fromLatin1(name)); }

    void set_picture(ImageBox* image, const QPixmap& picture)
    {
        image->picture = picture;
        zelk::TwipRect& r = image == Image1 ? places.icon : places.panel_icon;
        const zelk::TwipRect& empty = image == Image1 ? EmptyIcon : EmptyPanelIcon;
        r.width = picture.isNull() ? empty.width : float(picture.width()) * Tpp;
        r.height = picture.isNull() ? empty.height : float(picture.height()) * Tpp;
        place_part(image, r);
        image->update();
    }

    void size_caption()
    {
        const QSize size = Label1->sizeHint();
        places.caption.width = float(size.width()) * Tpp;
        places.caption.height = float(size.height()) * Tpp;
        place_part(Label1, places.caption);
    }

    void place_parts()
    {
        place_part(Pic1, places.face);
        place_part(Pic2, places.panel);
        place_part(Label1, places.caption);
        place_part(Image1, places.icon);
        place_part(Image2, places.panel_icon);
    }

    void layout()
    {
        const float w = float(q->width()) * Tpp;
        const float h = float(q->height()) * Tpp;
        if (w != 0) {
            if (Style != StyleInline) {
                Image1->hide();
                Image2->show();
                set_picture(Image2, Image1->picture);
            } else {
                Image2->hide();
                Image1->show();
                set_picture(Image1, Image2->picture);
            }
            zelk::lay_out(places, w, h, Style);
            place_parts();
        }
        PaintFaces();
    }

    void PaintFaces()
    {
        auto& [top_left, bottom_right] = GradientVertices;
        if (const auto scheme = zelk::fixed_scheme(Appearance)) {
            PresetTextColor = scheme->text;
            LightEdgeColor = QString::number(scheme->light_edge);
            DarkEdgeColor = QString::number(scheme->dark_edge);
            set_vertex_colour(top_left, scheme->top);
            set_vertex_colour(bottom_right, scheme->bottom);
        } else if (Appearance == AppearanceCustom) {
            PresetTextColor = 0x00000000;
            LightEdgeColor = BorderColorTopText;
            DarkEdgeColor = BorderColorBottomText;
            set_vertex_channels(top_left, TopChannels);
            set_vertex_channels(bottom_right, BottomChannels);
        }

        panel_in_twips = false;
        Pic1->fit_image();
        Pic2->fit_image();
        top_left.x = 0;
        top_left.y = 0;
        bottom_right.x = Pic1->width();
        bottom_right.y = Pic1->height();

        gdi::gradient_fill(Pic1->image, top_left, bottom_right, gdi::GradientFillMode(FaceGradientMode));
        draw_bevel(Pic1->image, LightEdgeColor, DarkEdgeColor);
        Pic1->update();

        if (Style == StyleIconPanel) {
            // The panel takes the face's rectangle, so it shows only the part of it that it covers.
            gdi::gradient_fill(Pic2->image, top_left, bottom_right, gdi::GradientFillMode(PanelGradientMode));
            panel_in_twips = true;
            draw_bevel(Pic2->image, LightEdgeColor, DarkEdgeColor);
            Pic2->update();
        }
    }

    // The raised bevel with its colours exchanged, over the face as it is; caption and icon sink.
    void ShowPressed()
    {
        draw_bevel(Pic1->image, DarkEdgeColor, LightEdgeColor);
        Pic1->update();
        zelk::shift_pressed(places, 1);
        place_part(Image1, places.icon);
        place_part(Label1, places.caption);
    }

    void ShowReleased()
    {
        zelk::shift_pressed(places, -1);
        place_part(Image1, places.icon);
        place_part(Label1, places.caption);
        layout();
    }

    // Events reach the host through here, their arguments passed by value, so nothing a handler
    // writes into them comes back.
    QVariant RaiseByName(const QString& name, const QVariantList& arguments)
    {
        const auto whole = [&](int at) { return qint16(arguments.value(at).toInt()); };
        const auto single = [&](int at) { return arguments.value(at).toFloat(); };
        if (name == u"Click") {
            emit q->Click();
        } else if (name == u"KeyDown") {
            emit q->KeyDown(whole(0), whole(1));
        } else if (name == u"KeyPress") {
            emit q->KeyPress(whole(0));
        } else if (name == u"KeyUp") {
            emit q->KeyUp(whole(0), whole(1));
        } else if (name == u"MouseDown") {
            emit q->MouseDown(whole(0), whole(1), single(2), single(3));
        } else if (name == u"MouseUp") {
            emit q->MouseUp(whole(0), whole(1), single(2), single(3));
        } else if (name == u"MouseMove") {
            emit q->MouseMove(whole(0), whole(1), single(2), single(3));
        } else if (name == MouseOutName) {
            if (LastHoverEvent != MouseOutName)
                emit q->MouseOut();
            LastHoverEvent = MouseOutName;
        } else if (name == MouseInName) {
            if (LastHoverEvent != MouseInName)
                emit q->MouseIn();
            LastHoverEvent = MouseInName;
        } else if (name == u"Resize") {
            emit q->Resize();
        }
        return {};
    }

    bool on_panel(const QWidget* part) const { return part == Pic2 || part == Image2; }

    // A position on a part, in pixels of the control: whole pixels within the part, plus the place
    // of the face or the panel. The caption's and icons' own places on their carrier are not added.
    QPointF map_position(const QWidget* part, QPointF local) const
    {
        const bool panel = on_panel(part);
        const float unit = panel && !panel_in_twips ? 1.0F : Tpp;
        const auto whole_pixels = [&](qreal v) {
            return qint32(std::nearbyint(v * unit)) / qint32(std::nearbyint(Tpp));
        };
        const zelk::TwipRect& carrier = panel ? places.panel : places.face;
        return {whole_pixels(local.x()) + double(carrier.left) / Tpp,
                whole_pixels(local.y()) + double(carrier.top) / Tpp};
    }

    QVariantList mouse_arguments(qint16 button, qint16 shift, QPointF px) const
    {
        return {button, shift, float(px.x() * Tpp), float(px.y() * Tpp)};
    }

    void move_step(qint16 button, qint16 shift, QPointF px)
    {
        if (!Timer1->isActive())
            resume_poll();
        if (px.x() < 0 || px.y() < 0 || px.x() > q->width() || px.y() > q->height())
            return;
        RaiseByName(MouseInName, {});
        RaiseByName(QStringLiteral("MouseMove"), mouse_arguments(button, shift, px));
    }

    void route_mouse(QWidget* part, const QMouseEvent& mouse)
    {
        const bool face = !on_panel(part);
        const QPointF at = map_position(part, mouse.position());
        const qint16 shift = zelk::shift_state(mouse.modifiers());
        switch (mouse.type()) {
        case QEvent::MouseButtonPress:
            if (!face)
                return;
            RaiseByName(QStringLiteral("MouseDown"), mouse_arguments(zelk::mouse_buttons(mouse.button()), shift, at));
            ShowPressed();
            if (mouse.button() == Qt::LeftButton)
                click_armed = true;
            return;
        case QEvent::MouseButtonDblClick:
            // The second press of a double click: its release still ends the pressed look.
            click_armed = false;
            return;
        case QEvent::MouseButtonRelease: {
            if (!face)
                return;
            const bool click = click_armed && mouse.button() == Qt::LeftButton &&
                               Pic1->rect().contains(part->mapTo(Pic1, mouse.position().toPoint()));
            if (mouse.button() == Qt::LeftButton)
                click_armed = false;
            RaiseByName(QStringLiteral("MouseUp"), mouse_arguments(zelk::mouse_buttons(mouse.button()), shift, at));
            ShowReleased();
            if (click)
                RaiseByName(QStringLiteral("Click"), {});
            return;
        }
        case QEvent::MouseMove:
            move_step(zelk::mouse_buttons(mouse.buttons()), shift, at);
            return;
        default:
            return;
        }
    }

    void raise_characters(const QString& text)
    {
        for (const QChar c : text) {
            const QByteArray code = cp1251::encode(QString(c));
            RaiseByName(QStringLiteral("KeyPress"), {qint16(quint8(code.isEmpty() ? '?' : code.at(0)))});
        }
    }

    // Keys on the face give key events only: Space and Enter never click. Tab still moves the focus.
    bool route_key(const QKeyEvent& key)
    {
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
            return false;
        const QVariantList arguments{zelk::key_code(key.key()), zelk::shift_state(key.modifiers())};
        if (key.type() == QEvent::KeyPress) {
            RaiseByName(QStringLiteral("KeyDown"), arguments);
            raise_characters(key.text());
        } else if (!key.isAutoRepeat()) {
            RaiseByName(QStringLiteral("KeyUp"), arguments);
        }
        return true;
    }
};

ZelkButton::ZelkButton(QWidget* parent) : QWidget(parent), d_(std::make_unique<Parts>(this))
{
    d_->Pic1 = new PicturePanel(this);
    d_->Pic1->setObjectName(QStringLiteral("Pic1"));
    d_->Pic1->setFocusPolicy(Qt::StrongFocus);
    d_->Label1 = new CaptionLabel(d_->Pic1);
    d_->Label1->setObjectName(QStringLiteral("Label1"));
    d_->Label1->setAlignment(Qt::AlignCenter);
    // The buddy gives the caption its Alt + letter access key.
    d_->Label1->setBuddy(d_->Pic1);
    d_->Image1 = new ImageBox(d_->Pic1);
    d_->Image1->setObjectName(QStringLiteral("Image1"));
    d_->Timer1 = new QTimer(this);
    d_->Timer1->setObjectName(QStringLiteral("Timer1"));
    d_->Timer1->setInterval(1);
    connect(d_->Timer1, &QTimer::timeout, this, &ZelkButton::poll_hover);
    d_->pointer_motion = new PointerMotionWatch(this);
    connect(d_->pointer_motion, &PointerMotionWatch::moved, this, [this] {
        if (d_->poll_wait == Parts::PollWait::Motion)
            d_->resume_poll();
    });
    d_->Pic2 = new PicturePanel(this);
    d_->Pic2->setObjectName(QStringLiteral("Pic2"));
    d_->Image2 = new ImageBox(d_->Pic2);
    d_->Image2->setObjectName(QStringLiteral("Image2"));

    setFocusProxy(d_->Pic1);
    setMouseTracking(true);
    for (QWidget* part : std::array<QWidget*, 5>{d_->Pic1, d_->Label1, d_->Image1, d_->Pic2, d_->Image2}) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }
    d_->size_caption();
    d_->place_parts();

    resize(d_->Pic1->size());
    d_->layout();
}

ZelkButton::~ZelkButton() = default;

void ZelkButton::Refresh()
{
    update();
    d_->Pic1->update();
    d_->Pic2->update();
}

// The handle of the window the control lives in; asking for a native window of its own would take
// the control out of its host's painting.
WId ZelkButton::hWnd() const
{
    return effectiveWinId();
}

QString ZelkButton::Caption() const
{
    return d_->Caption;
}

void ZelkButton::setCaption(const QString& vData)
{
    d_->Caption = vData;
    if (d_->Label1->text() != vData) {
        d_->Label1->setText(vData);
        d_->size_caption();
        d_->layout();
    }
    d_->report("Caption");
}

QString ZelkButton::ToolTipText() const
{
    return d_->ToolTipText;
}

void ZelkButton::setToolTipText(const QString& vData)
{
    d_->ToolTipText = vData;
    d_->report("ToolTipText");
}

qint32 ZelkButton::GradientStyle() const
{
    return d_->GradientStyle;
}

void ZelkButton::setGradientStyle(qint32 vData)
{
    d_->GradientStyle = vData;
    if (const auto modes = zelk::gradient_modes(vData)) {
        d_->FaceGradientMode = modes->face;
        d_->PanelGradientMode = modes->panel;
    }
    d_->PaintFaces();
    d_->report("GradientStyle");
}

quint32 ZelkButton::ForeColor() const
{
    return d_->ForeColor;
}

void ZelkButton::setForeColor(quint32 vData)
{
    d_->ForeColor = vData;
    QPalette palette = d_->Label1->palette();
    palette.setColor(QPalette::WindowText, vb_color(vData));
    d_->Label1->setPalette(palette);
    d_->report("ForeColor");
}

QFont ZelkButton::Font() const
{
    return font();
}

qint32 ZelkButton::Style() const
{
    return d_->Style;
}

void ZelkButton::setStyle(qint32 vData)
{
    d_->Style = vData;
    d_->layout();
    d_->report("Style");
}

qint32 ZelkButton::Appearance() const
{
    return d_->Appearance;
}

void ZelkButton::setAppearance(qint32 vData)
{
    d_->Appearance = vData;
    d_->PaintFaces();
    setForeColor(d_->PresetTextColor);
    d_->report("Appearance");
}

QPixmap ZelkButton::ButtonIcon() const
{
    return d_->Image2->picture;
}

void ZelkButton::setButtonIcon(const QPixmap& NewButtonIcon)
{
    d_->set_picture(d_->Image1, NewButtonIcon);
    d_->set_picture(d_->Image2, NewButtonIcon);
    d_->layout();
    d_->report("ButtonIcon");
}

// The button's own switch: a disabled host window leaves it as it was set.
bool ZelkButton::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

quint32 ZelkButton::BackColorTop() const
{
    return d_->BackColorTop;
}

void ZelkButton::setBackColorTop(quint32 vData)
{
    d_->BackColorTop = vData;
    d_->TopChannels = zelk::channel_texts(qint32(vData));
    d_->layout();
    d_->report("BackColorTop");
}

quint32 ZelkButton::BackColorBottom() const
{
    return d_->BackColorBottom;
}

void ZelkButton::setBackColorBottom(quint32 vData)
{
    d_->BackColorBottom = vData;
    d_->BottomChannels = zelk::channel_texts(qint32(vData));
    d_->layout();
    d_->report("BackColorBottom");
}

quint32 ZelkButton::BorderColorTop() const
{
    return d_->BorderColorTop;
}

void ZelkButton::setBorderColorTop(quint32 vData)
{
    d_->BorderColorTop = vData;
    d_->BorderColorTopText = QString::number(qint32(vData));
    d_->layout();
    d_->report("BorderColorTop");
}

quint32 ZelkButton::BorderColorBottom() const
{
    return d_->BorderColorBottom;
}

void ZelkButton::setBorderColorBottom(quint32 vData)
{
    d_->BorderColorBottom = vData;
    d_->BorderColorBottomText = QString::number(qint32(vData));
    d_->layout();
    d_->report("BorderColorBottom");
}

namespace {

// The host's ambient font: the one it offers its controls.
QFont ambient_font(const QWidget* control)
{
    return control->parentWidget() ? control->parentWidget()->font() : QApplication::font();
}

const QString DefaultBackColorTop = QStringLiteral("&HE5E5E5");
const QString DefaultBackColorBottom = QStringLiteral("&H808080");
const QString DefaultBorderColorTop = QStringLiteral("&HF5F5F5");
const QString DefaultBorderColorBottom = QStringLiteral("&H505050");
const QString DefaultCaption = QStringLiteral("Zelk");

} // namespace

void ZelkButton::init_properties()
{
    setAppearance(8);
    setStyle(StyleInline);
    setCaption(DefaultCaption);
    setForeColor(d_->PresetTextColor);
    setFont(ambient_font(this));
    setEnabled(true);
    setBackColorTop(quint32(zelk::to_long(DefaultBackColorTop)));
    setBackColorBottom(quint32(zelk::to_long(DefaultBackColorBottom)));
    setBorderColorTop(quint32(zelk::to_long(DefaultBorderColorTop)));
    setBorderColorBottom(quint32(zelk::to_long(DefaultBorderColorBottom)));
    setGradientStyle(0);
}

void ZelkButton::write_properties(PropertyStore& store) const
{
    store.write(QStringLiteral("Appearance"), d_->Appearance, 0);
    store.write(QStringLiteral("Style"), d_->Style, 0);
    store.write(QStringLiteral("Caption"), d_->Caption, DefaultCaption);
    store.write(QStringLiteral("ForeColor"), d_->ForeColor, d_->PresetTextColor);
    store.write(QStringLiteral("Font"), Font(), ambient_font(this));
    store.write(QStringLiteral("ButtonIcon"), ButtonIcon(), QPixmap());
    store.write(QStringLiteral("Enabled"), Enabled(), true);
    store.write(QStringLiteral("BackColorTop"), d_->BackColorTop, DefaultBackColorTop);
    store.write(QStringLiteral("BackColorBottom"), d_->BackColorBottom, DefaultBackColorBottom);
    store.write(QStringLiteral("BorderColorTop"), d_->BorderColorTop, DefaultBorderColorTop);
    store.write(QStringLiteral("BorderColorBottom"), d_->BorderColorBottom, DefaultBorderColorBottom);
    store.write(QStringLiteral("GradientStyle"), d_->GradientStyle, qint16(0));
    store.write(QStringLiteral("ToolTipText"), d_->ToolTipText, QString());
}

// The order carries meaning: the scheme first, so that a stored caption colour wins over the
// scheme's; the colours before the gradient style, whose repaint then sees them all.
void ZelkButton::read_properties(const PropertyStore& store)
{
    const auto number = [&](const char* key, const QVariant& fallback) {
        return zelk::to_long(store.read(QString::fromLatin1(key), fallback));
    };
    setAppearance(number("Appearance", 0));
    setStyle(number("Style", 0));
    setCaption(store.read(QStringLiteral("Caption"), DefaultCaption).toString());
    setForeColor(quint32(number("ForeColor", d_->PresetTextColor)));
    const QFont ambient = ambient_font(this);
    setFont(font_of(store.read(QStringLiteral("Font"), ambient), ambient));
    setButtonIcon(picture_of(store.read(QStringLiteral("ButtonIcon"), QPixmap())));
    setEnabled(store.read(QStringLiteral("Enabled"), true).toBool());
    setBackColorTop(quint32(number("BackColorTop", DefaultBackColorTop)));
    setBackColorBottom(quint32(number("BackColorBottom", DefaultBackColorBottom)));
    setBorderColorTop(quint32(number("BorderColorTop", DefaultBorderColorTop)));
    setBorderColorBottom(quint32(number("BorderColorBottom", DefaultBorderColorBottom)));
    setGradientStyle(number("GradientStyle", qint16(0)));
    setToolTipText(store.read(QStringLiteral("ToolTipText"), QString()).toString());
}

void ZelkButton::paintEvent(QPaintEvent*)
{
    // The control's own background shows only where neither face nor panel covers it.
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
}

void ZelkButton::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    d_->RaiseByName(QStringLiteral("MouseDown"), d_->mouse_arguments(zelk::mouse_buttons(event->button()),
                                                                     zelk::shift_state(event->modifiers()), at));
}

void ZelkButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    d_->RaiseByName(QStringLiteral("MouseUp"), d_->mouse_arguments(zelk::mouse_buttons(event->button()),
                                                                   zelk::shift_state(event->modifiers()), at));
}

void ZelkButton::mouseMoveEvent(QMouseEvent* event)
{
    d_->move_step(zelk::mouse_buttons(event->buttons()), zelk::shift_state(event->modifiers()), event->position());
}

// The second press of a double click is not handled.
void ZelkButton::mouseDoubleClickEvent(QMouseEvent*) {}

void ZelkButton::keyPressEvent(QKeyEvent* event)
{
    d_->raise_characters(event->text());
}

void ZelkButton::resizeEvent(QResizeEvent*)
{
    d_->layout();
}

bool ZelkButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowBlocked:
        d_->window_blocked = true;
        if (d_->Timer1->isActive()) {
            d_->Timer1->stop();
            d_->poll_wait = Parts::PollWait::Unblock;
        }
        break;
    case QEvent::WindowUnblocked:
        d_->window_blocked = false;
        if (d_->poll_wait == Parts::PollWait::Unblock)
            d_->resume_poll();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        if (d_->poll_wait == Parts::PollWait::Leave)
            d_->resume_poll();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ZelkButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Nothing to follow before the last part exists.
    if (!d_->Image2)
        return;
    if (event->type() == QEvent::FontChange) {
        d_->Label1->setFont(font());
        d_->size_caption();
        d_->layout();
        d_->report("Font");
    } else if (event->type() == QEvent::EnabledChange) {
        d_->layout();
        d_->report("Enabled");
    }
}

bool ZelkButton::eventFilter(QObject* watched, QEvent* event)
{
    const std::array<QWidget*, 5> parts{d_->Pic1, d_->Label1, d_->Image1, d_->Pic2, d_->Image2};
    const auto found = std::find(parts.begin(), parts.end(), watched);
    if (found == parts.end())
        return QWidget::eventFilter(watched, event);
    QWidget* part = *found;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!isEnabled())
            return false;
        d_->route_mouse(part, *static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (part == d_->Pic1 && isEnabled())
            return d_->route_key(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::Shortcut:
        // The caption's access key clicks the button; a letter that several controls share
        // only moves the focus, as the label does by itself.
        if (part == d_->Label1 && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            d_->RaiseByName(QStringLiteral("Click"), {});
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ZelkButton::poll_hover()
{
    // A button whose window was hidden under the pointer is no longer under it: the poll ends
    // rather than wake every millisecond until the pointer happens to move away.
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (isVisible() && at.x() >= 0 && at.y() >= 0 && at.x() <= width() && at.y() <= height()) {
        if (d_->pointer_motion->running()) {
            // The watch ran before this reading, so any motion since will be told.
            d_->pause_until_the_pointer_or_the_button_moves();
        } else if (d_->pointer_motion->start()) {
            // This reading came before the watch: the next one, which follows it, pauses.
        } else if (underMouse() && rect().contains(at) && QGuiApplication::mouseButtons() == Qt::NoButton) {
            // On the button itself, where Qt will report the leave, with no mouse button held
            // (which holds the leave back until the release).
            d_->Timer1->stop();
            d_->poll_wait = Parts::PollWait::Leave;
        }
        return;
    }
    d_->pointer_motion->stop();
    d_->Timer1->stop();
    d_->poll_wait = Parts::PollWait::Nothing;
    d_->RaiseByName(MouseOutName, {});
}

PropertyStore house_button_store(const QString& caption, double font_points, quint32 back_color_bottom,
                                 std::optional<qint32> gradient_style)
{
    const QFont font = fonts::tahoma(font_points, true);
    PropertyStore store{
        {QStringLiteral("appearance"), 15},
        {QStringLiteral("caption"), caption},
        {QStringLiteral("forecolor"), 0x00424142u},
        {QStringLiteral("font"), font},
        {QStringLiteral("backcolortop"), 0x00FFFFFFu},
        {QStringLiteral("backcolorbottom"), back_color_bottom},
        {QStringLiteral("bordercolortop"), 0x00E7AE84u},
        {QStringLiteral("bordercolorbottom"), 0x0094695Au},
    };
    if (gradient_style)
        store.write(QStringLiteral("gradientstyle"), *gradient_style, 0);
    return store;
}

ZelkButton* make_house_button(QWidget* parent, const QString& caption, double font_points, quint32 back_color_bottom,
                              std::optional<qint32> gradient_style)
{
    auto* button = new ZelkButton(parent);
    button->read_properties(house_button_store(caption, font_points, back_color_bottom, gradient_style));
    return button;
}
