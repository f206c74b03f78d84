// MediaCommands: the two media items that insert at once, Insert > Audio >
// Background (IE) and Insert > VRML.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "editor/Transfer.h"

class QLineEdit;

namespace tw {

// "<bgsound src=\"" + name + "\">".
std::string BackgroundSoundLine(const std::string& name);

using OpenDialogRun = std::function<std::optional<QString>(const QString& filter)>;

// Asks for a sound file through the second open dialog; its name part,
// lower-cased by the hidden field `edit11`, goes into the background sound
// line. A cancelled dialog changes nothing.
void BackgroundIE1Click(const TransferTarget& t, const OpenDialogRun& openDialog2, QLineEdit& edit11);

// "<embed src=>" without a line break, the caret before its ">".
void VRML1Click(const TransferTarget& t);

}  // namespace tw
