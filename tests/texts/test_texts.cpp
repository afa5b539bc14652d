// The shipped data files, read as the program reads them: code page 1251 with CR LF line ends,
// enough words in every difficulty band, names without repeats, connected texts whose phrases
// fit their gaps, and every help section the windows look up.

#include "platform/TextFile.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

namespace {

QString shipped(const QString& name)
{
    return QStringLiteral(VELMORA_SOURCE_DIR "/texts/") + name;
}

QStringList lines_of(const QString& name)
{
    const auto lines = fso::read_lines(shipped(name));
    return lines.value_or(QStringList());
}

// The data lines of a words or names file: trimmed, comment lines ("//") left out.
QStringList data_lines(const QString& name)
{
    QStringList result;
    for (const QString& line : lines_of(name)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QStringLiteral("//")))
            result.append(trimmed);
    }
    return result;
}

// The records of texts.txt as the program reads them: comment lines dropped, a line "END" in any
// case ends a record, each line kept with CR LF after it.
QStringList records()
{
    QStringList result;
    QString record;
    for (const QString& line : lines_of(QStringLiteral("texts.txt"))) {
        if (line.startsWith(QStringLiteral("//")))
            continue;
        if (line.toUpper() == QStringLiteral("END")) {
            result.append(record);
            record.clear();
            continue;
        }
        record += line + QStringLiteral("\r\n");
    }
    if (!record.isEmpty())
        result.append(record);
    return result;
}

const QStringList help_headers = {
    QStringLiteral("Перед началом упражнения"),
    QStringLiteral("Начало"),
    QStringLiteral("Интерфейс"),
    QStringLiteral("Настройки"),
    QStringLiteral("Развитие памяти"),
    QStringLiteral("Обратная связь"),
    QStringLiteral("Об авторах"),
};

// The body of a help section as the lookup finds it: the lines after the first line equal to the
// header (trimmed, upper case), up to the first terminator; nothing when no terminator follows.
std::optional<QStringList> help_section(const QStringList& lines, const QString& header)
{
    qsizetype at = 0;
    while (at < lines.size() && lines[at].trimmed().toUpper() != header.trimmed().toUpper())
        ++at;
    QStringList body;
    for (++at; at < lines.size(); ++at) {
        if (lines[at] == QStringLiteral("END.") || lines[at] == QStringLiteral("."))
            return body;
        body.append(lines[at]);
    }
    return std::nullopt;
}

} // namespace

class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void files_are_code_page_1251_with_crlf_data();
    void files_are_code_page_1251_with_crlf();
    void words_fill_every_difficulty_band();
    void names_are_plenty_and_unrepeated_data();
    void names_are_plenty_and_unrepeated();
    void every_text_has_ten_phrases_for_ten_gaps();
    void every_help_section_is_found();
    void idle_page_fits_its_label();
    void shipped_files_match_their_sources_data();
    void shipped_files_match_their_sources();
};

void TestTexts::files_are_code_page_1251_with_crlf_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"help.txt", "slova.txt", "men_names.txt", "women_names.txt", "texts.txt"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestTexts::files_are_code_page_1251_with_crlf()
{
    QFETCH(QString, name);
    QFile file(shipped(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "a UTF-8 byte order mark");
    // Russian text saved as UTF-8 by mistake would still decode in code page 1251, as nonsense.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString as_utf8 = utf8.decode(bytes);
    const bool non_ascii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
    QVERIFY2(!non_ascii || utf8.hasError(), "the file is UTF-8, not code page 1251");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        QVERIFY2(c != 0x98, "a byte that code page 1251 leaves unassigned");
        if (c == '\n')
            QVERIFY2(i > 0 && bytes[i - 1] == '\r', qPrintable(QStringLiteral("a bare LF at byte %1").arg(i)));
        else if (c == '\r')
            QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n',
                     qPrintable(QStringLiteral("a bare CR at byte %1").arg(i)));
        else
            QVERIFY2(c >= 0x20 && c != 0x7F, qPrintable(QStringLiteral("a control character at byte %1").arg(i)));
    }
    QVERIFY2(bytes.endsWith("\r\n"), "the last line has no line end");
    // Through the program's own reader the text is Russian.
    const QStringList lines = lines_of(name);
    QVERIFY(!lines.isEmpty());
    QVERIFY(lines.join(QString()).contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))));
}

