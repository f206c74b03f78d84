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
  EditBuffer& editor;     // Memo1
  EditBuffer& scratch;    // Memo2, or a dialog's own hidden memo
  Clipboard& clipboard;
};

// Writes the lines into the scratch memo, copies its first n characters (all
// of it, every line followed by CR LF, without n) and pastes them over the
// editor's selection; with k the caret then goes to P + k, P being the
// editor's selection start before the paste.
void ScratchTransfer(const TransferTarget& t, const std::vector<std::string>& lines,
                     std::optional<Pos> n = std::nullopt, std::optional<Pos> k = std::nullopt);

// Pastes the whole text of the template memo m into the editor.
void TemplateTransfer(EditBuffer& m, EditBuffer& editor, Clipboard& clipboard);

// Replaces the text of s with the whole text of m, through the clipboard.
void StageTemplate(EditBuffer& m, EditBuffer& s, Clipboard& clipboard);

}  // namespace tw
