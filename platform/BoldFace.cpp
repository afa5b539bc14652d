#include "platform/BoldFace.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// The file opens with a 12-byte header, its table count at byte 4, then one 16-byte record a
// table: tag, checksum at +4, offset at +8, length at +12. The third record thus starts at 12 + 2
// * 16 = 44.
constexpr qsizetype DirectorySize = 12;
constexpr qsizetype RecordSize = 16;

constexpr qsizetype Os2WeightClass = 4;
constexpr qsizetype Os2Selection = 62;
constexpr quint16 SelectionBold = 0x20;
constexpr quint16 WeightToThicken = 600;

// Byte positions inside the head, maxp and hhea tables, to be added to the table's own offset.
constexpr qsizetype HeadLocaFormat = 50;
constexpr qsizetype MaxpGlyphCount = 4;
constexpr qsizetype HheaMetricCount = 34;

// The code points a Unicode map can give a glyph: 0xFFFF is never a character.
constexpr qsizetype CodePoints = 0xFFFF;

// The rewritten face, and each table built for it, stays within this many times the face read. Tahoma
// Bold grows by 2% (long offsets, padding, wider x steps); a damaged face that would need more is
// left as it is, so that its counts can make the start neither wait nor run out of memory.
constexpr qsizetype GrowthLimit = 2;

std::optional<quint16> u16(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at > bytes.size() - 2)
        return std::nullopt;
    return qFromBigEndian<quint16>(bytes.data() + at);
}

std::optional<quint32> u32(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at > bytes.size() - 4)
        return std::nullopt;
    return qFromBigEndian<quint32>(bytes.data() + at);
}

bool fits_16_bits(qint64 value)
{
    return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
}

qsizetype padding(qsizetype size)
{
    return (4 - size % 4) % 4;
}

// A table of the face: where its directory record and its bytes are.
struct Table {
    // The record's position is kept so that update_checksum can write into the directory after the
    // table's bytes change.
    qsizetype record = 0;
    qsizetype offset = 0;
    qsizetype length = 0;
};

// Read access to a TrueType file that never reaches past its end: a read out of range gives
// nothing, and so does every lookup built on it.
class Face {
public:
    // Only a reference is kept, so the byte array must outlive the Face and every Glyphs built on
    // it.
    explicit Face(const QByteArray& bytes) : bytes_(bytes) {}

    quint16 table_count() const { return u16(bytes_, 4).value_or(0); }

    // The index'th table of the directory; nothing when its record or its bytes are not in the file.
    std::optional<Table> record(qsizetype index) const
    {
        const qsizetype record = DirectorySize + index * RecordSize;
        const std::optional<quint32> offset = u32(bytes_, record + 8);
        const std::optional<quint32> length = u32(bytes_, record + 12);
        if (!offset || !length || qsizetype(*offset) > bytes_.size() ||
            qsizetype(*length) > bytes_.size() - qsizetype(*offset))
            return std::nullopt;
        return Table{record, qsizetype(*offset), qsizetype(*length)};
    }

    std::optional<Table> table(const char* tag) const
    {
        const quint16 count = table_count();
        for (qsizetype i = 0; i < count; ++i) {
            const QByteArrayView record_tag = slice(DirectorySize + i * RecordSize, 4);
            if (record_tag.isEmpty())
                return std::nullopt;
            if (std::memcmp(record_tag.data(), tag, 4) == 0)
                return record(i);
        }
        return std::nullopt;
    }

    // The bytes of the table with that tag; nothing when there is none or it is shorter than needed.
    QByteArrayView table_bytes(const char* tag, qsizetype at_least = 0) const
    {
        const std::optional<Table> found = table(tag);
        if (!found || found->length < at_least)
            return {};
        return slice(found->offset, found->length);
    }

    QByteArrayView slice(qsizetype at, qsizetype length) const
    {
        if (at < 0 || length < 0 || at > bytes_.size() || length > bytes_.size() - at)
            return {};
        return QByteArrayView(bytes_).sliced(at, length);
    }

private:
    const QByteArray& bytes_;
};

// A character of a face's Unicode map and the glyph it gives.
struct CharacterGlyph {
    char16_t character = 0;
    quint16 glyph = 0;
};

