// DocumentRecovery: the main window's document kept in a recovery file while
// it has unsaved changes, and the text of a program that did not end
// normally offered back once the window shows.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "document/RecoveryKeeper.h"
#include "document/RecoveryStore.h"
#include "editor/Subscription.h"

namespace tw {

class MainWindow;
class Platform;

// The encoding the document's bytes are in, as a recovery file names it.
std::string DocumentEncodingName(MainWindow& main);

class DocumentRecovery {
 public:
  // Keeps the document of `main` in a recovery file under `folder`; the
  // main window must outlive this.
  DocumentRecovery(MainWindow& main, Platform& platform, const QString& folder = RecoveryStore::DefaultFolder());
  ~DocumentRecovery();
  DocumentRecovery(const DocumentRecovery&) = delete;
  DocumentRecovery& operator=(const DocumentRecovery&) = delete;

  // Offers the newest text a program no longer running left behind: Yes puts
  // it in the editor, No deletes it, closing the box leaves it for the next
  // start. A damaged file is set aside and reported; one text per start.
  // True when a box was shown.
  bool OfferLeftText();

  // File > Exit or the window closed: unsaved text is written and kept for
  // the next start to offer; with nothing unsaved, nothing is offered.
  void ProgramEnded();

  const RecoveryStore& Store() const { return store_; }

 private:
  RecoveryRecord CurrentFields();  // all but the text
  RecoveryRecord CurrentRecord();
  bool Restore(const RecoveryRecord& record);
  // Says once that the text is not being kept, until a write works again.
  void WriteDone(bool written, const QString& whyNot);

  MainWindow& main_;
  Platform& platform_;
  RecoveryStore store_;    // outlives the keeper, which writes through it
  RecoveryKeeper keeper_;
  Subscription editorChanges_;
  bool toldNotKept_ = false;  // for this document, since the last write that worked
};

}  // namespace tw
