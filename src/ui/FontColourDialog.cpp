// FontColourDialog: Qt's font chooser, a colour list and OK / Cancel.
#include "ui/FontColourDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "dialogs/NamedColours.h"

namespace tw {

namespace {

QIcon Swatch(const QColor& c) {
  QPixmap pm(14, 14);
  pm.fill(c);
  return QIcon(pm);
}

}  // namespace

FontColourDialog::FontColourDialog(const FontChoice& initial, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Font"));
  // The chooser lists real faces in points: give it the face and size that
  // the font resolves to ("Arial" is an alias here), so OK alone keeps it.
  QFont start = initial.font;
  const QFontInfo resolved(start);
  start.setFamily(resolved.family());
  start.setPointSizeF(resolved.pointSizeF());
  fonts_ = new QFontDialog(start, this);
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);

  colour_ = new QComboBox(this);
  colour_->setObjectName(QStringLiteral("FontColour"));
  for (const NamedColour& c : NamedColours) {
    const QColor value(QString::fromLatin1(c.value.data(), static_cast<qsizetype>(c.value.size())));
    colour_->addItem(Swatch(value), QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size())),
                     value);
  }
  int index = colour_->findData(initial.colour);
  if (index < 0) {
    // A colour chosen elsewhere (a custom one) stays on offer under its value.
    colour_->addItem(Swatch(initial.colour), initial.colour.name(QColor::HexRgb).toUpper(), initial.colour);
    index = colour_->count() - 1;
  }
  colour_->setCurrentIndex(index);

  auto* colourLabel = new QLabel(QStringLiteral("&Colour:"), this);
  colourLabel->setBuddy(colour_);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(colourLabel);
  colourRow->addWidget(colour_);
  colourRow->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_);
  layout->addLayout(colourRow);
  layout->addWidget(buttons);
}

FontChoice FontColourDialog::Choice() const {
  return FontChoice{fonts_->currentFont(), colour_->currentData().value<QColor>()};
}

}  // namespace tw
