// StartupGeometry: the editor's viewport in the real main window at its
// start-up size, so every editor benchmark uses the size the user starts with.
#include <benchmark/benchmark.h>

#include <QScrollBar>

#include "BenchSupport.h"
#include "app/Program.h"
#include "app/MainWindow.h"
#include "support/FakePlatform.h"
#include "ui/MemoView.h"

namespace tw::bench {

void MeasureStartupGeometry() {
  test::FakePlatform platform;
  Program p(platform);
  p.Start();
  Settle();
  StartupGeometry().viewport = p.Main().EditorView()->viewport()->size();
  benchmark::AddCustomContext(
      "editor viewport", QStringLiteral("%1 x %2 px in a %3 x %4 window")
                             .arg(StartupGeometry().viewport.width())
                             .arg(StartupGeometry().viewport.height())
                             .arg(p.Main().frameGeometry().width())
                             .arg(p.Main().frameGeometry().height())
                             .toStdString());
}

}  // namespace tw::bench
