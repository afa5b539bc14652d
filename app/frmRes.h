#pragma once

#include "platform/Form.h"
#include "platform/ImageList.h"

class QLabel;

// A window that is loaded but never shown: it only holds the face pictures of the faces exercise.
class frmRes : public Form {
    Q_OBJECT

public:
    explicit frmRes(QWidget* parent = nullptr);

    // The men's and the women's faces, 64 x 64 pixels, addressed 1 to their count.
    const ImageList& ilsMen() const { return ilsMen_; }
    const ImageList& ilsWomen() const { return ilsWomen_; }

protected:
    void form_load() override;

private:
    void build_controls();

    QLabel* Label1 = nullptr;
    ImageList ilsMen_;
    ImageList ilsWomen_;
};
