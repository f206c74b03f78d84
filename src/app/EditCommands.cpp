// EditCommands: the Edit menu's clipboard and undo commands.
#include "app/EditCommands.h"

#include <QAction>

namespace tw {

EditCommands::EditCommands(EditBuffer& editor, Platform& platform, QAction* undoItem)
    : editor_(editor), platform_(platform), undoItem_(undoItem) {
  editorChanges_ = editor_.AddListener([this](const BufferEvent& e) {
    if (e.textChanged) UpdateUndoItem();
  });
}

void EditCommands::Cut() { editor_.CutSelection(platform_.SystemClipboard()); }

void EditCommands::Copy() { editor_.CopySelection(platform_.SystemClipboard()); }

void EditCommands::Paste() { editor_.PasteClipboard(platform_.SystemClipboard()); }

void EditCommands::Delete() {
  editor_.CutSelection(platform_.SystemClipboard());
  platform_.SystemClipboard().Clear();
}

void EditCommands::Undo() { editor_.UndoLast(); }

void EditCommands::UpdateUndoItem() { undoItem_->setEnabled(editor_.CanUndo()); }

}  // namespace tw
