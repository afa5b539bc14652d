#include "MainWindowHarness.h"
#include "tests/support/TextInk.h"

#include "app/frmRes.h"
#include "exercises/DataReaders.h"
#include "platform/Basic.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "tests/support/SystemCallStops.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using State = frmMain::RunState;

namespace {

// Colours in Visual Basic's byte order, with red in the lowest byte: 0x00000080 is a dark red,
// where Qt's own order would read it as blue. They go through vb_color() before being compared
// with a QColor.
constexpr quint32 Grey = 0x00424142;
constexpr quint32 Green = 0x0000C000;
constexpr quint32 DarkRed = 0x00000080;

// Builds the object name of one member of a control array: indexed("txt", 3) gives txt(3).
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Reads the palette role that a line edit draws its text with, so a colour can be checked without
// rendering the field.
QColor text_colour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Text);
}

// QTest::keyClicks types Latin-1 only; the answers here are Russian.
void type_into(QWidget* field, const QString& text)
{
    // The character travels as the event's text and the key code stays unknown. Characters go in
    // at the cursor and nothing is cleared first, so the callers type into fields that are still
    // empty.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The last line gets its CR LF too: lines({"a", "b"}) gives a, CR LF, b, CR LF.
QString lines(const QStringList& list)
{
    return list.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A names file of count distinct names.
QString many_names(int count)
{
    QStringList names;
    // Numbers are padded to five digits, Имя00000, Имя00001 and so on, so sorting the names as
    // text keeps them in numeric order. The test of a full names file relies on this to know which
    // name comes last.
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("Имя%1").arg(i, 5, 10, QLatin1Char('0')));
    return lines(names);
}

// What a control shows, as the user sees it.
QImage shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ten phrase lines of a record.
QStringList ten_phrases_of_a_text()
{
    return {"зеленый лес", "синее море", "белый снег", "четыре", "пять", "шесть", "семь", "восемь", "девять", "десять"};
}

} // namespace

class TestExerciseRuns : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first window exists, so that the later width and ink checks measure
    // text with the loaded fonts.
    void initTestCase() { fonts::load_fonts(); }
    void init();
    void cleanup();

    void words_run();
    void numbers_run();
    void faces_run();
    void text_run_data();
    void text_run();
    void clipboard_at_recall_data();
    void clipboard_at_recall();
    void efficiency_table_data();
    void efficiency_table();
    void missing_material_keeps_the_exercise_idle_data();
    void missing_material_keeps_the_exercise_idle();
    void missing_material_after_a_run_drops_its_results();
    void data_file_changed_as_it_is_opened_is_not_read_data();
    void data_file_changed_as_it_is_opened_is_not_read();
    void recall_gives_the_keyboard_to_the_first_answer_data();
    void recall_gives_the_keyboard_to_the_first_answer();
    void long_marks_stay_readable_in_their_box();
    void name_lists_drop_down_under_their_box();
    void name_list_rows_show_capitals_with_marks();
    void names_show_the_marks_of_their_capitals();
    void titles_show_the_breve_whole_data();
    void titles_show_the_breve_whole();
    void quote_keeps_its_attribution_whole();
    void labels_show_their_text_whole_data();
    void labels_show_their_text_whole();
    void bold_text_stays_inside_its_labels_data();
    void bold_text_stays_inside_its_labels();
    void names_file_at_its_limit_fills_every_recall_list();
    void names_file_grown_past_its_limit_leaves_the_run_its_names();
    void text_of_one_word_at_the_file_limit_runs_in_moments_data();
    void text_of_one_word_at_the_file_limit_runs_in_moments();
    void words_of_an_ordinary_text_stay_whole_on_their_lines();
    void word_as_long_as_the_words_file_shows_as_far_as_its_box_holds_it();

private:
    void start(qint16 n);
    void recall();
    void bring_to(qint16 exercise, State state);
    QLineEdit* box(const char* name, int i) const { return h->find<QLineEdit>(indexed(name, i)); }
    std::unique_ptr<MainWindowHarness> h;
};

void TestExerciseRuns::init()
{
    // A user's program folder may be named anything; the messages show its path as it is.
    h = std::make_unique<MainWindowHarness>(QStringLiteral("Velmora pct%1%2%3dir"));
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    h->open();
    QGuiApplication::clipboard()->clear();
    rnd::feed({});
}

void TestExerciseRuns::cleanup()
{
    rnd::clear_feed();
    TestProgram::check_message_boxes();
    h.reset();
}

// Starts exercise n as the user would. Settings, data files and random values have to be in place
// before the call, since the material is drawn during the click. If that fails, the message box
// also appears inside the click, so its answer must be queued beforehand.
void TestExerciseRuns::start(qint16 n)
{
    modMain::CurrentExercise = n;
    h->window->show_caption(n);
    h->click(QStringLiteral("cmd"));
}

// Exercise n in its idle state, memorising, or showing its results.
void TestExerciseRuns::bring_to(qint16 exercise, State state)
{
    modMain::CurrentExercise = exercise;
    h->window->show_caption(exercise);
    if (state != State::Idle)
        start(exercise);
    if (state == State::Results) {
        recall();
        h->click(QStringLiteral("cmd"));
    }
}

// Ends the memorising early. The Yes is queued before the click because the question is asked
// while the click is handled. Taking the shown boxes here leaves a later take_shown() with only
// the boxes that came afterwards. A failing check returns from this helper alone, and the calling
// test goes on.
void TestExerciseRuns::recall()
{
    message_box_hook::answer_next(MsgAnswer::Yes);
    h->click(QStringLiteral("cmdBegin"));
    QCOMPARE(message_box_hook::take_shown().size(), 1);
    QCOMPARE(h->window->run_state(), State::Recall);
}

