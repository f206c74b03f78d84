// AudioPanel: the embedded sound line and the Audio panel.
#include "commands/AudioPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "ui/Cp1252.h"
#include "ui/LowerCaseEdit.h"
#include "ui/SpinEdit.h"

namespace tw {

// ------------------------------------------------------------ audio line

std::string AudioLine(const AudioPanelState& s, PanelValues& values) {
  ApplyChoices(values.LoopValue, {{s.loopTrue, "true"},
                                  {s.loopFalse, "false"},
                                  {s.loopInteger, std::to_string(s.loopCount)}});
  ApplyChoices(values.AutoValue, {{s.autoTrue, "true"}, {s.autoFalse, "false"}});
  using std::to_string;
  return "<embed src=" + s.source + " autostart=" + values.AutoValue + " loop=" + values.LoopValue +
         " starttime=" + to_string(s.startMinutes) + ":" + to_string(s.startSeconds) +
         " endtime=" + to_string(s.endMinutes) + ":" + to_string(s.endSeconds) +
         " volume=" + to_string(s.volume) + " width=" + to_string(s.width) +
         " height=" + to_string(s.height) + " align=" + s.align + " controls=" + s.controls + ">";
}

QStringList AlignmentItems() {
  return {QStringLiteral("Top"),      QStringLiteral("Bottom"),  QStringLiteral("Center"),
          QStringLiteral("Baseline"), QStringLiteral("Left"),    QStringLiteral("Right"),
          QStringLiteral("TextTop"),  QStringLiteral("Middle"),  QStringLiteral("AbsMiddle"),
          QStringLiteral("AbsBottom")};
}

// ----------------------------------------------------------------- panel

AudioPanel::AudioPanel(const PanelContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox2", QStringLiteral("Audio"), QRect(8, 8, 441, 233), ctx, parent) {
  AddLabel("Label2", QStringLiteral("Source:"), 16, 24);
  Edit3 = AddSourceEdit("Edit3", QRect(72, 16, 168, 24));
  BitBtn1 = AddBrowseButton("BitBtn1", QRect(248, 16, 33, 25));
  Button1 = AddButton("Button1", QStringLiteral("&OK"), 320, 16);
  Button3 = AddButton("Button3", QStringLiteral("&Cancel"), 320, 48);
  AddLabel("Label3", QStringLiteral("Loop:"), 16, 56);
  CheckBox2 = AddCheck("CheckBox2", QStringLiteral("True"), 56, 56);
  CheckBox3 = AddCheck("CheckBox3", QStringLiteral("False"), 56, 80);
  CheckBox4 = AddCheck("CheckBox4", QStringLiteral("Integer"), 56, 104);
  SpinEdit1 = AddSpin("SpinEdit1", QRect(128, 96, 49, 24));
  AddLabel("Label4", QStringLiteral("Auto:"), 136, 56);
  CheckBox5 = AddCheck("CheckBox5", QStringLiteral("True"), 184, 56);
  CheckBox6 = AddCheck("CheckBox6", QStringLiteral("False"), 184, 80);
  AddLabel("Label7", QStringLiteral("Align:"), 232, 104);
  ComboBox2 = AddList("ComboBox2", AlignmentItems(), QStringLiteral("Top"), QRect(296, 96, 129, 24));
  AddLabel("Label5", QStringLiteral("Width:"), 16, 136);
  SpinEdit2 = AddSpin("SpinEdit2", QRect(64, 128, 49, 24));
  AddLabel("Label6", QStringLiteral("Height:"), 120, 136);
  SpinEdit3 = AddSpin("SpinEdit3", QRect(176, 128, 49, 24));
  AddLabel("Label8", QStringLiteral("Controls:"), 232, 136);
  ComboBox3 = AddList("ComboBox3",
                      {QStringLiteral("Console"), QStringLiteral("Small Console"),
                       QStringLiteral("Playbutton"), QStringLiteral("Pausebutton"),
                       QStringLiteral("Stopbutton"), QStringLiteral("Volumemeter")},
                      QStringLiteral("Console"), QRect(296, 128, 129, 24));
  AddLabel("Label9", QStringLiteral("Start: "), 16, 176);
  SpinEdit4 = AddSpin("SpinEdit4", QRect(64, 168, 45, 24));
  AddLabel("Label10", QStringLiteral("m"), 112, 176);
  SpinEdit5 = AddSpin("SpinEdit5", QRect(136, 168, 53, 24));
  AddLabel("Label11", QStringLiteral("s"), 192, 176);
  AddLabel("Label12", QStringLiteral("End:"), 216, 176);
  SpinEdit6 = AddSpin("SpinEdit6", QRect(256, 168, 45, 24));
  AddLabel("Label13", QStringLiteral("m"), 304, 176);
  SpinEdit7 = AddSpin("SpinEdit7", QRect(328, 168, 45, 24));
  AddLabel("Label14", QStringLiteral("s"), 376, 176);
  AddLabel("Label15", QStringLiteral("Vol:"), 16, 208);
  SpinEdit8 = AddSpin("SpinEdit8", QRect(64, 200, 49, 24));

  SetTabOrder({Edit3, BitBtn1, CheckBox2, CheckBox3, CheckBox4, SpinEdit1, CheckBox5, CheckBox6,
               ComboBox2, SpinEdit2, SpinEdit3, ComboBox3, SpinEdit4, SpinEdit5, SpinEdit6,
               SpinEdit7, SpinEdit8, Button1, Button3});
  SetCancelButton(Button3);
  Wire(BitBtn1, [this] { BitBtn1Click(); });
  Wire(Button1, [this] { Button1Click(); });
  Wire(Button3, [this] { Button3Click(); });
}

AudioPanelState AudioPanel::State() const {
  AudioPanelState s;
  s.source = Cp1252Encode(Edit3->text());
  s.loopTrue = CheckBox2->isChecked();
  s.loopFalse = CheckBox3->isChecked();
  s.loopInteger = CheckBox4->isChecked();
  s.loopCount = SpinEdit1->Value();
  s.autoTrue = CheckBox5->isChecked();
  s.autoFalse = CheckBox6->isChecked();
  s.align = Cp1252Encode(ComboBox2->currentText());
  s.width = SpinEdit2->Value();
  s.height = SpinEdit3->Value();
  s.controls = Cp1252Encode(ComboBox3->currentText());
  s.startMinutes = SpinEdit4->Value();
  s.startSeconds = SpinEdit5->Value();
  s.endMinutes = SpinEdit6->Value();
  s.endSeconds = SpinEdit7->Value();
  s.volume = SpinEdit8->Value();
  return s;
}

void AudioPanel::Embedded1Click() {
  Context().values.LoopValue.clear();
  Context().values.AutoValue.clear();
  ShowPanel(true);
}

void AudioPanel::BitBtn1Click() { Browse(QStringLiteral("Wav file|*.wav|all files|*.*"), Edit3); }

void AudioPanel::Button1Click() {
  ScratchTransfer(Context().Transfer(), {AudioLine(State(), Context().values)});
  HidePanel();
}

void AudioPanel::Button3Click() { HidePanel(); }

}  // namespace tw
