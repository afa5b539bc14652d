// The pictures compiled into the program: every one the windows name is there, at the size the
// windows lay it out at, and the sets that a player or a memoriser tells apart hold no repeats.

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

QString numbered(const QString& pattern, int number)
{
    return pattern.arg(number, 2, 10, QLatin1Char('0'));
}

QImage picture(const QString& path)
{
    return QImage(QStringLiteral(":/pictures/") + path);
}

QByteArray fingerprint(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()), QCryptographicHash::Sha1);
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void every_picture_loads_at_its_size_data();
    void every_picture_loads_at_its_size();
    void faces_are_all_different_people();
    void card_sets_hold_thirty_distinct_pictures();
    void result_marks_leave_the_face_visible();
    void progress_bar_middle_stretches_cleanly();
};

void TestPictures::every_picture_loads_at_its_size_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (int i = 1; i <= 26; ++i)
        QTest::newRow(qPrintable(numbered(QStringLiteral("men %1"), i)))
            << numbered(QStringLiteral("faces/men_%1.png"), i) << QSize(64, 64);
    for (int i = 1; i <= 30; ++i)
        QTest::newRow(qPrintable(numbered(QStringLiteral("women %1"), i)))
            << numbered(QStringLiteral("faces/women_%1.png"), i) << QSize(64, 64);
    for (int i = 1; i <= 90; ++i)
        QTest::newRow(qPrintable(numbered(QStringLiteral("card face %1"), i)))
            << numbered(QStringLiteral("cards/face_%1.png"), i) << QSize(32, 32);
    for (int i = 1; i <= 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("card back %1").arg(i)))
            << QStringLiteral("cards/back_%1.png").arg(i) << QSize(32, 32);
    for (int i = 1; i <= 3; ++i)
        QTest::newRow(qPrintable(QStringLiteral("set preview %1").arg(i)))
            << QStringLiteral("cards/set_%1.png").arg(i) << QSize(32, 32);
    const std::pair<const char*, QSize> window_art[] = {
        {"main/header.png", {550, 111}},   {"main/begin.png", {261, 328}},
        {"main/man.png", {162, 223}},      {"main/clock.png", {35, 36}},
        {"main/yes.png", {50, 50}},        {"main/no.png", {50, 50}},
        {"main/strip.png", {662, 1}},      {"splash/background.png", {500, 300}},
        {"splash/progress.png", {36, 19}}, {"options/logo.png", {40, 40}},
        {"help/logo.png", {35, 35}},       {"help/bullet.png", {22, 12}},
        {"relax/logo.png", {37, 38}},      {"app/icon.png", {48, 48}},
        {"app/icon_32.png", {32, 32}},     {"app/icon_16.png", {16, 16}},
    };
    for (const auto& [path, size] : window_art)
        QTest::newRow(path) << QString::fromLatin1(path) << size;
}

void TestPictures::every_picture_loads_at_its_size()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image = picture(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" is missing")));
    QCOMPARE(image.size(), size);
}

void TestPictures::faces_are_all_different_people()
{
    // Two equal faces would make the faces exercise unfair: one picture, two names.
    QSet<QByteArray> seen;
    int count = 0;
    for (const auto& [prefix, total] : {std::pair{"men", 26}, std::pair{"women", 30}}) {
        for (int i = 1; i <= total; ++i) {
            const QString path =
                QStringLiteral("faces/%1_%2.png").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0'));
            seen.insert(fingerprint(picture(path)));
            ++count;
        }
    }
    QCOMPARE(seen.size(), count);
}

void TestPictures::card_sets_hold_thirty_distinct_pictures()
{
    // A repeated face within a set would put four equal cards on the board instead of a pair.
    QSet<QByteArray> all;
    for (int set = 0; set < 3; ++set) {
        QSet<QByteArray> in_set;
        for (int i = 1; i <= 30; ++i)
            in_set.insert(fingerprint(picture(numbered(QStringLiteral("cards/face_%1.png"), 30 * set + i))));
        QCOMPARE(in_set.size(), 30);
        all.unite(in_set);
    }
    QCOMPARE(all.size(), 90);
}

void TestPictures::result_marks_leave_the_face_visible()
{
    // The tick and the cross lie over a face: their corners must be see-through.
    for (const QString& path : {QStringLiteral("main/yes.png"), QStringLiteral("main/no.png")}) {
        const QImage mark = picture(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(mark.hasAlphaChannel(), qPrintable(path));
        for (const QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 49), QPoint(49, 49)})
            QCOMPARE(qAlpha(mark.pixel(corner)), 0);
        QVERIFY2(qAlpha(mark.pixel(25, 25)) > 0 || qAlpha(mark.pixel(20, 36)) > 0, qPrintable(path));
    }
}

void TestPictures::progress_bar_middle_stretches_cleanly()
{
    // The loading screen stretches the middle piece (4, 0, 10 × 19) over the whole bar: every one
    // of its columns must be alike, or the stretched bar shows bands.
    const QImage atlas = picture(QStringLiteral("splash/progress.png")).convertToFormat(QImage::Format_ARGB32);
    for (int x = 5; x < 14; ++x)
        for (int y = 0; y < 19; ++y)
            QCOMPARE(atlas.pixel(x, y), atlas.pixel(4, y));
    // The filled block (23, 5, 8 × 12) is drawn, not blank.
    QVERIFY(atlas.pixel(26, 10) != atlas.pixel(4, 10));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
