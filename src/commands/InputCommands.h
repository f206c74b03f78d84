// InputCommands: the tag commands that take one value from a standard
// dialog first: Text > Font Face and Insert > Image.
#pragma once

#include <QString>
#include <string>

#include "editor/Transfer.h"
#include "platform/Platform.h"

class QLineEdit;

namespace tw {

class DocumentCommands;

// The face name as the font dialog reports it, unquoted even with blanks.
std::string FontFaceLine(const std::string& face);
// The file's name part as it stands; the caller lower-cases it.
std::string ImageLine(const std::string& name);

inline constexpr const char* kImageFilter = "GIF|*.gif|JPEG|*.jpg|All Files|*.*";

// Runs the shared font dialog (its last choice kept in fontDialog1) and
// inserts the face's tag as a whole line; Cancel changes nothing. Only the
// face counts: size, style and effects of the choice are ignored.
void FontFace1Click(FontChoice& fontDialog1, Platform& platform, const TransferTarget& target);

// Runs the second open dialog with the image filter and inserts the chosen
// file's name part, lower-cased through edit11 (which keeps it), as a whole
// line; Cancel changes nothing.
void Image1Click(DocumentCommands& document, QLineEdit& edit11, const TransferTarget& target);

}  // namespace tw
