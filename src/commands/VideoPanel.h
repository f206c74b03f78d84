// VideoPanel: the Video panel (GroupBox3), shown by Insert > Video, which
// builds an embedded video line.
#pragma once

#include "commands/MediaPanel.h"

class QCheckBox;
class QComboBox;

namespace tw {

class VideoPanel : public MediaPanel {
  Q_OBJECT
 public:
  VideoPanel(const FormContext& ctx, QWidget* parent);

  VideoPanelState State() const;

 protected:
  EmbedLine BuildEmbed() const override;

 private:
  QCheckBox* loopTrueBox_;   // CheckBox7
  QCheckBox* loopFalseBox_;  // CheckBox8
  QCheckBox* autoTrueBox_;   // CheckBox10
  QCheckBox* autoFalseBox_;  // CheckBox11
  SpinEdit* widthField_;     // SpinEdit10
  SpinEdit* heightField_;    // SpinEdit11
  QComboBox* alignList_;     // ComboBox4
};

}  // namespace tw
