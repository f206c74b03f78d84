// CustomiseCommands: the editor's font, colours and word wrap.
#include "app/CustomiseCommands.h"

#include <QAction>

#include "ui/MemoView.h"

namespace tw {

CustomiseCommands::CustomiseCommands(EditBuffer& editor, MemoView& view, Platform& platform, QAction* wordWrapItem,
                                     const FontChoice& startFont)
    : editor_(editor), view_(view), platform_(platform), wordWrapItem_(wordWrapItem), lastFont_(startFont) {}

void CustomiseCommands::ToggleWordWrap() {
  // The item toggles its check mark itself when triggered; the buffer follows it.
  editor_.SetLineWrap(wordWrapItem_->isChecked());
}

void CustomiseCommands::ChooseEditorFont() {
  auto chosen = platform_.ChooseFont(lastFont_, FontLists::FaceStyleAndSize);
  if (!chosen) return;
  lastFont_ = *chosen;
  editor_.SelectAllText();
  view_.SetEditorFont(chosen->font);
  view_.SetTextColour(chosen->colour);
}

void CustomiseCommands::ChooseBackgroundColour() {
  auto chosen = platform_.ChooseColour(lastBackground_);
  if (!chosen) return;
  lastBackground_ = *chosen;
  view_.SetBackgroundColour(*chosen);
}

}  // namespace tw
