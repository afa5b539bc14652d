#include "platform/BoldFace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPoint>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr const char* BoldFile = "/usr/share/wine/fonts/tahomabd.ttf";
constexpr const char* RegularFile = "/usr/share/wine/fonts/tahoma.ttf";

// However a face is damaged, its copy is made well within this, so that the first window still
// comes at once: the real Tahoma Bold takes about a millisecond, a damaged one no more.
constexpr qint64 MostMilliseconds = 1000;
// Nor may the copy be larger than this many times the face.
constexpr qsizetype MostGrowth = 2;

constexpr quint16 RegularAdvance = 1000;
constexpr quint16 BoldAdvance = 1200;

void append16(QByteArray& bytes, int value)
{
    char word[2];
    qToBigEndian<quint16>(quint16(value), word);
    bytes.append(word, 2);
}

void append32(QByteArray& bytes, quint32 value)
{
    char word[4];
    qToBigEndian<quint32>(value, word);
    bytes.append(word, 4);
}

quint16 read16(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 read32(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// One glyph of a crafted face: its outline and horizontal metrics.
struct Glyph {
    QByteArray outline;
    quint16 advance = 0;
    qint16 bearing = 0;
};

// A simple outline of one contour through points given as steps from the one before, each
// coordinate in the shortest form and runs of equal flags repeated, as a font tool writes them.
QByteArray outline_of(const QList<QPoint>& steps)
{
    enum : quint8 { OnCurve = 0x01, XShort = 0x02, YShort = 0x04, Repeat = 0x08, XSame = 0x10, YSame = 0x20 };
    const auto coordinate = [](int step, quint8 short_flag, quint8 same_flag, QByteArray& bytes) -> quint8 {
        if (step == 0)
            return same_flag;
        if (step >= -255 && step <= 255) {
            bytes.append(char(std::abs(step)));
            return short_flag | (step > 0 ? same_flag : 0);
        }
        append16(bytes, step);
        return 0;
    };
    QByteArray xs;
    QByteArray ys;
    QList<quint8> flags;
    QPoint at;
    QPoint low;
    QPoint high;
    for (const QPoint& step : steps) {
        flags.append(OnCurve | coordinate(step.x(), XShort, XSame, xs) | coordinate(step.y(), YShort, YSame, ys));
        at += step;
        low = flags.size() == 1 ? at : QPoint(std::min(low.x(), at.x()), std::min(low.y(), at.y()));
        high = flags.size() == 1 ? at : QPoint(std::max(high.x(), at.x()), std::max(high.y(), at.y()));
    }
    QByteArray outline;
    append16(outline, 1);
    for (const int bound : {low.x(), low.y(), high.x(), high.y()})
        append16(outline, bound);
    append16(outline, int(steps.size()) - 1);
    append16(outline, 0); // no instructions
    for (qsizetype i = 0; i < flags.size();) {
        qsizetype run = 1;
        while (i + run < flags.size() && flags[i + run] == flags[i] && run < 256)
            ++run;
        if (run > 1) {
            outline.append(char(flags[i] | Repeat));
            outline.append(char(run - 1));
        } else {
            outline.append(char(flags[i]));
        }
        i += run;
    }
    return outline + xs + ys;
}

// The outline as a face lays it out, on a four-byte boundary.
QByteArray laid_out(QByteArray outline)
{
    return outline.append((4 - outline.size() % 4) % 4, '\0');
}

// A letter's box, 100 to 500 across and 700 high, starting at x.
QByteArray box(int x = 100, int width = 400)
{
    return outline_of({{x, 0}, {width, 0}, {0, 700}, {-width, 0}});
}

// A segment of a Unicode map: the code points from start to end give their code point plus delta.
struct Segment {
    int start;
    int end;
    int delta;
};

// The letters from "A" on give glyphs 1, 2, 3 and so on.
QList<Segment> letters(qsizetype glyphs)
{
    return {{'A', int('A' + glyphs - 2), 1 - 'A'}};
}

QByteArray cmap_of(QList<Segment> segments)
{
    segments.append({0xFFFF, 0xFFFF, 1});
    const qsizetype count = segments.size();
    QByteArray map;
    append16(map, 4);
    append16(map, int(16 + count * 8));
    append16(map, 0);
    append16(map, int(count * 2));
    for (int i = 0; i < 3; ++i)
        append16(map, 0); // search hints, which the copy does not use
    for (const Segment& s : segments)
        append16(map, s.end);
    append16(map, 0);
    for (const Segment& s : segments)
        append16(map, s.start);
    for (const Segment& s : segments)
        append16(map, s.delta);
    for (qsizetype i = 0; i < count; ++i)
        append16(map, 0);
    QByteArray cmap;
    append16(cmap, 0);
    append16(cmap, 1);
    append16(cmap, 3);
    append16(cmap, 1);
    append32(cmap, 12);
    return cmap + map;
}

// The tables of a face with these glyphs, glyph 0 the empty one before them, outlines laid out in
// order with long offsets; every glyph has its own advance.
QMap<QByteArray, QByteArray> tables_of(const QList<Glyph>& glyphs)
{
    QList<Glyph> all{Glyph{{}, 500, 0}};
    all.append(glyphs);
    const auto count = quint16(all.size());
    QByteArray head(54, '\0');
    qToBigEndian<quint32>(0x00010000, head.data());
    qToBigEndian<quint16>(2048, head.data() + 18);
    qToBigEndian<quint16>(1, head.data() + 50);
    QByteArray maxp;
    append32(maxp, 0x00005000);
    append16(maxp, count);
    QByteArray hhea(36, '\0');
    qToBigEndian<quint16>(count, hhea.data() + 34);
    QByteArray hmtx;
    QByteArray loca;
    QByteArray glyf;
    for (const Glyph& glyph : all) {
        append16(hmtx, glyph.advance);
        append16(hmtx, glyph.bearing);
        append32(loca, quint32(glyf.size()));
        glyf += laid_out(glyph.outline);
    }
    append32(loca, quint32(glyf.size()));
    return {{"cmap", cmap_of(letters(count))},
            {"glyf", glyf},
            {"head", head},
            {"hhea", hhea},
            {"hmtx", hmtx},
            {"loca", loca},
            {"maxp", maxp}};
}

// The face made of these tables: the directory in the order of their tags, then each table on a
// four-byte boundary. The records' checksums stay 0, which the copy does not read.
QByteArray face_of(const QList<std::pair<QByteArray, QByteArray>>& tables)
{
    QByteArray face;
    append32(face, 0x00010000);
    append16(face, int(tables.size()));
    append16(face, 0);
    append16(face, 0);
    append16(face, 0);
    QByteArray bytes;
    const qsizetype start = 12 + tables.size() * 16;
    for (const auto& [tag, table] : tables) {
        face.append(tag.leftJustified(4, ' ', true));
        append32(face, 0);
        append32(face, quint32(start + bytes.size()));
        append32(face, quint32(table.size()));
        bytes += table;
        bytes.append((4 - bytes.size() % 4) % 4, '\0');
    }
    return face + bytes;
}

QList<std::pair<QByteArray, QByteArray>> listed(const QMap<QByteArray, QByteArray>& tables)
{
    QList<std::pair<QByteArray, QByteArray>> list;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        list.append({it.key(), it.value()});
    return list;
}

QByteArray face_of(const QMap<QByteArray, QByteArray>& tables)
{
    return face_of(listed(tables));
}

// Where the face's table with that tag stands, and how long it is; nothing when there is none.
std::pair<qsizetype, qsizetype> place_of(const QByteArray& face, const char* tag)
{
    for (int i = 0; i < read16(face, 4); ++i) {
        const qsizetype record = 12 + i * 16;
        if (face.mid(record, 4) == tag)
            return {read32(face, record + 8), read32(face, record + 12)};
    }
    return {0, 0};
}

QByteArray table_in(const QByteArray& face, const char* tag)
{
    const auto [offset, length] = place_of(face, tag);
    return face.mid(offset, length);
}

// The outline of a glyph of the face, as its offsets give it.
QByteArray outline_in(const QByteArray& face, int glyph)
{
    const QByteArray loca = table_in(face, "loca");
    const bool long_offsets = read16(table_in(face, "head"), 50) != 0;
    const auto offset = [&](int g) { return long_offsets ? read32(loca, g * 4) : read16(loca, g * 2) * 2; };
    return table_in(face, "glyf").mid(offset(glyph), offset(glyph + 1) - offset(glyph));
}

qint16 bearing_in(const QByteArray& face, int glyph)
{
    return qint16(read16(table_in(face, "hmtx"), glyph * 4 + 2));
}

// A bold and a regular face of the same outlines, glyphs 1, 2, 3 and so on: glyph 1 has the side
// bearing given and a bold advance the factor times its regular one, the others 100 and 1.2 times.
std::pair<QByteArray, QByteArray> bold_and_regular(const QList<QByteArray>& outlines, double first_factor = 1.2,
                                                   qint16 first_bearing = 100)
{
    QList<Glyph> bold;
    QList<Glyph> regular;
    for (const QByteArray& outline : outlines) {
        const bool first = regular.isEmpty();
        regular.append({outline, RegularAdvance, first ? first_bearing : qint16(100)});
        bold.append({outline, quint16(std::lround(RegularAdvance * (first ? first_factor : 1.2))),
                     first ? first_bearing : qint16(100)});
    }
    return {face_of(tables_of(bold)), face_of(tables_of(regular))};
}

// The copy of the bold face, and how long making it took.
std::pair<QByteArray, qint64> timed_copy(const QByteArray& bold, const QByteArray& regular)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray made = bold_face::thickened(bold, regular);
    return {made, clock.elapsed()};
}

// The outline of 65,536 points that all stand at the same place, which the repeated flags write
// in two bytes for each 256 of them.
QByteArray many_points()
{
    return outline_of(QList<QPoint>(65536, QPoint(0, 0)));
}

} // namespace

