// StartupThread: runs start-up work beside the main thread until it is needed.
#include "ui/StartupThread.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QFileInfo>
#include <QtGlobal>
#include <utility>

namespace tw {

StartupThread::StartupThread(std::function<void()> work) {
  if (work) thread_ = std::thread(std::move(work));
}

StartupThread::~StartupThread() { Wait(); }

void StartupThread::Wait() {
  if (thread_.joinable()) thread_.join();
}

// fontconfig keeps one configuration for the process and makes it safely
// from any thread; whoever asks first has it read, later callers share it.
void ReadFontConfiguration() { FcInit(); }

// Qt makes its bus connections on a thread of its own and shares each with
// every later caller, whichever thread they are on.
void ConnectSessionBus() { QDBusConnection::sessionBus(); }

bool SessionBusAddressKnown() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

}  // namespace tw
