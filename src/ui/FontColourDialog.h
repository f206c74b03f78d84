// FontColourDialog: the font dialog with the text-colour effect that Qt's own
// font dialog lacks.
#pragma once

#include <QDialog>

#include "platform/Platform.h"

class QComboBox;
class QFontDialog;

namespace tw {

class FontColourDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FontColourDialog(const FontChoice& initial, QWidget* parent = nullptr);
  FontChoice Choice() const;

 private:
  QFontDialog* fonts_;
  QComboBox* colour_;
};

}  // namespace tw
