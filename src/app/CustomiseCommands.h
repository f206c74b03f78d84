// CustomiseCommands: Customise > Font and Background Colour and Edit > Word
// Wrap, which change how the editor shows the document, and the font
// dialog's last choice, which Text > Font Face starts from too.
#pragma once

#include <QColor>

#include "editor/EditBuffer.h"
#include "platform/Platform.h"

class QAction;

namespace tw {

class MemoView;

class CustomiseCommands {
 public:
  // `wordWrapItem` is Edit > Word Wrap (object name WordWrap1), a checked
  // item; `startFont` is what the font dialog offers first.
  CustomiseCommands(EditBuffer& editor, MemoView& view, Platform& platform, QAction* wordWrapItem,
                    const FontChoice& startFont);

  void ToggleWordWrap();
  void ChooseEditorFont();
  void ChooseBackgroundColour();

  // The font dialog's last choice, shared by Customise > Font and Text > Font Face.
  FontChoice& LastFontChoice() { return lastFont_; }

 private:
  EditBuffer& editor_;
  MemoView& view_;
  Platform& platform_;
  QAction* wordWrapItem_;
  FontChoice lastFont_;               // the font dialog's last choice
  QColor lastBackground_{Qt::black};  // the colour dialog's last choice
};

}  // namespace tw