Q_DECLARE_METATYPE(Segment)

class TestBoldFace : public QObject {
    Q_OBJECT

private slots:
    void shared_outlines_are_widened();
    void damaged_face_is_left_as_it_is_data();
    void damaged_face_is_left_as_it_is();
    void outline_too_wide_to_widen_is_kept_data();
    void outline_too_wide_to_widen_is_kept();
    void code_map_is_read_once_for_each_character_data();
    void code_map_is_read_once_for_each_character();
    void random_damage_to_the_real_face_stays_bounded();
};

// An outline the bold face shares with the regular one is widened to fill its bold advance, side
// bearing and all; one of its own stays as it is.
void TestBoldFace::shared_outlines_are_widened()
{
    const QByteArray own = box(50, 300);
    const QByteArray bold = face_of(tables_of({{box(), BoldAdvance, 100}, {own, BoldAdvance, 50}}));
    const QByteArray regular = face_of(tables_of({{box(), RegularAdvance, 100}, {box(0, 500), RegularAdvance, 0}}));
    const QByteArray made = bold_face::thickened(bold, regular);
    QCOMPARE(outline_in(made, 1), laid_out(box(120, 480)));
    QCOMPARE(bearing_in(made, 1), qint16(120));
    QCOMPARE(outline_in(made, 2), laid_out(own));
    QCOMPARE(bearing_in(made, 2), qint16(50));
}

