// KeyToggleWatcher: flips its kept toggles once per key press.
#include "ui/KeyboardWatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace tw {

KeyToggleWatcher::KeyToggleWatcher(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("KeyToggleWatcher"));
}

bool KeyToggleWatcher::eventFilter(QObject* watched, QEvent* event) {
  // A key press reaches the window first and is then handed on to the focus
  // widget and its parents; counting it at the window counts it once.
  // Holding a key down is one press.
  if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) {
      switch (key->key()) {
        case Qt::Key_Insert: kept_.insert = !kept_.insert; break;
        case Qt::Key_CapsLock: kept_.capsLock = !kept_.capsLock; break;
        case Qt::Key_NumLock: kept_.numLock = !kept_.numLock; break;
        default: break;
      }
    }
  }
  return false;
}

KeyToggleWatcher* InstalledKeyToggleWatcher() {
  auto* app = QCoreApplication::instance();
  if (!app) return nullptr;
  return app->findChild<KeyToggleWatcher*>(QStringLiteral("KeyToggleWatcher"),
                                           Qt::FindDirectChildrenOnly);
}

}  // namespace tw
