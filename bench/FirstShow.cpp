// FirstShow: how long a window takes to show the first time it is asked
// for, in a program that has just started as the real one does: from the
// menu item's trigger to the end of the window's first exposed paint, its
// pixels handed to the display. One window per run, so every run pays what
// a first show pays in a fresh program.
//   tw_firstshow ITEM    (the menu item's object name, e.g. Table2)
// prints: first_show_ms=<ms> window=<object name>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "ui/Contrast.h"
#include "ui/Readings.h"

namespace {

// Sees every event through notify(), so the end of a window's first expose
// (paint and flush included) can be timed after it was handled.
class WatchingApplication : public QApplication {
 public:
  using QApplication::QApplication;

  void Arm(const QWidget* main) {
    main_ = main;
    clock_.start();
  }
  bool Done() const { return shownMs_ >= 0; }
  double ShownMs() const { return shownMs_; }
  QString Shown() const { return shown_; }

  bool notify(QObject* receiver, QEvent* e) override {
    const bool handled = QApplication::notify(receiver, e);
    if (main_ && shownMs_ < 0 && e->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(receiver);
      if (window && window->isExposed()) {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w != main_ && w->windowHandle() == window) {
            shownMs_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
            shown_ = w->objectName();
          }
      }
    }
    return handled;
  }

 private:
  const QWidget* main_ = nullptr;
  QElapsedTimer clock_;
  double shownMs_ = -1;
  QString shown_;
};

void RunFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tw_firstshow ITEM\n");
    return 2;
  }
  const QString item = QString::fromLocal8Bit(argv[1]);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  WatchingApplication app(qtArgc, qtArgv);
  // As the program's own start-up sets things up.
  QApplication::setApplicationName(QStringLiteral("Tagwright"));
  QApplication::setApplicationDisplayName(QString());
  tw::InstallKeyToggleWatcher(app);
  tw::UseReadableDisabledTexts(app);
  tw::Program program;
  program.Start();
  // The main window up and settled, its first frame long shown.
  RunFor(400);
  QAction* action = program.Main().Item(item);
  if (!action) {
    std::fprintf(stderr, "tw_firstshow: no menu item %s\n", argv[1]);
    return 2;
  }
  app.Arm(&program.Main());
  action->trigger();
  QElapsedTimer wait;
  wait.start();
  while (!app.Done() && wait.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  if (!app.Done()) {
    std::fprintf(stderr, "tw_firstshow: %s showed no window\n", argv[1]);
    return 1;
  }
  std::printf("first_show_ms=%.2f window=%s\n", app.ShownMs(), qPrintable(app.Shown()));
  return 0;
}
