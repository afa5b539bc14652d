/*
 * Checks the ini reader and writer, the unloading of all forms and the dragging of a form. The ini
 * tests pass an explicit file path and compare bytes or returned text. The form tests load
 * NamedForm objects, whose unload handler appends their names to one shared log, and they use the
 * global FormToDrag; each test therefore clears what it leaves in either.
 */
#include "app/modTorvish.h"
#include "app/modTorvishForms.h"

#include "platform/Form.h"
#include "tests/support/ProgramFolder.h"

#include <QTest>

namespace {

QStringList& unload_log()
{
    static QStringList log;
    return log;
}

// Leaving cancel as it came lets the unload go on, so the log records forms that really go.
class NamedForm : public Form {
public:
    explicit NamedForm(const QString& name) { setObjectName(name); }

protected:
    void form_unload(bool& cancel) override
    {
        Q_UNUSED(cancel);
        unload_log().append(objectName());
    }
};

} // namespace

class TestModTorvish : public QObject {
    Q_OBJECT

private slots:
    // One test below unloads the last loaded form while later tests still need the application.
    void initTestCase() { Form::set_quit_when_last_unloaded(false); }
    void write_ini_keeps_a_value_on_one_line_data();
    void write_ini_keeps_a_value_on_one_line();
    void read_ini_cuts_at_254_characters();
    void write_ini_reports_a_failed_write();
    void unload_all_forms_goes_last_loaded_first();
    void drag_form_without_a_window_does_nothing();
    void drag_form_after_the_window_went_does_nothing();
};

void TestModTorvish::write_ini_keeps_a_value_on_one_line_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    // Each break character becomes one blank, so CR LF turns into two and the value keeps its
    // length.
    QTest::newRow("CR LF") << "a\r\nb" << QByteArray("k=a  b\r\n");
    QTest::newRow("lone LF") << "a\nb" << QByteArray("k=a b\r\n");
    QTest::newRow("lone CR") << "a\rb" << QByteArray("k=a b\r\n");
    QTest::newRow("trailing break") << "7\r\n" << QByteArray("k=7  \r\n");
}

// A typed value with line breaks must not break options.ini into extra lines.
void TestModTorvish::write_ini_keeps_a_value_on_one_line()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    ProgramFolder folder(false);
    const QString file = folder.file(QStringLiteral("options.ini"));
    QVERIFY(modTorvish::write_ini(file, "s", "k", value));
    QCOMPARE(folder.read(QStringLiteral("options.ini")), QByteArray("[s]\r\n") + line);
}

void TestModTorvish::read_ini_cuts_at_254_characters()
{
    ProgramFolder folder(false);
    // The letter takes two bytes in UTF-8, so 254 of them show that the limit counts characters;
    // 254 bytes would hold only 127.
    folder.write_text(QStringLiteral("options.ini"), "[s]\nk=" + QString(300, u'я') + "\nshort=\"quoted\"\n");
    const QString file = folder.file(QStringLiteral("options.ini"));
    QCOMPARE(modTorvish::read_ini(file, "S", "K", "def"), QString(254, u'я'));
    QCOMPARE(modTorvish::read_ini(file, "s", "short", "def"), QStringLiteral("quoted"));
    QCOMPARE(modTorvish::read_ini(file, "s", "missing", "def"), QStringLiteral("def"));
}

void TestModTorvish::write_ini_reports_a_failed_write()
{
    ProgramFolder folder(false);
    // The parent folder does not exist, and write_ini must report that instead of creating it.
    QVERIFY(!modTorvish::write_ini(folder.file(QStringLiteral("no/folder/options.ini")), "s", "k", "1"));
}

// The exit unloads every window, last loaded first, each through its unload handler.
void TestModTorvish::unload_all_forms_goes_last_loaded_first()
{
    unload_log().clear();
    for (const char* name : {"frmRes", "frmMain", "frmHelp"})
        (new NamedForm(QLatin1String(name)))->load();
    modTorvish::unload_all_forms();
    QCOMPARE(unload_log(), (QStringList{"frmHelp", "frmMain", "frmRes"}));
    QVERIFY(Form::loaded_forms().isEmpty());
    // Unloaded forms are deleted through deferred events, and no event loop runs here, so the
    // pending deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestModTorvish::drag_form_without_a_window_does_nothing()
{
    modTorvish::FormToDrag = nullptr;
    modTorvish::drag_form();
    NamedForm form(QStringLiteral("frmMain"));
    modTorvish::FormToDrag = &form;
    modTorvish::drag_form(); // not shown yet: no window to move
    modTorvish::FormToDrag = nullptr;
}

// The window to drag may have been unloaded and deleted since it was named; a drag then moves nothing.
void TestModTorvish::drag_form_after_the_window_went_does_nothing()
{
    auto* form = new NamedForm(QStringLiteral("frmMain"));
    form->load();
    form->show();
    modTorvish::FormToDrag = form;
    form->unload();
    // From here on the local pointer dangles and must not be used. FormToDrag has to become null
    // by itself when the form is deleted, which the next check confirms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!modTorvish::FormToDrag);
    modTorvish::drag_form();
    // The unload above added frmMain to the shared log.
    unload_log().clear();
}

QTEST_MAIN(TestModTorvish)
#include "test_modtorvish.moc"
