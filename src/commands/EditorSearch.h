// EditorSearch: Find Next, Replace and Replace All on the editor, shared by
// the Find and Replace windows and the menu's Find Next, with the last
// search they ran.
#pragma once

#include <QString>
#include <optional>

#include "editor/EditBuffer.h"
#include "platform/Platform.h"
#include "ui/TextSearch.h"

namespace tw {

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
