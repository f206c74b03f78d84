// AudioPanel: the embedded sound line and the Audio panel (GroupBox2),
// shown by Insert > Audio > Embedded.
#pragma once

#include <cstdint>
#include <string>

#include "commands/SnippetPanel.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tw {

// ------------------------------------------------------------ audio line

// The Audio panel's controls as its OK reads them.
struct AudioPanelState {
  std::string source{};                // Edit3
  bool loopTrue = false;             // CheckBox2
  bool loopFalse = false;            // CheckBox3
  bool loopInteger = false;          // CheckBox4
  std::int32_t loopCount = 0;        // SpinEdit1
  bool autoTrue = false;             // CheckBox5
  bool autoFalse = false;            // CheckBox6
  std::string align = "Top";         // ComboBox2, as typed or picked
  std::int32_t width = 0;            // SpinEdit2
  std::int32_t height = 0;           // SpinEdit3
  std::string controls = "Console";  // ComboBox3
  std::int32_t startMinutes = 0;     // SpinEdit4
  std::int32_t startSeconds = 0;     // SpinEdit5
  std::int32_t endMinutes = 0;       // SpinEdit6
  std::int32_t endSeconds = 0;       // SpinEdit7
  std::int32_t volume = 0;           // SpinEdit8
};

// Sets LoopValue and AutoValue from the check boxes (the last checked box
// wins, none keeps the value) and builds the embed line; no value is quoted.
std::string AudioLine(const AudioPanelState& s, PanelValues& values);

// ----------------------------------------------------------------- panel

class AudioPanel : public SnippetPanel {
  Q_OBJECT
 public:
  AudioPanel(const PanelContext& ctx, QWidget* parent);

  AudioPanelState State() const;

  void Embedded1Click();  // Insert > Audio > Embedded
  void BitBtn1Click();    // browse
  void Button1Click();    // OK
  void Button3Click();    // Cancel

 private:
  LowerCaseEdit* Edit3;
  QPushButton* BitBtn1;
  QPushButton* Button1;
  QPushButton* Button3;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  SpinEdit* SpinEdit1;
  QCheckBox* CheckBox5;
  QCheckBox* CheckBox6;
  QComboBox* ComboBox2;
  SpinEdit* SpinEdit2;
  SpinEdit* SpinEdit3;
  QComboBox* ComboBox3;
  SpinEdit* SpinEdit4;
  SpinEdit* SpinEdit5;
  SpinEdit* SpinEdit6;
  SpinEdit* SpinEdit7;
  SpinEdit* SpinEdit8;
};

// The alignment lists of the Audio and Video panels offer these.
QStringList AlignmentItems();

}  // namespace tw
