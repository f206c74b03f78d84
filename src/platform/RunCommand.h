// RunCommand: the wrapper every handler runs through, so that a failed
// command shows the error box and no exception reaches the event loop.
#pragma once

#include <exception>
#include <functional>

#include "editor/CommandError.h"
#include "platform/Platform.h"

namespace tw {

inline void RunCommand(Platform& platform, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    platform.ShowMessage(ErrorBox(QString::fromUtf8(e.what())));
  } catch (...) {
    platform.ShowMessage(ErrorBox(QStringLiteral("Unexpected error")));
  }
}

}  // namespace tw
