// BenchMain: one QApplication on the offscreen platform for every benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontInfo>

#include "BenchSupport.h"

namespace tw::bench {
void RegisterCurveBenchmarks();
void RegisterSearchBenchmarks();
void RegisterStatusBenchmarks();
void RegisterPressBenchmarks();
void RegisterMarkupBenchmarks();
void MeasureStartupGeometry();
}  // namespace tw::bench

int main(int argc, char** argv) {
  // No display is needed, and none may be used: the numbers must not depend on one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tagwright"));

  const QFontInfo font(tw::bench::EditorFont());
  benchmark::AddCustomContext("editor font", QStringLiteral("%1 %2 px (asked: Arial 16 px)")
                                                 .arg(font.family())
                                                 .arg(font.pixelSize())
                                                 .toStdString());
  tw::bench::MeasureStartupGeometry();
  tw::bench::RegisterCurveBenchmarks();
  tw::bench::RegisterSearchBenchmarks();
  tw::bench::RegisterStatusBenchmarks();
  tw::bench::RegisterPressBenchmarks();
  tw::bench::RegisterMarkupBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