// The characters of the face's Unicode map (platform 3, encoding 1, format 4) that give a glyph, in
// ascending order. A character belongs to the first segment that ends at or after it, as the format
// defines the lookup, so each is visited once however many segments claim it. The map is read
// inside the cmap table only.
QList<CharacterGlyph> character_glyphs(const Face& face)
{
    QList<CharacterGlyph> glyphs;
    const QByteArrayView cmap = face.table_bytes("cmap");
    const quint16 subtables = u16(cmap, 2).value_or(0);
    for (qsizetype i = 0; i < subtables; ++i) {
        const qsizetype entry = 4 + i * 8;
        if (u16(cmap, entry) != 3 || u16(cmap, entry + 2) != 1)
            continue;
        const qsizetype map = qsizetype(u32(cmap, entry + 4).value_or(0));
        if (u16(cmap, map) != 4)
            continue;
        const qsizetype segments = u16(cmap, map + 6).value_or(0) / 2;
        const qsizetype ends = map + 14;
        const qsizetype starts = ends + segments * 2 + 2;
        const qsizetype deltas = starts + segments * 2;
        const qsizetype range_offsets = deltas + segments * 2;
        qsizetype unclaimed = 0; // every code point below belongs to an earlier segment
        for (qsizetype s = 0; s < segments && unclaimed < CodePoints; ++s) {
            const std::optional<quint16> end = u16(cmap, ends + s * 2);
            const std::optional<quint16> start = u16(cmap, starts + s * 2);
            const std::optional<quint16> delta = u16(cmap, deltas + s * 2);
            const std::optional<quint16> range_offset = u16(cmap, range_offsets + s * 2);
            if (!end || !start || !delta || !range_offset)
                return glyphs;
            if (*end < unclaimed)
                continue;
            for (qsizetype c = std::max<qsizetype>(*start, unclaimed); c <= *end && c < CodePoints; ++c) {
                quint16 glyph = 0;
                if (*range_offset == 0) {
                    glyph = quint16(c + *delta);
                } else {
                    const qsizetype at = range_offsets + s * 2 + *range_offset + (c - *start) * 2;
                    glyph = u16(cmap, at).value_or(0);
                    if (glyph != 0)
                        glyph = quint16(glyph + *delta);
                }
                if (glyph != 0)
                    glyphs.append({char16_t(c), glyph});
            }
            unclaimed = qsizetype(*end) + 1;
        }
        break;
    }
    return glyphs;
}

// The horizontal metrics and outlines of a face, by glyph. A face whose tables are too short for
// its glyph count, or whose outlines together are longer than its glyph table (offsets that make
// glyphs share bytes), has no glyphs here, so that going through every outline reads no more than
// the glyph table holds.
class Glyphs {
public:
    explicit Glyphs(const Face& face)
    {
        const QByteArrayView head = face.table_bytes("head", HeadLocaFormat + 2);
        const QByteArrayView maxp = face.table_bytes("maxp", MaxpGlyphCount + 2);
        const QByteArrayView hhea = face.table_bytes("hhea", HheaMetricCount + 2);
        hmtx_ = face.table_bytes("hmtx");
        loca_ = face.table_bytes("loca");
        glyf_ = face.table_bytes("glyf");
        if (head.isNull() || maxp.isNull() || hhea.isNull() || hmtx_.isNull() || loca_.isNull() || glyf_.isNull())
            return;
        long_offsets_ = u16(head, HeadLocaFormat).value_or(0) != 0;
        const quint16 count = u16(maxp, MaxpGlyphCount).value_or(0);
        metrics_ = u16(hhea, HheaMetricCount).value_or(0);
        if (metrics_ == 0 || metrics_ > count || hmtx_.size() < metrics_ * 4 + (count - metrics_) * 2 ||
            loca_.size() < (qsizetype(count) + 1) * (long_offsets_ ? 4 : 2))
            return;
        count_ = count;
        qsizetype outlines = 0;
        for (quint16 glyph = 0; glyph < count_; ++glyph)
            outlines += outline(glyph).size();
        if (outlines > glyf_.size())
            count_ = 0;
    }

    quint16 count() const { return count_; }
    bool valid(quint16 glyph) const { return glyph < count_; }

