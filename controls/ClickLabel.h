#pragma once

#include "platform/Label.h"

// A picture or a link that the user clicks: a label raising Click when the left button goes down on
// it and comes back up over it.
class ClickLabel : public Label {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
