// EditorSearch: Find Next, Replace and Replace All on the editor, shared by
// the Find and Replace windows and the menu's Find Next, with the last
// search they ran.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "editor/EditBuffer.h"
#include "editor/Encoding.h"
#include "platform/Platform.h"

namespace tw {

// What the user asked for, as the window's controls hold it.
struct SearchRequest {
  QString needle;           // the field's text, one line
  bool matchCase = false;
  bool wrapAround = true;
};

// The encoding the document's bytes are read in.
TextEncoding DocumentEncoding(const EditBuffer& editor);

// The field's text as the document's bytes; nothing when the encoding
// cannot hold one of its characters (such a text is in no document).
std::optional<std::string> SearchBytes(const QString& text, TextEncoding encoding);
// Text to put into the document, as typing would put it there.
std::string InsertedBytes(const QString& text, TextEncoding encoding);
QString DocumentText(const std::string& bytes, TextEncoding encoding);

class EditorSearch {
 public:
  EditorSearch(EditBuffer& editor, Platform& platform) : editor_(editor), platform_(platform) {}

  // Selects the next (or previous) match and shows it; says "Cannot find"
  // and leaves the selection when there is none. True when one was found.
  bool FindNext(const SearchRequest& request, bool backwards = false);
  // Finds again what was searched last; false when nothing was searched yet.
  bool RepeatLast(bool backwards);
  // Replaces the selection when it is a match, then finds the next.
  void Replace(const SearchRequest& request, const QString& replacement);
  // Every match in the whole text, as one undo step, and says how many. A
  // result the editor cannot hold changes nothing and throws CommandError.
  void ReplaceAll(const SearchRequest& request, const QString& replacement);

  // What a search window's field starts with: the editor's selection when
  // it is on one line, else the text searched last.
  QString StartingText() const;
  const std::optional<SearchRequest>& Last() const { return last_; }

 private:
  void SayCannotFind(const QString& needle);

  EditBuffer& editor_;
  Platform& platform_;
  std::optional<SearchRequest> last_;  // what the last Find Next, Replace or Replace All looked for
};

}  // namespace tw
