// RunCommand: the wrapper every handler runs through, so that a failed
// command shows the error box and no exception reaches the event loop.
#pragma once

#include <exception>

#include "editor/CommandError.h"
#include "platform/Platform.h"

namespace tw {

// Any callable: the key and mouse handlers run through it too, so no
// std::function is made on the typing path.
template <typename Command>
void RunCommand(Platform& platform, Command&& command) {
  try {
    command();
  } catch (const std::exception& e) {
    platform.ShowMessage(ErrorBox(QString::fromUtf8(e.what())));
  } catch (...) {
    platform.ShowMessage(ErrorBox(QStringLiteral("Unexpected error")));
  }
}

}  // namespace tw
