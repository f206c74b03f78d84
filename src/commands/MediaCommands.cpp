// MediaCommands: background sound and VRML.
#include "commands/MediaCommands.h"

#include <QLineEdit>

#include "document/DocumentFile.h"
#include "snippets/MediaLines.h"
#include "ui/DocumentText.h"

namespace tw {

// Inserts the background sound line, after a file dialog, or the fixed VRML text at once. The file
// name passes through the field and is read back, so the line gets its lower-cased form.
void InsertBackgroundSound(const TransferTarget& t, const OpenDialogRun& secondOpenDialog,
                           QLineEdit& lowerCaseField) {
  auto chosen = secondOpenDialog(QStringLiteral("Wav file|*.wav|Midi file|*.mid|all files|*.*"));
  if (!chosen) return;
  lowerCaseField.setText(FileNamePart(*chosen));
  ScratchTransfer(t, {BackgroundSoundLine(EncodeDocumentText(lowerCaseField.text(), t.editor.Encoding()))});
}

void InsertVrmlEmbed(const TransferTarget& t) {
  // The 12-character text gives 12 and 11 here.
  const auto length = static_cast<Pos>(kVrmlEmbed.size());
  ScratchTransfer(t, {std::string(kVrmlEmbed)}, length, length - 1);
}

}  // namespace tw
