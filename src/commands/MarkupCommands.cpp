// MarkupCommands: the structure commands ask the page's kept tag pairs and
// change the editor only once they have an answer.
#include "commands/MarkupCommands.h"

#include "editor/CommandError.h"
#include "markup/TagPairs.h"

namespace tw {

namespace {
constexpr const char* kNoMatchingTag = "No matching tag";
constexpr const char* kNoOpenTag = "No open tag to close";
}  // namespace

MarkupCommands::MarkupCommands(EditBuffer& editor, SyntaxColoursStore* store)
    : editor_(editor), store_(store), syntaxColours_(store && store->Load()) {}

void MarkupCommands::GoToMatchingTag() {
  const Pos caret = editor_.Caret();
  const std::optional<TagMatch> match = Index()->MatchingTag(caret);
  if (!match) throw CommandError(kNoMatchingTag);
  const Pos to = CaretInPartner(*match, caret);
  editor_.SetSelection(to, to);
}

void MarkupCommands::SelectElement() {
  const auto around = Index()->ElementAround(editor_.SelectionStart(), editor_.SelectionEnd());
  if (!around) throw CommandError(kNoMatchingTag);
  editor_.SetSelection(around->first, around->second);
}

void MarkupCommands::CloseTag() {
  const Pos caret = editor_.Caret();
  const std::optional<std::string> tag = Index()->CloseTagAt(caret);
  if (!tag) throw CommandError(kNoOpenTag);
  // At the caret itself: a selection stays in the text.
  editor_.SetSelection(caret, caret);
  editor_.ReplaceSelection(*tag);
}

const std::shared_ptr<TagIndex>& MarkupCommands::Index() {
  if (!index_) index_ = std::make_shared<TagIndex>(editor_);
  return index_;
}

void MarkupCommands::SetSyntaxColours(bool on) {
  if (on == syntaxColours_) return;
  syntaxColours_ = on;
  if (store_) store_->Save(on);
  if (onSyntaxColoursChanged) onSyntaxColoursChanged(on);
}

}  // namespace tw