void TestTexts::words_fill_every_difficulty_band()
{
    // The three difficulties draw up to 20 words from words of 1-4, 5-8 and 9 or more letters.
    const QStringList lines = lines_of(QStringLiteral("slova.txt"));
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.first().startsWith(QStringLiteral("//")), "no comment header");
    const QStringList words = data_lines(QStringLiteral("slova.txt"));
    int bands[3] = {0, 0, 0};
    QSet<QString> seen;
    const QRegularExpression word(QStringLiteral("^[а-яё]+$"));
    for (const QString& entry : words) {
        QVERIFY2(word.match(entry).hasMatch(), qPrintable(QStringLiteral("not a lower-case word: \"%1\"").arg(entry)));
        QVERIFY2(!seen.contains(entry), qPrintable(QStringLiteral("repeated: %1").arg(entry)));
        seen.insert(entry);
        ++bands[entry.size() <= 4 ? 0 : entry.size() <= 8 ? 1 : 2];
    }
    QVERIFY(words.size() >= 300);
    for (const int band : bands)
        QVERIFY2(band >= 80, qPrintable(QStringLiteral("a band of only %1 words").arg(band)));
}

void TestTexts::names_are_plenty_and_unrepeated_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("men") << QStringLiteral("men_names.txt");
    QTest::newRow("women") << QStringLiteral("women_names.txt");
}

void TestTexts::names_are_plenty_and_unrepeated()
{
    // Up to nine faces get different names drawn from the file, and the answer lists show every
    // line of it, a comment line too, so each line must be a real, unrepeated name.
    QFETCH(QString, name);
    const QStringList names = lines_of(name);
    QVERIFY(!names.isEmpty());
    const QRegularExpression first_name(QStringLiteral("^[А-Я][а-я]+$"));
    QSet<QString> seen;
    for (const QString& entry : names) {
        QVERIFY2(first_name.match(entry).hasMatch(), qPrintable(QStringLiteral("not a name: \"%1\"").arg(entry)));
        QVERIFY2(!seen.contains(entry), qPrintable(QStringLiteral("repeated: %1").arg(entry)));
        seen.insert(entry);
    }
    QVERIFY(names.size() >= 60);
}

void TestTexts::every_text_has_ten_phrases_for_ten_gaps()
{
    const QStringList all = records();
    // The last record read is never chosen, so at least eight must come before it.
    QVERIFY2(all.size() >= 9, qPrintable(QStringLiteral("%1 records").arg(all.size())));
    const QString gap = QStringLiteral("<...>");
    for (qsizetype r = 0; r < all.size(); ++r) {
        const QString& record = all[r];
        const QString where = QStringLiteral("record %1: ").arg(r + 1);
        QVERIFY2(!record.isEmpty(), qPrintable(where + QStringLiteral("empty, which ends the reading")));
        QCOMPARE(record.count(QLatin1Char('*')), 1);
        const qsizetype star = record.indexOf(QLatin1Char('*'));
        QStringList phrases = record.left(star).split(QStringLiteral("\r\n"));
        QCOMPARE(phrases.takeLast(), QString()); // the line end before the "*"
        QVERIFY2(phrases.size() == 10, qPrintable(where + QStringLiteral("%1 phrases").arg(phrases.size())));
        for (const QString& phrase : phrases) {
            QVERIFY2(!phrase.trimmed().isEmpty() && phrase == phrase.trimmed(), qPrintable(where + phrase));
            QVERIFY2(!phrase.contains(QStringLiteral("//")) && !phrase.startsWith(QLatin1Char('/')) &&
                         !phrase.endsWith(QLatin1Char('/')) && !phrase.contains(gap),
                     qPrintable(where + phrase));
        }
        QVERIFY2(record.mid(star).startsWith(QStringLiteral("*\r\n")), qPrintable(where + "the \"*\" is not alone"));
        const QString text = record.mid(star + 1).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
        QVERIFY2(text.count(gap) == 10, qPrintable(where + QStringLiteral("%1 gaps").arg(text.count(gap))));
        // Every gap has a character after it, so the rebuilt text keeps each phrase apart.
        QVERIFY(!text.contains(gap + gap));
        QVERIFY(!text.endsWith(gap));
        // Put back in order, the phrases leave no gap behind.
        QString full = text;
        for (const QString& phrase : phrases)
            full.replace(full.indexOf(gap), gap.size(), phrase.toUpper());
        QVERIFY(!full.contains(gap));
    }
}