void TestBoldFace::damaged_face_is_left_as_it_is_data()
{
    QTest::addColumn<QByteArray>("bold");
    QTest::addColumn<QByteArray>("regular");
    const QByteArray regular = bold_and_regular({box(), box(0, 500), box(50, 300)}).second;

    // Every other glyph spans the whole glyph table, as if copied once per glyph.
    QMap<QByteArray, QByteArray> tables = tables_of(QList<Glyph>(999, {box(), BoldAdvance, 100}));
    QByteArray alternating;
    const qsizetype glyf_size = tables["glyf"].size();
    for (int glyph = 0; glyph <= 1000; ++glyph)
        append32(alternating, glyph % 2 == 0 ? 0 : quint32(glyf_size));
    tables["loca"] = alternating;
    QTest::newRow("glyph offsets alternating between 0 and the end of the glyph table") << face_of(tables) << regular;

    tables = tables_of({{box(), BoldAdvance, 100}, {box(0, 500), BoldAdvance, 100}, {box(50, 300), BoldAdvance, 100}});
    tables["loca"].chop(4);
    QTest::newRow("glyph offsets past the end of their table") << face_of(tables) << regular;

    // Each further record names the whole file: a copy made of them would be a thousand faces.
    tables = tables_of({{box(), BoldAdvance, 100}});
    QList<std::pair<QByteArray, QByteArray>> list = listed(tables);
    constexpr int Extra = 1000;
    for (int i = 0; i < Extra; ++i)
        list.append({QByteArray::number(i, 36).rightJustified(4, 'z'), {}});
    QByteArray repeated = face_of(list);
    for (int i = 0; i < Extra; ++i) {
        const qsizetype record = 12 + (qsizetype(tables.size()) + i) * 16;
        qToBigEndian<quint32>(0, repeated.data() + record + 8);
        qToBigEndian<quint32>(quint32(repeated.size()), repeated.data() + record + 12);
    }
    QTest::newRow("a thousand table records each naming the whole file") << repeated << regular;

    const auto [points, regular_points] = bold_and_regular(QList<QByteArray>(16, many_points()));
    QTest::newRow("outlines of 65,536 points in a few hundred bytes") << points << regular_points;
}

// A bold face whose counts would make its copy take long or grow without end is registered as it
// is, as fast as a sound one: the first window does not wait, memory does not run out.
void TestBoldFace::damaged_face_is_left_as_it_is()
{
    QFETCH(QByteArray, bold);
    QFETCH(QByteArray, regular);
    const auto [made, milliseconds] = timed_copy(bold, regular);
    QVERIFY2(milliseconds < MostMilliseconds, qPrintable(QStringLiteral("%1 ms").arg(milliseconds)));
    QVERIFY2(made.size() <= MostGrowth * bold.size(),
             qPrintable(QStringLiteral("%1 bytes made of %2").arg(made.size()).arg(bold.size())));
    QVERIFY(made == bold);
}

