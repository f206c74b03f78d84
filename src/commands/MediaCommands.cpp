// MediaCommands: background sound and VRML.
#include "commands/MediaCommands.h"

#include <QLineEdit>

#include "document/DocumentFile.h"
#include "ui/Cp1252.h"

namespace tw {

std::string BackgroundSoundLine(const std::string& name) { return "<bgsound src=\"" + name + "\">"; }

void BackgroundIE1Click(const TransferTarget& t, const OpenDialogRun& openDialog2, QLineEdit& edit11) {
  auto chosen = openDialog2(QStringLiteral("Wav file|*.wav|Midi file|*.mid|all files|*.*"));
  if (!chosen) return;
  edit11.setText(FileNamePart(*chosen));
  ScratchTransfer(t, {BackgroundSoundLine(Cp1252Encode(edit11.text()))});
}

void VRML1Click(const TransferTarget& t) {
  const std::string line = "<embed src=>";
  ScratchTransfer(t, {line}, static_cast<Pos>(line.size()), static_cast<Pos>(line.size()) - 1);
}

}  // namespace tw