void TestTexts::every_help_section_is_found()
{
    // The idle page and the six help topics look their sections up by header in the plain file.
    const QStringList lines = lines_of(QStringLiteral("help.txt"));
    QVERIFY(!lines.isEmpty());
    const QString text = lines.join(QStringLiteral("\r\n"));
    QVERIFY2(!text.contains(QStringLiteral(".DNE")), "the shipped help file must be plain; the program codes it");
    for (const QString& header : help_headers) {
        // The first matching line must be the header itself, not a body line of an earlier section.
        const qsizetype at = lines.indexOf(header);
        QVERIFY2(at >= 0, qPrintable(header));
        for (qsizetype i = 0; i < at; ++i)
            QVERIFY2(lines[i].trimmed().toUpper() != header.toUpper(), qPrintable(header));
        const auto body = help_section(lines, header);
        QVERIFY2(body.has_value(), qPrintable(header + QStringLiteral(": no terminator")));
        QVERIFY2(lines.indexOf(QStringLiteral("END."), at) == at + body->size() + 1,
                 qPrintable(header + QStringLiteral(": ended by \".\" instead of \"END.\"")));
        QVERIFY2(!body->join(QString()).trimmed().isEmpty(), qPrintable(header + QStringLiteral(": empty")));
        QVERIFY2(!body->contains(QStringLiteral("Torvish")) || header == QStringLiteral("Об авторах") ||
                     header == QStringLiteral("Обратная связь"),
                 qPrintable(header));
    }
    QVERIFY(help_section(lines, QStringLiteral("Об авторах"))->join(QString()).contains(QStringLiteral("Torvish")));
}

void TestTexts::idle_page_fits_its_label()
{
    // The idle page shows its section in a 344 × 299 pixel label in Tahoma 9.75 with word wrap.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (!QFile::exists(tahoma))
        QSKIP("Tahoma (fonts-wine) is not installed");
    const int id = QFontDatabase::addApplicationFont(tahoma);
    QVERIFY(id >= 0);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(13); // 9.75 points at 96 dots per inch
    const auto body = help_section(lines_of(QStringLiteral("help.txt")), help_headers.first());
    QVERIFY(body.has_value());
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, 344, 10000), Qt::TextWordWrap, body->join(QLatin1Char('\n')));
    QVERIFY2(needed.height() <= 299, qPrintable(QStringLiteral("needs %1 pixels").arg(needed.height())));
}

void TestTexts::shipped_files_match_their_sources_data()
{
    files_are_code_page_1251_with_crlf_data();
}

void TestTexts::shipped_files_match_their_sources()
{
    // The texts are edited as UTF-8 in tools/texts/src and written out by make_texts.sh; a file
    // edited on one side only would ship something else than what is reviewed.
    QFETCH(QString, name);
    QFile source(QStringLiteral(VELMORA_SOURCE_DIR "/tools/texts/src/") + name);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    QStringList lines = lines_of(name);
    lines.append(QString()); // the source's last line end leaves an empty piece
    QCOMPARE(lines, expected);
}

QTEST_MAIN(TestTexts)
#include "test_texts.moc"
