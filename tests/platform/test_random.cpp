#include "platform/Random.h"

#include <QSet>
#include <QTest>

#include <cmath>

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void init() { rnd::restart(); }
    void sequence_data();
    void sequence();
    void values_stay_below_one();
    void reseed_from_clock_keeps_values_varying();
    void fed_values_come_first_then_the_sequence_goes_on();
    void pick_stays_inside_the_pool_data();
    void pick_stays_inside_the_pool();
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

void TestRandom::pick_stays_inside_the_pool_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qsizetype>("pool");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("0 takes the first") << 0.0 << qsizetype(5) << qsizetype(0);
    QTest::newRow("floor of the product") << 0.59 << qsizetype(5) << qsizetype(2);
    QTest::newRow("just below 1 takes the last") << 0.999999 << qsizetype(5) << qsizetype(4);
    QTest::newRow("a pool of one") << 0.7 << qsizetype(1) << qsizetype(0);
    QTest::newRow("1 from a fed source stays in") << 1.0 << qsizetype(5) << qsizetype(4);
    QTest::newRow("a huge value stays in") << 1e300 << qsizetype(60) << qsizetype(59);
    QTest::newRow("a negative value stays in") << -0.5 << qsizetype(5) << qsizetype(0);
    QTest::newRow("not a number takes the first") << std::nan("") << qsizetype(5) << qsizetype(0);
}

// Every draw of a position, in the exercises and in the card game, lands inside its pool whatever
// value its source gives.
void TestRandom::pick_stays_inside_the_pool()
{
    QFETCH(double, value);
    QFETCH(qsizetype, pool);
    QFETCH(qsizetype, expected);
    QCOMPARE(rnd::pick(value, pool), expected);
}

QTEST_APPLESS_MAIN(TestRandom)
#include "test_random.moc"
