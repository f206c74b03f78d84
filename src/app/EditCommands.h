// EditCommands: Edit > Cut, Copy, Paste, Delete and Undo on the document,
// through the system clipboard, and the Undo item, enabled while there is
// a step to undo.
#pragma once

#include "editor/EditBuffer.h"
#include "platform/Platform.h"

class QAction;

namespace tw {

class EditCommands {
 public:
  // `undoItem` is Edit > Undo (object name Undo1).
  EditCommands(EditBuffer& editor, Platform& platform, QAction* undoItem);

  void Cut();
  void Copy();
  void Paste();
  void Delete();  // as Cut, and the clipboard ends empty
  void Undo();

 private:
  void UpdateUndoItem();

  EditBuffer& editor_;
  Platform& platform_;
  QAction* undoItem_;
  Subscription editorChanges_;  // keeps the Undo item in step with the editor
};

}  // namespace tw
