#include "platform/Cp1251.h"

#include <array>

namespace {

// 0x80 to 0xBF of the code page: punctuation and the letters outside Russian; 0x98 is unassigned
// and stands for U+0098. From 0xC0 on come А to я in order.
constexpr std::array<char16_t, 64> Upper{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char16_t upper_half(uchar b)
{
    return b < 0xC0 ? Upper[b - 0x80] : char16_t(0x0410 + (b - 0xC0));
}

// The upper half of the code page and its reverse, built once.
struct Table {
    std::array<char16_t, 128> upper{};
    std::array<uchar, 0x10000> reverse{}; // 0 where the code page has no such character

    Table()
    {
        for (int i = 0; i < 128; ++i) {
            upper[i] = upper_half(uchar(0x80 + i));
            reverse[upper[i]] = uchar(0x80 + i);
        }
    }
};

const Table& table()
{
    static const Table Built;
    return Built;
}

} // namespace

namespace cp1251 {

QString decode(const QByteArray& bytes)
{
    const Table& t = table();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = uchar(bytes[i]);
        out[i] = b < 0x80 ? QChar(b) : QChar(t.upper[b - 0x80]);
    }
    return text;
}

QByteArray encode(const QString& text)
{
    const Table& t = table();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        char b = '?';
        if (c < 0x80) {
            b = char(c);
        } else if (t.reverse[c] != 0) {
            b = char(t.reverse[c]);
        }
        bytes[i] = b;
    }
    return bytes;
}

} // namespace cp1251
