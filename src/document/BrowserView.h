// BrowserView: File > View in Browser, which hands the document's saved file
// to the desktop's web browser.
#pragma once

#include <functional>

#include "document/DocumentCommands.h"
#include "editor/EditBuffer.h"
#include "platform/Platform.h"

namespace tw {

// Saves unsaved changes first, as File > Save does; a document that has no
// file yet (File > Save is disabled) goes through the save dialog. When that
// is cancelled or the save fails, nothing opens. Throws CommandError when no
// browser can be started. `hasFile` tells whether File > Save is enabled.
void ViewInBrowser(DocumentCommands& document, const EditBuffer& editor, const std::function<bool()>& hasFile,
                   Platform& platform);

}  // namespace tw
