// main: sets the application title, creates every window, runs the loop.
#include <QApplication>

#include "app/Program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tagwright"));
  QApplication::setApplicationDisplayName(QString());
  tw::Program program;
  program.Start();
  return QApplication::exec();
}
