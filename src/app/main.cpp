// main: sets the application title, creates every window, runs the loop.
#include <QApplication>

#include "app/Program.h"
#include "ui/Readings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tagwright"));
  QApplication::setApplicationDisplayName(QString());
  // The status line's Insert toggle, and the lock keys where the desktop
  // cannot be asked, come from the keys the program sees.
  tw::InstallKeyToggleWatcher(app);
  tw::Program program;
  program.Start();
  return QApplication::exec();
}
