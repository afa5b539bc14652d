/*
 * Builds two lists of face pictures from numbered resources when the form loads. The constructor
 * makes only the window and its one label, so the lists are not filled until form_load has run.
 */
#include "app/frmRes.h"

#include "platform/Geometry.h"

#include <QLabel>

namespace {

// These counts must match the numbered resource files: a picture beyond its count is not listed.
constexpr int MenFaces = 26;
constexpr int WomenFaces = 30;

QStringList face_paths(const QString& stem, int count)
{
    QStringList paths;
    paths.reserve(count);
    // Numbers run from 1 and are padded to two digits, so the men's list goes from men_01.png to
    // men_26.png.
    for (int i = 1; i <= count; ++i)
        paths.append(QStringLiteral(":/pictures/faces/%1_%2.png").arg(stem).arg(i, 2, 10, QLatin1Char('0')));
    return paths;
}

} // namespace

frmRes::frmRes(QWidget* parent) : Form(parent)
{
    // A fixed single border without a control box; the window is never shown anyway.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QStringLiteral("frmRes"));
    setWindowTitle(QStringLiteral("frmRes"));
    set_form_size_twips(this, 4680, 3195, Frame::FixedSingle);
    build_controls();
}

void frmRes::build_controls()
{
    Label1 = new QLabel(QStringLiteral("Служебная форма для хранения данных"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    place(Label1, 240, 1080, 4080, 495);
}

void frmRes::form_load()
{
    ilsMen_ = ImageList(face_paths(QStringLiteral("men"), MenFaces));
    ilsWomen_ = ImageList(face_paths(QStringLiteral("women"), WomenFaces));
}
