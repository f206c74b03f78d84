// VideoPanel: the embedded video line and the Video panel.
#include "commands/VideoPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "commands/AudioPanel.h"
#include "ui/Cp1252.h"
#include "ui/LowerCaseEdit.h"
#include "ui/SpinEdit.h"

namespace tw {

// ------------------------------------------------------------ video line

std::string VideoLine(const VideoPanelState& s, PanelValues& values) {
  ApplyChoices(values.LoopValue, {{s.loopTrue, "true"}, {s.loopFalse, "false"}});
  ApplyChoices(values.AutoValue, {{s.autoTrue, "true"}, {s.autoFalse, "false"}});
  return "<embed src=" + s.source + " autostart=" + values.AutoValue + " loop=" + values.LoopValue +
         " width=" + std::to_string(s.width) + " height=" + std::to_string(s.height) +
         " align=" + s.align + ">";
}

// ----------------------------------------------------------------- panel

VideoPanel::VideoPanel(const PanelContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox3", QStringLiteral("Video"), QRect(8, 8, 409, 177), ctx, parent) {
  AddLabel("Label16", QStringLiteral("Source:"), 16, 24);
  Edit5 = AddSourceEdit("Edit5", QRect(72, 16, 168, 24));
  BitBtn2 = AddBrowseButton("BitBtn2", QRect(248, 16, 33, 25));
  Button4 = AddButton("Button4", QStringLiteral("&OK"), 296, 16);
  Button6 = AddButton("Button6", QStringLiteral("&Cancel"), 296, 48);
  AddLabel("Label17", QStringLiteral("Loop:"), 16, 56);
  CheckBox7 = AddCheck("CheckBox7", QStringLiteral("True"), 56, 56);
  CheckBox8 = AddCheck("CheckBox8", QStringLiteral("False"), 56, 80);
  AddLabel("Label18", QStringLiteral("Auto:"), 136, 56);
  CheckBox10 = AddCheck("CheckBox10", QStringLiteral("True"), 184, 56);
  CheckBox11 = AddCheck("CheckBox11", QStringLiteral("False"), 184, 80);
  AddLabel("Label19", QStringLiteral("Width:"), 16, 112);
  SpinEdit10 = AddSpin("SpinEdit10", QRect(64, 104, 49, 24));
  AddLabel("Label20", QStringLiteral("Height:"), 120, 112);
  SpinEdit11 = AddSpin("SpinEdit11", QRect(176, 104, 49, 24));
  AddLabel("Label21", QStringLiteral("Align:"), 232, 112);
  ComboBox4 = AddList("ComboBox4", AlignmentItems(), QStringLiteral("Top"), QRect(296, 104, 105, 24));

  SetTabOrder({Edit5, BitBtn2, CheckBox7, CheckBox8, CheckBox10, CheckBox11, SpinEdit10, SpinEdit11,
               ComboBox4, Button4, Button6});
  SetCancelButton(Button6);
  Wire(BitBtn2, [this] { BitBtn2Click(); });
  Wire(Button4, [this] { Button4Click(); });
  Wire(Button6, [this] { Button6Click(); });
}

VideoPanelState VideoPanel::State() const {
  VideoPanelState s;
  s.source = Cp1252Encode(Edit5->text());
  s.loopTrue = CheckBox7->isChecked();
  s.loopFalse = CheckBox8->isChecked();
  s.autoTrue = CheckBox10->isChecked();
  s.autoFalse = CheckBox11->isChecked();
  s.width = SpinEdit10->Value();
  s.height = SpinEdit11->Value();
  s.align = Cp1252Encode(ComboBox4->currentText());
  return s;
}

void VideoPanel::Video1Click() {
  Context().values.LoopValue.clear();
  Context().values.AutoValue.clear();
  ShowPanel(true);
}

void VideoPanel::BitBtn2Click() { Browse(QStringLiteral("avi files|*.avi|all files|*.*"), Edit5); }

void VideoPanel::Button4Click() {
  const std::string line = VideoLine(State(), Context().values);
  HidePanel();
  ScratchTransfer(Context().Transfer(), {line});
}

void VideoPanel::Button6Click() { HidePanel(); }

}  // namespace tw
