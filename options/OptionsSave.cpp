/*
 * Turns the text typed on the options pages into settings and stores them, one page at a time. For
 * each page save_pages first tests the input, then sets the three values in memory through assign,
 * then writes them to the file. Nothing is rolled back, so a stop leaves the work of earlier pages
 * in place.
 */
#include "options/OptionsSave.h"

#include "app/modMain.h"
#include "platform/Basic.h"
#include "platform/Ini.h"

#include <optional>

namespace options_save {

namespace {

using modMain::Option;

// Text that is not a number gives false here, so callers must test for a number separately.
bool is_zero(const QString& text, const QLocale& locale)
{
    const std::optional<double> number = basic::to_double(text, locale);
    return number && *number == 0.0;
}

// Sets the page's choice and returns the number its key gets.
double assign_choice(modMain::Settings& settings, Option choice, const PageInput& input, const QLocale& locale)
{
    // List indexes start at 0 and the stored numbers at 1: index 2 on the words page gives
    // SlovaLevel 3.
    switch (choice) {
    case Option::SlovaLevel:
        settings.SlovaLevel = 1 + input.choice;
        return settings.SlovaLevel;
    case Option::ChislaLevel:
        // The setting keeps the text as typed; the file gets its number.
        settings.ChislaLevel = input.bound;
        return basic::to_double(input.bound, locale).value_or(0.0);
    case Option::PicPol:
        settings.PicPol = input.choice == 1 ? QStringLiteral("2") : QStringLiteral("1");
        return input.choice == 1 ? 2 : 1;
    case Option::TextHelp:
        settings.TextHelp = input.choice == 1 ? 2 : 1;
        return settings.TextHelp;
    default:
        break;
    }
    return 0;
}

// Sets the page's three settings in the order time, count, choice and returns the numbers their keys
// get; nothing when a value does not fit its setting, in which case nothing has been set.
std::optional<std::array<double, 3>> assign(modMain::Settings& settings, const modMain::ExerciseRow& row,
                                            const PageInput& input, const QLocale& locale)
{
    // Both numbers are converted before either is set, so a value that does not fit leaves the
    // settings untouched.
    const std::optional<qint32> time = basic::round_i32(basic::to_double(input.time, locale).value_or(0.0));
    if (!time)
        return std::nullopt;
    // The setting is one less than the number shown: "10" is stored as 9.
    const std::optional<qint32> count = basic::round_i32(basic::to_double(input.count, locale).value_or(0.0) - 1.0);
    if (!count)
        return std::nullopt;
    settings.*modMain::whole_setting(row.time) = *time;
    settings.*modMain::whole_setting(row.count) = *count;
    return std::array{double(*time), double(*count), assign_choice(settings, row.choice, input, locale)};
}

} // namespace

bool page_is_valid(int page, const PageInput& input, const QLocale& locale)
{
    if (!basic::is_numeric(input.time, locale) || is_zero(input.time, locale))
        return false;
    if (!basic::is_numeric(input.count, locale))
        return false;
    // The bound matters only on the numbers page; elsewhere its content is ignored.
    return modMain::exercise_row(page).choice != Option::ChislaLevel || basic::is_numeric(input.bound, locale);
}

SaveResult save_pages(const Pages& pages, modMain::Settings& settings, const QString& file, const QLocale& locale)
{
    for (int page = 1; page <= PageCount; ++page) {
        const PageInput& input = pages[size_t(page - 1)];
        if (!page_is_valid(page, input, locale))
            return {Outcome::Invalid, page};
        const modMain::ExerciseRow& row = modMain::exercise_row(page);
        const std::optional<std::array<double, 3>> values = assign(settings, row, input, locale);
        if (!values)
            return {Outcome::Failed, page};
        // Must keep the order of the array assign returns, since keys and values are paired by
        // index.
        const std::array<Option, 3> options{row.time, row.count, row.choice};
        for (size_t i = 0; i < options.size(); ++i) {
            // The size is asked about only after a refused write, to tell the two outcomes apart.
            if (!modMain::write_option(file, options[i], (*values)[i]))
                return {profile::is_too_large(file) ? Outcome::FileTooLarge : Outcome::WriteFailed, page};
        }
    }
    return {};
}

int page_without_count(const Pages& pages, const QLocale& locale)
{
    int shown = 0;
    for (int page = 1; page <= PageCount; ++page) {
        // The loop runs on after a hit, so the last one wins: with pages 2 and 4 lacking a count,
        // the result is 4.
        if (!basic::is_numeric(pages[size_t(page - 1)].count, locale))
            shown = page;
    }
    return shown;
}

} // namespace options_save
