#include "platform/MessageBox.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QTest>

// The check every window test's cleanup ends with: it must fail on either half of a box fault, and
// say which half.
class TestMessageBoxCheck : public QObject {
    Q_OBJECT

private slots:
    void check_names_each_half_and_fails_on_it_data();
    void check_names_each_half_and_fails_on_it();
};

namespace {

// Shows early_boxes boxes with nothing queued, then queues the answers, then shows the other boxes.
void show_boxes(int early_boxes, int answers, int boxes)
{
    const auto show = [](int count) {
        for (int i = 0; i < count; ++i)
            message_box(QStringLiteral("Вопрос"), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Проверка"));
    };
    show(early_boxes);
    for (int i = 0; i < answers; ++i)
        message_box_hook::answer_next(MsgAnswer::Yes);
    show(boxes);
}

} // namespace

void TestMessageBoxCheck::check_names_each_half_and_fails_on_it_data()
{
    QTest::addColumn<int>("early_boxes");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("unexpected");
    QTest::addColumn<bool>("never_came");
    QTest::newRow("every box answered as queued") << 0 << 2 << 2 << false << false;
    QTest::newRow("a box with no answer queued is unexpected") << 0 << 1 << 2 << true << false;
    QTest::newRow("an answer no box took is a box that never came") << 0 << 2 << 1 << false << true;
    QTest::newRow("a box before its answer was queued is both") << 1 << 1 << 0 << true << true;
}

// The box check names each half of a fault on its own, and fails the running test on either.
void TestMessageBoxCheck::check_names_each_half_and_fails_on_it()
{
    QFETCH(int, early_boxes);
    QFETCH(int, answers);
    QFETCH(int, boxes);
    QFETCH(bool, unexpected);
    QFETCH(bool, never_came);
    TestProgram program(false);
    show_boxes(early_boxes, answers, boxes);
    const QString faults = TestProgram::message_box_faults();
    QCOMPARE(faults.contains(QStringLiteral("unexpected")), unexpected);
    QCOMPARE(faults.contains(QStringLiteral("never came")), never_came);
    QCOMPARE(faults.isEmpty(), !unexpected && !never_came);
    // Where the check must fail, a passing one is reported as an unexpected pass.
    if (unexpected || never_came)
        QEXPECT_FAIL("", "the boxes went wrong, so the check must fail", Abort);
    TestProgram::check_message_boxes();
}

QTEST_MAIN(TestMessageBoxCheck)
#include "test_message_box_check.moc"
