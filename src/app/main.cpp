// main: reads the command line, sets the application title, creates every
// window, opens the file named at start, runs the loop.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <functional>
#include <span>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/FileNames.h"
#include "ui/Contrast.h"
#include "ui/Readings.h"
#include "ui/StartupThread.h"

namespace {

// The window icon from the files installed beside the program. Asking the
// icon theme for it reads every theme's index and costs a sixth of start-up;
// run from the build folder there are none, and the window has no icon.
QIcon InstalledIcon(std::span<const int> sizes) {
  const QString apps = QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../share/icons/hicolor/%1x%1/apps/" TAGWRIGHT_APP_ID ".png");
  QIcon icon;
  for (int size : sizes) {
    const QString file = apps.arg(size);
    if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
  }
  return icon;
}

// What a title bar and a task bar show. The window hands every size to the
// desktop when it is made, and the two large ones (nine tenths of the
// pixels, a millisecond of decoding and sending) only serve switchers and
// overviews: they follow once the first frame is up.
constexpr int kBarIconSizes[] = {16, 22, 24, 32, 48, 64};
constexpr int kAllIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv) {
  const tw::CommandLine command = tw::ParseCommandLine({argv + 1, argv + argc});
  if (command.action == tw::StartAction::UsageError) {
    std::fprintf(stderr, "%s\n", command.text.c_str());
    return tw::ExitStatus(command.action);
  }
  if (command.action != tw::StartAction::Run) {
    std::fputs(command.text.c_str(), stdout);
    return tw::ExitStatus(command.action);
  }

  // The toolkit sees only the program's name: the command line is ours alone.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  tw::StartupThread fontConfig(tw::ReadFontConfiguration);
  QApplication app(qtArgc, qtArgv);
  fontConfig.Wait();
  tw::StartupThread sessionBus(tw::SessionBusAddressKnown() ? std::function<void()>(tw::ConnectSessionBus)
                                                             : nullptr);
  QApplication::setApplicationName(QStringLiteral("Tagwright"));
  QApplication::setApplicationDisplayName(QString());
  // Lets the desktop match windows to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TAGWRIGHT_APP_ID));
  QApplication::setWindowIcon(InstalledIcon(kBarIconSizes));
  // The status line's Insert toggle, and the lock keys where the desktop
  // cannot be asked, come from the keys the program sees.
  tw::InstallKeyToggleWatcher(app);
  tw::UseReadableDisabledTexts(app);
  tw::Program program;
  if (command.file) program.OpenAtStart(tw::FileNameFromBytes(*command.file));
  program.Start([] {
    const QIcon all = InstalledIcon(kAllIconSizes);
    if (all.availableSizes().size() > QApplication::windowIcon().availableSizes().size())
      QApplication::setWindowIcon(all);
  });
  return QApplication::exec();
}