void TestBoldFace::outline_too_wide_to_widen_is_kept_data()
{
    QTest::addColumn<QByteArray>("outline");
    QTest::addColumn<double>("factor");
    QTest::addColumn<qint16>("bearing");
    QTest::newRow("x past 16 bits when widened") << box(100, 20000) << 2.0 << qint16(100);
    // The sum of the steps passes what 32 bits hold once widened.
    QTest::newRow("x past 32 bits when widened")
        << outline_of(QList<QPoint>(65536, QPoint(32767, 0))) << 1.5 << qint16(100);
    QTest::newRow("side bearing past 16 bits when widened") << box() << 2.0 << qint16(30000);
}

// An outline whose widened coordinates or side bearing would not fit where the face keeps them
// stays as it is, instead of coming out wrapped round; the other letters are still widened.
void TestBoldFace::outline_too_wide_to_widen_is_kept()
{
    QFETCH(QByteArray, outline);
    QFETCH(double, factor);
    QFETCH(qint16, bearing);
    const auto [bold, regular] = bold_and_regular({outline, box()}, factor, bearing);
    const auto [made, milliseconds] = timed_copy(bold, regular);
    QVERIFY2(milliseconds < MostMilliseconds, qPrintable(QStringLiteral("%1 ms").arg(milliseconds)));
    QCOMPARE(outline_in(made, 1), laid_out(outline));
    QCOMPARE(bearing_in(made, 1), bearing);
    QCOMPARE(outline_in(made, 2), laid_out(box(120, 480)));
}

void TestBoldFace::code_map_is_read_once_for_each_character_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::newRow("32,767 segments, each over every code point") << QList<Segment>(32766, Segment{0, 0xFFFE, 1 - 'A'});
    QTest::newRow("letters in a first segment and a later one")
        << QList<Segment>{{'A', 'B', 1 - 'A'}, {0, 0xFFFE, 2 - 'A'}};
}

// However many segments of its map claim a character, the character is looked up in the first
// that ends at or after it, as for drawing; reading the map takes no longer than its characters.
void TestBoldFace::code_map_is_read_once_for_each_character()
{
    QFETCH(QList<Segment>, segments);
    const auto [bold, regular] = bold_and_regular({box(), box(0, 500)});
    QMap<QByteArray, QByteArray> tables = tables_of({{box(), BoldAdvance, 100}, {box(0, 500), BoldAdvance, 100}});
    tables["cmap"] = cmap_of(segments);
    const QByteArray damaged = face_of(tables);
    const auto [made, milliseconds] = timed_copy(damaged, regular);
    QVERIFY2(milliseconds < MostMilliseconds, qPrintable(QStringLiteral("%1 ms").arg(milliseconds)));
    QCOMPARE(table_in(made, "glyf"), table_in(bold_face::thickened(bold, regular), "glyf"));
}

// Random damage to the real Tahoma Bold, in the tables that its copy reads, never makes the copy
// read out of the face, take long or grow past its bound (the sanitizer run catches a bad read).
void TestBoldFace::random_damage_to_the_real_face_stays_bounded()
{
    QFile bold_file{QLatin1String(BoldFile)};
    QFile regular_file{QLatin1String(RegularFile)};
    if (!bold_file.open(QIODevice::ReadOnly) || !regular_file.open(QIODevice::ReadOnly))
        QSKIP("no Tahoma here");
    const QByteArray whole = bold_file.readAll();
    const QByteArray regular = regular_file.readAll();
    QList<std::pair<qsizetype, qsizetype>> read{{0, 12 + read16(whole, 4) * 16}}; // what the copy reads
    for (const char* tag : {"head", "maxp", "hhea", "hmtx", "loca", "cmap", "glyf", "OS/2"})
        read.append(place_of(whole, tag));
    constexpr quint16 Extremes[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF};
    QRandomGenerator random(17);
    for (int round = 0; round < 200; ++round) {
        QByteArray face = whole;
        const int changes = 1 + int(random.bounded(8));
        for (int change = 0; change < changes; ++change) {
            const auto [start, length] = read[random.bounded(read.size())];
            const qsizetype at = start + random.bounded(std::max<qsizetype>(length - 1, 1));
            const quint16 value = random.bounded(2) ? Extremes[random.bounded(5)] : quint16(random.bounded(0x10000));
            qToBigEndian<quint16>(value, face.data() + at);
        }
        const auto [made, milliseconds] = timed_copy(face, regular);
        QVERIFY2(milliseconds < MostMilliseconds,
                 qPrintable(QStringLiteral("round %1: %2 ms").arg(round).arg(milliseconds)));
        QVERIFY2(made.size() <= MostGrowth * face.size(), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

QTEST_MAIN(TestBoldFace)
#include "test_boldface.moc"
