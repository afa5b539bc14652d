/*
 * Checks which mouse sequences make a ClickLabel raise Click. Each row sends an optional press and
 * a release to a label inside a shown host window, counts the signals with a spy, and then makes a
 * plain left click to see that the first sequence left no stale press behind.
 */
#include "controls/ClickLabel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestClickLabel : public QObject {
    Q_OBJECT

private slots:
    void click_needs_the_left_button_down_and_up_on_it_data();
    void click_needs_the_left_button_down_and_up_on_it();
};

void TestClickLabel::click_needs_the_left_button_down_and_up_on_it_data()
{
    QTest::addColumn<Qt::MouseButton>("pressed");
    QTest::addColumn<Qt::MouseButton>("released");
    QTest::addColumn<bool>("released_over_it");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << Qt::LeftButton << Qt::LeftButton << true << 1;
    QTest::newRow("right click") << Qt::RightButton << Qt::RightButton << true << 0;
    QTest::newRow("middle click") << Qt::MiddleButton << Qt::MiddleButton << true << 0;
    QTest::newRow("left press dragged off before the release") << Qt::LeftButton << Qt::LeftButton << false << 0;
    QTest::newRow("release without a press on it") << Qt::NoButton << Qt::LeftButton << true << 0;
}

// A picture or link raises Click only for a left press on it released over it, so dragging off
// a link cancels it.
void TestClickLabel::click_needs_the_left_button_down_and_up_on_it()
{
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(Qt::MouseButton, released);
    QFETCH(bool, released_over_it);
    QFETCH(int, clicks);

    auto host = std::make_unique<QWidget>();
    host->resize(200, 100);
    auto* label = new ClickLabel(host.get());
    label->setText(QStringLiteral("Начало"));
    label->setGeometry(10, 10, 80, 20);
    host->show();
    QSignalSpy spy(label, &ClickLabel::Click);

    const QPoint middle = label->rect().center();
    if (pressed != Qt::NoButton)
        QTest::mousePress(label, pressed, {}, middle);
    // The events go straight to the label whatever the position, as they do while a pressed widget
    // holds the mouse. The release off the label is at x 80 + 30 = 110, past its right edge but at
    // 120 in the host, still inside its 200 width.
    QTest::mouseRelease(label, released, {}, released_over_it ? middle : QPoint(label->width() + 30, middle.y()));
    QCOMPARE(spy.count(), clicks);

    // Whatever came before, the next left click on it counts once.
    QTest::mouseClick(label, Qt::LeftButton, {}, middle);
    // The spy keeps its earlier signals, so the total is one more than before, not 1.
    QCOMPARE(spy.count(), clicks + 1);
}

QTEST_MAIN(TestClickLabel)
#include "test_clicklabel.moc"
