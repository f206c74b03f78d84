// Transfer: the scratch, template and staging transfers.
#include "editor/Transfer.h"

namespace tw {

void ScratchTransfer(const TransferTarget& t, const std::vector<std::string>& lines,
                     std::optional<Pos> copyLength, std::optional<Pos> caretOffset) {
  const Pos selectionStart = t.editor.SelectionStart();
  t.scratch.ClearText();
  for (const auto& line : lines) t.scratch.AppendLine(line);
  t.scratch.SelectAllText();
  if (copyLength) t.scratch.SetSelectionLength(*copyLength);
  // An empty selection copies nothing, so the paste below is a stale one.
  t.scratch.CopySelection(t.clipboard);
  t.editor.PasteClipboard(t.clipboard);
  if (caretOffset) t.editor.SetCaret(selectionStart + *caretOffset);
}

void TemplateTransfer(EditBuffer& templateMemo, EditBuffer& editor, Clipboard& clipboard) {
  templateMemo.SelectAllText();
  templateMemo.CopySelection(clipboard);
  editor.PasteClipboard(clipboard);
}

void StageTemplate(EditBuffer& templateMemo, EditBuffer& stage, Clipboard& clipboard) {
  templateMemo.SelectAllText();
  templateMemo.CopySelection(clipboard);
  stage.ClearText();
  stage.PasteClipboard(clipboard);
}

}  // namespace tw
