// AudioPanel: the Audio panel's controls and what its OK reads from them.
#include "commands/AudioPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "ui/Cp1252.h"
#include "ui/LowerCaseEdit.h"
#include "ui/SpinEdit.h"

namespace tw {

// The base class receives the source row, the browse button and the OK and Cancel buttons as a
// description; the body adds only what is particular to sound. Positions are fixed: a label or
// check box sits 8 pixels lower than the top of the field in its row, as Width: at 136 beside a
// field at 128.
AudioPanel::AudioPanel(const FormContext& ctx, QWidget* parent)
    : MediaPanel({.name = "GroupBox2",
                  .caption = QStringLiteral("Audio"),
                  .geometry = QRect(8, 8, 441, 233),
                  .sourceLabel = "Label2",
                  .sourceField = "Edit3",
                  .sourceRect = QRect(72, 16, 168, 24),
                  .browseButton = "BitBtn1",
                  .browseRect = QRect(248, 16, 33, 25),
                  .browseFilter = QStringLiteral("Wav file|*.wav|all files|*.*"),
                  .okButton = "Button1",
                  .cancelButton = "Button3",
                  .buttonsLeft = 320,
                  .startsNewChoice = true,
                  .closing = Closing::AfterInserting},
                 ctx, parent) {
  AddLabel("Label3", QStringLiteral("Loop:"), 16, 56);
  // No handler here ties the three Loop boxes together, and State() reports each one separately.
  loopTrueBox_ = AddCheck("CheckBox2", QStringLiteral("True"), 56, 56);
  loopFalseBox_ = AddCheck("CheckBox3", QStringLiteral("False"), 56, 80);
  loopCountBox_ = AddCheck("CheckBox4", QStringLiteral("Integer"), 56, 104);
  loopCountField_ = AddSpin("SpinEdit1", QRect(128, 96, 49, 24));
  // Loop and Auto both have boxes captioned True and False, so each name includes its group to
  // tell them apart.
  SpeakAs(loopTrueBox_, QStringLiteral("Loop true"));
  SpeakAs(loopFalseBox_, QStringLiteral("Loop false"));
  SpeakAs(loopCountBox_, QStringLiteral("Loop integer"));
  SpeakAs(loopCountField_, QStringLiteral("Loop count"));
  AddLabel("Label4", QStringLiteral("Auto:"), 136, 56);
  autoTrueBox_ = AddCheck("CheckBox5", QStringLiteral("True"), 184, 56);
  autoFalseBox_ = AddCheck("CheckBox6", QStringLiteral("False"), 184, 80);
  SpeakAs(autoTrueBox_, QStringLiteral("Auto true"));
  SpeakAs(autoFalseBox_, QStringLiteral("Auto false"));
  AddLabel("Label7", QStringLiteral("Align:"), 232, 104);
  alignList_ = AddList("ComboBox2", AlignmentItems(), QStringLiteral("Top"), QRect(296, 96, 129, 24));
  AddLabel("Label5", QStringLiteral("Width:"), 16, 136);
  widthField_ = AddSpin("SpinEdit2", QRect(64, 128, 49, 24));
  AddLabel("Label6", QStringLiteral("Height:"), 120, 136);
  heightField_ = AddSpin("SpinEdit3", QRect(176, 128, 49, 24));
  AddLabel("Label8", QStringLiteral("Controls:"), 232, 136);
  // State() passes the chosen entry on through FieldBytes() and not as an index, so rewording an
  // item changes what AudioLine() is given.
  controlsList_ = AddList("ComboBox3",
                          {QStringLiteral("Console"), QStringLiteral("Small Console"),
                           QStringLiteral("Playbutton"), QStringLiteral("Pausebutton"),
                           QStringLiteral("Stopbutton"), QStringLiteral("Volumemeter")},
                          QStringLiteral("Console"), QRect(296, 128, 129, 24));
  AddLabel("Label9", QStringLiteral("Start: "), 16, 176);
  // Minutes and seconds stay separate numbers all the way to AudioLine(): a start of 1 m 30 s
  // arrives as 1 and 30, not as 90.
  startMinutesField_ = AddSpin("SpinEdit4", QRect(64, 168, 45, 24));
  AddLabel("Label10", QStringLiteral("m"), 112, 176);
  startSecondsField_ = AddSpin("SpinEdit5", QRect(136, 168, 53, 24));
  AddLabel("Label11", QStringLiteral("s"), 192, 176);
  AddLabel("Label12", QStringLiteral("End:"), 216, 176);
  endMinutesField_ = AddSpin("SpinEdit6", QRect(256, 168, 45, 24));
  AddLabel("Label13", QStringLiteral("m"), 304, 176);
  endSecondsField_ = AddSpin("SpinEdit7", QRect(328, 168, 45, 24));
  // On screen these four are told apart only by Start:, End: and the letters m and s around them,
  // so each gets a full name.
  SpeakAs(startMinutesField_, QStringLiteral("Start minutes"));
  SpeakAs(startSecondsField_, QStringLiteral("Start seconds"));
  SpeakAs(endMinutesField_, QStringLiteral("End minutes"));
  SpeakAs(endSecondsField_, QStringLiteral("End seconds"));
  AddLabel("Label14", QStringLiteral("s"), 376, 176);
  AddLabel("Label15", QStringLiteral("Vol:"), 16, 208);
  // The last row: the field ends at 200 + 24 = 224, inside the panel's height of 233, so another
  // row needs a taller panel.
  volumeField_ = AddSpin("SpinEdit8", QRect(64, 200, 49, 24));

  // Must come after every Add call, since the member pointers have no value before that. The
  // source field, browse button, OK and Cancel come from the base class and are listed too, so
  // that the order runs from the source to the buttons; a new control needs its place here.
  SetTabOrder({sourceField_, browseButton_, loopTrueBox_, loopFalseBox_, loopCountBox_,
               loopCountField_, autoTrueBox_, autoFalseBox_, alignList_, widthField_, heightField_,
               controlsList_, startMinutesField_, startSecondsField_, endMinutesField_,
               endSecondsField_, volumeField_, okButton_, cancelButton_});
}

// A snapshot of the controls at the time of the call. Nothing is checked or combined:
// contradictory boxes or an end before the start are passed on as they stand. A new control has to
// be copied here to reach the built line.
AudioPanelState AudioPanel::State() const {
  AudioPanelState s;
  s.source = FieldBytes(sourceField_);
  s.loopTrue = loopTrueBox_->isChecked();
  s.loopFalse = loopFalseBox_->isChecked();
  s.loopInteger = loopCountBox_->isChecked();
  s.loopCount = loopCountField_->Value();
  s.autoTrue = autoTrueBox_->isChecked();
  s.autoFalse = autoFalseBox_->isChecked();
  s.align = FieldBytes(alignList_);
  s.width = widthField_->Value();
  s.height = heightField_->Value();
  s.controls = FieldBytes(controlsList_);
  s.startMinutes = startMinutesField_->Value();
  s.startSeconds = startSecondsField_->Value();
  s.endMinutes = endMinutesField_->Value();
  s.endSeconds = endSecondsField_->Value();
  s.volume = volumeField_->Value();
  return s;
}

// Reads the controls afresh on each call and leaves the wording to AudioLine(), which also gets
// the values shared through the form context. It inserts nothing itself.
EmbedLine AudioPanel::BuildEmbed() const { return AudioLine(State(), Context().values); }

}  // namespace tw
