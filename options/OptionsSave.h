#pragma once

#include "app/modMain.h"

#include <QLocale>
#include <QString>

#include <array>

// The save of the options dialog without its window: each page's inputs are tested, turned into
// settings and written to a settings file, page after page.
namespace options_save {

// One page per exercise, in exercise order.
constexpr int PageCount = modMain::LastExercise;

// One page as the user left it.
struct PageInput {
    QString time;   // the time box's text
    QString count;  // the count list's text, empty when no item is chosen
    int choice = 0; // the index of the chosen option (words, faces and phrases pages)
    QString bound;  // numbers page: the largest number as typed
};
using Pages = std::array<PageInput, PageCount>;

enum class Outcome { Saved, Invalid, Failed, WriteFailed, FileTooLarge };

struct SaveResult {
    Outcome outcome = Outcome::Saved;
    int page = 0; // the page (1 to 4) that stopped the save; 0 when every page was stored
};

// A page passes when its time is numeric and not 0, its count is numeric and, on the numbers page,
// the largest number is numeric.
bool page_is_valid(int page, const PageInput& input, const QLocale& locale = QLocale());

// Examines the pages in order. Each valid page is stored at once: its three settings in the order
// time, count, choice, then its three keys in the same order in the file. The first invalid page
// stops the save (Invalid); so does a time that does not fit a 32-bit setting (Failed, nothing of
// that page stored) and a write that the file refused (WriteFailed, or FileTooLarge when the file was
// refused for its size alone; the page's settings already set either way). The pages before the one
// that stopped it stay stored.
SaveResult save_pages(const Pages& pages, modMain::Settings& settings, const QString& file,
                      const QLocale& locale = QLocale());

// After a failed save the dialog shows the last page whose count list holds no number; 0 for none.
int page_without_count(const Pages& pages, const QLocale& locale = QLocale());

} // namespace options_save
