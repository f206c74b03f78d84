// KeyToggleWatcher: the keyboard toggles the program keeps itself, flipped by
// the key presses it sees anywhere in the program.
#pragma once

#include <QObject>

#include "platform/Platform.h"

class QCoreApplication;

namespace tw {

class KeyToggleWatcher : public QObject {
  Q_OBJECT
 public:
  explicit KeyToggleWatcher(QObject* parent = nullptr);

  // Insert always; Caps Lock and Num Lock for desktops that cannot be asked.
  KeyToggles Kept() const { return kept_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyToggles kept_;
};

// The watcher installed on the application, or nothing before installation.
KeyToggleWatcher* InstalledKeyToggleWatcher();

}  // namespace tw
