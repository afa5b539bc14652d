/*
 * Turns the dialog's texts into settings in memory and keys in the options file, one page at a
 * time. For each page save_pages runs page_is_valid, then assign, then writes the three texts that
 * assign returned under the keys listed in PageOptions. The settings change before the file does,
 * and a page that stops the save leaves the pages before it stored. page_without_count is a
 * separate look at the same inputs for the caller.
 */
#include "options/OptionsSave.h"

#include "app/modMain.h"
#include "app/modTorvish.h"
#include "platform/Basic.h"
#include "platform/Ini.h"

#include <optional>

namespace options_save {

namespace {

using modMain::Option;

// Each page's three settings in the order the save writes them: time, count, choice.
constexpr std::array<std::array<Option, 3>, PageCount> PageOptions{{
    {Option::SlovaTime, Option::SlovaObj, Option::SlovaLevel},
    {Option::ChislaTime, Option::ChislaObj, Option::ChislaLevel},
    {Option::PicTime, Option::PicObj, Option::PicPol},
    {Option::TextTime, Option::TextObj, Option::TextHelp},
}};

// Text that is not a number gives false, so it must be ruled out with is_numeric first, as
// page_is_valid does.
bool is_zero(const QString& text, const QLocale& locale)
{
    const std::optional<double> number = basic::to_double(text, locale);
    return number && *number == 0.0;
}

// Sets the page's three settings and returns the texts its keys get; nothing when a value does
// not fit its setting, in which case nothing has been set.
std::optional<std::array<QString, 3>> assign(int page, const PageInput& input, const QLocale& locale)
{
    // Both numbers are converted before the first assignment, which keeps a refused page from
    // being half set.
    const std::optional<qint32> time = basic::round_i32(basic::to_double(input.time, locale).value_or(0.0));
    if (!time)
        return std::nullopt;
    // The list shows its items from 1 while the setting counts from 0, like the index of the item:
    // "20" is stored as 19.
    const std::optional<qint32> count = basic::round_i32(basic::to_double(input.count, locale).value_or(0.0) - 1.0);
    if (!count)
        return std::nullopt;
    const QString time_text = basic::str(*time);
    const QString count_text = basic::str(*count);
    switch (page) {
    case 1:
        modMain::settings.SlovaTime = *time;
        modMain::settings.SlovaObj = *count;
        modMain::settings.SlovaLevel = 1 + input.choice;
        return std::array{time_text, count_text, basic::str(modMain::settings.SlovaLevel)};
    case 2:
        modMain::settings.ChislaTime = *time;
        modMain::settings.ChislaObj = *count;
        // The setting keeps the text as typed; the file gets its number.
        modMain::settings.ChislaLevel = input.bound;
        return std::array{time_text, count_text, basic::str(basic::to_double(input.bound, locale).value_or(0.0))};
    case 3:
        modMain::settings.PicTime = *time;
        modMain::settings.PicObj = *count;
        modMain::settings.PicPol = input.choice == 1 ? QStringLiteral("2") : QStringLiteral("1");
        return std::array{time_text, count_text, basic::str(input.choice == 1 ? 2 : 1)};
    // Page 4, since save_pages passes 1 to 4.
    default:
        modMain::settings.TextTime = *time;
        modMain::settings.TextObj = *count;
        modMain::settings.TextHelp = input.choice == 1 ? 2 : 1;
        return std::array{time_text, count_text, basic::str(modMain::settings.TextHelp)};
    }
}

} // namespace

bool page_is_valid(int page, const PageInput& input, const QLocale& locale)
{
    if (!basic::is_numeric(input.time, locale) || is_zero(input.time, locale))
        return false;
    if (!basic::is_numeric(input.count, locale))
        return false;
    return page != 2 || basic::is_numeric(input.bound, locale);
}

SaveResult save_pages(const Pages& pages, const QString& file, const QLocale& locale)
{
    for (int page = 1; page <= PageCount; ++page) {
        const PageInput& input = pages[size_t(page - 1)];
        if (!page_is_valid(page, input, locale))
            return {Outcome::Invalid, page};
        const std::optional<std::array<QString, 3>> values = assign(page, input, locale);
        if (!values)
            return {Outcome::Failed, page};
        // These options and the texts from assign share one order, so the index i pairs a key with
        // its value.
        const std::array<Option, 3>& options = PageOptions[size_t(page - 1)];
        for (size_t i = 0; i < options.size(); ++i) {
            const modMain::OptionKey& key = modMain::option_key(options[i]);
            // The size is looked at after a write has failed, to tell the two causes apart. Keys
            // written before the failure stay in the file: a failure at i = 1 leaves the new time
            // there.
            if (!modTorvish::write_ini(file, QLatin1String(key.section), QLatin1String(key.key), (*values)[i]))
                return {profile::is_too_large(file) ? Outcome::FileTooLarge : Outcome::WriteFailed, page};
        }
    }
    return {};
}

int page_without_count(const Pages& pages, const QLocale& locale)
{
    int shown = 0;
    for (int page = 1; page <= PageCount; ++page) {
        // A later page overwrites an earlier one: empty counts on pages 1 and 3 give 3.
        if (!basic::is_numeric(pages[size_t(page - 1)].count, locale))
            shown = page;
    }
    return shown;
}

} // namespace options_save
