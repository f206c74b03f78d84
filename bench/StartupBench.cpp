// StartupBench: constructing and showing the whole program against a bare
// QMainWindow with the same menu bar and a QPlainTextEdit.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "app/Program.h"
#include "app/TForm1.h"
#include "support/FakePlatform.h"
#include "ui/MemoView.h"

namespace tw::bench {
namespace {

// The shape of a menu bar: captions, and the items of each submenu.
struct MenuShape {
  QString text;
  std::vector<MenuShape> items;  // empty for a plain item
  bool submenu = false;
};

std::vector<MenuShape> ShapeOf(const QList<QAction*>& actions) {
  std::vector<MenuShape> out;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    MenuShape s{a->text(), {}, a->menu() != nullptr};
    if (a->menu()) s.items = ShapeOf(a->menu()->actions());
    out.push_back(std::move(s));
  }
  return out;
}

void Build(QMenu* menu, const std::vector<MenuShape>& items) {
  for (const auto& s : items) {
    if (s.submenu)
      Build(menu->addMenu(s.text), s.items);
    else
      menu->addAction(s.text);
  }
}

// Read once from the real main window.
const std::vector<MenuShape>& ProgramMenuBar() {
  static const std::vector<MenuShape> shape = [] {
    test::FakePlatform platform;
    Program p(platform);
    return ShapeOf(p.Form1->menuBar()->actions());
  }();
  return shape;
}

// Construction of the program (main window with its editor, hidden memos,
// panels, menus and status line, then every dialog), Start() showing the
// main window, and the event loop until it is painted. Tearing down is not
// timed.
void StartUpOurs(benchmark::State& state) {
  test::FakePlatform platform;
  for (auto _ : state) {
    auto p = std::make_unique<Program>(platform);
    p->Start();
    Settle();
    state.PauseTiming();
    p.reset();
    Settle();
    state.ResumeTiming();
  }
}

void StartUpPeer(benchmark::State& state) {
  const auto& shape = ProgramMenuBar();
  for (auto _ : state) {
    auto w = std::make_unique<QMainWindow>();
    for (const auto& top : shape) Build(w->menuBar()->addMenu(top.text), top.items);
    auto* edit = new QPlainTextEdit;
    edit->setFont(EditorFont());
    w->setCentralWidget(edit);
    w->resize(542, 429);
    w->show();
    Settle();
    state.PauseTiming();
    w.reset();
    Settle();
    state.ResumeTiming();
  }
}

int CountItems(const std::vector<MenuShape>& items) {
  int n = 0;
  for (const auto& s : items) n += 1 + CountItems(s.items);
  return n;
}

}  // namespace

void RegisterStartupBenchmarks() {
  benchmark::RegisterBenchmark("StartUp/Tagwright", StartUpOurs)->UseRealTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StartUp/QMainWindow", StartUpPeer)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// Measures the editor's viewport in the real main window, so the editor
// benchmarks use the size the user starts with, and says what the peer
// window's menu bar holds.
void MeasureStartupGeometry() {
  test::FakePlatform platform;
  Program p(platform);
  p.Start();
  Settle();
  StartupGeometry().viewport = p.Form1->Memo1View()->viewport()->size();
  const auto& shape = ProgramMenuBar();
  benchmark::AddCustomContext(
      "editor viewport", QStringLiteral("%1 x %2 px in a %3 x %4 window")
                             .arg(StartupGeometry().viewport.width())
                             .arg(StartupGeometry().viewport.height())
                             .arg(p.Form1->frameGeometry().width())
                             .arg(p.Form1->frameGeometry().height())
                             .toStdString());
  benchmark::AddCustomContext("menu bar",
                              QStringLiteral("%1 menus, %2 entries in all")
                                  .arg(shape.size())
                                  .arg(CountItems(shape))
                                  .toStdString());
}

}  // namespace tw::bench