// Words: drawn from the band in the order of the values, shown locked and borderless, opened
// empty at recall, and marked exactly, case included.
void TestExerciseRuns::words_run()
{
    h->folder->write_text("texts/slova.txt", lines({"// слова", "  кот ", "лошадь", "ДОМ", "мышь", "ёж", "сад"}));
    // The setting is the index of the last item, so 4 means five words. Level 1 admits words of up
    // to four letters, which drops лошадь and leaves exactly five.
    modMain::settings.SlovaObj = 4;
    modMain::settings.SlovaLevel = 1;
    // The pool is кот, дом, мышь, ёж, сад and shrinks with each draw: 0.0 takes кот, 0.0 takes
    // дом, 0.99 * 3 = 2.97 takes сад at index 2, 0.5 * 2 = 1 takes ёж, and 0.0 takes мышь. The
    // sixth value chooses the taunt for the clipboard.
    rnd::feed({0.0, 0.0, 0.99, 0.5, 0.0, 0.5});
    start(1);

    const QStringList shown = {"Кот", "Дом", "Сад", "Ёж", "Мышь"};
    QCOMPARE(h->window->run().SlovaList, shown);
    // All twenty boxes exist in the window whatever the setting; a run shows the first five and
    // hides the rest.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(!box("txt", i)->isHidden(), i < 5);
        QCOMPARE(!h->find(indexed("lblN", i))->isHidden(), i < 5);
    }
    for (int i = 0; i < 5; ++i) {
        QLineEdit* field = box("txt", i);
        QCOMPARE(field->text(), shown.at(i));
        QVERIFY(field->isReadOnly());
        QVERIFY(!field->hasFrame());
        QCOMPARE(field->y(), h->find(indexed("lblN", i))->y());
        QCOMPARE(text_colour(field), vb_color(Grey));
        QCOMPARE(h->text(indexed("lblN", i)), QStringLiteral("%1)").arg(i + 1));
        QVERIFY(h->find<QLabel>(indexed("lblN", i))->alignment() & Qt::AlignRight);
    }

    QGuiApplication::clipboard()->setText(QStringLiteral("Кот Дом Сад"));
    recall();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ах ты жулик!"));
    // Five values for the words and one for the taunt.
    QCOMPARE(rnd::drawn_since_feed(), 6);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(box("txt", i)->text().isEmpty());
        QVERIFY(!box("txt", i)->isReadOnly());
        QVERIFY(box("txt", i)->hasFrame());
        QVERIFY(!box("txt", i)->isHidden());
    }
    QVERIFY(box("txt", 5)->isHidden());

    // One kind of answer per box: spaces around a right word are forgiven and dropped from the
    // mark, a small first letter is an error, and an empty box is marked as no answer with the
    // right word beside it.
    const QStringList typed = {" Кот ", "дом", "Сад", "", "Мышь"};
    for (int i = 0; i < 5; ++i)
        type_into(box("txt", i), typed.at(i));
    h->click(QStringLiteral("cmd"));

    const QStringList marked = {"Кот (ВЕРНО)", "дом (Дом)", "Сад (ВЕРНО)", "Нет ответа (Ёж)", "Мышь (ВЕРНО)"};
    const QList<bool> right = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* field = box("txt", i);
        QCOMPARE(field->text(), marked.at(i));
        QCOMPARE(text_colour(field), vb_color(right.at(i) ? Green : DarkRed));
        QVERIFY(field->isReadOnly());
        QVERIFY(!field->hasFrame());
    }
    QVERIFY(h->shown("frStatistik"));
    QVERIFY(!h->shown("frInfo"));
    QCOMPARE(h->text("lblError"), QStringLiteral("2"));
    QCOMPARE(h->text("lblRight"), QStringLiteral("3"));
    QCOMPARE(h->text("lblEffect"), QStringLiteral("60%"));
}

// Numbers: one value per number and a redraw for a 0, centred labels, and answers read as numbers.
void TestExerciseRuns::numbers_run()
{
    modMain::settings.ChislaObj = 2;
    modMain::settings.ChislaLevel = QStringLiteral("10");
    // The first pass gives 0.5 * 10 = 5, then 0, then 0.25 * 10 = 2. Only after it is the 0 drawn
    // again, from 0.75, which makes 5, 7, 2. The value 0.9 is left for the taunt.
    rnd::feed({0.5, 0.0, 0.25, 0.75, 0.9});
    start(2);

    QCOMPARE(h->window->run().ChislaList, (QList<qint32>{5, 7, 2}));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(box("txt", i)->text(), QString::number(h->window->run().ChislaList.at(i)));
        QVERIFY(h->find<QLabel>(indexed("lblN", i))->alignment() & Qt::AlignHCenter);
    }
    QVERIFY(box("txt", 3)->isHidden());
    QCOMPARE(h->text("lblTime"), QStringLiteral("40 сек."));

    QGuiApplication::clipboard()->setText(QStringLiteral("5 7 2"));
    recall();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Хватит мухлевать!"));

    // 005 is read as the number 5 and counts as right, though the box keeps it as typed. семь is
    // not a number and is wrong, and the third box stays empty, so one right answer of three gives
    // 33%.
    type_into(box("txt", 0), QStringLiteral("005"));
    type_into(box("txt", 1), QStringLiteral("семь"));
    h->click(QStringLiteral("cmd"));

    QCOMPARE(box("txt", 0)->text(), QStringLiteral("005 (ВЕРНО)"));
    QCOMPARE(box("txt", 1)->text(), QStringLiteral("семь (7)"));
    QCOMPARE(box("txt", 2)->text(), QStringLiteral("Нет ответа (2)"));
    QCOMPARE(text_colour(box("txt", 0)), vb_color(Green));
    QCOMPARE(text_colour(box("txt", 2)), vb_color(DarkRed));
    QCOMPARE(h->text("lblError"), QStringLiteral("2"));
    QCOMPARE(h->text("lblRight"), QStringLiteral("1"));
    QCOMPARE(h->text("lblEffect"), QStringLiteral("33%"));
}

