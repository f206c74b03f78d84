// DocumentStatus: what the main window shows of the document's state: the
// status line's position, encoding, line-end and modified areas, the check
// on Customise > Line Ends, and Ctrl+S running Save as while Save is off.
#pragma once

#include "editor/Subscription.h"
#include "statusline/CaretPosition.h"

class QAction;

namespace tw {

class MainWindow;

class DocumentStatus {
 public:
  // Made once the menu items are bound: each refresh follows its command.
  explicit DocumentStatus(MainWindow& main);
  DocumentStatus(const DocumentStatus&) = delete;
  DocumentStatus& operator=(const DocumentStatus&) = delete;

  // Everything afresh, after whatever may have changed the document's state
  // without an edit (a command, Open at start, a recovered text).
  void Refresh();

 private:
  // What may change at every key: the caret's place and the modified flag.
  void ShowCaretAndFlag();

  MainWindow& main_;
  CaretPositionTracker position_;
  Subscription editorChanges_;
};

}  // namespace tw
