#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The number and text conversions the settings, data files and scores rely on, as plain functions
// so that each rule is tested on its own with tables. Functions that take a locale default to the
// user's (QLocale()); tests pass Russian or English explicitly.
namespace basic {

// Val: the leading number of a text, read leniently (blanks, tabs and line feeds skipped anywhere,
// '.' as the decimal point whatever the locale, E or D exponents, &H and &O integers); 0 when there
// is none.
double val(const QString& text);

// The numeric test: ignoring blanks around it, the text is one decimal number in the locale's
// format (optional sign, digits with at most one decimal separator, optional E/e exponent). Empty
// is not numeric.
bool is_numeric(const QString& text, const QLocale& locale = QLocale());

// The value of a text that passes is_numeric; nothing otherwise.
std::optional<double> to_double(const QString& text, const QLocale& locale = QLocale());

// CStr of a number: up to 15 significant digits, no trailing zeros, the locale's decimal separator,
// no leading space; E notation below 1E-4 and from 1E15 on.
QString cstr(double value, const QLocale& locale = QLocale());

// Str$ of a number: '.' as the decimal point, one leading space before a number that is not
// negative (" 40", "-5", " .5"). This is the form options.ini holds.
QString str(double value);

// Rounding to a whole number with a half to the even neighbour (2.5 gives 2, 3.5 gives 4); nothing
// when the result does not fit.
std::optional<qint32> round_i32(double value);
std::optional<qint16> round_i16(double value);

// Format$(value, "000...") with as many zeros as digits: at least that many digits, a half rounded
// away from zero, a minus sign before a negative value.
QString format_zeros(double value, int digits);

// Case mapping one character at a time (Cyrillic included; the length never changes).
QString ucase(const QString& text);
QString lcase(const QString& text);

// Trims leading and trailing space characters only; tabs and other blanks stay.
QString trim_spaces(const QString& text);

} // namespace basic
