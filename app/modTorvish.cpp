#include "app/modTorvish.h"

#include "platform/Ini.h"

namespace modTorvish {

namespace {

// The profile functions are called with a buffer of 255 characters.
constexpr int IniBuffer = 255;

} // namespace

QString read_ini(const QString& file, const QString& section, const QString& key, const QString& default_value)
{
    return profile::get_string(file, section, key, default_value, IniBuffer);
}

bool write_ini(const QString& file, const QString& section, const QString& key, const QString& value)
{
    // A value always stays on its own line.
    QString one_line = value;
    one_line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return profile::write_string(file, section, key, one_line);
}

} // namespace modTorvish