// Faces: distinct women's pictures with drawn names, lists of every line of the file at recall,
// and a tick or a cross over each face with the right names back under them.
void TestExerciseRuns::faces_run()
{
    h->folder->write_text("texts/women_names.txt",
                          lines({"// женские имена", "Анна", "", "Вера", "  Галина", "Дарья"}));
    modMain::settings.PicObj = 2;
    modMain::settings.PicPol = QStringLiteral("2");
    // Three values pick the faces: 0.0 gives 1, 0.5 * 29 = 14.5 gives index 14 of 2 to 30, which
    // is 16, and 0.99 gives the last, 30. For the names, 0.3 * 5 = 1.5 lands on the empty line and
    // 0.9 redraws Дарья; then 0.0 gives Анна and 0.5 * 3 = 1.5 gives Вера. The final 0.0 is for
    // the taunt.
    rnd::feed({0.0, 0.5, 0.99, 0.3, 0.9, 0.0, 0.5, 0.0});
    start(3);

    QCOMPARE(h->window->run().PicList, (QList<qint32>{1, 16, 30}));
    QCOMPARE(h->window->run().NamesList, (QStringList{"Дарья", "Анна", "Вера"}));
    QVERIFY(h->window->run().NamesPath.endsWith(QStringLiteral("/texts/women_names.txt")));
    const frmRes* res = Form::loaded_instance<frmRes>();
    QVERIFY(res);
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(h->shown(indexed("img", k)), k < 3);
        QCOMPARE(h->shown(indexed("lblImg", k)), k < 3);
        QVERIFY(!h->shown(indexed("cmbName", k)));
        QVERIFY(!h->shown(indexed("imgRezult", k)));
    }
    // The picture numbers count from 1, and the same number fetches the expected image from the
    // women's list in frmRes.
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(h->find<QLabel>(indexed("img", k))->pixmap().toImage(),
                 res->ilsWomen().picture(h->window->run().PicList.at(k)).toImage());
        QCOMPARE(h->text(indexed("lblImg", k)), h->window->run().NamesList.at(k));
    }

    recall();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    // The entries are sorted. One empty entry is the list's own and the other is the file's empty
    // line; the comment line is a choice too, while Галина has lost its leading spaces.
    const QStringList choices = {"", "", "// женские имена", "Анна", "Вера", "Галина", "Дарья"};
    for (int k = 0; k < 3; ++k) {
        auto* list = h->find<QComboBox>(indexed("cmbName", k));
        QVERIFY(!list->isHidden());
        QVERIFY(!list->isEditable());
        QVERIFY(h->find(indexed("lblImg", k))->isHidden());
        QStringList entries;
        for (int e = 0; e < list->count(); ++e)
            entries.append(list->itemText(e));
        QCOMPARE(entries, choices);
        QVERIFY(list->currentText().isEmpty());
        QCOMPARE(list->y(), h->find(indexed("lblImg", k))->y() - 2);
    }
    QVERIFY(!h->shown(indexed("cmbName", 3)));

    // Дарья is right for the first face. Вера belongs to the third face, so it is wrong for the
    // second, and the third is left without a choice: one right, two errors.
    auto* first = h->find<QComboBox>(indexed("cmbName", 0));
    first->setCurrentIndex(first->findText(QStringLiteral("Дарья")));
    auto* second = h->find<QComboBox>(indexed("cmbName", 1));
    second->setCurrentIndex(second->findText(QStringLiteral("Вера")));
    h->click(QStringLiteral("cmd"));

    const QImage yes = QPixmap(QStringLiteral(":/pictures/main/yes.png")).toImage();
    const QImage no = QPixmap(QStringLiteral(":/pictures/main/no.png")).toImage();
    // Without this check two missing or identical pictures would make the tick and cross
    // comparisons below pass whatever is shown.
    QVERIFY(!yes.isNull() && yes != no);
    for (int k = 0; k < 3; ++k) {
        QVERIFY(h->shown(indexed("imgRezult", k)));
        QVERIFY(h->shown(indexed("lblImg", k)));
        QVERIFY(!h->shown(indexed("cmbName", k)));
        QCOMPARE(h->text(indexed("lblImg", k)), h->window->run().NamesList.at(k));
        QCOMPARE(h->find<QLabel>(indexed("imgRezult", k))->pixmap().toImage(), k == 0 ? yes : no);
    }
    QCOMPARE(h->text("lblError"), QStringLiteral("2"));
    QCOMPARE(h->text("lblRight"), QStringLiteral("1"));
    QCOMPARE(h->text("lblEffect"), QStringLiteral("33%"));
}

void TestExerciseRuns::text_run_data()
{
    // Setting value 1 asks for the help strip and 2 leaves it out; the rest of the run is the same
    // in both rows.
    QTest::addColumn<int>("text_help");
    QTest::newRow("help strip shown") << 1;
    QTest::newRow("help strip hidden") << 2;
}

// Connected text: the chosen record shown whole with the phrases to learn in capitals, numbered
// phrase fields at recall with the gapped text as a help strip only when asked for, and the whole
// text back in the strip after scoring.
void TestExerciseRuns::text_run()
{
    QFETCH(int, text_help);
    const QStringList tail = {"четыре", "пять", "шесть", "семь", "восемь", "девять", "десять", "*"};
    // Three records, each of ten phrases, a star and a text. Only the middle one reads as a real
    // text, so a wrong choice of record shows at once. It also has a comment inside its text and a
    // small end, while the last record is closed by the end of the file.
    QStringList file = QStringList{"// тексты", "первый", "второй", "третий"} + tail;
    file += QStringList{"<...> <...> <...> <...> <...> <...> <...> <...> <...> <...>", "END"};
    file += QStringList{"зеленый лес", "синее море", "белый снег"} + tail;
    file += QStringList{"Мы шли через <...>, видели <...>", "// заметка",
                        "и <...>: <...> <...> <...> <...> <...> <...> <...>.", "end"};
    file += QStringList{"последний"} + QStringList(9, "x") + QStringList{"*", "<...>"};
    h->folder->write_text("texts/texts.txt", lines(file));
    modMain::settings.TextObj = 2;
    modMain::settings.TextHelp = text_help;
    // The record index is floor(0.6 * (3 - 1)) = 1, the middle one. The value 0.2 chooses the
    // taunt.
    rnd::feed({0.6, 0.2});
    start(4);

    const QString full = QStringLiteral(
        "Мы шли через ЗЕЛЕНЫЙ ЛЕС, видели СИНЕЕ МОРЕ и БЕЛЫЙ СНЕГ: четыре пять шесть семь восемь девять десять.");
    auto* text = h->find<QTextEdit>(QStringLiteral("txtText"));
    QCOMPARE(text->toPlainText(), full);
    QVERIFY(!text->isHidden());
    // While memorising, the text box fills the panel from 1 to 307. At recall the same box shrinks
    // to a strip from 268 to 307, so its lower edge stays where it was and the phrase fields get
    // the room above.
    QCOMPARE(text->geometry(), QRect(4, 1, 353, 306));
    for (int i = 0; i < 10; ++i) {
        QVERIFY(box("txtFraza", i)->isHidden());
        QVERIFY(h->find(indexed("lblNFaraza", i))->isHidden());
    }

    QGuiApplication::clipboard()->setText(QStringLiteral("ЗЕЛЕНЫЙ ЛЕС"));
    recall();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Думаешь самый шустрый!?"));
    for (int i = 0; i < 10; ++i) {
        QLineEdit* field = box("txtFraza", i);
        QCOMPARE(!field->isHidden(), i < 3);
        QCOMPARE(!h->find(indexed("lblNFaraza", i))->isHidden(), i < 3);
        if (i < 3) {
            QVERIFY(field->text().isEmpty());
            QVERIFY(!field->isReadOnly());
            QVERIFY(field->hasFrame());
            QCOMPARE(h->text(indexed("lblNFaraza", i)), QStringLiteral("%1)").arg(i + 1));
            QCOMPARE(h->find(indexed("lblNFaraza", i))->y(), field->y());
        }
    }
    QCOMPARE(!text->isHidden(), text_help == 1);
    // The line end before и became two spaces, and the gapped text keeps both. The whole text
    // shown before recall has one space there, because double spaces are halved in it. The strip
    // holds this text even when it is hidden.
    QCOMPARE(text->toPlainText(),
             QStringLiteral("Мы шли через <...>, видели <...>  и <...>: <...> <...> <...> <...> <...> <...> <...>."));
    QCOMPARE(text->geometry(), QRect(3, 268, 353, 39));

    // Unlike in the words exercise, case does not count here: a phrase in small letters matches
    // ЗЕЛЕНЫЙ ЛЕС. Inner spaces do count, so the doubled space makes the second answer wrong, and
    // the third is left empty.
    type_into(box("txtFraza", 0), QStringLiteral("зеленый лес"));
    type_into(box("txtFraza", 1), QStringLiteral("СИНЕЕ  МОРЕ"));
    h->click(QStringLiteral("cmd"));

    QCOMPARE(box("txtFraza", 0)->text(), QStringLiteral("зеленый лес (ВЕРНО)"));
    QCOMPARE(box("txtFraza", 1)->text(), QStringLiteral("СИНЕЕ  МОРЕ (СИНЕЕ МОРЕ)"));
    QCOMPARE(box("txtFraza", 2)->text(), QStringLiteral("Нет ответа (БЕЛЫЙ СНЕГ)"));
    QCOMPARE(text_colour(box("txtFraza", 0)), vb_color(Green));
    QCOMPARE(text_colour(box("txtFraza", 1)), vb_color(DarkRed));
    QCOMPARE(text->toPlainText(), full);
    QCOMPARE(!text->isHidden(), text_help == 1);
    QCOMPARE(h->text("lblEffect"), QStringLiteral("33%"));
}

