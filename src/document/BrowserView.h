// BrowserView: File > View in Browser, which hands the document's saved file
// to the desktop's web browser.
#pragma once

#include "document/DocumentCommands.h"
#include "editor/EditBuffer.h"
#include "platform/Platform.h"

namespace tw {

// Saves unsaved changes first, as File > Save does; a document that has no
// file yet goes through the save dialog. When that is cancelled, the save
// fails or the user declines to overwrite the file, nothing opens: the file
// on disk is not the text shown. Throws CommandError when no browser can be
// started.
void ViewInBrowser(DocumentCommands& document, const EditBuffer& editor, Platform& platform);

}  // namespace tw
