// AudioPanel: the Audio panel (GroupBox2), shown by Insert > Audio >
// Embedded, which builds an embedded sound line.
#pragma once

#include "commands/MediaPanel.h"

class QCheckBox;
class QComboBox;

namespace tw {

class AudioPanel : public MediaPanel {
  Q_OBJECT
 public:
  AudioPanel(const FormContext& ctx, QWidget* parent);

  AudioPanelState State() const;

 protected:
  EmbedLine BuildEmbed() const override;

 private:
  QCheckBox* loopTrueBox_;          // CheckBox2
  QCheckBox* loopFalseBox_;         // CheckBox3
  QCheckBox* loopCountBox_;         // CheckBox4, "Integer"
  SpinEdit* loopCountField_;        // SpinEdit1
  QCheckBox* autoTrueBox_;          // CheckBox5
  QCheckBox* autoFalseBox_;         // CheckBox6
  QComboBox* alignList_;            // ComboBox2
  SpinEdit* widthField_;            // SpinEdit2
  SpinEdit* heightField_;           // SpinEdit3
  QComboBox* controlsList_;         // ComboBox3
  SpinEdit* startMinutesField_;     // SpinEdit4
  SpinEdit* startSecondsField_;     // SpinEdit5
  SpinEdit* endMinutesField_;       // SpinEdit6
  SpinEdit* endSecondsField_;       // SpinEdit7
  SpinEdit* volumeField_;           // SpinEdit8
};

}  // namespace tw
