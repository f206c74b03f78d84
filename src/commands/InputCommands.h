// InputCommands: the tag commands that take one value from a standard
// dialog first: Text > Font Face and Insert > Image.
#pragma once

#include <QString>

#include "editor/Transfer.h"
#include "platform/Platform.h"

class QLineEdit;

namespace tw {

class DocumentCommands;

inline constexpr const char* kImageCommandFilter = "GIF|*.gif|JPEG|*.jpg|All Files|*.*";

// Runs the shared font dialog (its last choice kept in `lastChoice`) and
// inserts the face's tag as a whole line; Cancel changes nothing. Only the
// face counts: size, style and effects of the choice are ignored.
void InsertFontFace(FontChoice& lastChoice, Platform& platform, const TransferTarget& target);

// Runs the second open dialog with the image filter and inserts the chosen
// file's name part, lower-cased through `lowerCaseField` (which keeps it),
// as a whole line; Cancel changes nothing.
void InsertImage(DocumentCommands& document, QLineEdit& lowerCaseField, const TransferTarget& target);

}  // namespace tw
