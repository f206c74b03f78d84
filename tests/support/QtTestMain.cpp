// Test main for the widget tests: one QApplication, offscreen unless a
// display is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Recovery files go to a folder of the run's own, never the user's.
  QTemporaryDir state;
  if (!state.isValid()) return 1;
  qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  // So is the settings file.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(state.path() + QStringLiteral("/config")));
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tagwright"));
  return RUN_ALL_TESTS();
}