    quint16 advance(quint16 glyph) const
    {
        return u16(hmtx_, qsizetype(std::min(glyph, quint16(metrics_ - 1))) * 4).value_or(0);
    }
    // Where the glyph's left side bearing stands in hmtx.
    qsizetype bearing_at(quint16 glyph) const
    {
        return glyph < metrics_ ? qsizetype(glyph) * 4 + 2 : qsizetype(metrics_) * 4 + qsizetype(glyph - metrics_) * 2;
    }
    QByteArrayView outline(quint16 glyph) const
    {
        const auto offset = [this](qsizetype g) -> std::optional<qsizetype> {
            if (long_offsets_)
                return u32(loca_, g * 4);
            const std::optional<quint16> half = u16(loca_, g * 2);
            return half ? std::optional<qsizetype>(qsizetype(*half) * 2) : std::nullopt;
        };
        const std::optional<qsizetype> from = offset(glyph);
        const std::optional<qsizetype> to = offset(qsizetype(glyph) + 1);
        if (!from || !to || *to < *from || *to > glyf_.size())
            return {};
        return glyf_.sliced(*from, *to - *from);
    }
    QByteArrayView metrics() const { return hmtx_; }

private:
    QByteArrayView hmtx_;
    QByteArrayView loca_;
    QByteArrayView glyf_;
    bool long_offsets_ = false;
    quint16 count_ = 0;
    quint16 metrics_ = 0;
};

// What the rewrite may still make, in bytes. The glyph table takes each byte laid out in it, and a
// widening takes the byte a flag of each point will need before it reads the points, so that the
// work on points stays in proportion too; once a take fails, every later one does.
class Budget {
public:
    explicit Budget(qsizetype bytes) : left_(bytes) {}

    bool take(qsizetype bytes)
    {
        if (bytes > left_) {
            left_ = -1;
            return false;
        }
        left_ -= bytes;
        return true;
    }
    bool spent() const { return left_ < 0; }

private:
    qsizetype left_;
};

// The table's checksum in the directory, over its length padded to whole 32-bit words.
void update_checksum(QByteArray& bytes, const Table& table)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.length; at += 4) {
        // Zeroed for each word, so that a table of 6 bytes is summed as two words, the second
        // ending in two zero bytes.
        uchar word[4] = {};
        std::memcpy(word, bytes.constData() + table.offset + at,
                    std::size_t(std::min<qsizetype>(4, table.length - at)));
        sum += qFromBigEndian<quint32>(word);
    }
    qToBigEndian<quint32>(sum, bytes.data() + table.record + 4);
}

// A face without an OS/2 table long enough to hold both fields is left untouched. The table is
// found as offsets, which stay right even if data() has to detach the array.
void mark_weight_to_thicken(QByteArray& bold)
{
    const std::optional<Table> os2 = Face(bold).table("OS/2");
    if (!os2 || os2->length < Os2Selection + 2)
        return;
    char* table = bold.data() + os2->offset;
    qToBigEndian<quint16>(WeightToThicken, table + Os2WeightClass);
    qToBigEndian<quint16>(qFromBigEndian<quint16>(table + Os2Selection) & ~SelectionBold, table + Os2Selection);
    update_checksum(bold, *os2);
}

