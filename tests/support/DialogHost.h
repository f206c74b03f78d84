// DialogHost: what a dialog under test is handed in place of the main
// window: a scripted desktop, the editor, the scratch memo and the way back.
#pragma once

#include <QWidget>
#include <string_view>

#include "support/FakePlatform.h"
#include "ui/DialogForm.h"

namespace tw::test {

struct DialogHost {
  explicit DialogHost(std::string_view editorText = {}) : editor(editorText) {}

  FakePlatform platform;
  EditBuffer editor;
  EditBuffer scratch{"Memo2"};
  QWidget mainWindow;
  int focusCalls = 0;  // times a dialog gave the focus back to the editor
  AppContext ctx{editor, scratch, platform, &mainWindow, [this] { ++focusCalls; }};
};

}  // namespace tw::test
