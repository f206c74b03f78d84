// VideoPanel: the embedded video line and the Video panel (GroupBox3),
// shown by Insert > Video.
#pragma once

#include <cstdint>
#include <string>

#include "commands/SnippetPanel.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tw {

// ------------------------------------------------------------ video line

struct VideoPanelState {
  std::string source{};         // Edit5
  bool loopTrue = false;      // CheckBox7
  bool loopFalse = false;     // CheckBox8
  bool autoTrue = false;      // CheckBox10
  bool autoFalse = false;     // CheckBox11
  std::int32_t width = 0;     // SpinEdit10
  std::int32_t height = 0;    // SpinEdit11
  std::string align = "Top";  // ComboBox4
};

// Sets LoopValue and AutoValue from the check boxes and builds the embed line.
std::string VideoLine(const VideoPanelState& s, PanelValues& values);

// ----------------------------------------------------------------- panel

class VideoPanel : public SnippetPanel {
  Q_OBJECT
 public:
  VideoPanel(const PanelContext& ctx, QWidget* parent);

  VideoPanelState State() const;

  void Video1Click();   // Insert > Video
  void BitBtn2Click();  // browse
  void Button4Click();  // OK
  void Button6Click();  // Cancel

 private:
  LowerCaseEdit* Edit5;
  QPushButton* BitBtn2;
  QPushButton* Button4;
  QPushButton* Button6;
  QCheckBox* CheckBox7;
  QCheckBox* CheckBox8;
  QCheckBox* CheckBox10;
  QCheckBox* CheckBox11;
  SpinEdit* SpinEdit10;
  SpinEdit* SpinEdit11;
  QComboBox* ComboBox4;
};

}  // namespace tw
