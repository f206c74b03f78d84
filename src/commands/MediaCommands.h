// MediaCommands: the two media items that insert at once, Insert > Audio >
// Background (IE) and Insert > VRML.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "editor/Transfer.h"

class QLineEdit;

namespace tw {

using OpenDialogRun = std::function<std::optional<QString>(const QString& filter)>;

// Asks for a sound file through `secondOpenDialog` (the one Insert > Image
// uses, not File > Open's); its name part, lower-cased by the hidden field
// `lowerCaseField`, goes into the background sound line. A cancelled dialog
// changes nothing.
void InsertBackgroundSound(const TransferTarget& t, const OpenDialogRun& secondOpenDialog,
                           QLineEdit& lowerCaseField);

// "<embed src=>" without a line break, the caret before its ">".
void InsertVrmlEmbed(const TransferTarget& t);

}  // namespace tw
