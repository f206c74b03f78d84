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
  // Opens on the face of `initial` with no style and no size picked; the
  // choice keeps what the user leaves alone.
  explicit FontColourDialog(const FontChoice& initial, FontLists lists = FontLists::FaceStyleAndSize,
                            QWidget* parent = nullptr);
  FontChoice Choice() const;

 private:
  void PickNoStyleOrSize();
  void OfferFaceOnly();

  QFontDialog* fonts_;
  QComboBox* colour_;
};

}  // namespace tw
