// HiddenMemos: the main window's hidden text buffers, each named for what it
// holds; the comment beside each gives the object name it answers to.
#pragma once

#include "editor/EditBuffer.h"

namespace tw {

struct HiddenMemos {
  // Every snippet passes through it on its way into the editor; word wrap off.
  EditBuffer scratch{"Memo2"};    // Memo2
  // Held until the position prompts paste them: the head text and the body text.
  EditBuffer headStage{"Memo3"};  // Memo3
  EditBuffer bodyStage{"Memo4"};  // Memo4
  // The built-in texts the script and page template commands copy out.
  EditBuffer bannerScript{""};  // Memo5: Scrolling Banner's script, for the head
  EditBuffer bannerOnLoad{""};  // Memo6: its body attribute
  EditBuffer browserDetect{""};  // Memo7: Browser Detect's script, for the head
  EditBuffer messageScript{""};  // Memo9: Scrolling Message's script, for the head
  EditBuffer messageOnLoad{""};  // Memo10: its body attribute
  EditBuffer dateAndTime{""};  // Memo12: the date script, put at the caret
  EditBuffer annualReport{""};  // Memo13: a whole page
};

}  // namespace tw
