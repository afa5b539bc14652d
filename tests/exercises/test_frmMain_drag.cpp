#include "MainWindowHarness.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

#include <csignal>

#include <sys/prctl.h>

namespace {

// An X display of the test's own with a window manager on it, so that dragging the window runs as
// it does for a user: Xvfb picks a free display number, openbox manages the windows, and xdotool
// moves the pointer and presses the buttons through the X server.
class OwnDisplay {
public:
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            failure = "Xvfb is not installed";
            return false;
        }
        // A test that crashes takes its display with it.
        for (QProcess* process : {&server, &manager})
            process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted(5000) || !server.waitForReadyRead(10000)) {
            failure = "Xvfb did not start";
            return false;
        }
        // From here on the display is there: what still fails is a fault of the set-up.
        display_up = true;
        name = QStringLiteral(":") + QString::fromLatin1(server.readLine().trimmed());
        qputenv("DISPLAY", name.toLatin1());

        manager.start(QStringLiteral("openbox"), {});
        if (!manager.waitForStarted(5000)) {
            failure = "openbox did not start";
            return false;
        }
        // The window manager is at work once it has marked the root window as managed.
        for (int tries = 0; tries < 100; ++tries) {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            if (xprop.waitForFinished(2000) && xprop.readAllStandardOutput().contains("window id"))
                return true;
            QTest::qSleep(100);
        }
        failure = "openbox did not take the display";
        return false;
    }

    ~OwnDisplay()
    {
        for (QProcess* process : {&manager, &server}) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }

    QString name;
    QByteArray failure;
    bool display_up = false;

private:
    QProcess server;
    QProcess manager;
};

std::unique_ptr<OwnDisplay> display;
QByteArray display_failure;
bool display_came_up = false;

// One step of what the user does with the mouse, and time for the program and the window manager
// to follow it.
void mouse(const QStringList& arguments)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
    QTest::qWait(150);
}

// Where the window stands as the X server has it. The program learns of a move by the window
// manager only when the move ends, so during a drag the server is asked.
QPoint window_place(const QWidget* window)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window->winId())});
    xdotool.waitForFinished(5000);
    QPoint place(-1, -1);
    for (const QByteArray& line : xdotool.readAllStandardOutput().split('\n')) {
        if (line.startsWith("X="))
            place.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            place.setY(line.mid(2).toInt());
    }
    return place;
}

} // namespace

class TestFrmMainDrag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drag_with_any_button_moves_the_window_until_its_release_data();
    void drag_with_any_button_moves_the_window_until_its_release();

private:
    std::unique_ptr<MainWindowHarness> h;
};

void TestFrmMainDrag::initTestCase()
{
    if (!display && display_came_up)
        QFAIL(display_failure.constData());
    if (!display)
        QSKIP(display_failure.constData());
    Form::set_quit_when_last_unloaded(false);
}

void TestFrmMainDrag::init()
{
    h = std::make_unique<MainWindowHarness>();
}

void TestFrmMainDrag::cleanup()
{
    // A test that failed halfway leaves no button held for the next.
    for (const char* button : {"1", "2", "3"})
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QString::fromLatin1(button)});
    TestProgram::check_message_boxes();
    h.reset();
}

void TestFrmMainDrag::drag_with_any_button_moves_the_window_until_its_release_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << 1;
    QTest::newRow("middle") << 2;
    QTest::newRow("right") << 3;
}

// A drag of the main window's background moves the window with the pointer while the button is
// held, whichever button it is, and leaves it where it was at the release: moving the pointer
// afterwards, with no button held, moves nothing.
void TestFrmMainDrag::drag_with_any_button_moves_the_window_until_its_release()
{
    QFETCH(int, button);
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    h->open();
    QVERIFY(QTest::qWaitForWindowExposed(h->window.data()));
    QTest::qWait(300);
    const QPoint background(h->window->width() / 2, h->window->height() - 3);
    QVERIFY(h->window->childAt(background) == nullptr);
    const QPoint start = window_place(h->window);
    const QPoint known_start = h->window->geometry().topLeft();
    const QPoint grip = h->window->mapToGlobal(background);
    const auto at = [](QPoint p) {
        return QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    };

    mouse(at(grip));
    mouse({QStringLiteral("mousedown"), QString::number(button)});
    mouse(at(grip + QPoint(30, 20)));
    mouse(at(grip + QPoint(60, 40)));
    QTRY_COMPARE(window_place(h->window), start + QPoint(60, 40));
    mouse({QStringLiteral("mouseup"), QString::number(button)});

    mouse(at(grip + QPoint(160, 140)));
    mouse(at(grip + QPoint(200, 100)));
    QTest::qWait(300);
    QCOMPARE(window_place(h->window), start + QPoint(60, 40));
    QTRY_COMPARE(h->window->geometry().topLeft(), known_start + QPoint(60, 40));
}

int main(int argc, char* argv[])
{
    // This test runs on an X display of its own rather than offscreen; where no X server can start
    // at all it is skipped.
    display = std::make_unique<OwnDisplay>();
    if (display->start()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        display_failure = display->failure;
        display_came_up = display->display_up;
        display.reset();
    }
    int code = 0;
    {
        QApplication application(argc, argv);
        TestFrmMainDrag test;
        QTEST_SET_MAIN_SOURCE_PATH
        code = QTest::qExec(&test, argc, argv);
    }
    display.reset();
    return code;
}

#include "test_frmMain_drag.moc"
