// SessionBusPreconnect: asks Qt for the session bus from a thread of its own.
#include "ui/SessionBusPreconnect.h"

#include <QDBusConnection>

namespace tw {

// Qt makes its bus connections on a thread of its own and shares each with
// every later caller, whichever thread they are on.
SessionBusPreconnect::SessionBusPreconnect() : connector_([] { QDBusConnection::sessionBus(); }) {}

SessionBusPreconnect::~SessionBusPreconnect() {
  if (connector_.joinable()) connector_.join();
}

}  // namespace tw
