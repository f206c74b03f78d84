// QuickTimePanel: the Quick Time panel's controls and what its OK reads
// from them.
#include "commands/QuickTimePanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Cp1252.h"
#include "ui/LowerCaseEdit.h"
#include "ui/SpinEdit.h"

namespace tw {

// MediaPanel's constructor runs first and makes the source row, OK and Cancel; the body below adds
// the rest. The designated initialisers must keep the order in which Shape declares its fields, or
// the code does not compile.
QuickTimePanel::QuickTimePanel(const FormContext& ctx, QWidget* parent)
    : MediaPanel({.name = "GroupBox5",
                  .caption = QStringLiteral("Quick Time"),
                  .geometry = QRect(8, 8, 481, 281),
                  .sourceLabel = "Label27",
                  .sourceField = "Edit9",
                  .sourceRect = QRect(72, 16, 256, 24),
                  .browseButton = "BitBtn3",
                  .browseRect = QRect(336, 16, 40, 25),
                  .browseFilter = QStringLiteral("avi files|*.avi|all files|*.*"),
                  .okButton = "Button7",
                  .cancelButton = "Button10",
                  .buttonsLeft = 384,
                  // It writes the loop and auto values the last media OK left.
                  .startsNewChoice = false,
                  .closing = Closing::AfterInserting},
                 ctx, parent) {
  AddLabel("Label26", QStringLiteral("Href:"), 16, 56);
  // Positions are in the panel's own coordinates. This field ends at 56 + 320 = 376, as do the
  // PluginSpace field (112 + 264) and the browse button (336 + 40), which leaves 8 pixels before
  // the buttons at 384.
  hrefField_ = AddEdit("Edit7", QString(), QRect(56, 48, 320, 24));
  AddLabel("Label29", QStringLiteral("PluginSpace:"), 16, 88);
  pluginSpaceField_ = AddEdit("Edit8", QString(), QRect(112, 80, 264, 24));
  AddLabel("Label28", QStringLiteral("Loop:"), 16, 120);
  // These are check boxes and not radio buttons, so none, one or several of a group can be ticked
  // at once. State hands on each box as it stands, and QuickTimeLine works from those separate
  // flags.
  loopTrueBox_ = AddCheck("CheckBox16", QStringLiteral("True"), 64, 120);
  loopFalseBox_ = AddCheck("CheckBox17", QStringLiteral("False"), 64, 144);
  loopPalindroneBox_ = AddCheck("CheckBox18", QStringLiteral("Palindrone"), 64, 168);
  AddLabel("Label31", QStringLiteral("Auto:"), 176, 120);
  autoTrueBox_ = AddCheck("CheckBox19", QStringLiteral("True"), 280, 120);
  autoFalseBox_ = AddCheck("CheckBox20", QStringLiteral("False"), 280, 144);
  AddLabel("Label30", QStringLiteral("Correct:"), 8, 200);
  // The object names do not run in step with the rows: None, Partial and Full are CheckBox9, 12
  // and 13. Go by the member, not by the number, when matching a box to its caption.
  correctNoneBox_ = AddCheck("CheckBox9", QStringLiteral("None"), 64, 200);
  correctPartialBox_ = AddCheck("CheckBox12", QStringLiteral("Partial"), 64, 224);
  correctFullBox_ = AddCheck("CheckBox13", QStringLiteral("Full"), 64, 248);
  AddLabel("Label34", QStringLiteral("Controller:"), 176, 176);
  controllerTrueBox_ = AddCheck("CheckBox14", QStringLiteral("True"), 280, 176);
  controllerFalseBox_ = AddCheck("CheckBox15", QStringLiteral("False"), 280, 200);
  AddLabel("Label35", QStringLiteral("PlayEverytime:"), 176, 232);
  // The caption and the spoken names say PlayEverytime, the members say playEveryFrame and the
  // state says playTrue and playFalse; all of them mean this one pair.
  playEveryFrameTrueBox_ = AddCheck("CheckBox21", QStringLiteral("True"), 280, 232);
  playEveryFrameFalseBox_ = AddCheck("CheckBox22", QStringLiteral("False"), 280, 256);
  // Four pairs of True and False: each says which attribute it sets.
  SpeakAs(loopTrueBox_, QStringLiteral("Loop true"));
  SpeakAs(loopFalseBox_, QStringLiteral("Loop false"));
  SpeakAs(loopPalindroneBox_, QStringLiteral("Loop palindrone"));
  SpeakAs(autoTrueBox_, QStringLiteral("Auto true"));
  SpeakAs(autoFalseBox_, QStringLiteral("Auto false"));
  SpeakAs(correctNoneBox_, QStringLiteral("Correct none"));
  SpeakAs(correctPartialBox_, QStringLiteral("Correct partial"));
  SpeakAs(correctFullBox_, QStringLiteral("Correct full"));
  SpeakAs(controllerTrueBox_, QStringLiteral("Controller true"));
  SpeakAs(controllerFalseBox_, QStringLiteral("Controller false"));
  SpeakAs(playEveryFrameTrueBox_, QStringLiteral("PlayEverytime true"));
  SpeakAs(playEveryFrameFalseBox_, QStringLiteral("PlayEverytime false"));
  // The number column on the right; its labels end just before the fields.
  AddLabel("Label32", QStringLiteral("Width:"), 384, 88);
  // The six number fields stand 32 pixels apart, from 80 down to 240. Each ends at 432 + 41 = 473,
  // 8 pixels inside the panel's width of 481, and the lowest ends at 264 of 281, so a seventh
  // would not fit below.
  widthField_ = AddSpin("SpinEdit9", QRect(432, 80, 41, 24));
  AddLabel("Label33", QStringLiteral("Height:"), 376, 120);
  heightField_ = AddSpin("SpinEdit19", QRect(432, 112, 41, 24));
  AddLabel("Label22", QStringLiteral("Pan:"), 392, 152);
  // The numbers in the object names run backwards here: Pan is SpinEdit23, Tilt SpinEdit22 and Fov
  // SpinEdit21.
  panField_ = AddSpin("SpinEdit23", QRect(432, 144, 41, 24));
  AddLabel("Label23", QStringLiteral("Tilt:"), 400, 184);
  tiltField_ = AddSpin("SpinEdit22", QRect(432, 176, 41, 24));
  AddLabel("Label24", QStringLiteral("Fov:"), 392, 216);
  fovField_ = AddSpin("SpinEdit21", QRect(432, 208, 41, 24));
  AddLabel("Label25", QStringLiteral("node:"), 384, 248);
  nodeField_ = AddSpin("SpinEdit24", QRect(432, 240, 41, 24));

  // The order is spelled out because Qt otherwise follows creation order, and the base class made
  // OK and Cancel before any control of this panel. A new control has to be added to this list as
  // well. Controller and PlayEverytime come before Correct here, although Correct was created
  // before them.
  SetTabOrder({sourceField_, browseButton_, hrefField_, pluginSpaceField_, loopTrueBox_,
               loopFalseBox_, loopPalindroneBox_, autoTrueBox_, autoFalseBox_, controllerTrueBox_,
               controllerFalseBox_, playEveryFrameTrueBox_, playEveryFrameFalseBox_, correctNoneBox_,
               correctPartialBox_, correctFullBox_, widthField_, heightField_, panField_, tiltField_,
               fovField_, nodeField_, okButton_, cancelButton_});
}

// Takes a plain copy of all the controls, so that the line is built from values and not from
// widgets. A control added to the panel has no effect on the line until it is copied here too.
QuickTimePanelState QuickTimePanel::State() const {
  QuickTimePanelState s;
  // The three text fields go through FieldBytes, which turns the field's text into the bytes the
  // state holds.
  s.source = FieldBytes(sourceField_);
  s.href = FieldBytes(hrefField_);
  s.pluginSpace = FieldBytes(pluginSpaceField_);
  s.loopTrue = loopTrueBox_->isChecked();
  s.loopFalse = loopFalseBox_->isChecked();
  s.loopPalindrone = loopPalindroneBox_->isChecked();
  s.autoTrue = autoTrueBox_->isChecked();
  s.autoFalse = autoFalseBox_->isChecked();
  s.correctNone = correctNoneBox_->isChecked();
  s.correctPartial = correctPartialBox_->isChecked();
  s.correctFull = correctFullBox_->isChecked();
  s.controllerTrue = controllerTrueBox_->isChecked();
  s.controllerFalse = controllerFalseBox_->isChecked();
  s.playTrue = playEveryFrameTrueBox_->isChecked();
  s.playFalse = playEveryFrameFalseBox_->isChecked();
  s.width = widthField_->Value();
  s.height = heightField_->Value();
  s.pan = panField_->Value();
  s.tilt = tiltField_->Value();
  s.fov = fovField_->Value();
  s.node = nodeField_->Value();
  return s;
}

// The shared values go in as they stand now, and the ones that come back in the EmbedLine are
// stored by InsertEmbed. This method is const and changes nothing itself.
EmbedLine QuickTimePanel::BuildEmbed() const { return QuickTimeLine(State(), Context().values); }

}  // namespace tw
