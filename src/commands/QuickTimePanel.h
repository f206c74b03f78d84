// QuickTimePanel: the Quick Time embed line and the Quick Time panel
// (GroupBox5), shown by Insert > Quick Time.
#pragma once

#include <cstdint>
#include <string>

#include "commands/SnippetPanel.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tw {

// ------------------------------------------------------- Quick Time line

struct QuickTimePanelState {
  std::string source{};             // Edit9
  std::string href{};               // Edit7, as typed
  std::string pluginSpace{};        // Edit8, as typed
  bool loopTrue = false;          // CheckBox16
  bool loopFalse = false;         // CheckBox17
  bool loopPalindrone = false;    // CheckBox18
  bool autoTrue = false;          // CheckBox19
  bool autoFalse = false;         // CheckBox20
  bool correctNone = false;       // CheckBox9
  bool correctPartial = false;    // CheckBox12
  bool correctFull = false;       // CheckBox13
  bool controllerTrue = false;    // CheckBox14
  bool controllerFalse = false;   // CheckBox15
  bool playTrue = false;          // CheckBox21
  bool playFalse = false;         // CheckBox22
  std::int32_t width = 0;         // SpinEdit9
  std::int32_t height = 0;        // SpinEdit19
  std::int32_t pan = 0;           // SpinEdit23
  std::int32_t tilt = 0;          // SpinEdit22
  std::int32_t fov = 0;           // SpinEdit21
  std::int32_t node = 0;          // SpinEdit24
};

// Sets the loop, correction, auto, controller and play-every-frame values
// from their boxes and builds the embed line; only the source is quoted.
// The correction is kept but written nowhere.
std::string QuickTimeLine(const QuickTimePanelState& s, PanelValues& values);

// ----------------------------------------------------------------- panel

class QuickTimePanel : public SnippetPanel {
  Q_OBJECT
 public:
  QuickTimePanel(const PanelContext& ctx, QWidget* parent);

  QuickTimePanelState State() const;

  void QuickTime1Click();  // Insert > Quick Time; empties no shared value
  void BitBtn3Click();     // browse
  void Button7Click();     // OK
  void Button10Click();    // Cancel

 private:
  LowerCaseEdit* Edit9;
  QPushButton* BitBtn3;
  QPushButton* Button7;
  QPushButton* Button10;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QCheckBox* CheckBox16;
  QCheckBox* CheckBox17;
  QCheckBox* CheckBox18;
  QCheckBox* CheckBox19;
  QCheckBox* CheckBox20;
  QCheckBox* CheckBox9;
  QCheckBox* CheckBox12;
  QCheckBox* CheckBox13;
  QCheckBox* CheckBox14;
  QCheckBox* CheckBox15;
  QCheckBox* CheckBox21;
  QCheckBox* CheckBox22;
  SpinEdit* SpinEdit9;
  SpinEdit* SpinEdit19;
  SpinEdit* SpinEdit23;
  SpinEdit* SpinEdit22;
  SpinEdit* SpinEdit21;
  SpinEdit* SpinEdit24;
};

}  // namespace tw
