// QuickTimePanel: the Quick Time panel (GroupBox5), shown by Insert >
// Quick Time, which builds a Quick Time embed line.
#pragma once

#include "commands/MediaPanel.h"

class QCheckBox;
class QLineEdit;

namespace tw {

class QuickTimePanel : public MediaPanel {
  Q_OBJECT
 public:
  QuickTimePanel(const FormContext& ctx, QWidget* parent);

  QuickTimePanelState State() const;

 protected:
  EmbedLine BuildEmbed() const override;

 private:
  QLineEdit* hrefField_;             // Edit7
  QLineEdit* pluginSpaceField_;      // Edit8
  QCheckBox* loopTrueBox_;           // CheckBox16
  QCheckBox* loopFalseBox_;          // CheckBox17
  QCheckBox* loopPalindroneBox_;     // CheckBox18
  QCheckBox* autoTrueBox_;           // CheckBox19
  QCheckBox* autoFalseBox_;          // CheckBox20
  QCheckBox* correctNoneBox_;        // CheckBox9
  QCheckBox* correctPartialBox_;     // CheckBox12
  QCheckBox* correctFullBox_;        // CheckBox13
  QCheckBox* controllerTrueBox_;     // CheckBox14
  QCheckBox* controllerFalseBox_;    // CheckBox15
  QCheckBox* playEveryFrameTrueBox_;   // CheckBox21
  QCheckBox* playEveryFrameFalseBox_;  // CheckBox22
  SpinEdit* widthField_;             // SpinEdit9
  SpinEdit* heightField_;            // SpinEdit19
  SpinEdit* panField_;               // SpinEdit23
  SpinEdit* tiltField_;              // SpinEdit22
  SpinEdit* fovField_;               // SpinEdit21
  SpinEdit* nodeField_;              // SpinEdit24
};

}  // namespace tw
