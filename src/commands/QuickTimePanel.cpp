// QuickTimePanel: the Quick Time embed line and the Quick Time panel.
#include "commands/QuickTimePanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Cp1252.h"
#include "ui/LowerCaseEdit.h"
#include "ui/SpinEdit.h"

namespace tw {

// ------------------------------------------------------- Quick Time line

std::string QuickTimeLine(const QuickTimePanelState& s, PanelValues& v) {
  ApplyChoices(v.LoopValue,
               {{s.loopTrue, "true"}, {s.loopFalse, "false"}, {s.loopPalindrone, "palindrone"}});
  ApplyChoices(v.CorrectionValue,
               {{s.correctNone, "none"}, {s.correctPartial, "partial"}, {s.correctFull, "full"}});
  ApplyChoices(v.AutoValue, {{s.autoTrue, "true"}, {s.autoFalse, "false"}});
  ApplyChoices(v.ControllerValue, {{s.controllerTrue, "true"}, {s.controllerFalse, "false"}});
  ApplyChoices(v.PlayEveryFrameValue, {{s.playTrue, "true"}, {s.playFalse, "false"}});
  using std::to_string;
  return "<embed src=\"" + s.source + "\" width=" + to_string(s.width) +
         " height=" + to_string(s.height) + " autoplay=" + v.AutoValue +
         " controller=" + v.ControllerValue + " loop=" + v.LoopValue +
         " playeveryframe=" + v.PlayEveryFrameValue + " href=" + s.href +
         " pluginspace=" + s.pluginSpace + " pan=" + to_string(s.pan) + " tilt=" + to_string(s.tilt) +
         " fov=" + to_string(s.fov) + " node=" + to_string(s.node) + ">";
}

// ----------------------------------------------------------------- panel

QuickTimePanel::QuickTimePanel(const PanelContext& ctx, QWidget* parent)
    : SnippetPanel("GroupBox5", QStringLiteral("Quick Time"), QRect(8, 8, 481, 281), ctx, parent) {
  AddLabel("Label27", QStringLiteral("Source:"), 16, 24);
  Edit9 = AddSourceEdit("Edit9", QRect(72, 16, 256, 24));
  BitBtn3 = AddBrowseButton("BitBtn3", QRect(336, 16, 40, 25));
  Button7 = AddButton("Button7", QStringLiteral("&OK"), 384, 16);
  Button10 = AddButton("Button10", QStringLiteral("&Cancel"), 384, 48);
  AddLabel("Label26", QStringLiteral("Href:"), 16, 56);
  Edit7 = AddEdit("Edit7", QString(), QRect(56, 48, 320, 24));
  AddLabel("Label29", QStringLiteral("PluginSpace:"), 16, 88);
  Edit8 = AddEdit("Edit8", QString(), QRect(112, 80, 264, 24));
  AddLabel("Label28", QStringLiteral("Loop:"), 16, 120);
  CheckBox16 = AddCheck("CheckBox16", QStringLiteral("True"), 64, 120);
  CheckBox17 = AddCheck("CheckBox17", QStringLiteral("False"), 64, 144);
  CheckBox18 = AddCheck("CheckBox18", QStringLiteral("Palindrone"), 64, 168);
  AddLabel("Label31", QStringLiteral("Auto:"), 176, 120);
  CheckBox19 = AddCheck("CheckBox19", QStringLiteral("True"), 280, 120);
  CheckBox20 = AddCheck("CheckBox20", QStringLiteral("False"), 280, 144);
  AddLabel("Label30", QStringLiteral("Correct:"), 8, 200);
  CheckBox9 = AddCheck("CheckBox9", QStringLiteral("None"), 64, 200);
  CheckBox12 = AddCheck("CheckBox12", QStringLiteral("Partial"), 64, 224);
  CheckBox13 = AddCheck("CheckBox13", QStringLiteral("Full"), 64, 248);
  AddLabel("Label34", QStringLiteral("Controller:"), 176, 176);
  CheckBox14 = AddCheck("CheckBox14", QStringLiteral("True"), 280, 176);
  CheckBox15 = AddCheck("CheckBox15", QStringLiteral("False"), 280, 200);
  AddLabel("Label35", QStringLiteral("PlayEverytime:"), 176, 232);
  CheckBox21 = AddCheck("CheckBox21", QStringLiteral("True"), 280, 232);
  CheckBox22 = AddCheck("CheckBox22", QStringLiteral("False"), 280, 256);
  // The number column on the right; its labels end just before the fields.
  AddLabel("Label32", QStringLiteral("Width:"), 384, 88);
  SpinEdit9 = AddSpin("SpinEdit9", QRect(432, 80, 41, 24));
  AddLabel("Label33", QStringLiteral("Height:"), 376, 120);
  SpinEdit19 = AddSpin("SpinEdit19", QRect(432, 112, 41, 24));
  AddLabel("Label22", QStringLiteral("Pan:"), 392, 152);
  SpinEdit23 = AddSpin("SpinEdit23", QRect(432, 144, 41, 24));
  AddLabel("Label23", QStringLiteral("Tilt:"), 400, 184);
  SpinEdit22 = AddSpin("SpinEdit22", QRect(432, 176, 41, 24));
  AddLabel("Label24", QStringLiteral("Fov:"), 392, 216);
  SpinEdit21 = AddSpin("SpinEdit21", QRect(432, 208, 41, 24));
  AddLabel("Label25", QStringLiteral("node:"), 384, 248);
  SpinEdit24 = AddSpin("SpinEdit24", QRect(432, 240, 41, 24));

  SetTabOrder({Edit9, BitBtn3, Edit7, Edit8, CheckBox16, CheckBox17, CheckBox18, CheckBox19,
               CheckBox20, CheckBox14, CheckBox15, CheckBox21, CheckBox22, CheckBox9, CheckBox12,
               CheckBox13, SpinEdit9, SpinEdit19, SpinEdit23, SpinEdit22, SpinEdit21, SpinEdit24,
               Button7, Button10});
  SetCancelButton(Button10);
  Wire(BitBtn3, [this] { BitBtn3Click(); });
  Wire(Button7, [this] { Button7Click(); });
  Wire(Button10, [this] { Button10Click(); });
}

QuickTimePanelState QuickTimePanel::State() const {
  QuickTimePanelState s;
  s.source = Cp1252Encode(Edit9->text());
  s.href = Cp1252Encode(Edit7->text());
  s.pluginSpace = Cp1252Encode(Edit8->text());
  s.loopTrue = CheckBox16->isChecked();
  s.loopFalse = CheckBox17->isChecked();
  s.loopPalindrone = CheckBox18->isChecked();
  s.autoTrue = CheckBox19->isChecked();
  s.autoFalse = CheckBox20->isChecked();
  s.correctNone = CheckBox9->isChecked();
  s.correctPartial = CheckBox12->isChecked();
  s.correctFull = CheckBox13->isChecked();
  s.controllerTrue = CheckBox14->isChecked();
  s.controllerFalse = CheckBox15->isChecked();
  s.playTrue = CheckBox21->isChecked();
  s.playFalse = CheckBox22->isChecked();
  s.width = SpinEdit9->Value();
  s.height = SpinEdit19->Value();
  s.pan = SpinEdit23->Value();
  s.tilt = SpinEdit22->Value();
  s.fov = SpinEdit21->Value();
  s.node = SpinEdit24->Value();
  return s;
}

void QuickTimePanel::QuickTime1Click() { ShowPanel(true); }

void QuickTimePanel::BitBtn3Click() { Browse(QStringLiteral("avi files|*.avi|all files|*.*"), Edit9); }

void QuickTimePanel::Button7Click() {
  ScratchTransfer(Context().Transfer(), {QuickTimeLine(State(), Context().values)});
  HidePanel();
}

void QuickTimePanel::Button10Click() { HidePanel(); }

}  // namespace tw