void TestExerciseRuns::clipboard_at_recall_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("with_text");
    QTest::addColumn<bool>("with_picture");
    // Eight rows: four kinds of contents for the clipboard and the same four for the selection.
    // The name goes in through %s because addRow() treats its first argument as a printf format.
    for (const bool selection : {false, true}) {
        const QString where = QLatin1String(selection ? "selection: " : "clipboard: ");
        QTest::addRow("%s", qPrintable(where + "a copied word gives way to the taunt")) << selection << true << false;
        QTest::addRow("%s", qPrintable(where + "text and a picture both give way to the taunt"))
            << selection << true << true;
        QTest::addRow("%s", qPrintable(where + "an empty one is left alone")) << selection << false << false;
        QTest::addRow("%s", qPrintable(where + "a picture alone is left alone")) << selection << false << true;
    }
}

// At the start of the recall text on the clipboard, or in the selection that a middle click
// pastes, is replaced by the taunt alone; one without text keeps what it holds. The value for the
// taunt is drawn either way.
void TestExerciseRuns::clipboard_at_recall()
{
    QFETCH(bool, selection);
    QFETCH(bool, with_text);
    const QClipboard::Mode mode = selection ? QClipboard::Selection : QClipboard::Clipboard;
    QFETCH(bool, with_picture);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection())
        QSKIP("this platform has no selection; the X11 run of this test covers it");
    // Both places are emptied so that text left in the one not under test cannot affect the row.
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->clear(QClipboard::Selection);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // setMimeData() takes ownership of this object, so it is not deleted here. With neither text
    // nor picture it stays empty, which is the third kind of contents.
    auto* before = new QMimeData;
    if (with_text)
        before->setText(QStringLiteral("шпаргалка"));
    if (with_picture)
        before->setImageData(picture);
    clipboard->setMimeData(before, mode);

    modMain::settings.SlovaObj = 0;
    // One word is drawn with 0.0 and the taunt with 0.7. Two draws are expected in all eight rows,
    // with or without text to replace.
    rnd::feed({0.0, 0.7});
    start(1);
    recall();
    QCOMPARE(rnd::drawn_since_feed(), 2);

    const QMimeData* after = clipboard->mimeData(mode);
    QVERIFY(after);
    if (with_text) {
        QCOMPARE(clipboard->text(mode), QStringLiteral("Жульничать нехорошо!"));
        // The picture has to be gone too: the taunt replaces the whole contents, not just their
        // text part.
        QVERIFY(!after->hasImage());
    } else {
        QVERIFY(!after->hasText());
        QCOMPARE(after->hasImage(), with_picture);
    }
}

void TestExerciseRuns::efficiency_table_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("effect");
    // The first five rows end in exactly one half, where the rounding rule shows: 12.5 goes down
    // to 12, 37.5 up to 38, 62.5 down to 62 and 87.5 up to 88, the even neighbour each time. The
    // others round to the nearest, such as 66.67 to 67.
    QTest::newRow("8 with 1") << 8 << 1 << "12%";
    QTest::newRow("8 with 3") << 8 << 3 << "38%";
    QTest::newRow("8 with 5") << 8 << 5 << "62%";
    QTest::newRow("8 with 7") << 8 << 7 << "88%";
    QTest::newRow("16 with 2") << 16 << 2 << "12%";
    QTest::newRow("3 with 2") << 3 << 2 << "67%";
    QTest::newRow("6 with 1") << 6 << 1 << "17%";
    QTest::newRow("9 with 4") << 9 << 4 << "44%";
    QTest::newRow("20 with 17") << 20 << 17 << "85%";
    QTest::newRow("all right") << 5 << 5 << "100%";
}

// The result panel: errors, right answers and the efficiency rounded half to even.
void TestExerciseRuns::efficiency_table()
{
    QFETCH(int, items);
    QFETCH(int, right);
    QFETCH(QString, effect);
    QStringList words;
    // Twenty different three-letter words, сла to слу, all within the band of level 1, so even the
    // longest run of the table finds enough of them.
    for (int i = 0; i < 20; ++i)
        words.append(QStringLiteral("сл") + QChar(u'а' + i));
    h->folder->write_text("texts/slova.txt", lines(words));
    modMain::settings.SlovaObj = items - 1;
    modMain::settings.SlovaLevel = 1;
    // One value per word and one more for the taunt. With zeros the words come in file order.
    rnd::feed(QList<double>(items + 1, 0.0));
    start(1);
    recall();
    // Types the run's own words into the first boxes. The others stay empty and count as errors,
    // so the errors must come to items - right.
    for (int i = 0; i < right; ++i)
        type_into(box("txt", i), h->window->run().SlovaList.at(i));
    h->click(QStringLiteral("cmd"));

    QCOMPARE(h->text("lblError"), QString::number(items - right));
    QCOMPARE(h->text("lblRight"), QString::number(right));
    QCOMPARE(h->text("lblEffect"), effect);
}

