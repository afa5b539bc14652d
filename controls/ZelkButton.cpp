#include "controls/ZelkButton.h"

#include "platform/Colour.h"

#include <QMouseEvent>
#include <QPainter>

// A first, plain rendering of the control: the face, the caption and the click. The full painter,
// layout and event routing replace it.
struct ZelkButton::Parts {
    QString caption = QStringLiteral("Zelk");
    QString tool_tip;
    qint32 gradient_style = 0;
    quint32 fore_color = 0x00206000;
    QFont font;
    qint32 style = 0;
    qint32 appearance = 8;
    QPixmap icon;
    bool enabled = true;
    quint32 back_top = 0x00E5E5E5;
    quint32 back_bottom = 0x00808080;
    quint32 border_top = 0x00F5F5F5;
    quint32 border_bottom = 0x00505050;
    bool pressed = false;
};

ZelkButton::ZelkButton(QWidget* parent) : QWidget(parent), d(new Parts)
{
    resize(148, 26);
}

ZelkButton::~ZelkButton()
{
    delete d;
}

void ZelkButton::Refresh() { update(); }
WId ZelkButton::hWnd() const { return winId(); }
QString ZelkButton::Caption() const { return d->caption; }
void ZelkButton::setCaption(const QString& vData)
{
    d->caption = vData;
    update();
}
QString ZelkButton::ToolTipText() const { return d->tool_tip; }
void ZelkButton::setToolTipText(const QString& vData) { d->tool_tip = vData; }
qint32 ZelkButton::GradientStyle() const { return d->gradient_style; }
void ZelkButton::setGradientStyle(qint32 vData) { d->gradient_style = vData; }
quint32 ZelkButton::ForeColor() const { return d->fore_color; }
void ZelkButton::setForeColor(quint32 vData) { d->fore_color = vData; }
QFont ZelkButton::Font() const { return d->font; }
void ZelkButton::setFont(const QFont& vData)
{
    d->font = vData;
    QWidget::setFont(vData);
}
qint32 ZelkButton::Style() const { return d->style; }
void ZelkButton::setStyle(qint32 vData) { d->style = vData; }
qint32 ZelkButton::Appearance() const { return d->appearance; }
void ZelkButton::setAppearance(qint32 vData) { d->appearance = vData; }
QPixmap ZelkButton::ButtonIcon() const { return d->icon; }
void ZelkButton::setButtonIcon(const QPixmap& NewButtonIcon) { d->icon = NewButtonIcon; }
bool ZelkButton::Enabled() const { return d->enabled; }
void ZelkButton::setEnabled(bool vData)
{
    d->enabled = vData;
    QWidget::setEnabled(vData);
}
quint32 ZelkButton::BackColorTop() const { return d->back_top; }
void ZelkButton::setBackColorTop(quint32 vData) { d->back_top = vData; }
quint32 ZelkButton::BackColorBottom() const { return d->back_bottom; }
void ZelkButton::setBackColorBottom(quint32 vData) { d->back_bottom = vData; }
quint32 ZelkButton::BorderColorTop() const { return d->border_top; }
void ZelkButton::setBorderColorTop(quint32 vData) { d->border_top = vData; }
quint32 ZelkButton::BorderColorBottom() const { return d->border_bottom; }
void ZelkButton::setBorderColorBottom(quint32 vData) { d->border_bottom = vData; }

void ZelkButton::init_properties() {}

void ZelkButton::write_properties(PropertyStore& store) const
{
    store.write(QStringLiteral("Caption"), d->caption, QStringLiteral("Zelk"));
}

void ZelkButton::read_properties(const PropertyStore& store)
{
    setAppearance(store.read(QStringLiteral("Appearance"), 0).toInt());
    setCaption(store.read(QStringLiteral("Caption"), QStringLiteral("Zelk")).toString());
    setForeColor(store.read(QStringLiteral("ForeColor"), d->fore_color).toUInt());
    setFont(store.read(QStringLiteral("Font"), QWidget::font()).value<QFont>());
    setBackColorTop(store.read(QStringLiteral("BackColorTop"), 0x00E5E5E5).toUInt());
    setBackColorBottom(store.read(QStringLiteral("BackColorBottom"), 0x00808080).toUInt());
    setBorderColorTop(store.read(QStringLiteral("BorderColorTop"), 0x00F5F5F5).toUInt());
    setBorderColorBottom(store.read(QStringLiteral("BorderColorBottom"), 0x00505050).toUInt());
    setGradientStyle(store.read(QStringLiteral("GradientStyle"), 0).toInt());
    update();
}

void ZelkButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, vb_color(d->back_top));
    g.setColorAt(1, vb_color(d->back_bottom));
    p.fillRect(rect(), g);
    p.setPen(vb_color(d->pressed ? d->border_bottom : d->border_top));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(vb_color(d->fore_color));
    p.setFont(d->font);
    p.drawText(rect().translated(d->pressed ? 1 : 0, d->pressed ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic,
               d->caption);
}

void ZelkButton::mousePressEvent(QMouseEvent*)
{
    d->pressed = true;
    update();
}

void ZelkButton::mouseReleaseEvent(QMouseEvent* event)
{
    d->pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

PropertyStore house_button_store(const QString& caption, double font_points, quint32 back_color_bottom,
                                 std::optional<qint32> gradient_style)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(font_points);
    font.setBold(true);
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
