#include "platform/Fonts.h"

#include "platform/BoldFace.h"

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

QByteArray file_bytes(const QString& file)
{
    QFile source(file);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

// Registers one face file; the bold one as the copy that bold_face makes of it. True when it gives
// Tahoma.
bool add_face(const QString& file, bool bold)
{
    int id = -1;
    if (bold) {
        const QByteArray face = file_bytes(file);
        if (!face.isEmpty())
            id = QFontDatabase::addApplicationFontFromData(
                bold_face::thickened(face, file_bytes(QString::fromLatin1(FontFolder) + QLatin1String("tahoma.ttf"))));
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