void TestExerciseRuns::missing_material_keeps_the_exercise_idle_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("contents"); // "-" removes the file
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("says"); // a part of the message besides the file's path
    QTest::newRow("missing words file") << 1 << "slova.txt"
                                        << "-"
                                        << "slova.txt"
                                        << "Не найден файл данных упражнения:";
    QTest::newRow("fewer words in the band than the run shows")
        << 1 << "slova.txt" << lines({"альфа", "бета", "гамма"}) << "slova.txt"
        << "нужно 20, а найдено 2.";
    QTest::newRow("missing names file") << 3 << "men_names.txt"
                                        << "-"
                                        << "men_names.txt"
                                        << "Не найден файл данных упражнения:";
    QTest::newRow("fewer names than faces") << 3 << "men_names.txt" << lines({"Иван", "", "Пётр"}) << "men_names.txt"
                                            << "нужно 9, а найдено 2.";
    QTest::newRow("names file of more lines than the recall lists take")
        << 3 << "men_names.txt" << many_names(int(data_readers::NamesFileLimits.lines) + 1) << "men_names.txt"
        << "Не удалось прочитать файл данных упражнения:";
    QTest::newRow("names file larger than a names file")
        << 3 << "men_names.txt"
        << lines(many_names(20).split(QStringLiteral("\r\n")) << QStringLiteral("//") + QString(128 << 10, u'И'))
        << "men_names.txt"
        << "Не удалось прочитать файл данных упражнения:";
    QTest::newRow("words file larger than a data file")
        << 1 << "slova.txt"
        << lines(QStringList(30, QStringLiteral("яблоко")) << QStringLiteral("//") + QString(4 << 20, u'а'))
        << "slova.txt"
        << "Не удалось прочитать файл данных упражнения:";
    QTest::newRow("missing texts file") << 4 << "texts.txt"
                                        << "-"
                                        << "texts.txt"
                                        << "Не найден файл данных упражнения:";
    QTest::newRow("texts file without a record") << 4 << "texts.txt" << lines({"// пусто", "END"}) << "texts.txt"
                                                 << "нет ни одного текста для упражнения.";
    QTest::newRow("record without its star")
        << 4 << "texts.txt" << lines(QStringList(10, "фраза") + QStringList{"<...>", "END"}) << "texts.txt"
        << "Текст № 1 в файле текстов";
    QTest::newRow("record with nine phrases")
        << 4 << "texts.txt" << lines(QStringList(9, "фраза") + QStringList{"*", "<...>", "END"}) << "texts.txt"
        << "записан неверно: в нём меньше десяти фраз";
    QTest::newRow("numbers bound beyond 32 bits") << 2 << QString() << QString() << "9999999999"
                                                  << "слишком велико";
}

// Without its material a run does not start: one clear message, and the exercise stays idle. The
// message shows the file's path as it is, though the program folder's name holds "%1", "%2", "%3".
void TestExerciseRuns::missing_material_keeps_the_exercise_idle()
{
    QFETCH(int, exercise);
    QFETCH(QString, file);
    QFETCH(QString, contents);
    QFETCH(QString, named);
    QFETCH(QString, says);
    if (contents == QLatin1String("-"))
        QVERIFY(QFile::remove(h->folder->file("texts/" + file)));
    else if (!file.isEmpty())
        h->folder->write_text("texts/" + file, contents);
    modMain::settings.ChislaLevel = QStringLiteral("9999999999");

    message_box_hook::answer_next(MsgAnswer::Ok);
    start(qint16(exercise));

    const QList<message_box_hook::Shown> shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Ошибка"));
    QCOMPARE(shown.at(0).icon, MsgIcon::Critical);
    QVERIFY2(shown.at(0).text.contains(named), qPrintable(shown.at(0).text));
    QVERIFY2(shown.at(0).text.contains(says), qPrintable(shown.at(0).text));
    if (!file.isEmpty()) {
        const QString path = QDir::toNativeSeparators(h->folder->file("texts/" + file));
        QVERIFY2(h->folder->path().contains(QStringLiteral("%1%2%3")), qPrintable(path));
        QVERIFY2(shown.at(0).text.contains(QLatin1Char('\n') + path + QLatin1Char('\n')), qPrintable(shown.at(0).text));
    }
    QCOMPARE(h->window->run_state(), State::Idle);
    QVERIFY(!h->window->time_timer()->isActive());
    for (const char* name : {"frSlova", "frPic", "frText", "frTime", "frStatistik", "cmdBegin", "lblHide1"})
        QVERIFY2(!h->shown(QLatin1String(name)), name);
    QVERIFY(h->shown("frInfo"));
    QVERIFY(h->shown("cmd"));
    QCOMPARE(h->caption("cmd"), QStringLiteral("Начать упражнение"));
}

// A data file that goes bad between two runs: the repeat ends in the idle page, not in the old
// results or half a new run.
void TestExerciseRuns::missing_material_after_a_run_drops_its_results()
{
    // The first run uses the words file already in the program folder, goes through recall and is
    // scored, so there are old results on the page when the file disappears.
    start(1);
    recall();
    h->click(QStringLiteral("cmd"));
    QCOMPARE(h->window->run_state(), State::Results);
    QVERIFY(QFile::remove(h->folder->file("texts/slova.txt")));

    message_box_hook::answer_next(MsgAnswer::Ok);
    // From the results page the same button starts the exercise again, and this time it finds no
    // file.
    h->click(QStringLiteral("cmd"));
    QCOMPARE(message_box_hook::take_shown().size(), 1);
    QCOMPARE(h->window->run_state(), State::Idle);
    QVERIFY(!h->shown("frSlova"));
    QVERIFY(!h->shown("frStatistik"));
    QCOMPARE(h->caption("cmd"), QStringLiteral("Начать упражнение"));
}

void TestExerciseRuns::data_file_changed_as_it_is_opened_is_not_read_data()
{
    QTest::addColumn<bool>("fifo"); // a FIFO put in its place, or the file grown to terabytes
    QTest::newRow("grown far past its limit") << false;
    QTest::newRow("a FIFO put in its place") << true;
}

