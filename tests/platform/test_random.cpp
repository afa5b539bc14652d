#include "platform/Random.h"

#include <QSet>
#include <QTest>

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void init() { rnd::restart(); }
    void sequence_data();
    void sequence();
    void values_stay_below_one();
    void reseed_from_clock_keeps_values_varying();
    void fed_values_come_first_then_the_sequence_goes_on();
};

void TestRandom::sequence_data()
{
    QTest::addColumn<int>("draws_before");
    QTest::addColumn<bool>("seed_five");
    QTest::addColumn<QList<float>>("expected");
    QTest::newRow("fresh program") << 0 << false
                                   << QList<float>{0.7055475f, 0.533424f, 0.5795186f, 0.2895625f, 0.301948f};
    QTest::newRow("seed on a fresh program") << 0 << true << QList<float>{0.3257257f, 0.7353894f, 0.7861226f};
    QTest::newRow("seed after one draw keeps the low byte")
        << 1 << true << QList<float>{0.2428662f, 0.4199422f, 0.8620417f};
}

// Draws follow the runtime's generator, and a seed folds into the state instead of restarting it.
void TestRandom::sequence()
{
    QFETCH(int, draws_before);
    QFETCH(bool, seed_five);
    QFETCH(QList<float>, expected);
    for (int i = 0; i < draws_before; ++i)
        rnd::next();
    if (seed_five)
        rnd::seed(5);
    for (float value : expected) {
        const double v = rnd::next();
        QVERIFY2(qAbs(v - double(value)) < 5e-7, qPrintable(QString::number(v, 'g', 9)));
    }
}

// Integer draws floor(v * n) must never reach n.
void TestRandom::values_stay_below_one()
{
    for (int i = 0; i < (1 << 17); ++i) {
        const double v = rnd::next();
        QVERIFY(v >= 0.0 && v < 1.0);
    }
}

// The card game reseeds before every draw within one reading of the clock; the values still differ.
void TestRandom::reseed_from_clock_keeps_values_varying()
{
    QSet<double> seen;
    for (int i = 0; i < 50; ++i) {
        rnd::reseed_from_clock();
        seen.insert(rnd::next());
    }
    QVERIFY(seen.size() > 40);
}

// Tests of draws rely on fed values coming out first, in order, and counting as draws.
void TestRandom::fed_values_come_first_then_the_sequence_goes_on()
{
    rnd::feed({0.5, 0.25});
    QCOMPARE(rnd::next(), 0.5);
    QCOMPARE(rnd::next(), 0.25);
    QCOMPARE(float(rnd::next()), 0.7055475f);
    QCOMPARE(rnd::drawn_since_feed(), 3);
}

QTEST_APPLESS_MAIN(TestRandom)
#include "test_random.moc"
