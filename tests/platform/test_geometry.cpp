#include "platform/Geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void centred_exactly_data();
    void centred_exactly();
};

void TestGeometry::centred_exactly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("loading screen, even sizes") << 500 << 300;
    QTest::newRow("odd sizes") << 557 << 553;
    QTest::newRow("one pixel") << 1 << 1;
}

// A window opens with the free area less its own size, halved, on each side: the one pixel that
// rounding the screen's middle loses for even sizes is not lost.
void TestGeometry::centred_exactly()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint expected(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);

    QWidget shown_size;
    shown_size.setWindowFlags(Qt::FramelessWindowHint);
    shown_size.resize(width, height);
    centre_on_screen(&shown_size);
    QCOMPARE(shown_size.pos(), expected);

    // The same size given in twips, 15 to the pixel.
    QWidget given_size;
    centre_on_screen(&given_size, 15.0 * width, 15.0 * height);
    QCOMPARE(given_size.pos(), expected);
}

QTEST_MAIN(TestGeometry)
#include "test_geometry.moc"