// The outline widened by the factor: every x, and so both side bearings, scaled about the origin.
// Gives nothing for an outline it cannot read, one made of other glyphs, one whose widened
// coordinates or steps would not fit in 16 bits, and one the budget has no room for.
QByteArray widened(QByteArrayView outline, double factor, Budget& budget)
{
    const auto word = [&outline](qsizetype at) { return qFromBigEndian<quint16>(outline.data() + at); };
    if (outline.size() < 10 || qint16(word(0)) <= 0)
        return {};
    const qsizetype contours = qint16(word(0));
    qsizetype at = 10 + contours * 2;
    if (at + 2 > outline.size())
        return {};
    const qsizetype points = qsizetype(word(at - 2)) + 1;
    const qsizetype instructions_end = at + 2 + word(at);
    if (instructions_end > outline.size() || !budget.take(instructions_end + points))
        return {};
    at = instructions_end;

    enum : quint8 { OnCurve = 0x01, XShort = 0x02, YShort = 0x04, Repeat = 0x08, XSame = 0x10, YSame = 0x20 };
    QList<quint8> flags;
    flags.reserve(points);
    while (flags.size() < points) {
        if (at >= outline.size())
            return {};
        const auto flag = quint8(outline[at++]);
        qsizetype times = 1;
        if (flag & Repeat) {
            if (at >= outline.size())
                return {};
            times += quint8(outline[at++]);
        }
        for (qsizetype i = 0; i < times && flags.size() < points; ++i)
            flags.append(flag & ~Repeat);
    }
    // The widened x of each point. A point's x is the sum of its steps, summed in 64 bits: those of a
    // damaged outline can pass what 16 or even 32 bits hold.
    QList<qint16> xs;
    xs.reserve(points);
    qint64 x = 0;
    for (const quint8 flag : flags) {
        if (flag & XShort) {
            if (at + 1 > outline.size())
                return {};
            const int step = quint8(outline[at++]);
            x += (flag & XSame) ? step : -step;
        } else if (!(flag & XSame)) {
            if (at + 2 > outline.size())
                return {};
            x += qint16(word(at));
            at += 2;
        }
        const qint64 scaled = std::llround(double(x) * factor);
        if (!fits_16_bits(scaled))
            return {};
        xs.append(qint16(scaled));
    }
    const qsizetype ys_start = at;
    for (const quint8 flag : flags)
        at += (flag & YShort) ? 1 : (flag & YSame) ? 0 : 2;
    if (at > outline.size())
        return {};
    const QByteArrayView ys = outline.sliced(ys_start, at - ys_start);

    QByteArray result(outline.first(instructions_end).toByteArray());
    QByteArray x_bytes;
    int previous = 0;
    for (qsizetype i = 0; i < points; ++i) {
        const int step = xs[i] - previous;
        previous = xs[i];
        quint8 flag = flags[i] & ~(XShort | XSame);
        if (step == 0) {
            flag |= XSame;
        } else if (step >= -255 && step <= 255) {
            flag |= XShort | (step > 0 ? XSame : 0);
            x_bytes.append(char(std::abs(step)));
        } else if (fits_16_bits(step)) {
            char bytes[2];
            qToBigEndian<qint16>(qint16(step), bytes);
            x_bytes.append(bytes, 2);
        } else {
            return {};
        }
        result.append(char(flag));
    }
    if (!budget.take(x_bytes.size() + ys.size()))
        return {};
    result.append(x_bytes);
    result.append(ys.data(), ys.size());
    const auto [x_min, x_max] = std::minmax_element(xs.cbegin(), xs.cend());
    qToBigEndian<qint16>(*x_min, result.data() + 2);
    qToBigEndian<qint16>(*x_max, result.data() + 6);
    return result;
}

// By glyph of the bold face, the factor that widens its outline to fill its bold advance, 0 for an
// outline that stays as it is. A glyph is widened when its outline is the regular face's for the
// same character and its bold advance is wider; each glyph is judged once, by the first character
// that maps to it.
QList<double> widening_factors(const Face& bold_face, const Glyphs& bold_glyphs, const Face& regular_face,
                               const Glyphs& regular_glyphs)
{
    QList<double> factors(bold_glyphs.count(), 0.0);
    QList<bool> judged(bold_glyphs.count(), false);
    const QList<CharacterGlyph> regular_map = character_glyphs(regular_face);
    auto regular_entry = regular_map.cbegin();
    for (const CharacterGlyph& entry : character_glyphs(bold_face)) {
        // Both maps ascend, so the regular one is walked once beside the bold one.
        while (regular_entry != regular_map.cend() && regular_entry->character < entry.character)
            ++regular_entry;
        if (regular_entry == regular_map.cend() || regular_entry->character != entry.character)
            continue;
        const quint16 glyph = entry.glyph;
        const quint16 twin = regular_entry->glyph;
        if (!bold_glyphs.valid(glyph) || !regular_glyphs.valid(twin) || judged[glyph])
            continue;
        judged[glyph] = true;
        const QByteArrayView outline = bold_glyphs.outline(glyph);
        const int regular_advance = regular_glyphs.advance(twin);
        if (outline.isEmpty() || outline != regular_glyphs.outline(twin) || regular_advance <= 0 ||
            bold_glyphs.advance(glyph) <= regular_advance)
            continue;
        factors[glyph] = double(bold_glyphs.advance(glyph)) / regular_advance;
    }
    return factors;
}

