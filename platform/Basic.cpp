/*
 * Converts between text and numbers, and supplies small string helpers, through free functions
 * that share no state. Text is read in two ways: one reader takes the longest number at the start
 * and gives 0 when there is none, the other accepts only a whole, finite number written with the
 * locale's decimal separator. Both gather a plain ASCII string first and hand it to one parser, so
 * the process locale cannot change a result. Output goes the other way: one 15-digit formatter
 * produces the text, which the callers then adapt. The rounding functions report failure as an
 * empty optional.
 */
#include "platform/Basic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace {

bool is_val_blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// ASCII digits only, unlike QChar::isDigit, so the callers can narrow an accepted character to
// char without loss.
bool is_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a plain ASCII number with the C locale; from_chars never looks at the process locale.
double parse_ascii(const std::string& text)
{
    if (text.empty())
        return 0.0;
    double value = 0.0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but rejects a plus, so the plus is stepped over.
    if (*first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double: the sign tells which infinity; too small reads as zero.
        std::string digits(first, last);
        // from_chars leaves the value untouched when it is out of range, so the text decides:
        // 1e-400 has a minus after its exponent letter and gives 0, while -1e400 gives minus
        // infinity.
        const auto e = digits.find_first_of("eE");
        const bool tiny = e != std::string::npos && digits.find('-', e) != std::string::npos;
        if (tiny)
            return 0.0;
        return digits.front() == '-' ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    }
    if (error != std::errc())
        return 0.0;
    return value;
}

