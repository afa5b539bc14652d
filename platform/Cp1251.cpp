#include "platform/Cp1251.h"

#include <array>
#include <iconv.h>

namespace {

// The upper half of the code page, built once through glibc's iconv.
struct Table {
    std::array<char16_t, 128> upper{};
    std::array<uchar, 0x10000> reverse{}; // 0 where the code page has no such character

    Table()
    {
        iconv_t cd = iconv_open("UTF-16LE", "CP1251");
        for (int i = 0; i < 128; ++i) {
            char in = char(0x80 + i);
            char out[4] = {};
            char* inp = &in;
            char* outp = out;
            size_t inleft = 1;
            size_t outleft = sizeof out;
            if (cd != iconv_t(-1) && iconv(cd, &inp, &inleft, &outp, &outleft) != size_t(-1) && outleft == 2)
                upper[i] = char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
            else
                upper[i] = char16_t(0x80 + i);
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
        for (int i = 0; i < 128; ++i)
            reverse[upper[i]] = uchar(0x80 + i);
    }
};

const Table& table()
{
    static const Table t;
    return t;
}

} // namespace

namespace cp1251 {

QString decode(const QByteArray& bytes)
{
    const Table& t = table();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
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
