// VideoPanel: the Video panel's controls and what its OK reads from them.
#include "commands/VideoPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "ui/Cp1252.h"
#include "ui/LowerCaseEdit.h"
#include "ui/SpinEdit.h"

namespace tw {

// Adds loop, auto, size and alignment controls to the media panel and turns them into an embedded
// video line. MediaPanel is given the names and places of the source field and of the browse, OK
// and Cancel buttons, and keeps those controls. BuildEmbed() overrides its hook: State() copies
// the controls into a plain struct, which VideoLine() combines with the context's values.
VideoPanel::VideoPanel(const FormContext& ctx, QWidget* parent)
    : MediaPanel({.name = "GroupBox3",
                  .caption = QStringLiteral("Video"),
                  .geometry = QRect(8, 8, 409, 177),
                  .sourceLabel = "Label16",
                  .sourceField = "Edit5",
                  .sourceRect = QRect(72, 16, 168, 24),
                  .browseButton = "BitBtn2",
                  .browseRect = QRect(248, 16, 33, 25),
                  .browseFilter = QStringLiteral("avi files|*.avi|all files|*.*"),
                  .okButton = "Button4",
                  .cancelButton = "Button6",
                  .buttonsLeft = 296,
                  .startsNewChoice = true,
                  .closing = Closing::BeforeInserting},
                 ctx, parent) {
  AddLabel("Label17", QStringLiteral("Loop:"), 16, 56);
  // True and False are separate check boxes and not a radio pair, so both or neither can be
  // checked. State() therefore reports each box by itself.
  loopTrueBox_ = AddCheck("CheckBox7", QStringLiteral("True"), 56, 56);
  loopFalseBox_ = AddCheck("CheckBox8", QStringLiteral("False"), 56, 80);
  AddLabel("Label18", QStringLiteral("Auto:"), 136, 56);
  autoTrueBox_ = AddCheck("CheckBox10", QStringLiteral("True"), 184, 56);
  autoFalseBox_ = AddCheck("CheckBox11", QStringLiteral("False"), 184, 80);
  // The captions True and False each occur twice in the panel, so the spoken names say which
  // setting a box belongs to.
  SpeakAs(loopTrueBox_, QStringLiteral("Loop true"));
  SpeakAs(loopFalseBox_, QStringLiteral("Loop false"));
  SpeakAs(autoTrueBox_, QStringLiteral("Auto true"));
  SpeakAs(autoFalseBox_, QStringLiteral("Auto false"));
  AddLabel("Label19", QStringLiteral("Width:"), 16, 112);
  widthField_ = AddSpin("SpinEdit10", QRect(64, 104, 49, 24));
  AddLabel("Label20", QStringLiteral("Height:"), 120, 112);
  heightField_ = AddSpin("SpinEdit11", QRect(176, 104, 49, 24));
  AddLabel("Label21", QStringLiteral("Align:"), 232, 112);
  alignList_ = AddList("ComboBox4", AlignmentItems(), QStringLiteral("Top"), QRect(296, 104, 105, 24));

  // The source field and the browse, OK and Cancel buttons come from MediaPanel, whose constructor
  // has finished by now. This chain weaves the panel's own controls in between them.
  SetTabOrder({sourceField_, browseButton_, loopTrueBox_, loopFalseBox_, autoTrueBox_, autoFalseBox_,
               widthField_, heightField_, alignList_, okButton_, cancelButton_});
}

VideoPanelState VideoPanel::State() const {
  VideoPanelState s;
  // Text fields are read as bytes through FieldBytes(), while the size fields give their values
  // directly.
  s.source = FieldBytes(sourceField_);
  s.loopTrue = loopTrueBox_->isChecked();
  s.loopFalse = loopFalseBox_->isChecked();
  s.autoTrue = autoTrueBox_->isChecked();
  s.autoFalse = autoFalseBox_->isChecked();
  s.width = widthField_->Value();
  s.height = heightField_->Value();
  s.align = FieldBytes(alignList_);
  return s;
}

EmbedLine VideoPanel::BuildEmbed() const { return VideoLine(State(), Context().values); }

}  // namespace tw
