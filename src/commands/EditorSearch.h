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
#include "ui/TextSearch.h"

namespace tw {

// The encoding the document's bytes are read in.
TextEncoding DocumentEncoding(const EditBuffer& editor);

// The field's text as the document's bytes; nothing when the encoding
// cannot hold one of its characters (such a text is in no document).
std::optional<std::string> SearchBytes(const QString& text, TextEncoding encoding);
// Text to put into the document, as typing would put it there.
std::string InsertedBytes(const QString& text, TextEncoding encoding);
QString DocumentText(const std::string& bytes, TextEncoding encoding);

class EditorSearch : public TextSearch {
 public:
  EditorSearch(EditBuffer& editor, Platform& platform) : editor_(editor), platform_(platform) {}

  bool FindNext(const SearchRequest& request, bool backwards = false) override;
  // Finds again what was searched last; false when nothing was searched yet.
  bool RepeatLast(bool backwards);
  void Replace(const SearchRequest& request, const QString& replacement) override;
  // A result the editor cannot hold changes nothing and throws CommandError.
  void ReplaceAll(const SearchRequest& request, const QString& replacement) override;
  QString StartingText() const override;
  const std::optional<SearchRequest>& Last() const { return last_; }

 private:
  void SayCannotFind(const QString& needle);

  EditBuffer& editor_;
  Platform& platform_;
  std::optional<SearchRequest> last_;  // what the last Find Next, Replace or Replace All looked for
};

}  // namespace tw
