// PressBench: from a button's press to its action, by its Alt+letter and by
// the mouse, in a window of the program's shape (the real press filter).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/InstantPress.h"

namespace tw::bench {

namespace {

struct PressWindow {
  PressWindow() {
    auto* layout = new QVBoxLayout(&dialog);
    field = new QLineEdit(&dialog);
    button = new QPushButton(QStringLiteral("Replace &All"), &dialog);
    layout->addWidget(field);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    InstantPress::Install(&dialog);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("the press window did not show");
    QApplication::setActiveWindow(&dialog);
    field->setFocus();
  }
  // Waits, as a user would, until the action has run.
  void AwaitClick(int before) {
    while (clicks == before) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }

  QDialog dialog;
  QLineEdit* field;
  QPushButton* button;
  int clicks = 0;
};

void PressByAccelerator(benchmark::State& state) {
  PressWindow w;
  for (auto _ : state) {
    const int before = w.clicks;
    QTest::keyClick(&w.dialog, Qt::Key_A, Qt::AltModifier);
    w.AwaitClick(before);
  }
}

void PressByMouse(benchmark::State& state) {
  PressWindow w;
  for (auto _ : state) {
    const int before = w.clicks;
    QTest::mouseClick(w.button, Qt::LeftButton);
    w.AwaitClick(before);
  }
}

}  // namespace

void RegisterPressBenchmarks() {
  benchmark::RegisterBenchmark("Press/AltLetter", PressByAccelerator)->UseRealTime()->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Press/MouseClick", PressByMouse)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace tw::bench
