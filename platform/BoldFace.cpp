/*
 * Rebuilds a bold TrueType face in memory: letters whose outline is the regular face's are
 * stretched to their bold advance, and the weight marks are then lowered. Face does the bounded
 * big-endian reads, Glyphs finds metrics and outlines through it, and character_glyphs lets the
 * two faces be paired by character. with_widened_outlines compares the pairs, has widened
 * re-encode each match and lays the file out anew. The marking step comes last and looks up its
 * table afresh, because the rebuild moves tables; it runs on the input bytes when the rebuild
 * gives nothing.
 */
#include "platform/BoldFace.h"

#include <QHash>
#include <QList>
#include <QtEndian>

#include <cmath>
#include <cstring>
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

    std::optional<quint16> u16(qsizetype at) const
    {
        // The width is taken from the size instead of added to the position, so nothing can
        // overflow; a one-byte file gives 0 > -1 and is refused.
        if (at < 0 || at > bytes_.size() - 2)
            return std::nullopt;
        return qFromBigEndian<quint16>(bytes_.constData() + at);
    }
    std::optional<quint32> u32(qsizetype at) const
    {
        if (at < 0 || at > bytes_.size() - 4)
            return std::nullopt;
        return qFromBigEndian<quint32>(bytes_.constData() + at);
    }

    // Gives the first record with the tag, which must have four characters. An unreadable record
    // on the way, or a table reaching past the end of the file, gives nothing.
    std::optional<Table> table(const char* tag) const
    {
        const std::optional<quint16> count = u16(4);
        if (!count)
            return std::nullopt;
        for (qsizetype i = 0; i < *count; ++i) {
            const qsizetype record = DirectorySize + i * RecordSize;
            const std::optional<quint32> offset = u32(record + 8);
            const std::optional<quint32> length = u32(record + 12);
            // The length is the record's last field, so once it has been read the whole record is
            // known to lie in the file and the tag can be compared directly.
            if (!offset || !length)
                return std::nullopt;
            if (std::memcmp(bytes_.constData() + record, tag, 4) != 0)
                continue;
            if (qsizetype(*offset) > bytes_.size() || qsizetype(*length) > bytes_.size() - qsizetype(*offset))
                return std::nullopt;
            return Table{record, qsizetype(*offset), qsizetype(*length)};
        }
        return std::nullopt;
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

// The glyph of each character in the face's Unicode map (platform 3, encoding 1, format 4).
QHash<char16_t, quint16> character_glyphs(const Face& face)
{
    QHash<char16_t, quint16> glyphs;
    const std::optional<Table> cmap = face.table("cmap");
    if (!cmap)
        return glyphs;
    const quint16 subtables = face.u16(cmap->offset + 2).value_or(0);
    for (qsizetype i = 0; i < subtables; ++i) {
        const qsizetype entry = cmap->offset + 4 + i * 8;
        if (face.u16(entry) != 3 || face.u16(entry + 2) != 1)
            continue;
        // The subtable's offset counts from the start of cmap, not from the start of the file.
        const qsizetype map = cmap->offset + qsizetype(face.u32(entry + 4).value_or(0));
        if (face.u16(map) != 4)
            continue;
        // The field holds twice the segment count. Four parallel arrays follow, with a two-byte
        // pad after the first: 3 segments put the ends at map + 14, starts at + 22, deltas at + 28
        // and range offsets at + 34.
        const qsizetype segments = face.u16(map + 6).value_or(0) / 2;
        const qsizetype ends = map + 14;
        const qsizetype starts = ends + segments * 2 + 2;
        const qsizetype deltas = starts + segments * 2;
        const qsizetype range_offsets = deltas + segments * 2;
        for (qsizetype s = 0; s < segments; ++s) {
            const std::optional<quint16> end = face.u16(ends + s * 2);
            const std::optional<quint16> start = face.u16(starts + s * 2);
            const std::optional<quint16> delta = face.u16(deltas + s * 2);
            const std::optional<quint16> range_offset = face.u16(range_offsets + s * 2);
            if (!end || !start || !delta || !range_offset)
                return glyphs;
            // The counter is wider than 16 bits so that it cannot wrap when a segment ends at
            // 0xFFFF; that code itself is no character and is left out.
            for (quint32 c = *start; c <= *end && c < 0xFFFF; ++c) {
                quint16 glyph = 0;
                if (*range_offset == 0) {
                    // The sum is meant to wrap at 65536, which lets a delta act as negative: 0x41
                    // with delta 0xFFE3 (-29) gives glyph 36.
                    glyph = quint16(c + *delta);
                } else {
                    // A range offset counts bytes from its own place in the array, so a value of 8
                    // and a character two past the start lead 12 bytes beyond that place.
                    const qsizetype at = range_offsets + s * 2 + *range_offset + qsizetype(c - *start) * 2;
                    glyph = face.u16(at).value_or(0);
                    if (glyph != 0)
                        glyph = quint16(glyph + *delta);
                }
                // Glyph 0 stands for a missing character, so it must not become half of a pair.
                if (glyph != 0)
                    glyphs.insert(char16_t(c), glyph);
            }
        }
        break;
    }
    return glyphs;
}

// The horizontal metrics and outlines of a face, by glyph.
class Glyphs {
public:
    // A missing table or an hmtx too short leaves the count at 0, so valid() refuses every glyph.
    // The other lookups use the tables unchecked and may be called only for a glyph that valid()
    // accepts.
    explicit Glyphs(const Face& face) : face_(face)
    {
        const std::optional<Table> head = face.table("head");
        const std::optional<Table> maxp = face.table("maxp");
        const std::optional<Table> hhea = face.table("hhea");
        hmtx_ = face.table("hmtx");
        loca_ = face.table("loca");
        glyf_ = face.table("glyf");
        if (!head || !maxp || !hhea || !hmtx_ || !loca_ || !glyf_)
            return;
        long_offsets_ = face.u16(head->offset + HeadLocaFormat).value_or(0) != 0;
        count_ = face.u16(maxp->offset + MaxpGlyphCount).value_or(0);
        metrics_ = face.u16(hhea->offset + HheaMetricCount).value_or(0);
        // Full metrics take four bytes and the remaining glyphs two each: 10 glyphs with 8 metrics
        // need 8 * 4 + 2 * 2 = 36 bytes.
        if (metrics_ == 0 || metrics_ > count_ || hmtx_->length < metrics_ * 4 + (count_ - metrics_) * 2)
            count_ = 0;
    }

    quint16 count() const { return count_; }
    bool valid(quint16 glyph) const { return glyph < count_; }

    quint16 advance(quint16 glyph) const
    {
        // Glyphs past the last full metric share its advance: with 8 metrics, glyph 9 reads entry
        // 7.
        return face_.u16(hmtx_->offset + qsizetype(std::min(glyph, quint16(metrics_ - 1))) * 4).value_or(0);
    }
    // Where the glyph's left side bearing stands in the file.
    qsizetype bearing_at(quint16 glyph) const
    {
        // In a full metric the bearing follows the two-byte advance; later glyphs have a bare
        // bearing after all of those. With 8 metrics, glyph 9 has its bearing at 32 + 2 = 34
        // within hmtx.
        return glyph < metrics_ ? hmtx_->offset + qsizetype(glyph) * 4 + 2
                                : hmtx_->offset + qsizetype(metrics_) * 4 + qsizetype(glyph - metrics_) * 2;
    }
    QByteArrayView outline(quint16 glyph) const
    {
        const auto offset = [this](quint16 g) -> std::optional<qsizetype> {
            if (long_offsets_)
                return face_.u32(loca_->offset + qsizetype(g) * 4);
            // The short form stores half the real offset, so it is doubled here.
            const std::optional<quint16> half = face_.u16(loca_->offset + qsizetype(g) * 2);
            return half ? std::optional<qsizetype>(qsizetype(*half) * 2) : std::nullopt;
        };
        // A glyph's length is the distance to the next entry; two equal entries mean a glyph
        // without an outline, such as a space.
        const std::optional<qsizetype> from = offset(glyph);
        const std::optional<qsizetype> to = offset(quint16(glyph + 1));
        if (!from || !to || *to < *from || *to > glyf_->length)
            return {};
        return face_.slice(glyf_->offset + *from, *to - *from);
    }
    std::optional<Table> metrics_table() const { return hmtx_; }

private:
    const Face& face_;
    std::optional<Table> hmtx_;
    std::optional<Table> loca_;
    std::optional<Table> glyf_;
    bool long_offsets_ = false;
    quint16 count_ = 0;
    quint16 metrics_ = 0;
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
// Gives nothing for an outline it cannot read or one made of other glyphs.
QByteArray widened(QByteArrayView outline, double factor)
{
    // This read is unchecked, so each use must come after a test against the outline's size.
    const auto u16 = [&outline](qsizetype at) { return qFromBigEndian<quint16>(outline.data() + at); };
    // The fixed header is 10 bytes: the contour count, then the x and y bounds. A negative count
    // marks a glyph composed of others.
    if (outline.size() < 10 || qint16(u16(0)) <= 0)
        return {};
    const qsizetype contours = qint16(u16(0));
    // Each contour gives the index of its last point, and the instruction length follows. With 2
    // contours that length is at byte 14 and the last index at 12; an index of 36 means 37 points.
    qsizetype at = 10 + contours * 2;
    if (at + 2 > outline.size())
        return {};
    const qsizetype points = qsizetype(u16(at - 2)) + 1;
    const qsizetype instructions_end = at + 2 + u16(at);
    if (instructions_end > outline.size())
        return {};
    at = instructions_end;

    // XSame has two meanings: with XShort it says the one-byte step is positive, alone it says
    // that x does not change and no bytes are stored. YSame works alike.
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
        // Repeated flags are spread out to one for each point, since widening may give neighbours
        // different x forms. A repeat count running past the last point is cut off.
        for (qsizetype i = 0; i < times && flags.size() < points; ++i)
            flags.append(flag & ~Repeat);
    }
    QList<int> xs;
    xs.reserve(points);
    int x = 0;
    for (const quint8 flag : flags) {
        if (flag & XShort) {
            if (at + 1 > outline.size())
                return {};
            const int step = quint8(outline[at++]);
            x += (flag & XSame) ? step : -step;
        } else if (!(flag & XSame)) {
            if (at + 2 > outline.size())
                return {};
            x += qint16(u16(at));
            at += 2;
        }
        xs.append(x);
    }
    const qsizetype ys_start = at;
    // The y steps are not decoded, only measured, so that their bytes can be copied as they stand.
    for (const quint8 flag : flags)
        at += (flag & YShort) ? 1 : (flag & YSame) ? 0 : 2;
    if (at > outline.size())
        return {};
    const QByteArrayView ys = outline.sliced(ys_start, at - ys_start);

    QByteArray result(outline.first(instructions_end).toByteArray());
    QByteArray x_bytes;
    int previous = 0;
    int x_min = 0;
    int x_max = 0;
    for (qsizetype i = 0; i < points; ++i) {
        // Positions are scaled, not steps, so that rounding does not add up: x of 0, 2, 4, 6 by
        // 1.25 gives 0, 3, 5, 8, where rounding each step of 2 to 3 would end at 9.
        const int scaled = int(std::lround(xs[i] * factor));
        x_min = i == 0 ? scaled : std::min(x_min, scaled);
        x_max = i == 0 ? scaled : std::max(x_max, scaled);
        const int step = scaled - previous;
        previous = scaled;
        // The x form is chosen anew because a step can outgrow one byte: 240 by 1.1 is 264 and
        // needs two. The curve and y bits stay.
        quint8 flag = flags[i] & ~(XShort | XSame);
        if (step == 0) {
            flag |= XSame;
        } else if (step >= -255 && step <= 255) {
            flag |= XShort | (step > 0 ? XSame : 0);
            x_bytes.append(char(std::abs(step)));
        } else {
            char word[2];
            qToBigEndian<qint16>(qint16(step), word);
            x_bytes.append(word, 2);
        }
        result.append(char(flag));
    }
    // The format wants all flags, then all x steps, then all y steps, which is why the x bytes
    // were gathered apart.
    result.append(x_bytes);
    result.append(ys.data(), ys.size());
    qToBigEndian<qint16>(qint16(x_min), result.data() + 2);
    qToBigEndian<qint16>(qint16(x_max), result.data() + 6);
    return result;
}

// The bold face with every outline that is the regular face's widened to fill its bold advance, so
// that no gap opens after a wide letter; the side bearings in hmtx follow. Nothing when the face's
// tables cannot be read.
std::optional<QByteArray> with_widened_outlines(const QByteArray& bold, const QByteArray& regular)
{
    const Face bold_face(bold);
    const Face regular_face(regular);
    const Glyphs bold_glyphs(bold_face);
    const Glyphs regular_glyphs(regular_face);
    const std::optional<Table> head = bold_face.table("head");
    const std::optional<Table> loca = bold_face.table("loca");
    const std::optional<Table> hmtx = bold_glyphs.metrics_table();
    const quint16 count = bold_glyphs.count();
    // The length test on head also covers the write of the offset format further down.
    if (!head || head->length < HeadLocaFormat + 2 || !loca || !hmtx || count == 0)
        return std::nullopt;

    // A null entry means that the glyph keeps its own outline.
    QList<QByteArray> outlines(count);
    QByteArray metrics = bold_face.slice(hmtx->offset, hmtx->length).toByteArray();
    const QHash<char16_t, quint16> regular_map = character_glyphs(regular_face);
    const QHash<char16_t, quint16> bold_map = character_glyphs(bold_face);
    for (auto it = bold_map.cbegin(); it != bold_map.cend(); ++it) {
        const quint16 glyph = it.value();
        const auto twin = regular_map.constFind(it.key());
        // Several characters may share one glyph. Once its outline is set it is skipped, or its
        // bearing would be scaled a second time.
        if (twin == regular_map.cend() || !bold_glyphs.valid(glyph) || !regular_glyphs.valid(*twin) ||
            !outlines[glyph].isNull())
            continue;
        const QByteArrayView outline = bold_glyphs.outline(glyph);
        const int regular_advance = regular_glyphs.advance(*twin);
        if (outline.isEmpty() || outline != regular_glyphs.outline(*twin) || regular_advance <= 0 ||
            bold_glyphs.advance(glyph) <= regular_advance)
            continue;
        // A regular advance of 1000 and a bold one of 1150 give 1.15, which turns a left bearing
        // of 100 into 115.
        const double factor = double(bold_glyphs.advance(glyph)) / regular_advance;
        QByteArray wide = widened(outline, factor);
        // Leaving before the bearing is touched keeps outline and metrics in step when the outline
        // cannot be widened.
        if (wide.isEmpty())
            continue;
        const qsizetype bearing_at = bold_glyphs.bearing_at(glyph) - hmtx->offset;
        qToBigEndian<qint16>(
            qint16(std::lround(qint16(qFromBigEndian<quint16>(metrics.constData() + bearing_at)) * factor)),
            metrics.data() + bearing_at);
        outlines[glyph] = std::move(wide);
    }

    // The outlines laid out anew, each on a four-byte boundary, with long offsets.
    QByteArray glyf;
    QByteArray offsets;
    // Each offset is noted before its outline is added: lengths of 30 and 12 give offsets 0 and
    // 32, and the end at 44.
    for (quint16 glyph = 0; glyph < count; ++glyph) {
        char offset[4];
        qToBigEndian<quint32>(quint32(glyf.size()), offset);
        offsets.append(offset, 4);
        glyf.append(outlines[glyph].isNull() ? bold_glyphs.outline(glyph).toByteArray() : outlines[glyph]);
        while (glyf.size() % 4 != 0)
            glyf.append('\0');
    }
    // One offset more than there are glyphs, since the last glyph's length is also found from the
    // entry after it.
    char end[4];
    qToBigEndian<quint32>(quint32(glyf.size()), end);
    offsets.append(end, 4);
    QByteArray header = bold_face.slice(head->offset, head->length).toByteArray();
    // The offsets above are four bytes wide, so head must announce the long form or loca would be
    // misread.
    qToBigEndian<quint16>(1, header.data() + HeadLocaFormat);

    // Every table in its directory order, the three rewritten ones in place of their old bytes.
    const quint16 tables = bold_face.u16(4).value_or(0);
    QByteArray face = bold.first(DirectorySize);
    // Space for the whole directory comes first, because the tables are appended behind it and
    // their offsets are taken from the size so far.
    face.resize(DirectorySize + tables * RecordSize);
    for (quint16 i = 0; i < tables; ++i) {
        const qsizetype record = DirectorySize + i * RecordSize;
        const QByteArrayView tag = bold_face.slice(record, 4);
        std::optional<Table> table = bold_face.table(tag.toByteArray().constData());
        if (!table)
            return std::nullopt;
        QByteArray bytes = tag == "glyf"   ? glyf
                           : tag == "loca" ? offsets
                           : tag == "hmtx" ? metrics
                           : tag == "head" ? header
                                           : bold_face.slice(table->offset, table->length).toByteArray();
        std::memcpy(face.data() + record, tag.data(), 4);
        qToBigEndian<quint32>(quint32(face.size()), face.data() + record + 8);
        qToBigEndian<quint32>(quint32(bytes.size()), face.data() + record + 12);
        // The length leaves out the padding added next; only the following table's offset takes it
        // in.
        const Table placed{record, face.size(), bytes.size()};
        face.append(bytes);
        while (face.size() % 4 != 0)
            face.append('\0');
        // Must follow the append, as the sum is read from the table's bytes in their new place.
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
