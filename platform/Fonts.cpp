#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <array>

namespace {

constexpr const char* font_folder = "/usr/share/wine/fonts/";
constexpr const char* tahoma_name = "Tahoma";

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

} // namespace

namespace fonts {

bool load_fonts()
{
    Loaded& l = loaded();
    if (l.tried)
        return l.ok;
    l.tried = true;
    bool ok = true;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(font_folder) + QLatin1String(file));
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(tahoma_name)))
            ok = false;
    }
    l.ok = ok || QFontDatabase::families().contains(QLatin1String(tahoma_name));
    // The help window's subtitle asks for MS Sans Serif; without it that line falls back to Tahoma.
    QFontDatabase::addApplicationFont(QString::fromLatin1(font_folder) + QLatin1String("ms_sans_serif.ttf"));
    if (!l.ok) {
        // Windows asking for Tahoma then get the sans font rather than whatever the system picks.
        QFont::insertSubstitution(QLatin1String(tahoma_name),
                                  QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }
    return l.ok;
}

QString tahoma_family()
{
    if (loaded().ok)
        return QLatin1String(tahoma_name);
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