// A words file swapped just as the run opens it is judged by what was opened: the run does not
// start, with the box that says the file cannot be read, instead of an abort on a buffer of the
// grown size or a window that waits for ever on a FIFO.
void TestExerciseRuns::data_file_changed_as_it_is_opened_is_not_read()
{
    QFETCH(bool, fifo);
    const QByteArray words = QFile::encodeName(h->folder->file("texts/slova.txt"));
    const QByteArray made = QFile::encodeName(h->folder->file("texts/fifo"));
    bool changed = false;
    const int result = run_with_system_calls(
        {SYS_openat},
        [&](const SystemCall& call) {
            if (!changed && opened_path(call) == words) {
                changed =
                    fifo ? ::mkfifo(made.constData(), 0600) == 0 && ::rename(made.constData(), words.constData()) == 0
                         : ::truncate(words.constData(), off_t(2) << 40) == 0;
            }
            return 0;
        },
        [&] {
            message_box_hook::answer_next(MsgAnswer::Ok);
            start(1);
            const QList<message_box_hook::Shown> shown = message_box_hook::take_shown();
            if (!changed)
                return 3;
            if (shown.size() != 1 || !shown[0].text.startsWith(QStringLiteral("Не удалось прочитать файл данных")))
                return 2;
            return h->window->run_state() == State::Idle && !h->window->time_timer()->isActive() ? 0 : 1;
        },
        10000);
    QCOMPARE(result, 0);
}

void TestExerciseRuns::recall_gives_the_keyboard_to_the_first_answer_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("first");
    QTest::newRow("words") << 1 << "txt(0)";
    QTest::newRow("numbers") << 2 << "txt(0)";
    QTest::newRow("faces") << 3 << "cmbName(0)";
    QTest::newRow("connected text") << 4 << "txtFraza(0)";
}

// Whether the recall comes by the countdown or by the early start, the user types the first
// answer at once, without reaching for the mouse.
void TestExerciseRuns::recall_gives_the_keyboard_to_the_first_answer()
{
    QFETCH(int, exercise);
    QFETCH(QString, first);
    // With one second to memorise, the tick after the start's own reaches 0 and starts the recall.
    modMain::Settings& s = modMain::settings;
    s.SlovaTime = s.ChislaTime = s.PicTime = s.TextTime = 1;
    start(qint16(exercise));
    // Called directly, so the test does not wait a second for the real timer.
    h->window->tmrTime_Timer();
    QCOMPARE(h->window->run_state(), State::Recall);
    // Asks the window for its own focus widget, which is remembered even when the window is not
    // the active one, as can happen offscreen.
    QCOMPARE(h->window->focusWidget(), h->find(first));

    // The first click scores the run and the second starts another. The focus is then put on the
    // button, so the last check cannot pass on focus left over from the first recall.
    h->click(QStringLiteral("cmd"));
    h->click(QStringLiteral("cmd"));
    h->find(QStringLiteral("cmd"))->setFocus();
    recall();
    QCOMPARE(h->window->focusWidget(), h->find(first));
}

// A long word with its mark, or a wrong answer with the right one after it, is set small enough
// to read whole in its box and keeps the whole text on its tool tip; the next run types and shows
// in the box's own type again.
void TestExerciseRuns::long_marks_stay_readable_in_their_box()
{
    // Level 3 takes words of nine letters or more. Only путешественник with its fourteen
    // qualifies, so the single word of the run is known without feeding a value.
    h->folder->write_text("texts/slova.txt", lines({"путешественник", "кот"}));
    modMain::settings.SlovaObj = 0;
    modMain::settings.SlovaLevel = 3;
    start(1);
    recall();
    h->click(QStringLiteral("cmd"));

    QLineEdit* field = box("txt", 0);
    const QFont own = h->find(QStringLiteral("frSlova"))->font();
    const QString mark = QStringLiteral("Нет ответа (Путешественник)");
    QCOMPARE(field->text(), mark);
    // Makes sure the case is a real one: if the mark already fitted in the normal type, the checks
    // on shrinking would prove nothing.
    QVERIFY2(QFontMetrics(own).horizontalAdvance(mark) > field->width(), "the mark fits unshrunk");
    QVERIFY(field->font().pointSizeF() < own.pointSizeF());
    // The shrunk text has to fit in the width less 5 pixels, not just in the full width of the
    // box.
    QVERIFY(QFontMetrics(field->font()).horizontalAdvance(mark) <= field->width() - 5);
    QCOMPARE(field->toolTip(), mark);

    // Starts the next run in the same box. The smaller type and the tool tip belong to the mark,
    // so both must be gone before the new word is shown.
    h->click(QStringLiteral("cmd"));
    QCOMPARE(field->text(), QStringLiteral("Путешественник"));
    QCOMPARE(field->font(), own);
    QVERIFY(field->toolTip().isEmpty());
    recall();
    type_into(field, QStringLiteral("Путешественник"));
    QCOMPARE(field->font(), own);
    h->click(QStringLiteral("cmd"));
    QCOMPARE(field->text(), QStringLiteral("Путешественник (ВЕРНО)"));
    QVERIFY(QFontMetrics(field->font()).horizontalAdvance(field->text()) <= field->width() - 5);
}

// The answer list of a face opens as a short scrolling list under its box, not as a column of
// every name of the file over the whole screen.
void TestExerciseRuns::name_lists_drop_down_under_their_box()
{
    start(3);
    recall();
    auto* list = h->find<QComboBox>(indexed("cmbName", 0));
    QVERIFY(list->count() > 50);
    list->showPopup();
    QWidget* popup = list->view()->window();
    // Waits while events are handled, since the popup need not be visible as soon as showPopup()
    // returns.
    QTRY_VERIFY(popup->isVisible());
    const int row = list->view()->sizeHintForRow(0);
    // One row more than the list shows at a time is allowed, which leaves room for its borders. A
    // popup as tall as the whole file would be far over this.
    QVERIFY2(popup->height() <= (list->maxVisibleItems() + 1) * row,
             qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(popup->height()).arg(row)));
    QVERIFY(popup->geometry().top() >= list->mapToGlobal(QPoint(0, 0)).y());
    list->hidePopup();
}

// The open list shows the marks of capitals such as Ё and Й whole: their rows hold more ink than
// those of the same names without marks, where a row too short for them cuts them off.
void TestExerciseRuns::name_list_rows_show_capitals_with_marks()
{
    // The pairs Ёлка and Елка, Й and И differ only in the mark, so any extra ink in the first of a
    // pair comes from the mark itself.
    h->folder->write_text("texts/men_names.txt", lines({"Ёлка", "Елка", "Й", "И", "Иван", "Олег", "Борис", "Глеб",
                                                        "Семён", "Павел", "Роман"}));
    start(3);
    recall();
    auto* list = h->find<QComboBox>(indexed("cmbName", 0));
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->window()->isVisible());
    // Moves the highlight to a row that is not measured, because its background would change the
    // count of dark pixels.
    view->setCurrentIndex(view->model()->index(list->findText(QStringLiteral("Иван")), 0));
    const QImage shown = view->viewport()->grab().toImage();
    // Counts the pixels darker than mid grey in the row of a name. visualRect() gives viewport
    // coordinates, which match the grabbed image, so the row has to be in view when the picture is
    // taken.
    const auto ink = [&](const QString& name) {
        const QRect row = view->visualRect(view->model()->index(list->findText(name), 0));
        int dark = 0;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = row.left(); x <= row.right(); ++x)
                dark += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
        }
        return dark;
    };
    QVERIFY2(ink(QStringLiteral("Ёлка")) > ink(QStringLiteral("Елка")),
             qPrintable(QStringLiteral("rows of %1 px").arg(view->sizeHintForRow(0))));
    QVERIFY2(ink(QStringLiteral("Й")) > ink(QStringLiteral("И")),
             qPrintable(QStringLiteral("rows of %1 px").arg(view->sizeHintForRow(0))));
    list->hidePopup();
}

