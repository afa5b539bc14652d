#include "controls/ZelkButton.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QApplication>
#include <QCursor>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A house button of the main window's size, shown offscreen on a host.
struct Shown {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    ZelkButton* button = make_house_button(host.get(), QStringLiteral("Начать упражнение"), 8.25, 0x00DCC5B4, 2);

    Shown()
    {
        place(button, 0, 0, 2490, 345);
        host->resize(200, 40);
        host->show();
        QCoreApplication::processEvents();
    }
};

// One full layout with its paint of face and bevel (the style setter runs exactly that), then the
// blit of the face image to the screen.
void layout_and_paint(benchmark::State& state)
{
    Shown shown;
    QWidget* face = shown.button->findChild<QWidget*>(QStringLiteral("Pic1"));
    for (auto _ : state) {
        shown.button->setStyle(ZelkButton::StyleInline);
        face->repaint();
    }
}
BENCHMARK(layout_and_paint);

// One layout and paint of the face image, without the blit.
void layout_only(benchmark::State& state)
{
    Shown shown;
    for (auto _ : state)
        shown.button->setStyle(ZelkButton::StyleInline);
}
BENCHMARK(layout_only);

// One tick of the hover poll while the pointer rests on the button.
void hover_poll_tick(benchmark::State& state)
{
    Shown shown;
    QCursor::setPos(shown.button->mapToGlobal(QPoint(10, 10)));
    for (auto _ : state)
        QMetaObject::invokeMethod(shown.button, "poll_hover", Qt::DirectConnection);
}
BENCHMARK(hover_poll_tick);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::load_fonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
