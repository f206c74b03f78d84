// Transfer: the scratch, template and staging transfers.
#include "editor/Transfer.h"

namespace tw {

void ScratchTransfer(const TransferTarget& t, const std::vector<std::string>& lines,
                     std::optional<Pos> n, std::optional<Pos> k) {
  const Pos p = t.editor.SelectionStart();
  t.scratch.ClearText();
  for (const auto& line : lines) t.scratch.AppendLine(line);
  t.scratch.SelectAllText();
  if (n) t.scratch.SetSelectionLength(*n);
  // An empty selection copies nothing, so the paste below is a stale one.
  t.scratch.CopySelection(t.clipboard);
  t.editor.PasteClipboard(t.clipboard);
  if (k) t.editor.SetCaret(p + *k);
}

void TemplateTransfer(EditBuffer& m, EditBuffer& editor, Clipboard& clipboard) {
  m.SelectAllText();
  m.CopySelection(clipboard);
  editor.PasteClipboard(clipboard);
}

void StageTemplate(EditBuffer& m, EditBuffer& s, Clipboard& clipboard) {
  m.SelectAllText();
  m.CopySelection(clipboard);
  s.ClearText();
  s.PasteClipboard(clipboard);
}

}  // namespace tw
