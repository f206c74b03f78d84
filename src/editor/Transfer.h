// Transfer: how snippets travel from a hidden memo through the clipboard into
// the editor.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/Clipboard.h"
#include "editor/EditBuffer.h"

namespace tw {

// The memos and clipboard one transfer works on.
struct TransferTarget {
  EditBuffer& editor;     // the main window's editor
  EditBuffer& scratch;    // the hidden memo the lines are written into
  Clipboard& clipboard;
};

// Writes the lines into the scratch memo and pastes them over the editor's
// selection through the clipboard: all of them, every line followed by
// CR LF, or only their first copyLength characters. With a caretOffset the
// caret then stands that many bytes after where the selection started, so
// a command can leave it inside the tags it inserted.
void ScratchTransfer(const TransferTarget& t, const std::vector<std::string>& lines,
                     std::optional<Pos> copyLength = std::nullopt,
                     std::optional<Pos> caretOffset = std::nullopt);

// Pastes the whole text of the template memo into the editor.
void TemplateTransfer(EditBuffer& templateMemo, EditBuffer& editor, Clipboard& clipboard);

// Replaces the text of the stage memo with the whole text of the template
// memo, through the clipboard.
void StageTemplate(EditBuffer& templateMemo, EditBuffer& stage, Clipboard& clipboard);

}  // namespace tw
