// InputCommands: the font face and image lines and their commands.
#include "commands/InputCommands.h"

#include <QLineEdit>

#include "document/DocumentCommands.h"
#include "document/DocumentFile.h"
#include "ui/Cp1252.h"

namespace tw {

// Neither line is cut: a long face or file name goes in whole, as every
// other built line does.
std::string FontFaceLine(const std::string& face) { return "<font face=" + face + ">"; }

std::string ImageLine(const std::string& name) { return "<img src=\"" + name + "\">"; }

void FontFace1Click(FontChoice& fontDialog1, Platform& platform, const TransferTarget& target) {
  auto chosen = platform.ChooseFont(fontDialog1);
  if (!chosen) return;
  fontDialog1 = *chosen;
  ScratchTransfer(target, {FontFaceLine(Cp1252Encode(chosen->font.family()))});
}

void Image1Click(DocumentCommands& document, QLineEdit& edit11, const TransferTarget& target) {
  auto name = document.RunImageOpenDialog(QString::fromLatin1(kImageFilter));
  if (!name) return;
  edit11.setText(FileNamePart(*name));
  ScratchTransfer(target, {ImageLine(Cp1252Encode(edit11.text()))});
}

}  // namespace tw
