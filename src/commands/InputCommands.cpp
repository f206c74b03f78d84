// InputCommands: the font face and image commands.
#include "commands/InputCommands.h"

#include <QLineEdit>

#include "document/DocumentCommands.h"
#include "document/DocumentFile.h"
#include "snippets/InputLines.h"
#include "ui/DocumentText.h"

namespace tw {

// Both commands ask through a dialog, return early on Cancel, and otherwise encode the answer in
// the editor's encoding and insert it as one line. The remembered font or the field changes only
// after a choice.
void InsertFontFace(FontChoice& lastChoice, Platform& platform, const TransferTarget& target) {
  auto chosen = platform.ChooseFont(lastChoice, FontLists::FaceOnly);
  if (!chosen) return;
  lastChoice = *chosen;
  ScratchTransfer(target, {FontFaceLine(EncodeDocumentText(chosen->font.family(), target.editor.Encoding()))});
}

void InsertImage(DocumentCommands& document, QLineEdit& lowerCaseField, const TransferTarget& target) {
  auto name = document.RunImageOpenDialog(QString::fromLatin1(kImageCommandFilter));
  if (!name) return;
  lowerCaseField.setText(FileNamePart(*name));
  // Reads the name back from the field, because the field does the lower-casing.
  ScratchTransfer(target, {ImageLine(EncodeDocumentText(lowerCaseField.text(), target.editor.Encoding()))});
}

}  // namespace tw
