#include "platform/WrappedText.h"

#include "platform/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Where the box's lines start, block by block; a plain text box lays out a block when it is asked for
// its place.
template <class Box> QList<int> line_starts(const Box* box)
{
    QList<int> starts;
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
        box->document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            starts.append(block.position() + layout->lineAt(i).textStart());
    }
    return starts;
}

template <class Box> void set_up(Box* box)
{
    box->setFont(fonts::tahoma(9.75));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->resize(353, 306);
    box->show();
}

QString word(int length)
{
    QString word;
    for (int i = 0; i < length; ++i)
        word += QChar(u'а' + i * 7 % 32);
    return word;
}

const QString Prose = QStringLiteral("Мы шли через ЗЕЛЕНЫЙ ЛЕС, видели СИНЕЕ МОРЕ и БЕЛЫЙ СНЕГ: четыре пять шесть "
                                     "семь восемь девять десять. Потом ещё немного, до самого вечера, шли дальше. ");

} // namespace

class TestWrappedText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::load_fonts(); }
    void texts_break_as_the_boxes_always_did_data();
    void texts_break_as_the_boxes_always_did();
    void long_words_past_their_share_break_anywhere_data();
    void long_words_past_their_share_break_anywhere();
    void text_replaced_starts_at_the_top();
};

void TestWrappedText::texts_break_as_the_boxes_always_did_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("prose") << Prose.repeated(20);
    QTest::newRow("prose in lines") << (Prose + QStringLiteral("\n")).repeated(10);
    QTest::newRow("a word of three hundred letters among prose") << Prose + word(300) + QLatin1Char(' ') + Prose;
    QTest::newRow("a word of ten thousand letters among prose") << Prose + word(10000) + QLatin1Char(' ') + Prose;
    QTest::newRow("words joined by no-break spaces") << QStringLiteral("слово\u00A0").repeated(200) + Prose;
    QTest::newRow("words joined by hyphens") << QStringLiteral("слово-").repeated(200) + Prose;
    QTest::newRow("runs of spaces") << (QStringLiteral("слово") + QString(500, u' ')).repeated(3) + Prose.repeated(5);
}

// Every text short of very long words breaks into exactly the lines the boxes have always given it,
// in a text box and in a plain text box alike.
void TestWrappedText::texts_break_as_the_boxes_always_did()
{
    QFETCH(QString, text);
    QTextEdit before;
    QTextEdit after;
    QPlainTextEdit plain_before;
    QPlainTextEdit plain_after;
    for (QTextEdit* box : {&before, &after})
        set_up(box);
    for (QPlainTextEdit* box : {&plain_before, &plain_after})
        set_up(box);
    before.setPlainText(text);
    plain_before.setPlainText(text);
    wrapped_text::set_plain_text(&after, text);
    wrapped_text::set_plain_text(&plain_after, text);
    QCOMPARE(after.toPlainText(), before.toPlainText());
    QCOMPARE(plain_after.toPlainText(), plain_before.toPlainText());
    QVERIFY(line_starts(&before).size() > 5);
    QCOMPARE(line_starts(&after), line_starts(&before));
    QCOMPARE(line_starts(&plain_after), line_starts(&plain_before));
}

void TestWrappedText::long_words_past_their_share_break_anywhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    QTest::newRow("prose") << Prose.repeated(20000) << false;
    QTest::newRow("one word of 16,384 letters") << Prose + word(16384) + QLatin1Char(' ') + Prose << false;
    QTest::newRow("one word of 16,385 letters") << Prose + word(16385) + QLatin1Char(' ') + Prose << true;
    QTest::newRow("one word of four million letters") << word(4 << 20) << true;
    QTest::newRow("short words fill a file") << QStringLiteral("я ").repeated(2 << 20) << false;
    QTest::newRow("thousands of words of a thousand letters") << (word(1000) + QLatin1Char(' ')).repeated(300) << true;
    QTest::newRow("words joined by no-break spaces are one word") << QStringLiteral("я\u00A0").repeated(10000) << true;
    QTest::newRow("tabs and line ends end a word")
        << (word(5000) + QLatin1Char('\t') + word(5000) + QLatin1Char('\n')).repeated(5) << false;
}

// Words too long for a line cost the square of their length to break at spaces; past a share the
// text breaks anywhere, and a text without such words never does.
void TestWrappedText::long_words_past_their_share_break_anywhere()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    QCOMPARE(wrapped_text::breaks_anywhere(text), anywhere);
}

// A box given a new text shows it from its first line, as after the box's own setPlainText.
template <class Box> void replaced_text_starts_at_the_top()
{
    Box box;
    set_up(&box);
    wrapped_text::set_plain_text(&box, Prose.repeated(100));
    box.moveCursor(QTextCursor::End);
    QVERIFY(box.verticalScrollBar()->value() > 0);
    wrapped_text::set_plain_text(&box, Prose.repeated(90));
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    QCOMPARE(box.textCursor().position(), 0);
}

void TestWrappedText::text_replaced_starts_at_the_top()
{
    replaced_text_starts_at_the_top<QTextEdit>();
    replaced_text_starts_at_the_top<QPlainTextEdit>();
}

QTEST_MAIN(TestWrappedText)
#include "test_wrapped_text.moc"