// A name under a face shows the mark of its capital whole: "Йорик" is not seen as "Иорик", the
// breve stands over the И in all its rows, as the letters drawn uncut show it.
void TestExerciseRuns::names_show_the_marks_of_their_capitals()
{
    h->folder->write_text("texts/men_names.txt",
                          lines({"Йорик", "Иорик", "Олег", "Борис", "Глеб", "Павел", "Роман", "Денис", "Фома"}));
    start(3);
    QCOMPARE(h->window->run_state(), State::Memorise);
    QLabel* with_breve = nullptr;
    QLabel* without = nullptr;
    for (int k = 0; k < 9; ++k) {
        auto* name = h->find<QLabel>(indexed("lblImg", k));
        with_breve = name->text() == QStringLiteral("Йорик") ? name : with_breve;
        without = name->text() == QStringLiteral("Иорик") ? name : without;
    }
    QVERIFY(with_breve && without);
    const int breve = ink_rows(drawn_whole(without->font(), QStringLiteral("И"))).first -
                      ink_rows(drawn_whole(with_breve->font(), QStringLiteral("Й"))).first;
    QVERIFY(breve > 0);
    const int shown_breve = ink_rows(shown(without)).first - ink_rows(shown(with_breve)).first;
    QCOMPARE(shown_breve, breve);
}

void TestExerciseRuns::titles_show_the_breve_whole_data()
{
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<QString>("label");
    for (const qint16 n : {qint16(1), qint16(4)}) {
        for (const char* label : {"lblCaption", "lblNaz"})
            QTest::addRow("%s of exercise %d", label, n) << n << QString::fromLatin1(label);
    }
}

// The bold titles show "связанный" whole: the breve of its "й" stands clear of the label's top edge,
// where the row above it would be cut, and the title's ink spans as many rows as the title drawn
// uncut.
void TestExerciseRuns::titles_show_the_breve_whole()
{
    QFETCH(qint16, exercise);
    QFETCH(QString, label);
    modMain::CurrentExercise = exercise;
    h->window->show_caption(exercise);
    auto* title = h->find<QLabel>(label);
    QVERIFY(title->text().contains(QStringLiteral("связанный")));
    const auto [top, bottom] = ink_rows(shown(title));
    const auto [whole_top, whole_bottom] = ink_rows(drawn_whole(title->font(), title->text()));
    QVERIFY2(top > 0, "the breve reaches the label's top edge");
    QCOMPARE(bottom - top, whole_bottom - whole_top);
}

// The quote keeps its attribution "/Варнел/" whole on a line of its own: it shows exactly as if its
// text broke the line before it, where Qt's own line breaking broke it after the first "/".
void TestExerciseRuns::quote_keeps_its_attribution_whole()
{
    auto* quote = h->find<QLabel>(QStringLiteral("lblChitata"));
    const QString text = quote->text();
    const QString attribution = QStringLiteral(" /Варнел/");
    QVERIFY(text.endsWith(attribution));
    const QImage as_set = shown(quote);
    quote->setText(text.chopped(attribution.size()) + QLatin1Char('\n') + attribution.mid(1));
    const QImage broken_before = shown(quote);
    quote->setText(text);
    QVERIFY(as_set == broken_before);
}

void TestExerciseRuns::labels_show_their_text_whole_data()
{
    bold_text_stays_inside_its_labels_data();
}

// Every text the window shows in a label, in every state, lies whole in its label from the marks
// at its top to the tails at its bottom.
void TestExerciseRuns::labels_show_their_text_whole()
{
    QFETCH(qint16, exercise);
    QFETCH(State, state);
    h->folder->write_text("texts/men_names.txt",
                          lines({"Йорик", "Ёлкин", "Олег", "Борис", "Глеб", "Павел", "Роман", "Денис", "Фома"}));
    modMain::settings.PicPol = QStringLiteral("1");
    bring_to(exercise, state);
    QCOMPARE(h->window->run_state(), state);
    const QStringList cutting = labels_cutting_their_text(h->window);
    QVERIFY2(cutting.isEmpty(), qPrintable(cutting.join(QLatin1String("; "))));
}

void TestExerciseRuns::bold_text_stays_inside_its_labels_data()
{
    QTest::addColumn<qint16>("exercise");
    QTest::addColumn<State>("state");
    // Four exercises in three states make twelve rows. The column types are the ones QFETCH names
    // in the test, as Qt Test requires them to match.
    for (qint16 n = 1; n <= 4; ++n) {
        QTest::addRow("exercise %d idle", n) << n << State::Idle;
        QTest::addRow("exercise %d memorise", n) << n << State::Memorise;
        QTest::addRow("exercise %d results", n) << n << State::Results;
    }
}

// The bold headings, titles, the clock and the button captions fit the places the window gives
// them in every state: no letter is cut at a label's edge.
void TestExerciseRuns::bold_text_stays_inside_its_labels()
{
    QFETCH(qint16, exercise);
    QFETCH(State, state);
    bring_to(exercise, state);
    QCOMPARE(h->window->run_state(), state);
    const QStringList outside = bold_text_outside_its_label(h->window);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));
}

// A names file of as many lines as the limit allows is taken whole: every name is a choice in each
// recall list.
void TestExerciseRuns::names_file_at_its_limit_fills_every_recall_list()
{
    const int count = int(data_readers::NamesFileLimits.lines);
    h->folder->write_text("texts/men_names.txt", many_names(count));
    start(3);
    QCOMPARE(h->window->run_state(), State::Memorise);
    recall();
    for (int k = 0; k < 9; ++k) {
        auto* list = h->find<QComboBox>(indexed("cmbName", k));
        // The list adds one empty entry of its own, which sorts first. The names follow in order,
        // so index count holds the name numbered count - 1; finding it there shows that the end of
        // the file was read too.
        QCOMPARE(list->count(), count + 1);
        QCOMPARE(list->itemText(count), QStringLiteral("Имя%1").arg(count - 1, 5, 10, QLatin1Char('0')));
    }
}

