#include "platform/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr const char* FontFolder = "/usr/share/wine/fonts/";
constexpr const char* TahomaName = "Tahoma";

struct Loaded {
    bool tried = false;
    bool ok = false;
};

struct HouseFont {
    double points;
    bool bold;
};
constexpr std::array<HouseFont, 6> HouseFonts{
    {{8.25, true}, {9.75, false}, {9.75, true}, {9, true}, {6, false}, {8.25, false}}};

Loaded& loaded()
{
    static Loaded l;
    return l;
}

// Wine's Tahoma Bold carries its bold strokes only in the bitmaps embedded for a few pixel sizes,
// which Qt does not use for smoothed text; its outlines are the regular face's, so Qt drew thin
// letters at bold spacing. The face is registered marked as neither bold nor of bold weight (600,
// still the closest to a bold request), so Qt thickens those outlines itself, and the text keeps
// Tahoma Bold's advance widths. A face without an OS/2 table is registered as it is.
constexpr char Os2Tag[] = "OS/2";
constexpr qsizetype Os2WeightClass = 4;
constexpr qsizetype Os2Selection = 62;
constexpr quint16 SelectionBold = 0x20;
constexpr quint16 WeightToThicken = 600;

QByteArray bold_face_to_thicken(QByteArray face)
{
    constexpr qsizetype Directory = 12;
    constexpr qsizetype Record = 16;
    if (face.size() < Directory)
        return face;
    auto* bytes = reinterpret_cast<uchar*>(face.data());
    const qsizetype tables = qFromBigEndian<quint16>(bytes + 4);
    for (qsizetype i = 0; i < tables && Directory + (i + 1) * Record <= face.size(); ++i) {
        uchar* entry = bytes + Directory + i * Record;
        if (std::memcmp(entry, Os2Tag, 4) != 0)
            continue;
        const qsizetype offset = qFromBigEndian<quint32>(entry + 8);
        const qsizetype length = qFromBigEndian<quint32>(entry + 12);
        if (length < Os2Selection + 2 || offset > face.size() - length)
            return face;
        uchar* table = bytes + offset;
        qToBigEndian<quint16>(WeightToThicken, table + Os2WeightClass);
        qToBigEndian<quint16>(qFromBigEndian<quint16>(table + Os2Selection) & ~SelectionBold, table + Os2Selection);
        // The table's checksum in the directory, over its length padded to whole 32-bit words.
        quint32 sum = 0;
        for (qsizetype at = 0; at < length; at += 4) {
            uchar word[4] = {};
            std::memcpy(word, table + at, std::size_t(std::min<qsizetype>(4, length - at)));
            sum += qFromBigEndian<quint32>(word);
        }
        qToBigEndian<quint32>(sum, entry + 4);
        return face;
    }
    return face;
}

// Registers one face file; the bold one by way of the copy above. True when it gives Tahoma.
bool add_face(const QString& file, bool bold)
{
    int id = -1;
    if (bold) {
        QFile source(file);
        if (source.open(QIODevice::ReadOnly))
            id = QFontDatabase::addApplicationFontFromData(bold_face_to_thicken(source.readAll()));
    } else {
        id = QFontDatabase::addApplicationFont(file);
    }
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(TahomaName));
}

} // namespace

namespace fonts {

bool load_fonts()
{
    Loaded& l = loaded();
    if (l.tried)
        return l.ok;
    l.tried = true;
    bool ok = true;
    for (const bool bold : {false, true}) {
        const QLatin1String file(bold ? "tahomabd.ttf" : "tahoma.ttf");
        if (!add_face(QString::fromLatin1(FontFolder) + file, bold))
            ok = false;
    }
    l.ok = ok || QFontDatabase::families().contains(QLatin1String(TahomaName));
    // The help window's subtitle asks for MS Sans Serif; without it that line falls back to Tahoma.
    QFontDatabase::addApplicationFont(QString::fromLatin1(FontFolder) + QLatin1String("ms_sans_serif.ttf"));
    if (!l.ok) {
        // Windows asking for Tahoma then get the sans font rather than whatever the system picks.
        QFont::insertSubstitution(QLatin1String(TahomaName),
                                  QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }
    return l.ok;
}

QString tahoma_family()
{
    if (loaded().ok)
        return QLatin1String(TahomaName);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont tahoma(double points, bool bold)
{
    QFont font(tahoma_family());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

qsizetype house_font_count()
{
    return qsizetype(HouseFonts.size());
}

QFont house_font(qsizetype index)
{
    const HouseFont& face = HouseFonts.at(std::size_t(index));
    return tahoma(face.points, face.bold);
}

void warm_up(const QFont& font)
{
    QFontMetrics(font).horizontalAdvance(QStringLiteral("Начать упражнение Velmora 0123456789"));
}

} // namespace fonts