// The bold face with every outline that is the regular face's widened to fill its bold advance, so
// that no gap opens after a wide letter; the side bearings in hmtx follow. Nothing when the face's
// tables cannot be read, or when the rewrite would grow past its bound.
std::optional<QByteArray> with_widened_outlines(const QByteArray& bold, const QByteArray& regular)
{
    const Face bold_face(bold);
    const Face regular_face(regular);
    const Glyphs bold_glyphs(bold_face);
    const Glyphs regular_glyphs(regular_face);
    const std::optional<Table> head = bold_face.table("head");
    const quint16 count = bold_glyphs.count();
    if (!head || head->length < HeadLocaFormat + 2 || count == 0)
        return std::nullopt;
    const qsizetype limit = GrowthLimit * bold.size();

    // The outlines laid out anew, each on a four-byte boundary, with long offsets.
    const QList<double> factors = widening_factors(bold_face, bold_glyphs, regular_face, regular_glyphs);
    QByteArray metrics = bold_glyphs.metrics().toByteArray();
    Budget budget(limit);
    QByteArray glyf;
    QByteArray offsets;
    for (quint16 glyph = 0; glyph < count; ++glyph) {
        char offset[4];
        qToBigEndian<quint32>(quint32(glyf.size()), offset);
        offsets.append(offset, 4);
        const QByteArrayView outline = bold_glyphs.outline(glyph);
        const double factor = factors[glyph];
        const qsizetype bearing_at = bold_glyphs.bearing_at(glyph);
        const qint64 bearing = std::llround(qint16(qFromBigEndian<quint16>(metrics.constData() + bearing_at)) * factor);
        QByteArray wide = factor > 0 && fits_16_bits(bearing) ? widened(outline, factor, budget) : QByteArray();
        if (!wide.isEmpty()) {
            qToBigEndian<qint16>(qint16(bearing), metrics.data() + bearing_at);
            glyf.append(wide);
        } else if (budget.take(outline.size())) {
            glyf.append(outline.data(), outline.size());
        }
        if (!budget.take(padding(glyf.size())))
            return std::nullopt; // a widening or a copy did not fit either
        glyf.append(padding(glyf.size()), '\0');
    }
    char end[4];
    qToBigEndian<quint32>(quint32(glyf.size()), end);
    offsets.append(end, 4);
    QByteArray header = bold_face.slice(head->offset, head->length).toByteArray();
    qToBigEndian<quint16>(1, header.data() + HeadLocaFormat);

    // Every table in its directory order, the rewritten ones in place of their old bytes.
    const quint16 tables = bold_face.table_count();
    QByteArray face = bold.first(DirectorySize);
    face.resize(DirectorySize + tables * RecordSize);
    for (quint16 i = 0; i < tables; ++i) {
        const std::optional<Table> table = bold_face.record(i);
        if (!table)
            return std::nullopt;
        const QByteArrayView tag = bold_face.slice(table->record, 4);
        const QByteArrayView bytes = tag == "glyf"   ? QByteArrayView(glyf)
                                     : tag == "loca" ? QByteArrayView(offsets)
                                     : tag == "hmtx" ? QByteArrayView(metrics)
                                     : tag == "head" ? QByteArrayView(header)
                                                     : bold_face.slice(table->offset, table->length);
        if (bytes.size() + padding(bytes.size()) > limit - face.size())
            return std::nullopt;
        std::memcpy(face.data() + table->record, tag.data(), 4);
        qToBigEndian<quint32>(quint32(face.size()), face.data() + table->record + 8);
        qToBigEndian<quint32>(quint32(bytes.size()), face.data() + table->record + 12);
        const Table placed{table->record, face.size(), bytes.size()};
        face.append(bytes);
        face.append(padding(bytes.size()), '\0');
        update_checksum(face, placed);
    }
    return face;
}

} // namespace

namespace bold_face {

QByteArray thickened(QByteArray bold, const QByteArray& regular)
{
    // Too short even for the file header, which the rebuild copies without a test of its own.
    if (bold.size() < DirectorySize)
        return bold;
    if (std::optional<QByteArray> wide = with_widened_outlines(bold, regular))
        bold = std::move(*wide);
    mark_weight_to_thicken(bold);
    return bold;
}

} // namespace bold_face
