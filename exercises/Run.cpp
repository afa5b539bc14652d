/*
 * Builds one exercise run from the settings and data files, and later marks the answers against
 * it. make_run sets the last index first, then sends the run to the one draw helper of its
 * exercise, which loads, parses and draws into the run's lists and returns a message, empty on
 * success. A message discards the half-filled run. mark_run walks the same lists by index, so they
 * must keep their drawn order in between.
 */
#include "exercises/Run.h"

#include "exercises/DataReaders.h"
#include "exercises/ExerciseMaterial.h"
#include "platform/Basic.h"

namespace exercise_run {

namespace {

bool is_exercise(qint32 n)
{
    return n >= 1 && n <= modMain::LastExercise;
}

qint32 exercise_last(const modMain::Settings& s, qint32 n)
{
    if (!is_exercise(n))
        return -1;
    const modMain::ExerciseRow& row = modMain::exercise_row(n);
    // The setting is itself a last index, not a count: with 10 items in the row, 12 becomes 9 and
    // -3 becomes 0.
    return exercise_material::last_index(s.*modMain::whole_setting(row.count), row.items - 1);
}

// Each draw fills its part of the run or gives the message that stops it.
QString draw_words(Run& run, const modMain::Settings& s, const MaterialFiles& files, const rnd::Source& random)
{
    run.SlovaPath = files.data_folder + QStringLiteral("/slova.txt");
    const Outcome<QStringList> lines = data_readers::load_data_file(run.SlovaPath);
    if (!lines.ok())
        return lines.error;
    Outcome<QStringList> words = exercise_material::draw_words(data_readers::read_data_lines(lines.value), s.SlovaLevel,
                                                               run.last, run.SlovaPath, random);
    // A failed draw carries an empty list beside its message, so both are passed on without a
    // test.
    run.SlovaList = std::move(words.value);
    return words.error;
}

QString draw_numbers(Run& run, const modMain::Settings& s, const rnd::Source& random)
{
    Outcome<QList<qint32>> numbers =
        exercise_material::draw_numbers(modMain::chisla_bound_value(s.ChislaLevel), run.last, random);
    run.ChislaList = std::move(numbers.value);
    return numbers.error;
}

QString draw_faces(Run& run, const modMain::Settings& s, const MaterialFiles& files, const rnd::Source& random)
{
    // The setting is text: a leading number equal to 1 selects the men, anything else the women.
    run.men = basic::val(s.PicPol) == 1;
    run.NamesPath =
        files.data_folder + (run.men ? QStringLiteral("/men_names.txt") : QStringLiteral("/women_names.txt"));
    const Outcome<QStringList> lines = data_readers::load_data_file(run.NamesPath, data_readers::NamesFileLimits);
    if (!lines.ok())
        return lines.error;
    // Without a callback the count is 0, which ends in the message below.
    const qint32 pictures = files.face_pictures ? files.face_pictures(run.men) : 0;
    run.PicList = exercise_material::draw_faces(pictures, run.last, random);
    // The draw stops early when the pictures run out, so a full set has last + 1 entries: with
    // last 9, nine pictures fail and ten pass. Pictures are drawn before names from the same
    // source; swapping the two would change what a fed sequence gives.
    if (run.PicList.size() <= run.last)
        return QStringLiteral("В программе не хватает фотографий лиц для упражнения.");
    Outcome<QStringList> names =
        exercise_material::draw_names(data_readers::read_data_lines(lines.value), run.last, run.NamesPath, random);
    run.NamesList = std::move(names.value);
    return names.error;
}

QString draw_text(Run& run, const MaterialFiles& files, const rnd::Source& random)
{
    const Outcome<QStringList> lines = data_readers::load_data_file(files.TextsPath);
    if (!lines.ok())
        return lines.error;
    // The last index tells the split which phrases to capitalise, 0 to last; the list still
    // receives all ten.
    Outcome<exercise_material::TextMaterial> text =
        exercise_material::draw_text(data_readers::read_records(lines.value), run.last, files.TextsPath, random);
    run.FrazaList = std::move(text.value.FrazaList);
    run.TextWithGaps = std::move(text.value.TextWithGaps);
    run.TextFull = std::move(text.value.TextFull);
    return text.error;
}

} // namespace

qint32 exercise_time(const modMain::Settings& s, qint32 n)
{
    return is_exercise(n) ? s.*modMain::whole_setting(modMain::exercise_row(n).time) : 0;
}

Outcome<Run> make_run(qint32 n, const modMain::Settings& settings, const MaterialFiles& files,
                      const rnd::Source& random)
{
    Run run;
    run.exercise = is_exercise(n) ? n : 0;
    // The draw helpers read the last index from the run, so it has to be set before the switch.
    run.last = exercise_last(settings, n);
    run.TimeLeft = exercise_time(settings, n);
    run.TextHelp = settings.TextHelp;

    QString error;
    switch (run.exercise) {
    case 1:
        error = draw_words(run, settings, files, random);
        break;
    case 2:
        error = draw_numbers(run, settings, random);
        break;
    case 3:
        error = draw_faces(run, settings, files, random);
        break;
    case 4:
        error = draw_text(run, files, random);
        break;
    default:
        break;
    }
    if (!error.isEmpty())
        return Outcome<Run>::failure(error);
    return Outcome<Run>::success(std::move(run));
}

Result mark_run(const Run& run, const QStringList& answers)
{
    Result result;
    for (qint32 i = 0; i <= run.last; ++i) {
        // A short answer list yields empty strings here, while the run's own lists are read with
        // at() and must reach index last.
        const QString answer = answers.value(i);
        scoring::Mark mark;
        switch (run.exercise) {
        case 1:
            mark = scoring::mark_word(answer, run.SlovaList.at(i));
            break;
        case 2:
            mark = scoring::mark_number(answer, run.ChislaList.at(i));
            break;
        case 3:
            mark = {scoring::name_right(answer, run.NamesList.at(i)), run.NamesList.at(i)};
            break;
        case 4:
            mark = scoring::mark_phrase(answer, run.FrazaList.at(i));
            break;
        default:
            return result;
        }
        // The verdict is counted before the mark is moved into the list.
        ++(mark.right ? result.right : result.wrong);
        result.marks.append(std::move(mark));
    }
    // The efficiency takes the last index rather than the count; a run without items gets 0
    // instead.
    result.effect = run.last >= 0 ? scoring::efficiency(result.right, run.last) : 0;
    return result;
}

} // namespace exercise_run
