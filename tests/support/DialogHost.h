// DialogHost: what a dialog under test is handed in place of the main
// window: a scripted desktop, the editor, the scratch memo and the way back.
#pragma once

#include <QTest>
#include <QWidget>
#include <string_view>

#include "support/FakePlatform.h"
#include "ui/DialogForm.h"

namespace tw::test {

// Presses `key` on `target` (by default with Alt, an accelerator) and waits
// while the button it clicks shows its short press animation.
inline void PressAndSettle(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::AltModifier) {
  QTest::keyClick(target, key, mods);
  QTest::qWait(200);
}

struct DialogHost {
  explicit DialogHost(std::string_view editorText = {}) : editor(editorText) {}

  FakePlatform platform;
  EditBuffer editor;
  EditBuffer scratch{"Memo2"};
  QWidget mainWindow;
  PanelValues values;
  int focusCalls = 0;  // times a dialog gave the focus back to the editor
  FormContext ctx{editor, scratch, platform, &mainWindow, [this] { ++focusCalls; }, values, {}};
};

}  // namespace tw::test
