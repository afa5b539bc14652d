#pragma once

#include <QByteArray>
#include <QString>

// The data files and options.ini are 8-bit text in the Windows Cyrillic code page 1251; text is
// converted only here, at the file boundary.
namespace cp1251 {

// Every byte decodes to one character (0x98, unassigned in the code page, becomes U+0098).
QString decode(const QByteArray& bytes);

// Characters the code page cannot hold become '?', as the Windows conversion writes them.
QByteArray encode(const QString& text);

} // namespace cp1251
