// MarkupCommands: Go to Matching Tag, Select Element and Close Tag on the
// editor's page, and the Syntax Colours switch.
#pragma once

#include <functional>
#include <memory>

#include "editor/EditBuffer.h"
#include "markup/TagIndex.h"

namespace tw {

// Where the Syntax Colours switch is kept between runs (the settings
// file). Without one it starts off at every run.
class SyntaxColoursStore {
 public:
  virtual ~SyntaxColoursStore() = default;
  virtual bool Load() const = 0;
  virtual void Save(bool on) = 0;
};

class MarkupCommands {
 public:
  explicit MarkupCommands(EditBuffer& editor, SyntaxColoursStore* store = nullptr);

  // Each throws CommandError, moving and changing nothing, when it has
  // nothing to do: "No matching tag" / "No open tag to close".
  void GoToMatchingTag();
  void SelectElement();
  // Inserts the end tag at the caret as one undo step.
  void CloseTag();

  // The switch's state is this object's; the menu item only shows it.
  bool SyntaxColours() const { return syntaxColours_; }
  void SetSyntaxColours(bool on);
  // Told whenever the switch changes (the editor view repaints in colour).
  std::function<void(bool)> onSyntaxColoursChanged;

  // The page's tag pairs, kept from the first question on (the matching
  // tag's frame asks them too).
  const std::shared_ptr<TagIndex>& Index();

 private:
  EditBuffer& editor_;
  std::shared_ptr<TagIndex> index_;
  SyntaxColoursStore* store_;
  bool syntaxColours_ = false;
};

}  // namespace tw