// &H and &O integers: up to 16 bits wide they read as a signed 16-bit pattern, up to 32 bits as a
// signed 32-bit pattern; a trailing '&' forces the 32-bit reading.
double val_radix(const QString& text, qsizetype pos, int radix)
{
    quint64 value = 0;
    bool overflow = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (is_val_blank(c))
            continue;
        int digit = -1;
        if (is_digit(c))
            digit = c.unicode() - u'0';
        else if (radix == 16 && c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (radix == 16 && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        // The first character that is no digit of this radix ends the number without an error:
        // &H1G reads as 1, &O18 also as 1, and a bare &H as 0.
        if (digit < 0 || digit >= radix)
            break;
        if (value > (std::numeric_limits<quint64>::max() >> 4))
            overflow = true;
        value = value * quint64(radix) + quint64(digit);
    }
    bool force_long = false;
    while (pos < text.size() && is_val_blank(text[pos]))
        ++pos;
    if (pos < text.size() && text[pos] == u'&')
        force_long = true;
    if (overflow || value > 0xFFFFFFFFull)
        return double(value);
    // &HFFFF reads as -1 and &HFFFF& as 65535. &H10000 needs more than 16 bits and reads as 65536,
    // while &HFFFFFFFF fills 32 bits and reads as -1.
    if (value <= 0xFFFF && !force_long)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

// At most 15 significant digits, exponent form below 1E-4 and from 1E15 on, always with '.': the
// C library's printf would take the decimal comma of a Russian system locale.
std::string g15(double value)
{
    // Negative zero compares equal to 0.0 too, so it never prints as "-0".
    if (value == 0.0)
        return "0";
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

namespace basic {

// Blanks are skipped wherever they stand, so "1 2" reads as 12, and reading stops at the first
// character that does not fit the current stage: "12abc" gives 12. Only '.' separates the
// fraction, whatever the locale. The result can be infinite, as for "1e400", which round_i32 then
// rejects.
double val(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && is_val_blank(text[pos]))
        ++pos;
    // A radix prefix is recognised only as the first thing after leading blanks. In "-&H10" the
    // sign comes first, the '&' then ends the number, and the result is 0.
    if (pos + 1 < text.size() && text[pos] == u'&') {
        qsizetype next = pos + 1;
        while (next < text.size() && is_val_blank(text[next]))
            ++next;
        if (next < text.size()) {
            const QChar p = text[next].toUpper();
            if (p == u'H')
                return val_radix(text, next + 1, 16);
            if (p == u'O')
                return val_radix(text, next + 1, 8);
        }
        return 0.0;
    }

    std::string number;
    enum class Stage { Sign, Mantissa, Fraction, ExponentSign, Exponent };
    Stage stage = Stage::Sign;
    bool mantissa_digits = false;
    std::string exponent;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (is_val_blank(c))
            continue;
        const char a = c.unicode() < 0x80 ? char(c.unicode()) : '\0';
        if (stage == Stage::Sign && (a == '+' || a == '-')) {
            number += a;
            stage = Stage::Mantissa;
        } else if ((stage == Stage::Sign || stage == Stage::Mantissa || stage == Stage::Fraction) && is_digit(c)) {
            number += a;
            mantissa_digits = true;
            // Leaving the Sign stage at the first digit makes a later sign end the number: "1-2"
            // reads as 1.
            if (stage == Stage::Sign)
                stage = Stage::Mantissa;
        } else if ((stage == Stage::Sign || stage == Stage::Mantissa) && a == '.') {
            number += a;
            stage = Stage::Fraction;
        } else if ((stage == Stage::Mantissa || stage == Stage::Fraction) && mantissa_digits &&
                   (a == 'E' || a == 'e' || a == 'D' || a == 'd')) {
            // D is accepted as an exponent letter as well, but from_chars knows only 'e', so the
            // letter is normalised. The exponent is kept apart from the mantissa so that "1e+" can
            // still read as 1.
            exponent = "e";
            stage = Stage::ExponentSign;
        } else if ((stage == Stage::ExponentSign && (a == '+' || a == '-')) ||
                   ((stage == Stage::ExponentSign || stage == Stage::Exponent) && is_digit(c))) {
            exponent += a;
            stage = Stage::Exponent;
        } else {
            break;
        }
    }
    if (!mantissa_digits)
        return 0.0;
    // An exponent without digits is no exponent.
    if (!exponent.empty() && is_digit(QChar(exponent.back())))
        number += exponent;
    return parse_ascii(number);
}

// Unlike val, this refuses the text unless all of it is one number: inner blanks, group
// separators, a second decimal separator or an exponent without digits give nullopt. Spaces and
// tabs around the number are allowed.
std::optional<double> to_double(const QString& text, const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;

    std::string number;
    qsizetype pos = begin;
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
        number += char(text[pos].unicode());
        ++pos;
    }
    bool digits = false;
    bool separator = false;
    while (pos < end) {
        if (is_digit(text[pos])) {
            number += char(text[pos].unicode());
            digits = true;
            ++pos;
        } else if (!separator && !decimal.isEmpty() && QStringView(text).sliced(pos).startsWith(decimal)) {
            number += '.';
            separator = true;
            pos += decimal.size();
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (pos < end && (text[pos] == u'e' || text[pos] == u'E')) {
        number += 'e';
        ++pos;
        if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
            number += char(text[pos].unicode());
            ++pos;
        }
        bool exponent_digits = false;
        while (pos < end && is_digit(text[pos])) {
            number += char(text[pos].unicode());
            exponent_digits = true;
            ++pos;
        }
        if (!exponent_digits)
            return std::nullopt;
    }
    if (pos != end)
        return std::nullopt;
    const double value = parse_ascii(number);
    // "1e400" parses to infinity and is refused here; "1e-400" is accepted as 0.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

bool is_numeric(const QString& text, const QLocale& locale)
{
    return to_double(text, locale).has_value();
}

QString cstr(double value, const QLocale& locale)
{
    QString text = QString::fromLatin1(g15(value));
    const QString decimal = locale.decimalPoint();
    if (decimal != QLatin1String("."))
        text.replace(QLatin1Char('.'), decimal);
    return text;
}

// A number that is not negative gets a leading space in the place of the sign, and the zero before
// the point is dropped: 0.5 gives " .5" and -0.5 gives "-.5".
QString str(double value)
{
    std::string text = g15(value);
    const bool negative = text.front() == '-';
    const std::size_t digits = negative ? 1 : 0;
    if (text.compare(digits, 2, "0.") == 0)
        text.erase(digits, 1);
    return (negative ? QString() : QStringLiteral(" ")) + QString::fromLatin1(text);
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::optional<qint32> round_i32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value);
    // The range is tested after rounding and before the cast, since casting an out-of-range double
    // is undefined. 2147483647.4 passes; 2147483647.5 rounds up and is refused.
    if (r < double(std::numeric_limits<qint32>::min()) || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

std::optional<qint16> round_i16(double value)
{
    const auto r = round_i32(value);
    if (!r || *r < std::numeric_limits<qint16>::min() || *r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(*r);
}

// Pads with zeros to at least the given number of digits, not counting the sign: -7 with 3 digits
// gives "-007". Longer numbers are not cut. Halves round differently from round_i32: 2.5 gives "3"
// here.
QString format_zeros(double value, int digits)
{
    if (!std::isfinite(value))
        return QString::fromLatin1(g15(value));
    // Round on the 15 significant decimal digits the number shows, a half away from zero.
    char buffer[64];
    const auto printed =
        std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer, printed.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2); // 15 digits
    const int exponent = std::stoi(text.substr(e + 1));

    std::string whole;
    bool round_up = false;
    if (exponent < 0) {
        // Below 1 only the first decimal can round up: 0.5 has exponent -1 and becomes 1, while
        // 0.05 has exponent -2 and stays 0.
        round_up = exponent == -1 && mantissa[0] >= '5';
        whole = "0";
    } else if (exponent + 1 >= int(mantissa.size())) {
        whole = mantissa + std::string(std::size_t(exponent + 1) - mantissa.size(), '0');
    } else {
        whole = mantissa.substr(0, std::size_t(exponent) + 1);
        round_up = mantissa[std::size_t(exponent) + 1] >= '5';
    }
    if (round_up) {
        // The carry runs leftwards through the nines: 99.5 turns "99" into "00", and the inserted
        // 1 makes it "100".
        int i = int(whole.size()) - 1;
        for (; i >= 0; --i) {
            if (whole[std::size_t(i)] == '9') {
                whole[std::size_t(i)] = '0';
            } else {
                ++whole[std::size_t(i)];
                break;
            }
        }
        if (i < 0)
            whole.insert(whole.begin(), '1');
    }
    // A zero result becomes empty here, so padding alone decides its length; with no digits asked
    // for, one "0" is put back.
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
    if (int(whole.size()) < digits)
        whole.insert(0, std::size_t(digits) - whole.size(), '0');
    if (whole.empty())
        whole = "0";
    // The sign is judged after rounding, so -0.4 gives "0" without a minus.
    const bool negative = value < 0 && whole.find_first_not_of('0') != std::string::npos;
    return (negative ? QStringLiteral("-") : QString()) + QString::fromLatin1(whole);
}

// Maps one QChar at a time, so the length never changes; QString::toUpper would turn "ß" into
// "SS".
QString ucase(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = c.toUpper();
    return result;
}

QString lcase(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = c.toLower();
    return result;
}

// Strips only the space character; tabs and line breaks stay, which QString::trimmed would remove.
QString trim_spaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace basic
