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

// Registers one face from its bytes; true when it gives Tahoma.
bool add_face(const QByteArray& face)
{
    const int id = face.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(face);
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
    // The regular face is read once: it is registered, and the bold copy is made against it.
    const QByteArray regular = file_bytes(QString::fromLatin1(FontFolder) + QLatin1String("tahoma.ttf"));
    const QByteArray bold = file_bytes(QString::fromLatin1(FontFolder) + QLatin1String("tahomabd.ttf"));
    const bool regular_added = add_face(regular);
    const bool bold_added = !bold.isEmpty() && add_face(bold_face::thickened(bold, regular));
    const bool ok = regular_added && bold_added;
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
