// The main window's client area redrawn whole, at 100 %, 200 % and 300 %:
// the board drawn again (and again at the scale) and every widget of the
// client area painted into an image, on the offscreen platform. Its own
// program, since the window needs Qt and velmora-bench plays the core alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "game/MenuTable.h"
#include "ui/MainWindow.h"
#include "ui/ViewScale.h"

namespace velmora {
namespace {

// A game in play with both fleets on the board, at `percent`.
void Started(MainWindow& w, int percent) {
  if (!w.Start()) return;
  w.TriggerMenu(MenuId::File, kMenuFileRandom);
  w.TriggerMenu(MenuId::Conn, kMenuConnFirst);
  const auto items = ScaleItems();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].percent == percent) w.ScaleAction(i)->trigger();
  w.MainTimer().stop();
  w.show();
}

QImage ClientImage(const MainWindow& w) {
  QImage image(w.centralWidget()->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// What the window does when the board changes: drawn and painted.
void BM_WindowRedraw(benchmark::State& state) {
  MainWindow w;
  Started(w, static_cast<int>(state.range(0)));
  QImage image = ClientImage(w);
  for (auto _ : state) {
    w.Platform().DrawAgain(w.State());
    w.centralWidget()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pixels"] = image.width() * image.height();
}
BENCHMARK(BM_WindowRedraw)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

// Only painted, as when the window is uncovered: from the kept pictures.
void BM_WindowPaint(benchmark::State& state) {
  MainWindow w;
  Started(w, static_cast<int>(state.range(0)));
  QImage image = ClientImage(w);
  for (auto _ : state) {
    w.centralWidget()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_WindowPaint)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  // The settings the window reads and writes stay in a folder of their own.
  QTemporaryDir settings;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  setenv("XDG_DATA_HOME", settings.path().toLocal8Bit().constData(), 1);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
