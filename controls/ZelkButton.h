#pragma once

#include "platform/PropertyStore.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>

// The gradient push-button of every window: a two-colour gradient face with a bevel, a caption
// with an optional icon, a pressed look, hover tracking, and ten events. Space and Enter never
// click it. Colours are 0x00BBGGRR values.
class ZelkButton : public QWidget {
    Q_OBJECT

public:
    enum AppearanceScheme { AppearanceCustom = 15 };
    enum StyleKind { StyleInline = 0, StyleIconPanel = 1 };

    explicit ZelkButton(QWidget* parent = nullptr);
    ~ZelkButton() override;

    // Redraws the control from its current images; no re-layout, no repaint of the face.
    void Refresh();
    WId hWnd() const;

    QString Caption() const;
    void setCaption(const QString& vData);
    QString ToolTipText() const;
    void setToolTipText(const QString& vData);
    qint32 GradientStyle() const;
    void setGradientStyle(qint32 vData);
    quint32 ForeColor() const;
    void setForeColor(quint32 vData);
    // The caption font and the Enabled switch are QWidget's own font and enabled state, set through
    // QWidget::setFont and QWidget::setEnabled: the control follows every change of them in
    // changeEvent, however it is made.
    QFont Font() const;
    qint32 Style() const;
    void setStyle(qint32 vData);
    qint32 Appearance() const;
    void setAppearance(qint32 vData);
    QPixmap ButtonIcon() const;
    void setButtonIcon(const QPixmap& NewButtonIcon);
    bool Enabled() const;
    quint32 BackColorTop() const;
    void setBackColorTop(quint32 vData);
    quint32 BackColorBottom() const;
    void setBackColorBottom(quint32 vData);
    quint32 BorderColorTop() const;
    void setBorderColorTop(quint32 vData);
    quint32 BorderColorBottom() const;
    void setBorderColorBottom(quint32 vData);

    // A newly placed instance, with no stored properties.
    void init_properties();
    // The 13 stored keys, written and read in their order.
    void write_properties(PropertyStore& store) const;
    void read_properties(const PropertyStore& store);

signals:
    void Click();
    void Resize();
    void MouseIn();
    void MouseOut();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    // Tells the host that a property changed, so that its store saves it.
    void PropertyChanged(const QString& name);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // One tick of the hover poll.
    void poll_hover();

private:
    struct Parts;
    std::unique_ptr<Parts> d_;
};

// The stored properties that the program's buttons share (custom colours from white to the given
// bottom colour, a light-blue outline, a grey-blue lower edge, bold Tahoma), with each button's
// caption, font size, bottom colour and, where it stores one, gradient style.
PropertyStore house_button_store(const QString& caption, double font_points, quint32 back_color_bottom,
                                 std::optional<qint32> gradient_style);

// Creates a button on a parent from such a stored property set.
ZelkButton* make_house_button(QWidget* parent, const QString& caption, double font_points, quint32 back_color_bottom,
                              std::optional<qint32> gradient_style);
