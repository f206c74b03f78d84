// EncodingCommands: Customise > Encoding, whose two items (one checked)
// show the encoding the document's bytes are read in, and switch it.
#pragma once

#include "editor/EditBuffer.h"
#include "editor/Encoding.h"

class QAction;
class QObject;

namespace tw {

class EncodingCommands {
 public:
  // The items are Windows-1252 (object name Windows12521) and UTF-8
  // (UTF81); they become one exclusive group, owned by `owner`.
  EncodingCommands(EditBuffer& editor, QAction* windows1252Item, QAction* utf8Item, QObject* owner);

  // Reads the document's bytes in `encoding`; throws CommandError when they
  // are not valid in it.
  void ChooseEncoding(TextEncoding encoding);

 private:
  void ShowEncoding();  // the check on the document's encoding

  EditBuffer& editor_;
  QAction* windows1252Item_;
  QAction* utf8Item_;
  Subscription editorChanges_;  // Open, New and a switch lay the text out afresh
};

}  // namespace tw
