#include "options/OptionsSave.h"

#include "app/modMain.h"
#include "app/modTorvish.h"
#include "platform/Basic.h"

#include <optional>

namespace options_save {

namespace {

struct Entry {
    const char* key;
    QString value;
};

struct PageKeys {
    const char* section;
    const char* time;
    const char* count;
    const char* choice;
};

constexpr std::array<PageKeys, PageCount> Keys{{
    {"exercise1_slova", "SlovaTime", "SlovaObj", "SlovaLevel"},
    {"exercise2_chisla", "ChislaTime", "ChislaObj", "ChislaLevel"},
    {"exercise3_pic", "picTime", "picObj", "picPol"},
    {"exercise4_text", "textTime", "textObj", "textHelp"},
}};

bool is_zero(const QString& text, const QLocale& locale)
{
    const std::optional<double> number = basic::to_double(text, locale);
    return number && *number == 0.0;
}

// Sets the page's three settings and returns the texts its keys get; nothing when a value does
// not fit its setting, in which case nothing has been set.
std::optional<std::array<QString, 3>> assign(int page, const PageInput& input, const QLocale& locale)
{
    const std::optional<qint32> time = basic::round_i32(basic::to_double(input.time, locale).value_or(0.0));
    if (!time)
        return std::nullopt;
    const std::optional<qint32> count = basic::round_i32(basic::to_double(input.count, locale).value_or(0.0) - 1.0);
    if (!count)
        return std::nullopt;
    const QString time_text = basic::str(*time);
    const QString count_text = basic::str(*count);
    switch (page) {
    case 1:
        modMain::SlovaTime = *time;
        modMain::SlovaObj = *count;
        modMain::SlovaLevel = 1 + input.choice;
        return std::array{time_text, count_text, basic::str(modMain::SlovaLevel)};
    case 2:
        modMain::ChislaTime = *time;
        modMain::ChislaObj = *count;
        // The setting keeps the text as typed; the file gets its number.
        modMain::ChislaLevel = input.bound;
        return std::array{time_text, count_text, basic::str(basic::to_double(input.bound, locale).value_or(0.0))};
    case 3:
        modMain::PicTime = *time;
        modMain::PicObj = *count;
        modMain::PicPol = input.choice == 1 ? QStringLiteral("2") : QStringLiteral("1");
        return std::array{time_text, count_text, basic::str(input.choice == 1 ? 2 : 1)};
    default:
        modMain::TextTime = *time;
        modMain::TextObj = *count;
        modMain::TextHelp = input.choice == 1 ? 2 : 1;
        return std::array{time_text, count_text, basic::str(modMain::TextHelp)};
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
        const PageKeys& keys = Keys[size_t(page - 1)];
        const QString section = QString::fromLatin1(keys.section);
        for (const Entry& entry :
             {Entry{keys.time, (*values)[0]}, Entry{keys.count, (*values)[1]}, Entry{keys.choice, (*values)[2]}}) {
            if (!modTorvish::write_ini(file, section, QString::fromLatin1(entry.key), entry.value))
                return {Outcome::WriteFailed, page};
        }
    }
    return {};
}

int page_without_count(const Pages& pages, const QLocale& locale)
{
    int shown = 0;
    for (int page = 1; page <= PageCount; ++page) {
        if (!basic::is_numeric(pages[size_t(page - 1)].count, locale))
            shown = page;
    }
    return shown;
}

} // namespace options_save