// A names file that grows past its limit during the memorise phase is not read into the lists; the
// run's own names still let the user answer.
void TestExerciseRuns::names_file_grown_past_its_limit_leaves_the_run_its_names()
{
    h->folder->write_text("texts/men_names.txt", many_names(20));
    start(3);
    // The file is replaced after the names were drawn but before recall, when the lists are filled
    // from it again. One line too many is enough for it to be refused.
    h->folder->write_text("texts/men_names.txt", many_names(int(data_readers::NamesFileLimits.lines) + 1));
    recall();
    // The fallback list holds the names drawn for the faces and one empty entry, sorted like a
    // list read from the file. The right answer for each face is therefore still among the
    // choices.
    QStringList expected = h->window->run().NamesList;
    expected.append(QString());
    expected.sort();
    auto* list = h->find<QComboBox>(indexed("cmbName", 0));
    QStringList entries;
    for (int e = 0; e < list->count(); ++e)
        entries.append(list->itemText(e));
    QCOMPARE(entries, expected);
}

void TestExerciseRuns::text_of_one_word_at_the_file_limit_runs_in_moments_data()
{
    QTest::addColumn<bool>("in_phrase"); // the word is the first phrase, else the text after the gaps
    QTest::newRow("a word of the text") << false;
    QTest::newRow("a phrase of one word") << true;
}

// A record as large as the texts file may be, whose text holds one word of four million characters,
// starts, recalls and is marked in moments, the word broken inside the box. Broken at spaces, the
// word's end was looked for again for each of its lines: minutes at every step of the run.
void TestExerciseRuns::text_of_one_word_at_the_file_limit_runs_in_moments()
{
    QFETCH(bool, in_phrase);
    QStringList phrases = ten_phrases_of_a_text();
    const QString gaps = QStringLiteral("<...> <...> <...> <...> <...> <...> <...> <...> <...> <...>.");
    const qsizetype length = fso::LargestDataFile - 1024;
    QString word;
    word.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        word += QChar(u'а' + int(i * 7 % 32));
    QStringList file = phrases;
    if (in_phrase)
        file[0] = word;
    file += QStringList{"*", gaps};
    if (!in_phrase)
        file += word;
    file += QStringLiteral("END");
    h->folder->write_text("texts/texts.txt", lines(file));
    QVERIFY(QFileInfo(h->folder->file("texts/texts.txt")).size() <= fso::LargestDataFile);
    modMain::settings.TextObj = 9;
    modMain::settings.TextHelp = 1;
    auto* text = h->find<QTextEdit>(QStringLiteral("txtText"));
    const auto inside_the_box = [text] {
        return text->document()->documentLayout()->documentSize().width() <= text->viewport()->width();
    };

    QElapsedTimer clock;
    clock.start();
    start(4);
    QCOMPARE(h->window->run_state(), State::Memorise);
    QCOMPARE(text->toPlainText(), h->window->run().TextFull);
    QVERIFY(text->toPlainText().contains(in_phrase ? basic::ucase(word) : word));
    QVERIFY(inside_the_box());
    h->window->grab();
    recall();
    QCOMPARE(text->toPlainText(), h->window->run().TextWithGaps);
    QVERIFY(inside_the_box());
    h->window->grab();
    h->click(QStringLiteral("cmd"));
    QCOMPARE(h->window->run_state(), State::Results);
    QCOMPARE(text->toPlainText(), h->window->run().TextFull);
    QVERIFY(inside_the_box());
    h->window->grab();
    // Each step takes about a second; the limit leaves room for a slow machine and the sanitizers.
    QVERIFY2(clock.elapsed() < 60 * 1000, qPrintable(QString::number(clock.elapsed())));
}

// Lines of a text break at spaces, as they always have, even beside a word longer than a line:
// only that word is broken where the line ends, and no other word is split.
void TestExerciseRuns::words_of_an_ordinary_text_stay_whole_on_their_lines()
{
    QString long_word;
    for (int i = 0; i < 300; ++i)
        long_word += QChar(u'а' + i * 7 % 32);
    const QString prose = QStringLiteral("Мы шли через <...>, видели <...> и <...>, а за рекой стояли <...> и "
                                         "<...>; потом <...>, <...>, <...>, <...> и наконец <...>. ")
                              .repeated(3);
    QStringList file = ten_phrases_of_a_text();
    file += QStringList{"*", prose + long_word + QLatin1Char(' ') + prose, "END"};
    h->folder->write_text("texts/texts.txt", lines(file));
    modMain::settings.TextObj = 9;
    start(4);

    auto* text = h->find<QTextEdit>(QStringLiteral("txtText"));
    const QString shown = text->toPlainText();
    const qsizetype word_start = shown.indexOf(long_word);
    QVERIFY(word_start > 0);
    const QTextLayout* layout = text->document()->firstBlock().layout();
    QVERIFY(layout->lineCount() > 10);
    int inside_the_word = 0;
    for (int i = 1; i < layout->lineCount(); ++i) {
        const int line_start = layout->lineAt(i).textStart();
        if (line_start > word_start && line_start < word_start + long_word.size()) {
            ++inside_the_word;
            continue;
        }
        QVERIFY2(shown.at(line_start - 1) == u' ', qPrintable(shown.mid(line_start - 10, 20)));
    }
    QVERIFY(inside_the_word > 0);
}

// A word as long as the words file may hold is shown, and marked, in its box and on the box's tool
// tip as far as the box holds it: a tip of four million characters kept the window still for
// seconds whenever the pointer rested on the box.
void TestExerciseRuns::word_as_long_as_the_words_file_shows_as_far_as_its_box_holds_it()
{
    QString word;
    for (qsizetype i = 0; i < fso::LargestDataFile - 1024; ++i)
        word += QChar(u'а' + int(i * 7 % 32));
    h->folder->write_text("texts/slova.txt", lines({word}));
    modMain::settings.SlovaObj = 0;
    modMain::settings.SlovaLevel = 3;
    start(1);
    QLineEdit* field = box("txt", 0);
    const QString shown = h->window->run().SlovaList.at(0);
    QCOMPARE(shown.size(), word.size());
    QCOMPARE(field->text(), shown.left(field->maxLength()));
    QCOMPARE(field->toolTip(), field->text());
    recall();
    h->click(QStringLiteral("cmd"));
    QCOMPARE(field->text(), (QStringLiteral("Нет ответа (") + shown).left(field->maxLength()));
    QCOMPARE(field->toolTip(), field->text());
}

// Creates a QApplication, which the widgets, fonts and clipboard of these tests need.
QTEST_MAIN(TestExerciseRuns)
#include "test_exercise_runs.moc"
